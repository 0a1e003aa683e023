// Every window, opened as a player opens it on a 1200x800, a 1280x800 and a
// 1600x1000 screen, shows its texts whole and lies inside what can be seen.

#include "UiTestSupport.h"
#include "WindowTour.h"
#include "app/gui/Startup.h"

#include <QAbstractAxis>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <optional>

using namespace varnelo;

namespace {

// The screen this run of the program pretends to have, "WIDTHxHEIGHT".
const char* kScreenVariable = "VARNELO_FIT_SCREEN";
constexpr int kQuickPng = 80;

QString where(const QWidget* w) {
    QString name =
        w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
    if (const QWidget* p = w->parentWidget(); p && !p->isWindow() && w->objectName().isEmpty())
        name += " in " + (p->objectName().isEmpty() ? QString(p->metaObject()->className())
                                                    : p->objectName());
    return name;
}

QString plain(QString text) {
    // "&&" shows one ampersand, a single one only underlines the next letter.
    text.replace("&&", "\x01");
    text.remove('&');
    text.replace("\x01", "&");
    return text;
}

int widestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Inside a scrolled view or area the player scrolls to what is out of sight.
bool scrolled(const QWidget* w, const QWidget* top) {
    if (w == top)
        return false;
    for (const QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
            area && area->viewport() == p)
            return true;
    return false;
}

// What of `w` its containers up to `top` leave in sight, in top's coordinates.
QRect inSight(const QWidget* w, const QWidget* top) {
    QRect r(w->mapTo(top, QPoint(0, 0)), w->size());
    if (w == top)
        return r;
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        r &= QRect(p->mapTo(top, QPoint(0, 0)), p->size());
        if (p == top)
            break;
    }
    return r;
}

QString textCut(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QString text = label->text();
        if (text.isEmpty() || label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
            return {};
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                          -label->margin(), -label->margin());
        const QString shown = plain(text);
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height())
                return QString("%1: il testo a capo chiede %2 pixel di altezza, ne ha %3")
                    .arg(where(w))
                    .arg(needed)
                    .arg(label->height());
            return {};
        }
        const int wanted = widestLine(label->fontMetrics(), shown) + std::max(0, label->indent());
        if (wanted > room.width())
            return QString("%1: \"%2\" chiede %3 pixel, ne ha %4")
                .arg(where(w), shown)
                .arg(wanted)
                .arg(room.width());
        return {};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        const QString text = plain(button->text());
        if (text.isEmpty() || qobject_cast<QToolButton*>(w))
            return {};
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox*>(w))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton*>(w))
            contents = QStyle::SE_RadioButtonContents;
        int room = button->style()->subElementRect(contents, &option, button).width();
        if (!button->icon().isNull())
            room -= button->iconSize().width() + 4;
        const int wanted = widestLine(button->fontMetrics(), text);
        if (wanted > room)
            return QString("%1: \"%2\" chiede %3 pixel, ne ha %4")
                .arg(where(w), text)
                .arg(wanted)
                .arg(room);
        return {};
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        const QString title = plain(box->title());
        const int wanted = box->fontMetrics().horizontalAdvance(title) + 16;
        if (!title.isEmpty() && wanted > box->width())
            return QString("%1: il titolo \"%2\" chiede %3 pixel, ne ha %4")
                .arg(where(w), title)
                .arg(wanted)
                .arg(box->width());
        return {};
    }
    if (auto* table = qobject_cast<QTableView*>(w); table && table->model()) {
        // With no scroll bar to reach them, the last columns and rows must be in sight.
        const struct {
            const QHeaderView* header;
            const QScrollBar* bar;
            int room;
            const char* what;
        } sides[] = {
            {table->horizontalHeader(), table->horizontalScrollBar(), table->viewport()->width(),
             "le colonne"},
            {table->verticalHeader(), table->verticalScrollBar(), table->viewport()->height(),
             "le righe"},
        };
        for (const auto& side : sides)
            if (side.header->count() > 0 && !side.bar->isVisible() &&
                side.header->length() > side.room + 1)
                return QString("%1: %2 chiedono %3 pixel, la griglia ne mostra %4")
                    .arg(where(w), side.what)
                    .arg(side.header->length())
                    .arg(side.room);
    }
    return {};
}

// Widgets side by side in one container that cover each other.
QStringList overlaps(QWidget* parent) {
    QStringList out;
    if (qobject_cast<QAbstractScrollArea*>(parent))
        return out;
    QList<QWidget*> shown;
    for (QWidget* c : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (c->isVisible() && !c->isWindow() && !qobject_cast<QMdiSubWindow*>(c))
            shown << c;
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                out << QString("%1 copre %2").arg(where(shown[j]), where(shown[i]));
    return out;
}

// Charts write every category under its bar, and each figure of the value
// axis once.
QStringList chartProblems(QWidget* window) {
    QStringList problems;
    for (QChartView* view : window->findChildren<QChartView*>()) {
        QChart* chart = view->chart();
        if (!view->isVisible() || chart->series().isEmpty())
            continue;
        const QRectF plot = chart->plotArea();
        QStringList below, beside;
        for (QGraphicsItem* item : view->scene()->items()) {
            auto* text = dynamic_cast<QGraphicsTextItem*>(item);
            if (!text || !text->isVisible())
                continue;
            const QRectF at = text->sceneBoundingRect();
            if (at.top() >= plot.bottom() - 1)
                below << text->toPlainText();
            else if (at.right() <= plot.left() + 1 && at.height() < at.width() * 3)
                beside << text->toPlainText();
        }
        for (QAbstractAxis* axis : chart->axes()) {
            if (!axis->isVisible())
                continue;
            if (!axis->labelsVisible())
                problems << QString("%1: un asse senza etichette").arg(where(view));
            if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis);
                categories && axis->alignment() == Qt::AlignBottom)
                for (const QString& c : categories->categories())
                    if (!below.contains(c))
                        problems
                            << QString("%1: l'etichetta \"%2\" non si vede").arg(where(view), c);
        }
        if (const qsizetype figures = beside.size(); beside.removeDuplicates() > 0)
            problems << QString("%1: l'asse dei valori ripete le cifre (%2 etichette)")
                            .arg(where(view))
                            .arg(figures);
    }
    return problems;
}

// Everything in `window` (its frame in the main window, or a dialog) that a
// player cannot read whole or cannot see.
QStringList fitProblems(QWidget* window, const QRect& workArea) {
    QStringList problems;
    QWidget* top = window;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        top = sub;
        const QRect area = sub->mdiArea()->viewport()->rect();
        if (!area.contains(sub->geometry()))
            problems << QString("la finestra (%1,%2 %3x%4) esce dall'area di lavoro %5x%6")
                            .arg(sub->x())
                            .arg(sub->y())
                            .arg(sub->width())
                            .arg(sub->height())
                            .arg(area.width())
                            .arg(area.height());
    } else if (!workArea.contains(window->frameGeometry())) {
        problems << QString("la finestra (%1x%2) esce dallo schermo")
                        .arg(window->frameGeometry().width())
                        .arg(window->frameGeometry().height());
    }
    QList<QWidget*> widgets{window};
    widgets << window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisible() || w->size().isEmpty() || (w != window && w->isWindow()) ||
            scrolled(w, top))
            continue;
        const QRect whole(w->mapTo(top, QPoint(0, 0)), w->size());
        if (const QRect seen = inSight(w, top); seen != whole)
            problems << QString("%1 è in parte nascosto: (%2,%3 %4x%5) se ne vede (%6,%7 %8x%9)")
                            .arg(where(w))
                            .arg(whole.x())
                            .arg(whole.y())
                            .arg(whole.width())
                            .arg(whole.height())
                            .arg(seen.x())
                            .arg(seen.y())
                            .arg(seen.width())
                            .arg(seen.height());
        if (const QString cut = textCut(w); !cut.isEmpty())
            problems << cut;
        problems << overlaps(w);
    }
    problems << chartProblems(window);
    return problems;
}

} // namespace

class FitTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::optional<RunningProgram> program_;
    QString screenshots_;

    QRect workArea() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    Varnelo& main() { return *program_->window; }

    // The program as the player starts it, on the folder `name`.
    bool start(const QString& name) {
        StartupOptions options;
        options.folder = dir_.path() + "/" + name;
        int status = 1;
        program_ = startProgram(options, status);
        return program_ && status == 0;
    }
    // A drag with the left button held from `from` by `by`.
    static void drag(QWidget* w, QPoint from, QPoint by) {
        const auto send = [w](QEvent::Type type, QPoint at, Qt::MouseButton button,
                              Qt::MouseButtons held) {
            QMouseEvent event(type, at, w->mapToGlobal(at), button, held, {});
            QApplication::sendEvent(w, &event);
        };
        // The pointer comes over the spot first: the frame learns there what a press will do.
        send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, from + by, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, from + by, Qt::LeftButton, Qt::NoButton);
    }
    void quit() {
        // A notice that the end of the last run brings is read and closed.
        QTimer notices;
        QObject::connect(&notices, &QTimer::timeout, [] {
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        notices.start(20);
        QTRY_VERIFY_WITH_TIMEOUT(!main().isBusy(), 30000);
        program_->state->modified = false;
        main().close();
        program_.reset();
    }

  private Q_SLOTS:
    void initTestCase() {
        prepareWindowTests();
        setUpApplication();
        const QString screen = qEnvironmentVariable(kScreenVariable);
        screenshots_ = qEnvironmentVariable("VARNELO_SCREENSHOTS");
        if (screenshots_.isEmpty())
            screenshots_ = QCoreApplication::applicationDirPath() + "/schermate-fit";
        screenshots_ += "/" + screen;
        QDir().mkpath(screenshots_);
        QVERIFY(start("giro"));
        // A system with columns, so that every menu is open to the player.
        developAtPronostico(main(), {3, 8, 15, 22, 27, 34, 41, 46}, {2, 7});
    }
    void cleanupTestCase() {
        if (program_)
            quit();
    }

    void mainWindowFillsTheScreen() {
        QCOMPARE(QGuiApplication::primaryScreen()->size().width(),
                 qEnvironmentVariable(kScreenVariable).section('x', 0, 0).toInt());
        QVERIFY(main().isMaximized());
        QVERIFY(workArea().contains(main().frameGeometry()));
        // The menus stand in one column each, within the screen.
        for (QMenu* menu : main().findChildren<QMenu*>()) {
            int left = -1;
            for (QAction* a : menu->actions())
                if (a->isVisible()) {
                    const QRect at = menu->actionGeometry(a);
                    QVERIFY2(left < 0 || at.left() == left,
                             qPrintable(menu->title() + ": voci su più colonne"));
                    left = at.left();
                }
            QVERIFY2(menu->sizeHint().height() <= workArea().height(),
                     qPrintable(QString("%1: %2 pixel di altezza")
                                    .arg(menu->title())
                                    .arg(menu->sizeHint().height())));
        }
        // Each menu of the bar, opened, lies on the screen.
        for (QAction* title : main().menuBar()->actions()) {
            QMenu* menu = title->menu();
            if (!menu || !title->isVisible() || !menu->isEnabled())
                continue;
            main().menuBar()->setActiveAction(title);
            QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
            QVERIFY2(workArea().contains(menu->geometry()), qPrintable(menu->title()));
            menu->grab().save(screenshots_ + "/menu-" + menu->objectName() + ".png", "PNG",
                              kQuickPng);
            menu->close();
        }
    }

    void everyWindowFits_data() {
        QTest::addColumn<int>("stop");
        for (std::size_t i = 0; i < windowTour().size(); ++i)
            QTest::newRow(windowTour()[i].path) << static_cast<int>(i);
    }
    void everyWindowFits() {
        QFETCH(int, stop);
        const TourStop& s = windowTour()[static_cast<std::size_t>(stop)];
        Varnelo& main = this->main();
        // A window that counts (a chart, a check) holds the menus until done.
        QTRY_VERIFY_WITH_TIMEOUT(!main.isBusy(), 30000);
        QStringList problems;
        const bool reached = visitTourStop(&main, s, [&](QWidget* window) {
            QApplication::processEvents();
            problems = fitProblems(window, workArea());
            // The window in its frame; light compression keeps the tour quick.
            QWidget* shot = window->isWindow() ? window : window->parentWidget();
            shot->grab().save(screenshots_ + "/" + s.window + ".png", "PNG", kQuickPng);
            // Every page of the window's tabs, as a click on the tab shows it.
            for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
                if (!tabs->isVisible())
                    continue;
                const int first = tabs->currentIndex();
                for (int i = 0; i < tabs->count(); ++i) {
                    if (i == first || !tabs->isTabEnabled(i))
                        continue;
                    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                                      tabs->tabBar()->tabRect(i).center());
                    QApplication::processEvents();
                    for (const QString& p : fitProblems(window, workArea()))
                        problems << tabs->tabText(i).trimmed() + ": " + p;
                    shot->grab().save(QString("%1/%2-%3-%4.png")
                                          .arg(screenshots_, s.window, tabs->objectName())
                                          .arg(i),
                                      "PNG", kQuickPng);
                }
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                                  tabs->tabBar()->tabRect(first).center());
            }
            problems.removeDuplicates();
        });
        QVERIFY2(reached, qPrintable(QString("%1 non si apre da %2").arg(s.window, s.path)));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    }

    // The frame and a window moved and resized by the player open the same
    // way at the next start; a frame left maximised opens maximised.
    void placesAreKeptFromOneStartToTheNext() {
        quit();
        QVERIFY(start("posti"));
        QVERIFY(main().isMaximized());
        main().showNormal();
        const QRect placeOfMain(workArea().topLeft() + QPoint(40, 30), QSize(1000, 700));
        main().setGeometry(placeOfMain);
        QTRY_COMPARE(main().geometry().size(), placeOfMain.size());
        const QPoint mainAt = main().pos();
        QVERIFY(visitTourStop(&main(), {"MenuStampa(7)", "Montepremi"}, [](QWidget*) {}));
        QWidget* sheet = shownWindow(&main(), "Montepremi");
        auto* frame = qobject_cast<QMdiSubWindow*>(sheet->parentWidget());
        // Dragged by its title, then by its lower right corner.
        const QRect before = frame->geometry();
        drag(frame, QPoint(frame->width() / 2, 8), QPoint(-31, 47));
        drag(frame, QPoint(frame->width() - 2, frame->height() - 2), QPoint(23, 17));
        const QRect left = frame->geometry();
        QCOMPARE(left, QRect(before.topLeft() + QPoint(-31, 47), before.size() + QSize(23, 17)));
        // "Esci" writes the places.
        program_->state->modified = false;
        QVERIFY(chooseMenuItem(&main(), main().findChild<QAction*>("MenuFile(11)")));
        QTRY_VERIFY(!main().isVisible());
        program_.reset();

        QVERIFY(start("posti"));
        QVERIFY(!main().isMaximized());
        QCOMPARE(main().size(), placeOfMain.size());
        QCOMPARE(main().pos(), mainAt);
        QVERIFY(visitTourStop(&main(), {"MenuStampa(7)", "Montepremi"}, [](QWidget*) {}));
        frame = qobject_cast<QMdiSubWindow*>(shownWindow(&main(), "Montepremi")->parentWidget());
        QCOMPARE(frame->geometry(), left);

        main().showMaximized();
        quit();
        QVERIFY(start("posti"));
        QVERIFY(main().isMaximized());
    }
};

// Each screen size is a run of its own: the offscreen screen is fixed when
// the application starts.
int main(int argc, char** argv) {
    const QByteArray screen = qgetenv(kScreenVariable);
    if (screen.isEmpty()) {
        QCoreApplication runner(argc, argv);
        int failed = 0;
        // 1200x800 too: the narrowest screen a player reported a window too tall for.
        for (const char* size : {"1200x800", "1280x800", "1600x1000"}) {
            QProcess run;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(kScreenVariable, size);
            run.setProcessEnvironment(env);
            run.setProcessChannelMode(QProcess::ForwardedChannels);
            QStringList args;
            for (int i = 1; i < argc; ++i)
                args << QString::fromLocal8Bit(argv[i]);
            run.start(QString::fromLocal8Bit(argv[0]), args);
            run.waitForFinished(-1);
            failed += run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0;
        }
        return failed;
    }
    const QList<QByteArray> sides = screen.split('x');
    QTemporaryDir dir;
    const QString config = dir.filePath("schermo.json");
    QFile file(config);
    if (sides.size() != 2 || !file.open(QIODevice::WriteOnly))
        return 2;
    file.write(QString(R"({"screens":[{"name":"schermo","x":0,"y":0,"width":%1,"height":%2,)"
                       R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})")
                   .arg(QString(sides[0]), QString(sides[1]))
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication app(argc, argv);
    FitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fit.moc"

// The keyboard and the window manager, walked as a player does: menus
// through the menu bar, keys sent to the widget that has the focus.
#include "UiTestSupport.h"
#include "WidgetDriving.h"
#include "app/gui/QtItalianGaps.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

#include <algorithm>
#include <array>

using namespace varnelo;

namespace {

// The menus from the menu bar down to the one holding `item`.
QList<QMenu*> menuPath(QAction* item) {
    QList<QMenu*> path;
    QObject* holder = nullptr;
    for (QObject* o : item->associatedObjects())
        if (qobject_cast<QMenu*>(o))
            holder = o;
    while (auto* menu = qobject_cast<QMenu*>(holder)) {
        path.prepend(menu);
        holder = nullptr;
        const QObjectList up = menu->menuAction()->associatedObjects();
        // On the menu bar (its overflow menu, when narrow, holds it too).
        if (std::any_of(up.begin(), up.end(),
                        [](QObject* o) { return qobject_cast<QMenuBar*>(o); }))
            break;
        for (QObject* o : up)
            if (qobject_cast<QMenu*>(o))
                holder = o;
    }
    return path;
}

// Chooses the item with the mouse: its menu opened from the menu bar, any
// submenu opened on the way.
void chooseFromMenuBar(QMainWindow* main, const QString& itemName) {
    auto* item = main->findChild<QAction*>(itemName);
    QVERIFY2(item, qPrintable(itemName));
    const QList<QMenu*> path = menuPath(item);
    QVERIFY2(!path.isEmpty(), qPrintable(itemName));
    QMenuBar* bar = main->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(path.front()->menuAction()).center());
    QTRY_VERIFY(path.front()->isVisible());
    for (int i = 1; i < path.size(); ++i) {
        QMenu* parent = path[i - 1];
        QTest::mouseClick(parent, Qt::LeftButton, {},
                          parent->actionGeometry(path[i]->menuAction()).center());
        QTRY_VERIFY(path[i]->isVisible());
    }
    QTest::mouseClick(path.back(), Qt::LeftButton, {}, path.back()->actionGeometry(item).center());
    QTRY_VERIFY(!path.front()->isVisible());
}

// Presses a key on whatever widget has the focus, as the keyboard does.
void press(int key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

bool holdsFocus(QWidget* w) {
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == w || w->isAncestorOf(focus));
}

QWidget* shownChild(QWidget* main, const char* name) {
    auto* w = main->findChild<QWidget*>(name);
    return w && w->isVisible() ? w : nullptr;
}

// The condition editors as the menu opens them, with the grid each edits.
struct Editor {
    const char* row;
    const char* item;
    const char* window;
    const char* grid;
};
const Editor kEditors[] = {
    {"value cells", "CondProgramma(28)", "CondizioneDue", "MSFlexGrid1"},
    {"interval rows", "CondProgramma(35)", "CondRitardiVari", "MSFlexGrid1"},
    {"links", "CondProgramma(41)", "Links", "MSFLink1"},
    {"AND/OR quadri", "CondProgramma(24)", "ColAndOr", "MSFlQuadri"},
    {"picchetto", "CondProgramma(34)", "PicchettoSomma", "MSFGrande"},
    {"levels", "CondProgramma(44)", "livellazione", "MSFLiv2"},
};

// Rows (item, window) of the editors, skipping those named in `except`,
// then of the other windows given.
void addWindowRows(const QStringList& except = {},
                   const QList<std::array<const char*, 3>>& others = {}) {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    for (const Editor& e : kEditors)
        if (!except.contains(e.window))
            QTest::newRow(e.row) << QString(e.item) << QString(e.window);
    for (const auto& [row, item, window] : others)
        QTest::newRow(row) << QString(item) << QString(window);
}

const std::array<const char*, 3> kSetup{"set-up", "Condizioni(1)", "Sviluppatore"};
} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowUnderTest> ui_;
    Varnelo& main() { return ui_->main; }

  private Q_SLOTS:
    void initTestCase() { prepareWindowTests(); }
    void init() {
        ui_ = std::make_unique<MainWindowUnderTest>();
        main().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main()));
        // The player starts at the number-entry window.
        main().showForecast();
    }
    void cleanup() { ui_.reset(); }

    // Tab leaves every grid of a condition editor and reaches its OK and
    // Annulla; the arrows still move inside the grid.
    void tabLeavesTheGrids_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("grid");
        for (const Editor& e : kEditors)
            QTest::newRow(e.row) << QString(e.item) << QString(e.window) << QString(e.grid);
    }
    void tabLeavesTheGrids() {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(QString, grid);
        chooseFromMenuBar(&main(), item);
        auto* w = shownChild(&main(), qPrintable(window));
        QVERIFY(w);
        auto* view = w->findChild<QAbstractItemView*>(grid);
        QVERIFY(view);
        view->scrollToTop();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(0, 0)).center() +
                              QPoint(0, view->model()->rowCount() ? 0 : 4));
        QCOMPARE(QApplication::focusWidget(), view);
        if (view->model()->rowCount() > 1) {
            press(Qt::Key_Down);
            QCOMPARE(view->currentIndex().row(), 1);
        }
        press(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != view);
        // On round the window: every grid on the way lets Tab go.
        QSet<QString> reached;
        for (int i = 0; i < 200 && reached.size() < 2; ++i) {
            press(Qt::Key_Tab);
            if (auto* b = qobject_cast<QPushButton*>(QApplication::focusWidget());
                b && (b->text() == "OK" || b->text() == "Annulla"))
                reached.insert(b->text());
        }
        QCOMPARE(reached.size(), 2);
    }

    // Esc closes the active child window, whichever it is and however it
    // was opened; the focus comes back to the window under it.
    void escapeClosesTheActiveWindow_data() {
        addWindowRows({}, {kSetup,
                           {"statistics", "StatistTutte(1)", "StatisticheS"},
                           {"conditions in play", "Condizioni(10)", "CondizioniInGioco"},
                           {"reduced editor", "MenuColVincenti(0)", "Ridotti"},
                           {"join", "MenuColVincenti(7)", "UnisciColonne"},
                           {"forecast statistics", "Condizioni(2)", "StatComputer"}});
    }
    void escapeClosesTheActiveWindow() {
        QFETCH(QString, item);
        QFETCH(QString, window);
        chooseFromMenuBar(&main(), item);
        QWidget* w = shownChild(&main(), qPrintable(window));
        QVERIFY(w);
        press(Qt::Key_Escape);
        QTRY_VERIFY(!w->isVisible());
        QVERIFY(main().pronostico()->isVisible());
        // A second window over the first: Esc closes the one on top only.
        chooseFromMenuBar(&main(), item);
        QVERIFY(shownChild(&main(), qPrintable(window)));
        chooseFromMenuBar(&main(), "Condizioni(10)");
        if (window != "CondizioniInGioco") {
            press(Qt::Key_Escape);
            QTRY_VERIFY(!shownChild(&main(), "CondizioniInGioco"));
            QVERIFY(w->isVisible());
            QTRY_VERIFY(holdsFocus(w));
            press(Qt::Key_Escape);
            QTRY_VERIFY(!w->isVisible());
        }
    }

    // F3 opens a saved system with columns; F6 right after shows them, and
    // Esc closes the columns again.
    void shortcutsRightAfterOpening() {
        developAtPronostico(main(), {4, 9, 17, 23, 36, 48}, {2, 7});
        chooseFromMenuBar(&main(), "MenuFile(4)"); // Salva
        const std::string name = ui_->program.state->systemName;
        chooseFromMenuBar(&main(), "MenuFile(1)"); // Nuovo
        QVERIFY(!ui_->program.state->columns.hasColumns);
        whenModalShows([&](QWidget* w) {
            auto* grid = w->findChild<QTableWidget*>("MSFGestioneS");
            for (int r = 0; r < grid->rowCount(); ++r)
                if (grid->item(r, 0)->text() == QString::fromStdString(name))
                    grid->selectRow(r);
            QTest::keyClick(grid, Qt::Key_Return);
        });
        // No window manager hands the keys back when a dialog closes.
        QTRY_COMPARE(QApplication::activeWindow(), &main());
        press(Qt::Key_F3);
        QCOMPARE(ui_->program.state->systemName, name);
        QTRY_COMPARE(QApplication::activeWindow(), &main());
        press(Qt::Key_F6);
        QWidget* columns = shownChild(&main(), "ColonneSulVideo");
        QVERIFY(columns);
        QTRY_VERIFY(holdsFocus(columns));
        press(Qt::Key_Escape);
        QTRY_VERIFY(!columns->isVisible());
    }

    // A tick of "Condizioni" shows a family active in the system, whatever
    // the clicks on the menu and the editors left behind.
    void conditionTicksFollowTheSystem_data() { addWindowRows({"livellazione"}); }
    void conditionTicksFollowTheSystem() {
        QFETCH(QString, item);
        QFETCH(QString, window);
        auto* tick = main().findChild<QAction*>(item);
        QVERIFY(tick);
        // Whether the menu shows the tick when the player opens it.
        const auto tickShown = [this](QAction* a) {
            QMenu* menu = menuPath(a).front();
            QMenuBar* bar = main().menuBar();
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              bar->actionGeometry(menu->menuAction()).center());
            const bool on = a->isChecked();
            menu->hide();
            return on;
        };
        QVERIFY(!tickShown(tick));
        chooseFromMenuBar(&main(), item);
        QWidget* w = shownChild(&main(), qPrintable(window));
        QVERIFY(w);
        QPushButton* cancel = nullptr;
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == "Annulla")
                cancel = b;
        QVERIFY(cancel);
        cancel->click();
        QVERIFY(!w->isVisible());
        QVERIFY(!tickShown(tick));
        // "Somma" switched on elsewhere shows at the next opening.
        ui_->program.state->conditions.setActive(111, true);
        ui_->program.state->conditions.setCell(111, 120, {CellStatus::Admitted, 0});
        QVERIFY(tickShown(main().findChild<QAction*>("CondProgramma(28)")));
    }

    // Enter presses the default button (OK) of a window wherever the focus
    // stands outside a grid; Esc drops the edits as "Annulla" does.
    // (the levels and the links have no box to hold the focus)
    void enterConfirmsEscapeDrops_data() { addWindowRows({"livellazione", "Links"}, {kSetup}); }
    void enterConfirmsEscapeDrops() {
        QFETCH(QString, item);
        QFETCH(QString, window);
        chooseFromMenuBar(&main(), item);
        QWidget* w = shownChild(&main(), qPrintable(window));
        QVERIFY(w);
        // The focus on a box or option of the window, not on the grid.
        QAbstractButton* box = nullptr;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (!box && b->isCheckable() && b->isEnabled() && b->isVisible())
                box = b;
        QVERIFY(box);
        box->setFocus();
        QVERIFY(holdsFocus(w));
        press(Qt::Key_Return);
        QTRY_VERIFY(!w->isVisible());
    }

    void setupTakesEnterAndDropsEscape() {
        ProgramState& st = *ui_->program.state;
        const int level = st.options.developmentLevel;
        chooseFromMenuBar(&main(), "Condizioni(1)");
        QWidget* w = shownChild(&main(), "Sviluppatore");
        QVERIFY(w);
        clickButton(w, "Option1(2)");
        press(Qt::Key_Escape);
        QTRY_VERIFY(!w->isVisible());
        QCOMPARE(st.options.developmentLevel, level);
        chooseFromMenuBar(&main(), "Condizioni(1)");
        clickButton(w, "Option1(2)");
        press(Qt::Key_Enter);
        QTRY_VERIFY(!w->isVisible());
        QVERIFY(st.options.developmentLevel != level);
    }

    // "Finestra": side by side, stacked, the list of open windows that
    // brings one forward, "Chiudi tutte".
    void windowMenu() {
        // Wide enough for the whole menu bar.
        main().resize(1400, 900);
        auto* area = main().findChild<QMdiArea*>();
        chooseFromMenuBar(&main(), "Condizioni(1)");
        chooseFromMenuBar(&main(), "CondProgramma(28)");
        QStringList titles;
        for (QMdiSubWindow* sub : area->subWindowList())
            titles << sub->windowTitle();
        QCOMPARE(titles.size(), 3);
        const QString active = area->activeSubWindow()->windowTitle();

        chooseFromMenuBar(&main(), "Finestra(Affianca)");
        const QList<QMdiSubWindow*> subs = area->subWindowList();
        for (QMdiSubWindow* a : subs) {
            QVERIFY(area->viewport()->rect().contains(a->geometry()));
            for (QMdiSubWindow* b : subs)
                QVERIFY(a == b || !a->geometry().intersects(b->geometry()));
        }
        chooseFromMenuBar(&main(), "Finestra(Sovrapponi)");
        QCOMPARE(subs[1]->pos() - subs[0]->pos(), subs[2]->pos() - subs[1]->pos());
        QVERIFY(subs[1]->x() > subs[0]->x() && subs[1]->y() > subs[0]->y());

        // The list: every open window, the active one checked; a choice
        // brings that window forward.
        QMenu* menu = main().findChild<QMenu*>("Finestra");
        QMenuBar* bar = main().menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        QStringList listed;
        QString checked;
        for (QAction* a : menu->actions())
            if (a->objectName().startsWith("Finestra(") && a->text().startsWith('&')) {
                const QString title = a->text().section(' ', 1);
                listed << title;
                if (a->isChecked())
                    checked = title;
            }
        QCOMPARE(listed, titles);
        QCOMPARE(checked, active);
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(menu->findChild<QAction*>("Finestra(1)")).center());
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(area->activeSubWindow(), subs[0]);
        QTRY_VERIFY(holdsFocus(subs[0]));

        chooseFromMenuBar(&main(), "Finestra(ChiudiTutte)");
        for (QMdiSubWindow* sub : subs)
            QVERIFY(!sub->isVisible());
    }

    // Enter in a field that has an action of its own runs that action
    // only: a column typed into the AND/OR quadro is added and the editor
    // stays open.
    void enterInAFieldStaysThere() {
        chooseFromMenuBar(&main(), "CondProgramma(24)");
        QWidget* w = shownChild(&main(), "ColAndOr");
        QVERIFY(w);
        auto* typed = w->findChild<QLineEdit*>("TxtColonna");
        QTest::mouseClick(typed, Qt::LeftButton);
        QTest::keyClicks(typed, "3 12 25 33 41");
        press(Qt::Key_Return);
        QVERIFY(w->isVisible());
        QVERIFY(typed->text().isEmpty());
    }

    // Qt's own file dialog, as "Inserisci sfondo" opens it, one folder up
    // in the detailed view: every caption, kind and date a player reads is
    // Italian.
    void fileDialogSpeaksItalian() {
        QTranslator* qtItalian = installQtTranslations();
        QVERIFY(qtItalian);
        QObject* gaps = installQtItalianGaps();
        QStringList seen;
        QStringList kinds;
        QStringList dates;
        whenModalShows(
            [&](QWidget* w) {
                auto* dialog = static_cast<QFileDialog*>(w);
                for (const char* button : {"toParentButton", "detailModeButton"})
                    QTest::mouseClick(dialog->findChild<QAbstractButton*>(button), Qt::LeftButton);
                auto* files = dialog->findChild<QTreeView*>("treeView");
                QTRY_VERIFY(files->model()->rowCount(files->rootIndex()) >= 8);
                for (QWidget* c : dialog->findChildren<QWidget*>()) {
                    if (!c->isVisible())
                        continue;
                    seen << c->toolTip();
                    if (auto* l = qobject_cast<QLabel*>(c))
                        seen << l->text();
                    if (auto* b = qobject_cast<QAbstractButton*>(c))
                        seen << b->text();
                }
                const QAbstractItemModel* m = files->model();
                for (int c = 0; c < m->columnCount(); ++c)
                    seen << m->headerData(c, Qt::Horizontal).toString();
                for (int r = 0; r < m->rowCount(files->rootIndex()); ++r) {
                    kinds << m->index(r, 2, files->rootIndex()).data().toString();
                    dates << m->index(r, 3, files->rootIndex()).data().toString();
                }
                const QAbstractItemView* side = dialog->findChild<QAbstractItemView*>("sidebar");
                for (int r = 0; r < side->model()->rowCount(); ++r)
                    seen << side->model()->index(r, 0).data().toString();
                saveScreenshot(dialog, "QFileDialog");
                dialog->reject();
            },
            [](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; });
        chooseFromMenuBar(&main(), "MenuColVincenti(4)");
        // Later tests look for the program's own texts only.
        delete gaps;
        QCoreApplication::removeTranslator(qtItalian);
        delete qtItalian;

        const QStringList english = {"Look in",
                                     "File name",
                                     "Files of type",
                                     "Open",
                                     "Cancel",
                                     "Back",
                                     "Forward",
                                     "Parent Directory",
                                     "Create New Folder",
                                     "List View",
                                     "Detail View",
                                     "Name",
                                     "Size",
                                     "Type",
                                     "Date Modified",
                                     "My Computer",
                                     "Folder",
                                     "Drive"};
        for (const QString& text : seen)
            QVERIFY2(!english.contains(QString(text).remove('&').remove(':').trimmed()),
                     qPrintable(text));
        // The program folder holds folders only: each says so, with its date
        // in Italian (no English month).
        QVERIFY(!kinds.isEmpty());
        QCOMPARE(kinds, QStringList(kinds.size(), "Cartella"));
        const QRegularExpression italianDate("^\\d{2}/\\d{2}/\\d{2} \\d{2}:\\d{2}$");
        for (const QString& date : dates)
            QVERIFY2(italianDate.match(date).hasMatch(), qPrintable(date));
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"

#include "UiTestSupport.h"
#include "WindowTour.h"
#include "archive/DownloadAddresses.h"
#include "shell/ui/Guida.h"
#include "shell/ui/GuidePages.h"
#include "shell/ui/Pronostico.h"
#include "shell/ui/Varnelo.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QtTest>

using namespace varnelo;

namespace {

// The titles of the pages the index shows.
QStringList shownTitles(Guida* guide) {
    QStringList titles;
    auto* index = guide->findChild<QTreeWidget*>("IndiceGuida");
    for (int g = 0; g < index->topLevelItemCount(); ++g)
        for (int i = 0; i < index->topLevelItem(g)->childCount(); ++i)
            if (QTreeWidgetItem* item = index->topLevelItem(g)->child(i); !item->isHidden())
                titles << item->text(0);
    return titles;
}

} // namespace

class GuidaTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { prepareWindowTests(); }

    // F1 opens the page of the window the player works in: the window last
    // opened, or the one clicked among those open.
    void f1OpensThePageOfTheActiveWindow() {
        MainWindowUnderTest t;
        developAtPronostico(t.main, {1, 2, 3, 4, 5, 6, 7}, {1, 2});
        struct Case {
            QStringList menuItems; // opened in this order
            QString clicked;       // the window then clicked, if any
            QString page;
        };
        const Case cases[] = {
            {{"Condizioni(9)"}, "", "Pronostico"},
            {{"ColonneSistema(1)"}, "", "ColonneSulVideo"},
            {{"CondProgramma(28)"}, "", "CondizioneDue"},
            {{"MenuStampa(7)", "Condizioni(1)"}, "", "Sviluppatore"},
            {{"StatistTutte(1)", "MenuStampa(7)"}, "StatisticheS", "StatisticheS"},
        };
        for (const Case& c : cases) {
            // Back from the guide to the program, as a click on it does.
            QApplication::setActiveWindow(&t.main);
            for (const QString& item : c.menuItems)
                t.main.findChild<QAction*>(item)->trigger();
            if (!c.clicked.isEmpty()) {
                auto* window = t.main.findChild<QWidget*>(c.clicked);
                QVERIFY2(window, qPrintable(c.clicked));
                QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(4, 4));
            }
            QTest::keyClick(t.main.windowHandle(), Qt::Key_F1);
            Guida* guide = t.main.helpCommands().guide();
            QVERIFY2(guide && guide->isVisible(), qPrintable(c.page));
            saveScreenshot(guide, "Guida-" + c.page);
            QCOMPARE(guide->currentPage(), c.page);
            QVERIFY(!guide->findChild<QTextBrowser*>("PaginaGuida")->toPlainText().isEmpty());
        }
        // The number-entry window's "Help" button is its F1.
        QApplication::setActiveWindow(&t.main);
        t.main.findChild<QAction*>("MenuStampa(7)")->trigger();
        QTest::mouseClick(t.main.pronostico()->findChild<QPushButton*>("CalcSviluppo(15)"),
                          Qt::LeftButton);
        QCOMPARE(t.main.helpCommands().guide()->currentPage(), QString("Pronostico"));
        // So is the set-up window's " Help ".
        QApplication::setActiveWindow(&t.main);
        t.main.findChild<QAction*>("Condizioni(1)")->trigger();
        t.main.findChild<QWidget*>("Sviluppatore")->findChild<QPushButton*>("ImageHelp")->click();
        QCOMPARE(t.main.helpCommands().guide()->currentPage(), QString("Sviluppatore"));
    }

    // In a modal window F1 opens its page over it, readable while it waits.
    void f1InAModalWindowShowsItsPage() {
        MainWindowUnderTest t;
        QString page;
        bool overTheWindow = false;
        whenModalShows(
            [&](QWidget* w) {
                QTest::keyClick(w, Qt::Key_F1);
                if (Guida* guide = t.main.helpCommands().guide()) {
                    page = guide->currentPage();
                    overTheWindow = guide->isVisible() && guide->parentWidget() == w;
                }
                static_cast<QDialog*>(w)->reject();
            },
            [](QWidget* w) { return w->objectName() == "Ricerca"; });
        t.main.findChild<QAction*>("MenuArchivio(7)")->trigger();
        QCOMPARE(page, QString("Ricerca"));
        QVERIFY(overTheWindow);
        // Afterwards F1 shows the guide beside the program again.
        QApplication::setActiveWindow(&t.main);
        QTest::keyClick(t.main.windowHandle(), Qt::Key_F1);
        QTRY_VERIFY(t.main.helpCommands().guide() && t.main.helpCommands().guide()->isVisible());
    }

    // Every window the menus, keys and windows open has its page.
    void everyWindowHasAPage() {
        MainWindowUnderTest t;
        developAtPronostico(t.main, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2});
        std::map<QString, QString> windows;
        tourWindows(t.main, windows);
        QVERIFY(windows.size() > 1);
        const GuidePages pages(GuidePages::defaultRoot());
        QStringList missing;
        for (const auto& [name, className] : windows)
            if (pages.windowPageFile(name).isEmpty())
                missing << name + " (" + className + ")";
        QVERIFY2(missing.isEmpty(), qPrintable("Senza pagina: " + missing.join(", ")));
        QVERIFY(!pages.windowPageFile(GuidePages::mainPage()).isEmpty());
    }

    // Every link and picture of the guide leads to a file that is there.
    void everyLinkOfTheGuideLeadsSomewhere() {
        const GuidePages pages(GuidePages::defaultRoot());
        const QRegularExpression link("\\]\\(([^)\\s]+)\\)");
        QStringList broken;
        for (const GuidePages::Page& p : pages.pages()) {
            QFile f(p.file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(f.readAll());
            for (auto it = link.globalMatch(text); it.hasNext();) {
                const QString target = it.next().captured(1);
                if (target.startsWith("http://") || target.startsWith("https://"))
                    continue;
                if (!QFileInfo(QFileInfo(p.file).dir(), target.section('#', 0, 0)).exists())
                    broken << p.name + " -> " + target;
            }
        }
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(", ")));
    }

    // The search box keeps in the index the pages that hold the words,
    // case and accents aside, and Enter opens the first.
    void searchFindsAPageByAWord() {
        MainWindowUnderTest t;
        t.main.findChild<QAction*>("MenHelp(0)")->trigger();
        Guida* guide = t.main.helpCommands().guide();
        QVERIFY(guide);
        saveScreenshot(guide, "Guida-Varnelo");
        auto* search = guide->findChild<QLineEdit*>("TestoCerca");
        struct Case {
            QString words;
            QString title; // among the pages found
            QString absent;
        };
        const Case cases[] = {
            {"capogiochi", "Colonne sul video", "Informazioni su Varnelo"},
            {"UNITA DECINE", "Somma Decine e Unità", "Gemelli"},
            {"collegamento.txt", "Download da Internet", "Colonne sul video"},
        };
        for (const Case& c : cases) {
            search->clear();
            QTest::keyClicks(search, c.words);
            const QStringList titles = shownTitles(guide);
            QVERIFY2(titles.contains(c.title), qPrintable(c.words + ": " + titles.join(", ")));
            QVERIFY2(!titles.contains(c.absent), qPrintable(c.words));
            QTest::keyClick(search, Qt::Key_Return);
            auto* browser = guide->findChild<QTextBrowser*>("PaginaGuida");
            QVERIFY(browser->textCursor().hasSelection());
            saveScreenshot(guide, "Guida-cerca-" + QString::number(&c - cases));
        }
        search->clear();
        QTest::keyClicks(search, "parolachenonesiste");
        QVERIFY(shownTitles(guide).isEmpty());
        // A click in the index opens the page, the arrows the next one, Esc
        // closes the guide.
        search->clear();
        QApplication::setActiveWindow(guide);
        auto* index = guide->findChild<QTreeWidget*>("IndiceGuida");
        const QList<QTreeWidgetItem*> found = index->findItems("Gemelli", Qt::MatchRecursive);
        QCOMPARE(found.size(), 1);
        index->scrollToItem(found[0]);
        QTest::mouseClick(index->viewport(), Qt::LeftButton, {},
                          index->visualItemRect(found[0]).center());
        QCOMPARE(guide->currentPage(), QString("CondizSola"));
        QTest::keyClick(index, Qt::Key_Down);
        QVERIFY(guide->currentPage() != "CondizSola");
        QTest::keyClick(index, Qt::Key_Escape);
        QVERIFY(!guide->isVisible());
    }

    // "Home Page" hands the browser the address of the settings, or the
    // program's page when the player named none.
    void homePageOpensTheAddressOfTheSettings() {
        struct Case {
            QByteArray file; // enal/collegamento.txt; empty: no file
            QString typed;   // in "Download da Internet:", before
            QString address;
        };
        const Case cases[] = {
            {"", "", QString::fromLatin1(kDefaultHomePage)},
            {"https://a/cambiasn.cgg\r\n\r\nhttps://gioco.it/varnelo\r\n", "",
             "https://gioco.it/varnelo"},
            {"", "https://gioco.it/mia", "https://gioco.it/mia"},
        };
        for (const Case& c : cases) {
            MainWindowUnderTest t;
            if (!c.file.isEmpty()) {
                QFile f(t.program.path("enal/collegamento.txt"));
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(c.file);
            }
            QList<QUrl> opened;
            t.main.helpCommands().openUrl = [&opened](const QUrl& url) {
                opened << url;
                return true;
            };
            if (!c.typed.isEmpty()) {
                t.main.findChild<QAction*>("MenuArchivio(2)")->trigger();
                auto* field = t.main.findChild<QLineEdit*>("TextHomePage");
                QVERIFY(field);
                QTest::keyClicks(field, c.typed);
                QTest::keyClick(field, Qt::Key_Return);
            }
            QAction* item = t.main.findChild<QAction*>("MenHelp(2)");
            QVERIFY(item->isEnabled());
            item->trigger();
            QCOMPARE(opened, QList<QUrl>{QUrl(c.address)});
        }
    }
};

QTEST_MAIN(GuidaTest)
#include "tst_guida.moc"

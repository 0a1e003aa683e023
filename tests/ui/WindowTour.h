#pragma once

// A tour of every window of the program, reached as a player reaches it:
// through the menu bar, a toolbar key, or a button of a window already open.
// Tests that must see every window (fit, help) walk this table.

#include "UiTestSupport.h"
#include "shell/ui/Varnelo.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

#include <functional>
#include <map>
#include <vector>

struct TourStop {
    // Steps separated by '/': the first is a menu item ("Menu(index)") or a
    // toolbar key ("Bar:Key"); each further step clicks the button of that
    // objectName in the window the previous step showed, or picks an item
    // from a drop-down list ("List=item") or double-clicks the line of a
    // list that reads so ("List@item"). A step that shows no stop's window
    // (a tick, say) leaves the next step in the same window.
    const char* path;
    // The window that shows: its objectName, which is its class as the
    // program names it.
    const char* window;
    // A dialog that holds the program until it is closed.
    bool modal = false;
};

inline const std::vector<TourStop>& windowTour() {
    static const std::vector<TourStop> stops = {
        {"MenuFile(2)", "GestioneSistemi", true},
        {"MenuFile(5)", "GestioneSalva", true},
        {"MenuFile(6)", "Importa"},
        {"MenuFile(9)", "ImportaDaTesto", true},
        {"CondProgramma(1)", "CondBaricentro"},
        {"CondProgramma(2)", "Condizioni3"},
        {"CondProgramma(3)", "ColonneFiltro"},
        {"CondProgramma(3)/CommImporta", "ColonneFiltroMatr"},
        {"CondProgramma(3)/CommImporta/CommVincenti", "ColFilUscite"},
        {"CondProgramma(3)/CommImporta/CommSistemi", "ColFilUsciteSistem"},
        {"CondProgramma(3)/CommEliminaDa", "ColonneFiltroElimona"},
        {"CondProgramma(3)/CommGestione", "GestioneColFiltro"},
        {"CondProgramma(3)/CommSalva", "SalvaColonneFiltro", true},
        {"CondProgramma(3)/CommPunteggio", "ColonneFiltroUguali"},
        {"CondProgramma(3)/CommSostituisci", "ColonneFiltroCambia"},
        {"CondProgramma(3)/CommAnalisi(0)", "ColonneFiltroAnalisi"},
        {"CondProgramma(4)", "CondizUguVerticale"},
        {"CondProgramma(5)", "ConBuconero"},
        {"CondProgramma(6)", "CondizSequenze"},
        {"CondProgramma(7)", "CondizAmbo"},
        {"CondProgramma(11)", "CondizioniTre"},
        {"CondProgramma(13)", "CondizSola"},
        {"CondProgramma(16)", "CondizCifree"},
        {"CondProgramma(18)", "CondizTre"},
        {"CondProgramma(19)", "CondizAmbata"},
        {"CondProgramma(21)", "CondizCifre"},
        {"CondProgramma(22)", "CondizCifrePerCasella"},
        {"CondProgramma(23)", "CondResti"},
        {"CondProgramma(24)", "ColAndOr"},
        {"CondProgramma(24)/Combo1=Vincenti", "ColAndOrUscite"},
        {"CondProgramma(24)/Combo1=Sistemi", "ColAndOrUsciteSist"},
        {"CondProgramma(27)", "SequeleDue"},
        {"CondProgramma(28)", "CondizioneDue"},
        {"CondProgramma(30)", "CondDecUnita"},
        {"CondProgramma(31)", "ConDecPiuUniDiff"},
        {"CondProgramma(34)", "PicchettoSomma"},
        {"CondProgramma(35)", "CondRitardiVari"},
        {"CondProgramma(36)", "DebuGG"},
        {"CondProgramma(38)", "InsCondizione"},
        {"CondProgramma(41)", "Links"},
        {"CondProgramma(42)", "LinksPunti"},
        {"CondProgramma(44)", "livellazione"},
        {"Condizioni(1)", "Sviluppatore"},
        {"Condizioni(2)", "StatComputer"},
        {"Condizioni(4)", "video"},
        {"Condizioni(8)", "Sequele1"},
        {"Condizioni(9)", "Pronostico"},
        {"Condizioni(10)", "CondizioniInGioco"},
        {"Condizioni(10)/MSFCondizioni@Distanza tra Numeri", "Condizioni4"},
        {"Condizioni(12)", "PicchettoS"},
        {"Condizioni(9)/CalcSviluppo(12)", "Cadenze"},
        {"Condizioni(9)/CalcSviluppo(1)", "GestRidottiP"},
        {"ColonneSistema(1)", "ColonneSulVideo"},
        {"ColonneSistema(1)/TastiColViveo(8)", "SalvaColonne", true},
        {"ColonneSistema(2)", "spoglio"},
        {"ColonneSistema(3)", "Tortaa"},
        {"ColonneSistema(4)", "Comfronto"},
        {"ColonneSistema(5)", "Comfronto2"},
        {"ColonneSistema(6)", "Confrontiamo"},
        {"Bar:Torta", "Tortaa"},
        {"MenuColVincenti(0)", "Ridotti"},
        {"MenuColVincenti(0)/CommApri", "GestioneRidotto"},
        {"MenuColVincenti(2)", "Quote"},
        {"MenuColVincenti(7)", "UnisciColonne"},
        {"MenuColVincenti(7)/CommSistema1", "GestioneUnione", true},
        {"MenuColVincenti(8)", "ConfrontaColonne"},
        {"MenuArchivio(1)", "ColonneUscite", true},
        {"MenuArchivio(2)", "Collegamento"},
        {"MenuArchivio(4)", "CopiaArchivio"},
        {"MenuArchivio(7)", "Ricerca", true},
        {"StatistTutte(1)", "StatisticheS"},
        {"StatistTutte(2)", "StatAnalisi"},
        {"StatistTutte(3)", "StatAnalisi2"},
        {"StatistTutte(4)", "StatAnalisi3"},
        {"StatistTutte(5)", "StatAnalisi4"},
        {"StatistTutte(6)", "NumeriSpia"},
        {"StatistTutte(7)", "StatAmbi"},
        {"StatistTutte(8)", "StataaTerni"},
        {"StatistTutte(10)", "StatisticheSEuroNum"},
        {"StatistTutte(11)", "StatAnalisi5"},
        {"StatistTutte(14)", "StatRitardatari"},
        {"MenuStampa(0)", "ImpostaStampante"},
        {"MenuStampa(2)", "ImpostaStampa"},
        {"MenuStampa(2)/Cedolina", "InposCedolina"},
        {"MenuStampa(3)", "StampaTab"},
        {"MenuStampa(4)", "ImpostaStampaTabulato"},
        {"MenuStampa(7)", "Montepremi"},
        {"Ricevitori(0)", "GestRidotti"},
        {"MenHelp(3)", "Forum", true},
        {"Bar:SviluppaLeColonne", "SviluppoS"},
        // Last: a reduced table and the orthogonal option take the system's columns.
        {"Ricevitori(0)/CommAdatta", "SvilupPerRid"},
        {"Condizioni(1)/Check3/CalcSviluppo(1)/Bar:SviluppaLeColonne", "SviluppoOrtogonale"},
    };
    return stops;
}

// Chooses a menu item as a player does: the menu of the menu bar opens, then
// each submenu on the way, and Enter on the item.
inline bool chooseMenuItem(QMainWindow* main, QAction* item) {
    QList<QAction*> steps{item};
    QMenu* menu = nullptr;
    for (QObject* o : item->associatedObjects())
        if ((menu = qobject_cast<QMenu*>(o)))
            break;
    QList<QMenu*> menus;
    while (menu) {
        menus.prepend(menu);
        QMenu* outer = nullptr;
        for (QObject* o : menu->menuAction()->associatedObjects())
            if ((outer = qobject_cast<QMenu*>(o)))
                break;
        if (!outer)
            break;
        steps.prepend(menu->menuAction());
        menu = outer;
    }
    if (menus.isEmpty() || !menus.first()->isEnabled())
        return false;
    main->menuBar()->setActiveAction(menus.first()->menuAction());
    for (qsizetype i = 0; i < menus.size(); ++i) {
        if (!QTest::qWaitFor([&] { return menus[i]->isVisible(); }, 2000))
            return false;
        if (!steps[i]->isEnabled() || !steps[i]->isVisible())
            return false;
        menus[i]->setActiveAction(steps[i]);
        QTest::keyClick(menus[i], Qt::Key_Return);
    }
    return true;
}

// Takes one step of a stop's path.
inline bool takeTourStep(QMainWindow* main, QWidget* shown, const QString& step) {
    if (step.startsWith("Bar:")) {
        auto* bar = main->findChild<QToolBar*>("Bar");
        QAction* key = bar ? bar->findChild<QAction*>(step.mid(4)) : nullptr;
        auto* button = key ? qobject_cast<QToolButton*>(bar->widgetForAction(key)) : nullptr;
        if (!button || !button->isEnabled())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    if (!shown) {
        QAction* item = main->findChild<QAction*>(step);
        return item && chooseMenuItem(main, item);
    }
    if (const qsizetype equals = step.indexOf('='); equals > 0) {
        auto* list = shown->findChild<QComboBox*>(step.left(equals));
        const int item = list ? list->findText(step.mid(equals + 1)) : -1;
        if (item < 0 || !list->isVisible() || !list->isEnabled())
            return false;
        QTest::mouseClick(list, Qt::LeftButton);
        QAbstractItemView* items = list->view();
        if (!QTest::qWaitFor([items] { return items->isVisible(); }, 2000))
            return false;
        // Chosen with the arrows and Enter: the list may open partly off the screen's edge.
        items->setCurrentIndex(items->model()->index(item, list->modelColumn()));
        QTest::keyClick(items, Qt::Key_Return);
        return true;
    }
    if (const qsizetype at = step.indexOf('@'); at > 0) {
        auto* list = shown->findChild<QAbstractItemView*>(step.left(at));
        const QModelIndexList found =
            list ? list->model()->match(list->model()->index(0, 0), Qt::DisplayRole,
                                        step.mid(at + 1), 1, Qt::MatchExactly)
                 : QModelIndexList();
        if (found.isEmpty() || !list->isVisible())
            return false;
        list->scrollTo(found.first());
        const QPoint spot = list->visualRect(found.first()).center();
        // A double click is the second press of a click on the same line.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, spot);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, spot);
        return true;
    }
    auto* button = shown->findChild<QAbstractButton*>(step);
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    return true;
}

// The window of this objectName, shown, in the main window or on its own.
inline QWidget* shownWindow(QMainWindow* main, const QString& name) {
    for (QWidget* w : main->findChildren<QWidget*>(name))
        if (w->isVisible())
            return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

// Walks the path of `stop`, then runs `visit` on the window it shows (a
// modal one while it holds the program, closing it afterwards). Returns
// false when a step could not be taken or the window did not show.
inline bool visitTourStop(QMainWindow* main, const TourStop& stop,
                          const std::function<void(QWidget*)>& visit) {
    const QStringList steps = QString(stop.path).split('/');
    QWidget* shown = nullptr;
    bool visited = false;
    // A notice on the way (a list still empty, say) is read and closed, as
    // a player does, so that the tour goes on.
    QTimer notices;
    QObject::connect(&notices, &QTimer::timeout, [&stop] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w->objectName() != stop.window) {
            qInfo("%s: chiuso \"%s\"", stop.path, qPrintable(w->windowTitle()));
            w->close();
        }
    });
    notices.start(20);
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const bool last = i + 1 == steps.size();
        if (last && stop.modal)
            whenModalShows(
                [&visited, &visit](QWidget* dialog) {
                    visit(dialog);
                    visited = true;
                    dialog->close();
                },
                [name = QString(stop.window)](QWidget* w) { return w->objectName() == name; });
        if (!takeTourStep(main, shown, steps[i]))
            return false;
        if (last && stop.modal)
            return QTest::qWaitFor([&visited] { return visited; }, 5000);
        // A step before the last shows a window that is a stop of its own,
        // or stays in the window it is in.
        QString expected = stop.window;
        if (!last) {
            expected.clear();
            const QString prefix = QStringList(steps.mid(0, i + 1)).join('/');
            for (const TourStop& s : windowTour())
                if (prefix == s.path)
                    expected = s.window;
            if (expected.isEmpty())
                continue;
        }
        if (!QTest::qWaitFor([&] { return (shown = shownWindow(main, expected)) != nullptr; },
                             3000))
            return false;
    }
    visit(shown);
    return true;
}

// Every window of the program a player reaches from the main window: each
// command of the main window's table runs (those that need another window
// open run again once it is), each modal window that shows is pictured and
// closed. Gives the objectName of every window seen and the class that
// showed it, in `seen`. Qt's own dialogs (file, input) are not ours and left
// out. With VARNELO_GUIDA_IMMAGINI set to a folder, every window is pictured
// there under its name, in few colours, as the guide's pages show it. The
// guide takes the fit test's pictures at 1280x800 where it has them (the
// windows at the size a player sees them), brought to 256 colours.
inline void tourWindows(varnelo::Varnelo& main, std::map<QString, QString>& seen) {
    const auto record = [&seen](QWidget* w) {
        const QString className = QString::fromLatin1(w->metaObject()->className());
        if (className.startsWith("Q") || w->objectName().isEmpty() || seen.count(w->objectName()))
            return;
        seen[w->objectName()] = className.section("::", -1);
        if (const QString dir = qEnvironmentVariable("VARNELO_GUIDA_IMMAGINI"); !dir.isEmpty())
            w->grab()
                .toImage()
                .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither)
                .save(dir + "/" + w->objectName() + ".png");
    };
    // Modal windows are answered as they show, however deep they nest.
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&record] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            record(w);
            if (auto* dialog = qobject_cast<QDialog*>(w))
                dialog->reject();
            else
                w->close();
        }
    });
    closer.start();
    main.helpCommands().openUrl = [](const QUrl&) { return true; };
    // "Nuovo" and a count without keeping would take the columns that half
    // the windows need.
    const QStringList skipped = {"Esci", "Help", "HomePage", "Nuovo", "SoloCalcolo"};
    QStringList commands = main.commandNames();
    commands.sort();
    for (int pass = 0; pass < 2; ++pass) {
        for (const QString& command : commands) {
            if (skipped.contains(command))
                continue;
            main.runCommand(command);
            QTRY_VERIFY_WITH_TIMEOUT(!main.isBusy(), 60000);
            for (QMdiSubWindow* sub : main.findChildren<QMdiSubWindow*>())
                if (sub->isVisible() && sub->widget())
                    record(sub->widget());
        }
    }
    closer.stop();
}

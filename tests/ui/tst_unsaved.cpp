#include "UiTestSupport.h"
#include "WidgetDriving.h"
#include "ui/ChildWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <functional>
#include <memory>

using namespace varnelo;

namespace {

// What an edit may reach in the program state, to tell "nothing changed".
struct Kept {
    ConditionSet conditions;
    Links links;
    Quadri quadri;
    LevelLimits levels;
    ConditionFamilies families;
    SystemOptions options;
    ProgramSettings settings;
    PrintSettings printSettings;
    bool modified;

    explicit Kept(const ProgramState& s)
        : conditions(s.conditions), links(s.links), quadri(s.quadri), levels(s.levels),
          families(s.families), options(s.options), settings(s.settings),
          printSettings(s.printSettings), modified(s.modified) {}
    bool operator==(const Kept&) const = default;
};

// Answers every notice while it runs: the questions about windows' edits
// with `windowAnswers` in turn (objectNames of its buttons; the last one
// stays), any other question with "No", and plain notices with OK. The
// titles and texts are kept.
class NoticeAnswerer {
  public:
    explicit NoticeAnswerer(QStringList windowAnswers) : answers_(std::move(windowAnswers)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(10);
    }
    QStringList asked;

  private:
    void answer() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->objectName() != "Avviso")
            return;
        const QString text = w->findChild<QLabel*>("Testo")->text();
        asked << w->windowTitle() + "|" + text;
        const bool aboutWindow = text.startsWith("Ci sono modifiche non salvate");
        QString button = w->findChild<QAbstractButton*>("No") ? "No" : "OK";
        if (aboutWindow)
            button = answers_.size() > 1 ? answers_.takeFirst() : answers_.first();
        w->findChild<QAbstractButton*>(button)->click();
    }

    QStringList answers_;
    QTimer timer_;
};

QAction* menuItem(Varnelo& main, const QString& command) {
    for (QAction* a : main.menuBar()->findChildren<QAction*>())
        if (a->property("command").toString() == command)
            return a;
    return nullptr;
}

ChildWindow* activeChild(Varnelo& main) {
    QMdiSubWindow* sub = main.findChild<QMdiArea*>("MDIForm")->activeSubWindow();
    return sub ? qobject_cast<ChildWindow*>(sub->widget()) : nullptr;
}

void markOnBoard(QWidget* w, std::initializer_list<int> numbers) {
    for (int n : numbers)
        clickBoardCell(w, "MSFCV", n);
}

// One edit per kind of editing window (the windows of class `kind` and
// those derived from it), made as a player makes it in the window `command`
// opens.
struct EditRecipe {
    const char* kind;
    std::function<void(QWidget*)> edit;
};

const std::vector<EditRecipe>& editRecipes() {
    static const std::vector<EditRecipe> recipes = {
        {"varnelo::ValueConditionEditor", [](QWidget* w) { clickCell(w, 2); }},
        {"varnelo::Sequele1", [](QWidget* w) { clickCell(w, 0); }},
        {"varnelo::IntervalRowsEditor", [](QWidget* w) { clickButton(w, "CheckAttiva"); }},
        {"varnelo::GroupEditor",
         [](QWidget* w) {
             auto* from = w->findChild<QTableWidget*>("MSFLink1");
             const QPoint at = from->visualItemRect(from->item(0, 1)).center();
             QTest::mouseClick(from->viewport(), Qt::LeftButton, {}, at);
             QTest::mouseDClick(from->viewport(), Qt::LeftButton, {}, at);
         }},
        {"varnelo::livellazione",
         [](QWidget* w) { typeInCell(w->findChild<QTableWidget*>("MSFLivello"), 0, 1, "3"); }},
        {"varnelo::PicchettoS",
         [](QWidget* w) { typeInCell(w->findChild<QTableWidget*>("Picchetto90"), 0, 1, "2"); }},
        {"varnelo::PicchettoSomma", [](QWidget* w) { clickButton(w, "CheckCol"); }},
        {"varnelo::ColAndOr", [](QWidget* w) { clickButton(w, "CheckOr(1)"); }},
        {"varnelo::ColonneFiltro", [](QWidget* w) { clickButton(w, "CheckPunti(4)"); }},
        {"varnelo::ColonneSulVideo",
         [](QWidget* w) {
             markOnBoard(w, {1, 2, 3, 4, 5});
             clickButton(w, "TastiColViveo(2)");
         }},
        {"varnelo::Ridotti",
         [](QWidget* w) {
             markOnBoard(w, {1, 2, 3, 4, 5});
             clickButton(w, "CommInserisci");
         }},
        {"varnelo::Sviluppatore", [](QWidget* w) { clickButton(w, "Check7"); }},
        {"varnelo::ImpostaStampaTabulato",
         [](QWidget* w) {
             auto* name = w->findChild<QLineEdit*>("Cedolina(0)");
             name->setFocus();
             QTest::keyClicks(name, " bis");
         }},
    };
    return recipes;
}

// A system with columns and two conditions in play, so that every editor
// has something to show and to edit.
void prepareSystem(Varnelo& main) {
    ProgramState& s = main.state();
    fillColumns(s, {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, {7, 8, 9, 10, 11}});
    s.conditions.setActive(111, true);
    for (int v = 100; v <= 150; ++v)
        s.conditions.setCell(111, v, {CellStatus::Admitted, 0});
    s.conditions.setActive(116, true);
    for (int v = 2; v <= 5; ++v)
        s.conditions.setCell(116, v, {CellStatus::Admitted, 0});
    s.families.filterList.columns.push_back(ListColumn{{3, 12, 25, 33, 41}, 0b000111, 0});
    main.refresh();
}

// Opens every window of the menus, as a player does, and names those that
// edit (an "OK" or a "Salva") with the index of the recipe of their kind,
// -1 for none. Dialogs that open on the way are dismissed.
std::vector<std::pair<QString, int>> editingWindows(Varnelo& main) {
    prepareSystem(main);
    // Not the ones that end the program, replace the system or start a run.
    const QSet<QString> skipped = {"Esci",
                                   "Nuovo",
                                   "GestioneSistemi",
                                   "GestioneSistemiPrecedente",
                                   "ImportaDaTesto",
                                   "CollegamentoAgg",
                                   "SviluppaColonne",
                                   "SoloCalcolo",
                                   "SviluppoOrtogonale"};
    NoticeAnswerer answerer({"Annulla"});
    QTimer dialogs;
    QObject::connect(&dialogs, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            d && d->objectName() != "Avviso")
            d->reject();
    });
    dialogs.start(10);
    std::vector<std::pair<QString, int>> found;
    QSet<QString> seen;
    for (QAction* item : main.menuBar()->findChildren<QAction*>()) {
        const QString command = item->property("command").toString();
        if (command.isEmpty() || skipped.contains(command) || !item->isEnabled())
            continue;
        item->trigger();
        // A window that starts a job holds the menus until it ends.
        QTest::qWaitFor([&main] { return !main.isBusy(); }, 10000);
        ChildWindow* w = activeChild(main);
        if (!w || !w->isVisible() || seen.contains(w->objectName()))
            continue;
        seen << w->objectName();
        bool edits = false;
        for (QPushButton* b : w->findChildren<QPushButton*>())
            edits = edits || b->text().trimmed() == "OK" || b->text().trimmed() == "Salva";
        if (!edits)
            continue;
        const auto& recipes = editRecipes();
        const auto kind = std::find_if(recipes.begin(), recipes.end(),
                                       [w](const EditRecipe& r) { return w->inherits(r.kind); });
        found.emplace_back(command, kind == recipes.end() ? -1 : int(kind - recipes.begin()));
    }
    main.state().modified = false;
    return found;
}

} // namespace

// Closing the program never loses what a window is editing: it asks about
// each window with edits, and "Annulla" keeps everything as it was.
class UnsavedEditsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowUnderTest> app_;

    Varnelo& main() { return app_->main; }
    ProgramState& state() { return *app_->program.state; }

    static const EditRecipe& recipeOf(const char* kind) {
        const auto& recipes = editRecipes();
        return *std::find_if(recipes.begin(), recipes.end(),
                             [kind](const EditRecipe& r) { return QString(r.kind) == kind; });
    }

    ChildWindow* openEdited(const QString& command, const EditRecipe& recipe) {
        QAction* item = menuItem(main(), command);
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        ChildWindow* w = activeChild(main());
        if (!w)
            return nullptr;
        NoticeAnswerer notices({"Annulla"});
        recipe.edit(w);
        return notices.asked.isEmpty() ? w : nullptr;
    }

  private Q_SLOTS:
    void initTestCase() { prepareWindowTests(); }
    void init() {
        app_ = std::make_unique<MainWindowUnderTest>();
        prepareSystem(main());
    }
    void cleanup() { app_.reset(); }

    // Every window with an "OK" or a "Salva" edits something: each one must
    // have an edit above, so that the close is checked to ask about it.
    // Opened and left as they were, they hold nothing to ask about.
    void everyEditingWindowIsCoveredAndUntouchedOnesAskNothing() {
        QStringList uncovered;
        for (const auto& [command, recipe] : editingWindows(main()))
            if (recipe < 0)
                uncovered << command;
        QVERIFY2(uncovered.isEmpty(),
                 qPrintable("Finestre che modificano senza prova: " + uncovered.join(", ")));
        NoticeAnswerer answerer({"Annulla"});
        main().close();
        QVERIFY2(answerer.asked.filter("Ci sono modifiche").isEmpty(),
                 qPrintable(answerer.asked.join("; ")));
        QVERIFY(!main().isVisible());
    }

    // Every editing window the menus open, each edited by the recipe of its kind.
    void closingAsksAboutEachEditedWindow_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("recipe");
        MainWindowUnderTest app;
        for (const auto& [command, recipe] : editingWindows(app.main))
            if (recipe >= 0)
                QTest::newRow(qPrintable(command)) << command << recipe;
    }
    // "Annulla" keeps the program, the window and its edits; "No" drops the
    // edits, so that the system keeps what it had, and the program ends.
    void closingAsksAboutEachEditedWindow() {
        QFETCH(QString, command);
        QFETCH(int, recipe);
        const Kept before(state());
        ChildWindow* w = openEdited(command, editRecipes()[static_cast<std::size_t>(recipe)]);
        QVERIFY(w);
        // The frame hidden and shown again (minimised, another desktop) keeps them.
        main().hide();
        main().show();
        const Kept edited(state());
        {
            NoticeAnswerer answerer({"Annulla"});
            menuItem(main(), "Esci")->trigger();
            QCOMPARE(answerer.asked.size(), 1);
            QVERIFY2(
                answerer.asked[0].endsWith("\n" + w->windowTitle() + "\nSalvare le modifiche?"),
                qPrintable(answerer.asked[0]));
        }
        QVERIFY(main().isVisible());
        QVERIFY(w->isVisible());
        QVERIFY(Kept(state()) == edited);
        {
            NoticeAnswerer answerer({"No"});
            main().close();
            QCOMPARE(answerer.asked.size(), 1);
        }
        QVERIFY(!main().isVisible());
        QVERIFY(Kept(state()) == before);
    }

    // "Sì" keeps the edits as "OK" does, before the question about the
    // system, which then saves them too. F2 asks as "Esci" does.
    void yesKeepsTheEditsInTheSystem() {
        const Kept before(state());
        QVERIFY(openEdited("CondizioneDue", recipeOf("varnelo::ValueConditionEditor")));
        NoticeAnswerer answerer({"Si"});
        main().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main()));
        QTest::keyClick(&main(), Qt::Key_F2);
        QVERIFY(!main().isVisible());
        QCOMPARE(answerer.asked.size(), 2);
        QVERIFY(answerer.asked[0].endsWith("Salvare le modifiche?"));
        QVERIFY(!answerer.asked[1].startsWith("Ci sono modifiche"));
        QVERIFY(!(state().conditions == before.conditions));
        QVERIFY(state().modified);
    }

    // "Sì" in "Colonne sul video" saves its columns as the system.
    void yesSavesTheEditedColumns() {
        state().systemName = "Mano";
        QVERIFY(openEdited("ColonneSulVideo", recipeOf("varnelo::ColonneSulVideo")));
        NoticeAnswerer answerer({"Si"});
        main().close();
        QVERIFY(!main().isVisible());
        QCOMPARE(state().columns.storedCount, 4);
        QVERIFY(QFileInfo::exists(app_->program.path("qor/Mano.sse")));
    }

    // Two windows with edits: "No" for the first and "Annulla" for the
    // second keep both, and the program, as they were.
    void cancelStopsTheQuestionsAndKeepsEveryWindow() {
        ChildWindow* links = openEdited("Links", recipeOf("varnelo::GroupEditor"));
        ChildWindow* levels = openEdited("livellazione", recipeOf("varnelo::livellazione"));
        QVERIFY(links && levels);
        const Kept edited(state());
        NoticeAnswerer answerer({"No", "Annulla"});
        menuItem(main(), "Esci")->trigger();
        QCOMPARE(answerer.asked.size(), 2);
        QVERIFY(answerer.asked[0].contains(levels->windowTitle()));
        QVERIFY(answerer.asked[1].contains(links->windowTitle()));
        QVERIFY(main().isVisible());
        QVERIFY(links->isVisible() && levels->isVisible());
        QVERIFY(Kept(state()) == edited);
    }
};

QTEST_MAIN(UnsavedEditsTest)
#include "tst_unsaved.moc"

#include "UiTestSupport.h"
#include "WidgetDriving.h"
#include "engine/ui/SviluppoS.h"
#include "reduced/ui/GestRidotti.h"
#include "reduced/ui/SviluppoOrtogonale.h"
#include "shell/ui/Pronostico.h"
#include "shell/ui/SystemCommands.h"
#include "system/SystemRun.h"
#include "system/SystemStorage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <fstream>
#include <set>

using namespace varnelo;

namespace {

// What a system holds, in memory or read back from its files.
struct SystemImage {
    std::string name;
    Selection selection;
    SystemOptions options;
    ConditionSet conditions;
    Links links;
    Quadri quadri;
    LevelLimits levels;
    ConditionFamilies families;
    std::vector<Column> columns;
};

SystemImage imageOf(const ProgramState& s) {
    SystemImage image{s.systemName, s.selection, s.options, s.conditions, s.links, s.quadri,
                      s.levels,     s.families,  {}};
    for (std::int32_t i = 1; i <= s.columns.storedCount; ++i)
        image.columns.push_back(s.columns.column(i));
    return image;
}

// A system defined by its columns alone: their numbers chosen, these fixed
// and these Numeroni, no conditions; the picchetti are the program's.
SystemImage columnSystemImage(const std::string& name, const std::vector<Column>& columns,
                              const std::vector<int>& fixed, const std::vector<int>& numeroni,
                              const PicchettoTable& picchetti) {
    SystemImage image;
    image.families.picchetti = picchetti;
    image.name = name;
    image.columns = columns;
    for (const Column& c : columns)
        for (const auto n : c)
            image.selection.setState(n, Selection::Chosen);
    for (const int n : fixed)
        image.selection.setState(n, Selection::Fixed);
    for (const int n : numeroni)
        image.selection.setNumerone(n, true);
    image.options.kindCode = kImportedKindCode;
    image.options.description = "Sistema Colonnare";
    return image;
}

std::vector<int> numeroniOf(const Selection& s) {
    std::vector<int> out;
    for (int n = 1; n <= kMaxNumerone; ++n)
        if (s.numerone(n))
            out.push_back(n);
    return out;
}

// Every field of a system read back against what memory held.
void compareImages(const SystemImage& read, const SystemImage& memory) {
    QCOMPARE(QString::fromStdString(read.name), QString::fromStdString(memory.name));
    QCOMPARE(read.selection.chosenNumbers(), memory.selection.chosenNumbers());
    QCOMPARE(read.selection.fixedNumbers(), memory.selection.fixedNumbers());
    QCOMPARE(numeroniOf(read.selection), numeroniOf(memory.selection));
    QCOMPARE(QString::fromStdString(read.options.description),
             QString::fromStdString(memory.options.description));
    QCOMPARE(read.options.kindCode, memory.options.kindCode);
    QCOMPARE(read.options.guaranteeKind, memory.options.guaranteeKind);
    QCOMPARE(read.options.developmentLevel, memory.options.developmentLevel);
    QVERIFY2(read.options == memory.options, "opzioni");
    QVERIFY2(read.conditions == memory.conditions, "condizioni");
    QVERIFY2(read.links == memory.links, "link");
    QVERIFY2(read.quadri == memory.quadri, "quadri");
    QVERIFY2(read.levels == memory.levels, "livelli");
    QVERIFY2(read.families == memory.families, "famiglie di condizioni");
    QCOMPARE(read.columns, memory.columns);
}

Column col(int a, int b, int c, int d, int e) {
    return {std::uint8_t(a), std::uint8_t(b), std::uint8_t(c), std::uint8_t(d), std::uint8_t(e)};
}

// Answers the next window that `accepts` by typing `name` in its name box and
// pressing OK.
void nameInNextDialog(const QString& dialog, const QString& name) {
    whenModalShows(
        [name](QWidget* w) {
            w->findChild<QLineEdit*>("TextNome")->setText(name);
            w->findChild<QAbstractButton*>("OK")->click();
        },
        [dialog](QWidget* w) { return w->objectName() == dialog; });
}

// Answers the next notice whose text holds `part` with `button`.
void answerNotice(const QString& part, const QString& button) {
    whenModalShows([button](QWidget* w) { w->findChild<QAbstractButton*>(button)->click(); },
                   [part](QWidget* w) {
                       auto* text = w->findChild<QLabel*>("Testo");
                       return text && text->text().contains(part);
                   });
}

// "uno" joined to "due", repeats kept, as "Unisci sistemi" and `varnelo-cli
// unisci` give it.
const std::vector<Column> kJoinResult = {col(1, 2, 3, 4, 5), col(6, 7, 8, 9, 10),
                                         col(1, 2, 3, 4, 5), col(1, 2, 20, 21, 22),
                                         col(30, 31, 32, 33, 34)};
// "uno" OR "due", as "Confronta Colonne" and `varnelo-cli confronta` give it.
const std::vector<Column> kOrResult = {col(6, 7, 8, 9, 10), col(1, 2, 3, 4, 5),
                                       col(1, 2, 20, 21, 22), col(30, 31, 32, 33, 34)};

} // namespace

// Every way a system reaches the disk, then "Nuovo" and "Apri": what opens
// is what memory held, field by field.
class SystemRoundTripTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowUnderTest> app_;
    ProgramState* state_ = nullptr;
    PicchettoTable picchetti_; // the player's, in memory

    Varnelo& main() { return app_->main; }
    void trigger(const char* action) {
        QAction* a = main().findChild<QAction*>(action);
        QVERIFY2(a && a->isEnabled(), action);
        a->trigger();
    }
    void waitUntilIdle() { QTRY_VERIFY_WITH_TIMEOUT(!main().isBusy(), 60000); }
    std::vector<Column> heldColumns() const { return imageOf(*state_).columns; }

    // Seven numbers, 4 fixed, Numeroni 3 and 8, a sum condition with a
    // recovery value, set-up options and a family value, developed at
    // "Pronostico".
    void developConditionedSystem() {
        clickNumber(main().pronostico(), 4, Qt::LeftButton, Qt::ControlModifier);
        state_->conditions.setActive(111, true); // Somma totale
        for (int v = 15; v <= 21; ++v)
            state_->conditions.setCell(111, v, {CellStatus::Admitted, 0});
        state_->conditions.setCell(111, 22, {CellStatus::Recovery, 3});
        state_->options.headerOption2 = 1;
        state_->options.headerOption4 = 2;
        state_->options.headerOption11 = 3;
        state_->options.optionFlag = 5;
        state_->options.coverage = 87.5;
        state_->families.comparisonDraws = 4;
        developAtPronostico(main(), {1, 2, 3, 5, 6, 7}, {3, 8});
        waitUntilIdle();
        QVERIFY(state_->columns.storedCount > 1);
    }

    // Two saved systems of given columns for the comparison and the join:
    // "uno" with Numeroni 1 and 2, "due" with 2 and 5.
    void saveInputSystems() {
        const std::pair<const char*, std::vector<Column>> inputs[] = {
            {"uno", {col(1, 2, 3, 4, 5), col(6, 7, 8, 9, 10)}},
            {"due", {col(1, 2, 3, 4, 5), col(1, 2, 20, 21, 22), col(30, 31, 32, 33, 34)}}};
        const std::vector<int> numeroni[] = {{1, 2}, {2, 5}};
        for (int i = 0; i < 2; ++i) {
            newSystem(*state_);
            for (const Column& c : inputs[i].second)
                for (const auto n : c)
                    state_->selection.setState(n, Selection::Chosen);
            for (const int n : numeroni[i])
                state_->selection.setNumerone(n, true);
            fillColumns(*state_, inputs[i].second);
            Progress progress;
            QVERIFY(saveSystemAs(*state_, inputs[i].first, progress).done());
        }
        newSystem(*state_);
        main().refresh();
    }

    // The window of a menu item with "uno" and "due" chosen as its two systems.
    QWidget* openWithInputs(const char* action, const char* window) {
        QWidget* w = openFromMenu(&main(), action, window);
        if (!w)
            return nullptr;
        pickInNextChooser("uno");
        clickButton(w, "CommSistema1");
        pickInNextChooser("due");
        clickButton(w, "CommSistema2");
        return w;
    }

    int runCli(const QStringList& arguments) {
        QProcess cli;
        cli.start(QFileInfo(VARNELO_GUI_PATH).dir().filePath("varnelo-cli"),
                  QStringList{arguments.front(), "--cartella", app_->program.dir.path()} +
                      arguments.mid(1));
        return cli.waitForFinished(60000) ? cli.exitCode() : -1;
    }

    // The paths: each leaves a saved system and says what memory held.
    using Path = void (SystemRoundTripTest::*)(SystemImage&);

    void saveFromMenu(SystemImage& memory) {
        developConditionedSystem();
        trigger("MenuFile(4)");
        memory = imageOf(*state_);
    }

    void saveAsFromMenu(SystemImage& memory) {
        developConditionedSystem();
        nameInNextDialog("GestioneSalva", "copia");
        trigger("MenuFile(5)");
        QCOMPARE(state_->systemName, std::string("copia"));
        memory = imageOf(*state_);
    }

    // "Colonne sul video": the first column deleted, then `saveKey`; the
    // columns make a column-defined system that keeps the fixed number all
    // of them hold and the Numeroni.
    void saveEditedColumns(SystemImage& memory, const char* saveKey, const QString& name) {
        developConditionedSystem();
        std::vector<Column> edited = heldColumns();
        edited.erase(edited.begin());
        QWidget* w = openFromMenu(&main(), "ColonneSistema(1)", "ColonneSulVideo");
        QVERIFY(w);
        clickCell(w, 0);
        clickButton(w, "TastiColViveo(1)");
        if (name.isEmpty())
            answerNotice("Salvare le modifiche al sistema = ", "Si");
        else {
            nameInNextDialog("SalvaColonne", name);
            // The developed system left behind is not kept.
            answerNotice("Salvare il sistema?", "No");
        }
        answerNotice("salvato come file colonnare", "OK");
        clickButton(w, saveKey);
        memory = columnSystemImage(name.isEmpty() ? memory.name : name.toStdString(), edited, {4},
                                   {3, 8}, picchetti_);
    }
    void saveFromColumnView(SystemImage& memory) {
        memory.name = state_->systemName;
        saveEditedColumns(memory, "TastiColViveo(5)", {});
    }
    void saveAsFromColumnView(SystemImage& memory) {
        saveEditedColumns(memory, "TastiColViveo(8)", "colonne");
    }

    void saveReducedSystem(SystemImage& memory) {
        for (const int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
            clickNumber(main().pronostico(), n);
        clickNumerone(main().pronostico(), 2);
        clickNumerone(main().pronostico(), 9);
        trigger("Ricevitori(0)");
        auto* w = main().existingChild<GestRidotti>();
        QVERIFY(w && w->selectCode("R5N10F0G35V01"));
        clickButton(w, "CommAdatta");
        QTRY_VERIFY_WITH_TIMEOUT(main().existingChild<SvilupPerRid>(), 60000);
        waitUntilIdle();
        trigger("MenuFile(4)");
        memory = imageOf(*state_);
    }

    void saveComparison(SystemImage& memory) {
        saveInputSystems();
        QWidget* w = openWithInputs("MenuColVincenti(8)", "ConfrontaColonne");
        QVERIFY(w);
        w->findChild<QComboBox*>("ComboS1")->setCurrentText("OR");
        clickButton(w, "CommEsegui");
        QTRY_COMPARE(w->findChild<QLabel*>("LabColonne")->text(), "Colonne N° = 4");
        nameInNextDialog("SalvaConfronto", "confronto");
        clickButton(w, "CommSalva");
        memory = columnSystemImage("confronto", kOrResult, {}, {1, 2, 5}, picchetti_);
    }

    void saveJoin(SystemImage& memory) {
        saveInputSystems();
        QWidget* w = openWithInputs("MenuColVincenti(7)", "UnisciColonne");
        QVERIFY(w);
        clickButton(w, "CommUnisci");
        QTRY_COMPARE(w->findChild<QLabel*>("LabRisultato")->text(),
                     "Sistema Unito   N° Colonne= 5");
        nameInNextDialog("SalvaUnione", "unione");
        clickButton(w, "CommSalva");
        memory = columnSystemImage("unione", kJoinResult, {}, {1, 2, 5}, picchetti_);
    }

    // Columns imported into the developed system are saved at once.
    void saveImport(SystemImage& memory) {
        developAtPronostico(main(), {1, 2, 3, 5, 6, 7}, {3, 8});
        waitUntilIdle();
        const QString file = app_->program.path("colonne.txt");
        std::ofstream(file.toStdString()) << "7, 3, 45, 12 e 9\r\n10 20 30 40 49\r\n";
        main().systemCommands().chooseOpenFile = [file](const QString&, const QString&) {
            return file;
        };
        clickInNextModal("OK");
        trigger("MenuFile(9)");
        QVERIFY(!state_->modified);
        QCOMPARE(state_->columns.storedCount, 8);
        memory = imageOf(*state_);
    }

    void saveOrthogonal(SystemImage& memory) {
        for (const int n : {2, 5, 9, 14, 18, 23, 27, 31, 36, 40, 44, 47})
            clickNumber(main().pronostico(), n);
        clickNumerone(main().pronostico(), 1);
        clickNumerone(main().pronostico(), 10);
        QWidget* setup = openFromMenu(&main(), "Condizioni(1)", "Sviluppatore");
        QVERIFY(setup);
        setup->findChild<QCheckBox*>("Check3")->click();
        setup->findChild<QComboBox*>("Combs")->setCurrentIndex(8);
        clickButton(setup, "CalcSviluppo(1)");
        trigger("Condizioni(3)");
        QTRY_VERIFY_WITH_TIMEOUT(main().existingChild<SvilupPerRid>(), 60000);
        waitUntilIdle();
        QCOMPARE(state_->options.guaranteeKind, 9);
        trigger("MenuFile(4)");
        memory = imageOf(*state_);
    }

    // `varnelo-cli sviluppa --sistema` develops a saved system again and
    // writes it back.
    void saveFromCommandLine(SystemImage& memory) {
        developConditionedSystem();
        trigger("MenuFile(4)");
        memory = imageOf(*state_);
        QCOMPARE(runCli({"sviluppa", "--sistema", QString::fromStdString(memory.name)}), 0);
    }

    void saveCommandLineComparison(SystemImage& memory) {
        saveInputSystems();
        QCOMPARE(runCli({"confronta", "uno", "due", "--operazione", "or", "--salva", "cli"}), 0);
        memory = columnSystemImage("cli", kOrResult, {}, {1, 2, 5}, picchetti_);
    }

    void saveCommandLineJoin(SystemImage& memory) {
        saveInputSystems();
        QCOMPARE(runCli({"unisci", "uno", "due", "--salva", "cliunito"}), 0);
        memory = columnSystemImage("cliunito", kJoinResult, {}, {1, 2, 5}, picchetti_);
    }

    struct Case {
        const char* tag;
        Path write;
    };
    static const std::vector<Case>& cases() {
        static const std::vector<Case> list = {
            {"Salva", &SystemRoundTripTest::saveFromMenu},
            {"Salva col nome", &SystemRoundTripTest::saveAsFromMenu},
            {"Colonne sul video, Salva", &SystemRoundTripTest::saveFromColumnView},
            {"Colonne sul video, Salva col nome", &SystemRoundTripTest::saveAsFromColumnView},
            {"Ridotti Immediati", &SystemRoundTripTest::saveReducedSystem},
            {"Confronta Colonne", &SystemRoundTripTest::saveComparison},
            {"Unisci sistemi", &SystemRoundTripTest::saveJoin},
            {"Importa colonne da file di testo", &SystemRoundTripTest::saveImport},
            {"Sviluppo Ortogonale", &SystemRoundTripTest::saveOrthogonal},
            {"varnelo-cli sviluppa", &SystemRoundTripTest::saveFromCommandLine},
            {"varnelo-cli confronta", &SystemRoundTripTest::saveCommandLineComparison},
            {"varnelo-cli unisci", &SystemRoundTripTest::saveCommandLineJoin}};
        return list;
    }

  private Q_SLOTS:
    void initTestCase() { prepareWindowTests(); }
    void init() {
        app_ = std::make_unique<MainWindowUnderTest>();
        state_ = app_->program.state.get();
        state_->families.picchetti.setValue(1, 7, 250);
        picchetti_ = state_->families.picchetti;
        main().showForecast();
    }
    void cleanup() { app_.reset(); }

    void savedSystemReopensAsItWasInMemory_data() {
        QTest::addColumn<int>("path");
        for (std::size_t i = 0; i < cases().size(); ++i)
            QTest::newRow(cases()[i].tag) << int(i);
    }
    void savedSystemReopensAsItWasInMemory() {
        QFETCH(int, path);
        SystemImage memory;
        (this->*cases()[std::size_t(path)].write)(memory);
        if (QTest::currentTestFailed())
            return;

        trigger("MenuFile(1)");
        QVERIFY(state_->columns.storedCount == 0 && state_->selection.numeroneCount() == 0);
        const QString name = QString::fromStdString(memory.name);
        whenModalShows([name](QWidget* dialog) {
            auto* grid = dialog->findChild<QTableWidget*>("MSFGestioneS");
            for (int r = 0; r < grid->rowCount(); ++r)
                if (grid->item(r, 0)->text() == name)
                    grid->selectRow(r);
            dialog->findChild<QPushButton*>("CommApri")->click();
        });
        trigger("MenuFile(2)");
        compareImages(imageOf(*state_), memory);
    }
};

QTEST_MAIN(SystemRoundTripTest)
#include "tst_system_round_trip.moc"

#include "UiTestSupport.h"
#include "WidgetDriving.h"
#include "engine/ui/SviluppoS.h"
#include "reduced/ui/GestRidotti.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <memory>

using namespace varnelo;

namespace {

QAction* menuItem(Varnelo& main, const QString& command) {
    for (QAction* a : main.menuBar()->findChildren<QAction*>())
        if (a->property("command").toString() == command)
            return a;
    return nullptr;
}

// Keeps the texts of the notices that show while it runs and answers them
// with OK (or "No" for a question).
class NoticeLog {
  public:
    NoticeLog() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w->objectName() != "Avviso")
                return;
            texts << answerCautiously(w);
        });
        timer_.start(10);
    }
    QStringList texts;

  private:
    QTimer timer_;
};

} // namespace

// What a player sees agrees with itself, and a command that cannot act says why.
class ExplainedTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowUnderTest> app_;

    Varnelo& main() { return app_->main; }
    ProgramState& state() { return *app_->program.state; }

  private Q_SLOTS:
    void initTestCase() { prepareWindowTests(); }
    void init() {
        app_ = std::make_unique<MainWindowUnderTest>();
        main().showForecast();
    }
    void cleanup() { app_.reset(); }

    // "Ridotti Immediati" has Numeroni of its own beside its numbers, so a
    // player who starts there can apply a table.
    void reducedTablesTakeTheirOwnNumeroni() {
        menuItem(main(), "GestRidotti")->trigger();
        auto* w = main().existingChild<GestRidotti>();
        QVERIFY(w && w->isVisible());
        for (int n = 1; n <= 10; ++n)
            clickBoardCell(w, "MSFlexGrid3", n);
        clickBoardCell(w, "MSFlEuroNum", 3);
        clickBoardCell(w, "MSFlEuroNum", 8);
        QVERIFY(w->selectCode("R5N10F0G35V01"));
        NoticeLog notices;
        clickButton(w, "CommAdatta");
        QTRY_VERIFY_WITH_TIMEOUT(main().existingChild<SvilupPerRid>() &&
                                     !main().existingChild<SvilupPerRid>()->isRunning(),
                                 60000);
        QVERIFY2(notices.texts.isEmpty(), qPrintable(notices.texts.join("; ")));
        QVERIFY(state().selection.numerone(3) && state().selection.numerone(8));
        QCOMPARE(state().selection.numeroneCount(), 2);
        QVERIFY(state().columns.storedCount > 0);
    }

    // With no columns to count, "Condizioni sul sistema" says so.
    void systemConditionsSayWhyThereIsNothing() {
        QAction* item = menuItem(main(), "video");
        QVERIFY(item->isEnabled());
        NoticeLog notices;
        item->trigger();
        QCOMPARE(notices.texts.size(), 1);
        QVERIFY2(notices.texts[0].contains("Sviluppa Colonne"), qPrintable(notices.texts[0]));
    }

    // A plain development keeps every column it puts in memory.
    void keptColumnsAreTheColumnsInMemory() {
        developAtPronostico(main(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {1, 2});
        SviluppoS* run = main().developmentWindow();
        const QString inMemory = run->findChild<QLabel*>("LabMemoria")->text();
        QCOMPARE(inMemory, QString("792"));
        QCOMPARE(run->findChild<QLabel*>("LabTenute")->text(), inMemory);
    }

    // A draw added to the archive reaches the statistics window already open.
    void aNewDrawReachesOpenStatistics() {
        QWidget* stats = openFromMenu(&main(), "StatistTutte(1)", "StatisticheS");
        QVERIFY(stats);
        auto* range = stats->findChild<QLabel*>("LabConcorsi");
        const int before = static_cast<int>(state().archive.selection.size());
        QVERIFY(range->text().startsWith(QString("Concorsi esaminati: %1 ").arg(before)));
        whenModalShows(
            [](QWidget* editor) {
                const QStringList numbers = {"3", "14", "15", "27", "44", "2", "9"};
                const QStringList date = {"1", "12", "2026"};
                for (int i = 0; i < 7; ++i)
                    editor->findChild<QLineEdit*>(QString("TextNumCol(%1)").arg(i))
                        ->setText(numbers[i]);
                for (int i = 0; i < 3; ++i)
                    editor->findChild<QLineEdit*>(QString("TextNumUsc(%1)").arg(i))
                        ->setText(date[i]);
                editor->findChild<QPushButton*>("CommAggiungi")->click();
                editor->findChild<QPushButton*>("OK")->click();
            },
            [](QWidget* w) { return w->objectName() == "ColonneUscite"; });
        menuItem(main(), "ColonneUscite")->trigger();
        QVERIFY2(range->text().startsWith(QString("Concorsi esaminati: %1 ").arg(before + 1)),
                 qPrintable(range->text()));
        QVERIFY(range->text().endsWith("01-12-2026"));
    }
};

QTEST_MAIN(ExplainedTest)
#include "tst_explained.moc"

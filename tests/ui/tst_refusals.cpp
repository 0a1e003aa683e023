#include "UiTestSupport.h"
#include "WidgetDriving.h"
#include "system/SystemStorage.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QTableWidget>

#include <functional>
#include <memory>

using namespace varnelo;

namespace {

QAction* menuItem(Varnelo& main, const QString& command) {
    for (QAction* a : main.menuBar()->findChildren<QAction*>())
        if (a->property("command").toString() == command)
            return a;
    return nullptr;
}

std::vector<Column> columnsOf(const ColumnStore& store) {
    std::vector<Column> out;
    for (std::int32_t i = 1; i <= store.storedCount; ++i)
        out.push_back(store.column(i));
    return out;
}

// The dialogs of an import or an open, answered as the player would while
// it runs: the import's choice (`intoNew`), the file `file`, the system
// `system` in "Apri" (then its "Chiudi"), "No" to a question and OK to a
// notice. The notices' titles and texts are kept.
class Player {
  public:
    Player(bool intoNew, QString file, QString system)
        : intoNew_(intoNew), file_(std::move(file)), system_(std::move(system)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(10);
    }
    QStringList notices;

  private:
    void answer() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return;
        const QString name = w->objectName();
        if (name == "ImportaDaTesto") {
            w->findChild<QRadioButton*>(QString("OptImporta(%1)").arg(intoNew_ ? 1 : 0))->click();
            w->findChild<QAbstractButton*>("OK")->click();
        } else if (auto* files = qobject_cast<QFileDialog*>(w)) {
            files->findChild<QLineEdit*>("fileNameEdit")->setText(file_);
            static_cast<QDialog*>(files)->accept();
        } else if (name == "GestioneSistemi" && !opened_) {
            opened_ = true;
            auto* grid = w->findChild<QTableWidget*>("MSFGestioneS");
            for (int r = 0; r < grid->rowCount(); ++r)
                if (grid->item(r, 0)->text() == system_)
                    grid->selectRow(r);
            // Queued: the open asks its own questions while this one waits.
            QMetaObject::invokeMethod(w->findChild<QAbstractButton*>("CommApri"), "click",
                                      Qt::QueuedConnection);
        } else if (name == "GestioneSistemi") {
            w->findChild<QAbstractButton*>("CommChiudi")->click();
        } else if (name == "Avviso") {
            notices << answerCautiously(w);
        }
    }

    bool intoNew_;
    QString file_;
    QString system_;
    bool opened_ = false;
    QTimer timer_;
};

} // namespace

// A refused import, open or merge leaves the current system as it was: its
// columns, its numbers, its name and its modified flag.
class RefusalsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowUnderTest> app_;

    Varnelo& main() { return app_->main; }
    ProgramState& state() { return *app_->program.state; }

  private Q_SLOTS:
    void initTestCase() { prepareWindowTests(); }
    void init() { app_ = std::make_unique<MainWindowUnderTest>(); }
    void cleanup() { app_.reset(); }

    void refusedWorkChangesNothing_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("intoNew");
        QTest::addColumn<QString>("expected");
        QTest::newRow("importa in un nuovo sistema")
            << "ImportaDaTesto" << true << "superiore a 49";
        QTest::newRow("importa nel sistema in corso")
            << "ImportaDaTesto" << false << "superiore a 49";
        QTest::newRow("apri un sistema senza colonne") << "GestioneSistemi" << false << "Sparito";
        QTest::newRow("unisci senza sistemi") << "UnisciColonne" << false << "";
    }
    void refusedWorkChangesNothing() {
        QFETCH(QString, command);
        QFETCH(bool, intoNew);
        QFETCH(QString, expected);
        // A saved system whose columns file has gone: opening it fails.
        {
            ProgramState other(state().folder);
            other.systemName = "Sparito";
            for (int n = 1; n <= 6; ++n)
                other.selection.setState(n, Selection::Chosen);
            fillColumns(other, {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}});
            Progress progress;
            QVERIFY(saveSystem(other, progress).done());
            QVERIFY(QFile::remove(app_->program.path("qor/Sparito.cna")));
        }
        const QString file = app_->program.path("fuori.txt");
        QFile text(file);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("1 2 3 4 5\r\n7 8 9 10 50\r\n");
        text.close();

        state().systemName = "Corrente";
        for (int n : {4, 9, 17, 23, 36, 48})
            state().selection.setState(n, Selection::Chosen);
        fillColumns(state(), {{4, 9, 17, 23, 36}, {4, 9, 17, 23, 48}});
        state().modified = true;
        main().refresh();
        const std::vector<Column> columns = columnsOf(state().columns);
        const std::vector<int> numbers = state().selection.chosenNumbers();
        const QString caption = main().windowTitle();

        {
            Player player(intoNew, file, "Sparito");
            QAction* item = menuItem(main(), command);
            QVERIFY(item && item->isEnabled());
            item->trigger();
            if (command == "UnisciColonne")
                clickButton(main().findChild<QWidget*>("UnisciColonne"), "CommUnisci");
            QVERIFY2(!player.notices.isEmpty(), "nessun avviso");
            QVERIFY2(player.notices.last().contains(expected), qPrintable(player.notices.last()));
        }
        QCOMPARE(state().systemName, std::string("Corrente"));
        QVERIFY(state().modified);
        QCOMPARE(columnsOf(state().columns), columns);
        QCOMPARE(state().selection.chosenNumbers(), numbers);
        QCOMPARE(main().windowTitle(), caption);
    }
};

QTEST_MAIN(RefusalsTest)
#include "tst_refusals.moc"

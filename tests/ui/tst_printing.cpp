#include "UiTestSupport.h"
#include "WidgetDriving.h"
#include "core/FolderLock.h"
#include "core/SettingsFiles.h"
#include "printing/ui/ImpostaStampa.h"
#include "printing/ui/StampaTab.h"
#include "support/PdfPages.h"
#include "system/SystemPrinting.h"
#include "ui/PrintPreview.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QToolBar>

#include <algorithm>
#include <numeric>
#include <sstream>

using namespace varnelo;

namespace {

// The listing lines of the current system as the core writes them.
std::string coreListing(const ProgramState& s, ListingSize size, const ListingSections& sections) {
    std::string lines;
    writeSystemListing(
        s, size, sections, [&lines](const std::string& l) { lines += l + "\n"; },
        [] { return true; });
    return lines;
}

// The files of a folder but the program folder's lock, which every save leaves.
QStringList filesIn(const QString& dir) {
    QStringList files = QDir(dir).entryList(QDir::Files | QDir::Hidden);
    files.removeAll(QString(FolderLock::kFileName));
    return files;
}

} // namespace

class PrintingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowUnderTest> app_;

    Varnelo& main() { return app_->main; }
    ProgramState& state() { return *app_->program.state; }
    // "Cedolina..." of "Stampa schedine:" for a developed system of six numbers.
    QWidget* openReceiptWindow() {
        developAtPronostico(main(), {1, 2, 3, 4, 5, 6}, {1, 2});
        QWidget* slips = openFromMenu(&main(), "MenuStampa(2)", "ImpostaStampa");
        if (!slips)
            return nullptr;
        clickButton(slips, "Cedolina");
        auto* w = main().findChild<QWidget*>("InposCedolina");
        return w && w->isVisible() ? w : nullptr;
    }
    // Clicks `button` of `w` and answers the notice that follows with
    // `answer`; the notice's title comes back.
    QString noticeAfter(QWidget* w, const QString& button, const QString& answer) {
        QString title;
        clickInNextModal(answer, &title);
        clickButton(w, button);
        return title;
    }

    // "Salva PDF" of `w` into the program folder's file `name`.
    std::string savedPdf(QWidget* w, const QString& name) {
        const QString pdf = app_->program.path(name);
        answerFileDialog(pdf);
        clickButton(w, "SalvaPdf");
        return pdf.toStdString();
    }

    // "Anteprima Cedolina:" as the player opens it, from "Stampa schedine:".
    QWidget* openReceipt() {
        auto* slips = openFromMenu(&main(), "MenuStampa(2)", "ImpostaStampa");
        if (!slips)
            return nullptr;
        clickButton(slips, "Cedolina");
        auto* w = main().findChild<QWidget*>("InposCedolina");
        return w && w->isVisible() ? w : nullptr;
    }

    // 53 130 columns: over 10 000 slips at five a slip, some hundred listing pages.
    void developManyColumns() {
        std::vector<int> numbers(25);
        std::iota(numbers.begin(), numbers.end(), 1);
        developAtPronostico(main(), numbers, {1, 2});
    }

  private Q_SLOTS:
    void initTestCase() { prepareWindowTests(); }
    void init() { app_ = std::make_unique<MainWindowUnderTest>(); }
    void cleanup() { app_.reset(); }

    // Without columns both print windows stay shut; with six columns the slip
    // count follows the columns per slip and printing asks first.
    void slipsOfADevelopedSystem() {
        QVERIFY(!openFromMenu(&main(), "MenuStampa(2)", "ImpostaStampa"));
        QVERIFY(!openFromMenu(&main(), "MenuStampa(3)", "StampaTab"));
        developAtPronostico(main(), {1, 2, 3, 4, 5, 6}, {1, 2});
        auto* w = openFromMenu(&main(), "MenuStampa(2)", "ImpostaStampa");
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Stampa schedine:"));
        auto* slips = w->findChild<QLabel*>("LabSchedine");
        QCOMPARE(slips->text(), QString("2"));
        w->findChild<QSpinBox*>("ColonnePerSchedina")->setValue(1);
        QCOMPARE(slips->text(), QString("6"));
        QCOMPARE(noticeAfter(w, "StampaSistema", "No"), QString("Stampa Schedine..."));
        QVERIFY(!QFile::exists(app_->program.path("enal/variestampa.txt")));

        QString title;
        whenModalShows([&title](QWidget* m) {
            title = m->windowTitle();
            m->close();
        });
        clickButton(w, "Anteprima");
        QCOMPARE(title, QString("  Anteprima di stampa  "));
        saveScreenshot(w, "ImpostaStampa");

        clickButton(w, "Tabulato");
        auto* listing = main().findChild<QWidget*>("StampaTab");
        QVERIFY(listing && listing->isVisible());
    }

    // F8 opens the window as the menu does; a system that is gone by the
    // time the player prints is refused.
    void f8OpensAndAMissingSystemIsRefused() {
        developAtPronostico(main(), {1, 2, 3, 4, 5, 6}, {1, 2});
        main().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main()));
        QTest::keyClick(main().windowHandle(), Qt::Key_F8);
        auto* w = main().findChild<QWidget*>("ImpostaStampa");
        QVERIFY(w && w->isVisible());
        state().columns.clear();
        QCOMPARE(noticeAfter(w, "StampaSistema", "OK"), QString("File manomesso o inesistente:"));
    }

    void tooManySlipsAreRefused() {
        developManyColumns();
        auto* w = openFromMenu(&main(), "MenuStampa(2)", "ImpostaStampa");
        QVERIFY(w);
        for (const char* button : {"StampaSistema", "Anteprima", "SalvaPdf"})
            QCOMPARE(noticeAfter(w, button, "OK"), QString("Troppe Schedine da stampare:"));
    }

    // The toolbar key opens the listing window; its PDF reads back as the
    // listing's lines, and the chosen size is kept.
    void listingPdfFromTheToolbar() {
        developAtPronostico(main(), {3, 11, 19, 27, 35, 43, 8}, {5, 9});
        auto* key = main().findChild<QToolBar*>()->findChild<QAction*>("StampaTabulato");
        QVERIFY(key && key->isEnabled());
        key->trigger();
        auto* w = main().findChild<QWidget*>("StampaTab");
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Stampa tabulato:"));
        QVERIFY(w->findChild<QRadioButton*>("OptionCarattere(1)")->isChecked());
        QVERIFY(w->findChild<QCheckBox*>("ChStampa(4)")->isChecked());
        QVERIFY(!w->findChild<QCheckBox*>("ChStampa(0)")->isChecked());
        clickButton(w, "ChStampaSelez(0)");
        for (int i = 0; i < kListingSections; ++i)
            QVERIFY(w->findChild<QCheckBox*>(QString("ChStampa(%1)").arg(i))->isChecked());
        clickButton(w, "ChStampaSelez(1)");
        QVERIFY(!w->findChild<QCheckBox*>("ChStampa(4)")->isChecked());
        w->findChild<QCheckBox*>("ChStampa(0)")->setChecked(true);
        w->findChild<QCheckBox*>("ChStampa(4)")->setChecked(true);
        w->findChild<QRadioButton*>("OptionCarattere(2)")->setChecked(true);

        const QString pdf = app_->program.path("tabulato.pdf");
        answerFileDialog(pdf);
        clickButton(w, "SalvaPdf");
        ListingSections sections{};
        sections[0] = sections[4] = true;
        const std::string words = test::pdfWords(pdf.toStdString());
        QVERIFY(words.find("Sch. N° 1") != std::string::npos);
        QCOMPARE(words, test::wordsByLine(coreListing(state(), ListingSize::Large, sections)));
        QFile size(app_->program.path("andor/caratt.txt"));
        QVERIFY(size.open(QIODevice::ReadOnly));
        QCOMPARE(size.readAll().trimmed(), QByteArray("2"));
        saveScreenshot(w, "StampaTab");
    }

    // A long listing goes to the PDF behind a progress window; "Annulla:"
    // stops it and leaves the old file as it was.
    void stoppedListingLeavesTheOldPdf() {
        developManyColumns();
        auto* w = openFromMenu(&main(), "MenuStampa(3)", "StampaTab");
        QVERIFY(w);
        const QString pdf = app_->program.path("lungo.pdf");
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("vecchio");
        old.close();
        answerFileDialog(pdf);
        // The file dialog asks before writing over the old file.
        whenModalShows(
            [](QWidget* m) { static_cast<QMessageBox*>(m)->button(QMessageBox::Yes)->click(); },
            [](QWidget* m) { return qobject_cast<QMessageBox*>(m) != nullptr; });
        QString stopCaption;
        whenModalShows(
            [&stopCaption](QWidget* m) {
                auto* stop = m->findChild<QPushButton*>("Annulla");
                stopCaption = stop->text();
                stop->click();
            },
            [](QWidget* m) { return m->objectName() == "Caricamento"; });
        clickButton(w, "SalvaPdf");
        QCOMPARE(stopCaption, QString("Annulla:"));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("vecchio"));
        QCOMPARE(filesIn(QFileInfo(pdf).path()), QStringList({"lungo.pdf"}));
    }

    // The calibration window from its menu item: a shift set there moves
    // every mark of the test slip's PDF alike and is kept at once.
    void calibrationShiftMovesTheTestMarks() {
        auto* w = openFromMenu(&main(), "MenuStampa(0)", "ImpostaStampante");
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Taratura Schedine:"));
        QStringList captions;
        for (auto* b : w->findChildren<QPushButton*>())
            captions << b->text();
        for (const char* c :
             {"  Prova Stampa  ", "  Anteprima di stampa  ", "   Impostazioni Originali   "})
            QVERIFY2(captions.contains(c), c);
        w->findChild<QRadioButton*>("ConInkTar(2)")->click(); // "Pochi"
        clickButton(w, "ComSpazAB(3)");                       // grid 3 alone
        w->findChild<QSlider*>("Slider1")->setValue(140);
        w->findChild<QSlider*>("Slider2")->setValue(-100);
        saveScreenshot(w, "ImpostaStampante");

        const QString pdf = app_->program.path("taratura.pdf");
        answerFileDialog(pdf);
        clickButton(w, "SalvaPdf");
        const test::Picture page = test::renderPage(pdf.toStdString(), 1);
        QVERIFY(page.ok());
        const SlipLayout layout = defaultSlipLayout();
        auto shifted = [](TwipPoint p) { return TwipPoint{p.x + 140, p.y - 100}; };
        for (int cell : {1, 5, 45, 49, 51, 60, 61, 70}) {
            QCOMPARE(page.markAt(shifted(layout.at(3, cell))), 0x000000U);
            QCOMPARE(page.markAt(layout.at(3, cell)), 0xFFFFFFU);
            QCOMPARE(page.markAt(shifted(layout.at(1, cell))), 0xFFFFFFU);
        }
        QCOMPARE(page.markAt(shifted(layout.at(3, 2))), 0xFFFFFFU);

        std::optional<Notice> notice;
        const CalibrationSettings kept = readCalibration(state().folder, notice);
        QVERIFY(!notice);
        QVERIFY(kept.shift == (SlipShift{SlipEntry::Left, 140, -100}));
        QCOMPARE(kept.marker, 3);
        QVERIFY(kept.ink == TestInk::Few);
        // A machine without a printer says so when the test slip is printed.
        if (QPrinterInfo::defaultPrinter().isNull())
            QCOMPARE(noticeAfter(w, "ProvaStampa", "OK"), QString(" Errore dalla stampante:"));
    }

    // "   Impostazioni Originali   " puts back the layout delivered with the
    // program and takes the shift away.
    void originalSettingsRestoreTheLayout() {
        SlipLayout moved = defaultSlipLayout();
        moved.cells[0][0] = {10, 20};
        std::string error;
        QVERIFY(writeSlipLayout(state().folder, moved, error));
        auto* w = openFromMenu(&main(), "MenuStampa(0)", "ImpostaStampante");
        QVERIFY(w);
        auto* across = w->findChild<QSlider*>("Slider1");
        across->setValue(300);
        clickButton(w, "Originali");
        std::optional<Notice> notice;
        QVERIFY(readSlipLayout(state().folder, notice) == defaultSlipLayout());
        QCOMPARE(across->value(), 0);
        QCOMPARE(readCalibration(state().folder, notice).shift.dx, 0);
    }

    // The receipt window from "Stampa schedine:": a colour chosen for a part
    // of the receipt is kept, and a picture that is missing leaves the
    // receipt without one.
    void receiptColoursAndPicture() {
        QWidget* w = openReceiptWindow();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Anteprima Cedolina:"));
        QStringList roles;
        for (int i = 0; i < 11; ++i)
            roles << w->findChild<QRadioButton*>(QString("OptColora(%1)").arg(i))->text();
        QCOMPARE(roles,
                 QStringList({"Scritta Pubblic.", "Quota Totale:", "Quota Scritta:", "Quota Linea:",
                              "Quota numeri", "Costo:", "Dati Sistema:", "Dati Ricevitoria:",
                              "Scritta Personale:", "Casella Numero:", "Numeri"}));
        w->findChild<QRadioButton*>("OptColora(5)")->click();
        whenModalShows(
            [](QWidget* m) {
                auto* d = static_cast<QColorDialog*>(m);
                d->setCurrentColor(QColor(0x12, 0x34, 0x56));
                d->accept();
            },
            [](QWidget* m) { return qobject_cast<QColorDialog*>(m) != nullptr; });
        clickButton(w, "Colore");
        std::optional<Notice> notice;
        QCOMPARE(readSlipPrintSettings(state().folder, notice).receiptColours[5], 0x123456U);
        saveScreenshot(w, "InposCedolina");

        // The ink right of the text: the picture of the theme.
        auto pictureInk = [this, w](const QString& name) {
            const QString pdf = app_->program.path(name);
            answerFileDialog(pdf);
            clickButton(w, "SalvaPdf");
            const test::Picture page = test::renderPage(pdf.toStdString(), 1);
            int ink = 0;
            for (int y = 0; y < page.height; ++y)
                for (int x = page.width * 3 / 4; x < page.width; ++x)
                    ink += page.at(x, y) != 0xFFFFFFU;
            return ink;
        };
        QVERIFY(pictureInk("con-disegno.pdf") > 1000);
        const auto pictures = readReceiptPictures(state().folder);
        QVERIFY(!pictures.empty());
        QVERIFY(QFile::remove(
            app_->program.path(QString::fromStdString("immagini/" + pictures[0].file))));
        QCOMPARE(pictureInk("senza-disegno.pdf"), 0);
        QVERIFY(QString::fromStdString(
                    test::pdfWords(app_->program.path("senza-disegno.pdf").toStdString()))
                    .contains("Nome Sistema ="));
    }

    // Every theme of the receipt has its own picture: choosing one in
    // "Anteprima Cedolina:" draws it and keeps the choice.
    void everyReceiptThemeDrawsItsPicture() {
        QWidget* w = openReceiptWindow();
        QVERIFY(w);
        const QStringList themes{"Calcio",  "Carnevale",     "Compleanno", "Epifania",
                                 "Natale",  "San Valentino", "Vacanze",    "Varie",
                                 "Varie2",  "Varie3",        "Varie4",     "Varie5",
                                 "Vincite", "Zodiaco1",      "Zodiaco2",   "Zodiaco3"};
        auto* combo = w->findChild<QComboBox*>("ComboTema");
        QStringList listed;
        for (int i = 0; i < combo->count(); ++i)
            listed << combo->itemText(i);
        QCOMPARE(listed, themes);
        auto* preview = w->findChild<QLabel*>("Cedolina");
        QSet<QByteArray> drawn;
        for (int i = themes.size() - 1; i >= 0; --i) {
            combo->setFocus();
            QTest::keyClick(combo, i == themes.size() - 1 ? Qt::Key_End : Qt::Key_Up);
            QCOMPARE(combo->currentText(), themes[i]);
            const QImage page = preview->pixmap().toImage();
            drawn.insert(QByteArray(reinterpret_cast<const char*>(page.constBits()),
                                    static_cast<int>(page.sizeInBytes())));
        }
        QCOMPARE(drawn.size(), themes.size());
        std::optional<Notice> notice;
        QCOMPARE(readSlipPrintSettings(state().folder, notice).theme, 0);
        saveScreenshot(w, "InposCedolina-Calcio");
    }

    // "Imposta stampa" from its menu item: the printers, the receipt's
    // copies, the confirmation and the shop data are kept in their files.
    void printSetUpIsKept() {
        auto* w = openFromMenu(&main(), "MenuStampa(4)", "ImpostaStampaTabulato");
        QVERIFY(w);
        QCOMPARE(w->findChild<QComboBox*>("StampanteSchedine")->itemText(0),
                 QString("Stampante predefinita"));
        w->findChild<QSpinBox*>("CopieCedolina")->setValue(3);
        w->findChild<QCheckBox*>("Conferma")->setChecked(false);
        w->findChild<QComboBox*>("TipoRicevitoria")->setCurrentIndex(2);
        auto* name = w->findChild<QLineEdit*>("Cedolina(0)");
        name->clear();
        QTest::keyClicks(name, "Da Gino");
        saveScreenshot(w, "ImpostaStampaTabulato");
        clickButton(w, "OK");

        SettingsFiles files;
        QVERIFY(loadSettingsFiles(state().folder, files).empty());
        QCOMPARE(files.print.printer, (std::array<std::string, 5>{"", "", "3", "0", "1"}));
        QCOMPARE(files.print.couponLayout[0], std::string("Da Gino"));
        QCOMPARE(files.print.couponLayout[1], std::string("2"));
        QVERIFY(state().printSettings == files.print);
        // Without the confirmation the slips go straight to the printer,
        // which a machine without one refuses.
        if (!QPrinterInfo::defaultPrinter().isNull())
            return;
        developAtPronostico(main(), {1, 2, 3, 4, 5, 6}, {1, 2});
        auto* slips = openFromMenu(&main(), "MenuStampa(2)", "ImpostaStampa");
        QVERIFY(slips);
        QCOMPARE(noticeAfter(slips, "StampaSistema", "OK"), QString(" Errore dalla stampante:"));
    }

    // Columns that cannot be read stop the slips and the listing alike:
    // the notice says the system is damaged and no PDF is left.
    void damagedSystemWritesNoPdf() {
        developAtPronostico(main(), {1, 2, 3, 4, 5, 6}, {1, 2});
        // Four more columns said to wait in qor/qor.qor, which is not there.
        state().columns.systemTotal = 10;
        const struct {
            const char* item;
            const char* window;
        } cases[] = {{"MenuStampa(2)", "ImpostaStampa"}, {"MenuStampa(3)", "StampaTab"}};
        for (const auto& c : cases) {
            auto* w = openFromMenu(&main(), c.item, c.window);
            QVERIFY(w);
            const QString pdf = app_->program.path(QString(c.window) + ".pdf");
            answerFileDialog(pdf);
            QString title;
            whenModalShows(
                [&title](QWidget* m) {
                    title = m->windowTitle();
                    m->findChild<QPushButton*>("OK")->click();
                },
                [](QWidget* m) { return m->objectName() == "Avviso"; });
            clickButton(w, "SalvaPdf");
            QCOMPARE(title, QString("File manomesso o inesistente:"));
            QVERIFY(!QFile::exists(pdf));
        }
    }

    // The Numeroni go on paper wherever the columns go: marked in their boxes
    // in every grid that holds a column, in the listing's heading and in each
    // of its blocks, and on the receipt, which "Con Cedolina" puts after the
    // slips of the PDF. "Imposta stampa" turns the marks off for slips
    // without such boxes.
    void numeroniOnSlipsListingAndReceipt() {
        developAtPronostico(main(), {1, 2, 3, 4, 5, 6}, {3, 10});
        auto* w = openFromMenu(&main(), "MenuStampa(2)", "ImpostaStampa");
        QVERIFY(w);
        w->findChild<QRadioButton*>("OpCedola(1)")->click();
        const std::string pdf = savedPdf(w, "schedine.pdf");
        // Six columns at five a slip: two slips, then the receipt.
        QCOMPARE(test::pageCount(pdf), 3);
        const SlipLayout layout = defaultSlipLayout();
        const test::Picture slips[] = {test::renderPage(pdf, 1), test::renderPage(pdf, 2)};
        QVERIFY(slips[0].ok() && slips[1].ok());
        for (int grid = 1; grid <= kSlipGrids; ++grid)
            for (int e = 1; e <= 10; ++e) {
                const bool played = e == 3 || e == 10;
                QCOMPARE(slips[0].markAt(layout.at(grid, 50 + e)), played ? 0U : 0xFFFFFFU);
                QCOMPARE(slips[1].markAt(layout.at(grid, 50 + e)),
                         played && grid == 1 ? 0U : 0xFFFFFFU);
            }
        const auto pages = test::pdfPageWords(pdf);
        QCOMPARE(pages.size(), std::size_t(3));
        for (const char* line :
             {"Nome Sistema =", "Numeri in Gioco: 1 2 3 4 5 6", "Numeroni: 3 10"})
            QVERIFY2(pages[2].find(line) != std::string::npos, pages[2].c_str());

        clickButton(w, "Tabulato");
        auto* listing = main().findChild<QWidget*>("StampaTab");
        QVERIFY(listing && listing->isVisible());
        const std::string listed = savedPdf(listing, "tabulato.pdf");
        const std::string words = test::pdfWords(listed);
        const std::size_t heading = words.find('\n');
        QVERIFY2(words.starts_with("Nome =") &&
                     words.compare(heading, 16, "\nNumeroni: 3 10\n") == 0,
                 words.c_str());
        // In the heading and below the one block.
        std::size_t told = 0;
        for (std::size_t at = words.find("\nNumeroni: 3 10\n"); at != std::string::npos;
             at = words.find("\nNumeroni: 3 10\n", at + 1))
            ++told;
        QVERIFY2(told == 2, words.c_str());

        auto* setUp = openFromMenu(&main(), "MenuStampa(4)", "ImpostaStampaTabulato");
        QVERIFY(setUp);
        auto* marks = setUp->findChild<QCheckBox*>("SegnaNumeroni");
        QVERIFY(marks && marks->isChecked());
        marks->setChecked(false);
        clickButton(setUp, "OK");
        w->findChild<QRadioButton*>("OpCedola(0)")->click();
        const std::string bare = savedPdf(w, "senza-numeroni.pdf");
        QCOMPARE(test::pageCount(bare), 2);
        const test::Picture page = test::renderPage(bare, 1);
        QCOMPARE(page.markAt(layout.at(1, 1)), 0U);
        for (int grid = 1; grid <= kSlipGrids; ++grid) {
            QCOMPARE(page.markAt(layout.at(grid, 53)), 0xFFFFFFU);
            QCOMPARE(page.markAt(layout.at(grid, 60)), 0xFFFFFFU);
        }
        QFile kept(app_->program.path("enal/stampante.csv"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll().split('\n').value(4).trimmed(), QByteArray("0"));
    }

    // A listing of many pages keeps every block of columns on one page.
    void listingBlocksStayWhole() {
        developAtPronostico(main(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {1, 2});
        auto* w = openFromMenu(&main(), "MenuStampa(3)", "StampaTab");
        QVERIFY(w);
        const auto pages = test::pdfPageWords(savedPdf(w, "blocchi.pdf"));
        QVERIFY(pages.size() > 3);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            int slipLines = 0, rows = 0, numeroni = 0;
            std::istringstream in(pages[i]);
            for (std::string line; std::getline(in, line);) {
                slipLines += line.starts_with("Sch. N°");
                rows += line.starts_with("|");
                numeroni += line.starts_with("Numeroni:");
            }
            QVERIFY2(slipLines > 0 && rows == 5 * slipLines, pages[i].c_str());
            QCOMPARE(numeroni, slipLines + (i == 0 ? 1 : 0));
        }
    }

    // The receipt's preview shows the shop as "Imposta stampa" leaves it.
    void receiptPreviewFollowsTheShop() {
        developAtPronostico(main(), {1, 2, 3, 4, 5, 6}, {1, 2});
        auto* receipt = openReceipt();
        QVERIFY(receipt);
        auto preview = [receipt] {
            return receipt->findChild<QLabel*>("Cedolina")->pixmap().toImage();
        };
        auto nameTheShop = [this](const QString& name) {
            auto* w = openFromMenu(&main(), "MenuStampa(4)", "ImpostaStampaTabulato");
            QVERIFY(w);
            auto* field = w->findChild<QLineEdit*>("Cedolina(0)");
            field->clear();
            QTest::keyClicks(field, name);
            clickButton(w, "OK");
        };
        const QString shop = QString::fromStdString(state().printSettings.couponLayout[0]);
        const QImage before = preview();
        nameTheShop("Da Gino");
        QVERIFY(preview() != before);
        nameTheShop(shop);
        QCOMPARE(preview(), before);
    }

    // However many numbers are in play, their line wraps short of the picture.
    void numbersInPlayKeepClearOfThePicture() {
        std::vector<int> numbers(20);
        std::iota(numbers.begin(), numbers.end(), 30);
        developAtPronostico(main(), numbers, {1, 2});
        auto* receipt = openReceipt();
        QVERIFY(receipt);
        double width = 0;
        const auto words = test::pdfWordBoxes(savedPdf(receipt, "cedolina.pdf"), width);
        QVERIFY(std::ranges::any_of(words, [](const auto& w) { return w.text == "49"; }));
        // The picture takes the right third of the page within its 10 mm margins.
        const double margin = 10 / 25.4 * 72;
        const double pictureLeft = margin + (width - 2 * margin) * 2 / 3;
        for (const test::PdfWord& w : words)
            QVERIFY2(w.right <= pictureLeft, w.text.c_str());
    }

    // One price everywhere: the column price of "Imposta sistema" times the
    // columns times the pairs of Numeroni, in "Quote" and on the receipt,
    // and both follow a Numerone chosen after the development.
    void costFollowsTheSetUpAndTheNumeroni() {
        developAtPronostico(main(), {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2});
        auto* setUp = openFromMenu(&main(), "Condizioni(1)", "Sviluppatore");
        QVERIFY(setUp);
        clickButton(setUp, "CmdCosto");
        QCOMPARE(setUp->findChild<QLabel*>("Label2")->text(), QString("0,55 Euro"));
        clickButton(setUp, "CalcSviluppo(1)");
        auto* quote = openFromMenu(&main(), "MenuColVincenti(2)", "Quote");
        QVERIFY(quote);
        auto* cost = quote->findChild<QLabel*>("LabCosto");
        QCOMPARE(cost->text(), QString("30,80 Euro")); // 56 × 0,55
        // A third Numerone, chosen once the development freed the forecast.
        auto* forecast = openFromMenu(&main(), "Condizioni(9)", "Pronostico");
        QVERIFY(forecast);
        clickButton(forecast, "ComRossoNero");
        clickNumerone(forecast, 3);
        QCOMPARE(cost->text(), QString("92,40 Euro")); // 56 × 3 pairs × 0,55

        auto* receipt = openReceipt();
        QVERIFY(receipt);
        const std::string words = test::pdfWords(savedPdf(receipt, "costo.pdf"));
        QVERIFY2(words.find("Costo: € 92,40") != std::string::npos, words.c_str());
    }

    // A PDF replaces the old one only when whole.
    void pdfReplacesTheOldOneOnlyWhenWhole() {
        const struct {
            const char* name;
            bool cancel;
            bool draws;
            bool saved;
        } cases[] = {
            {"whole", false, true, true},
            {"stopped", true, true, false},
            {"nothing drawn", false, false, false},
        };
        for (const auto& c : cases) {
            QTemporaryDir dir;
            const QString file = dir.filePath("pagine.pdf");
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("vecchio");
            old.close();
            Progress progress;
            const bool saved = savePdf(
                file,
                [&](QPagedPaintDevice& device) {
                    if (!c.draws)
                        return;
                    QPainter painter(&device);
                    painter.drawText(100, 100, "Pagina");
                    progress.cancel = c.cancel;
                },
                &progress);
            QVERIFY2(saved == c.saved, c.name);
            QVERIFY(old.open(QIODevice::ReadOnly));
            const QByteArray bytes = old.readAll();
            old.close();
            QVERIFY2(bytes.startsWith("%PDF") == c.saved, c.name);
            QVERIFY2(bytes == "vecchio" || c.saved, c.name);
            QCOMPARE(filesIn(dir.path()), QStringList({"pagine.pdf"}));
        }
    }
};

QTEST_MAIN(PrintingTest)
#include "tst_printing.moc"

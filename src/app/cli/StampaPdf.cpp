#include "app/cli/Commands.h"
#include "app/cli/PrintOptions.h"
#include "core/SettingsFiles.h"
#include "printing/PrintFiles.h"
#include "printing/ui/PrintPages.h"
#include "system/SystemPrinting.h"

#include <QGuiApplication>
#include <QPdfWriter>
#include <QSaveFile>

#include <iostream>
#include <memory>

namespace varnelo::cli {

namespace {

constexpr const char* kUsage =
    "stampa --sistema NOME (--schedine [--per-schedina 1..5] [--modo 1|2|3] | --tabulato "
    "[--carattere 0|1|2] [--sezioni 0,1,2,3,4,5]) --pdf FILE [--cartella DIR]";

// Painting text needs a GUI application; without a display it draws offscreen.
std::unique_ptr<QGuiApplication> guiApplication() {
    if (QGuiApplication::instance())
        return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "varnelo-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

std::optional<Notice> printSlips(const ProgramState& state, const PrintRequest& r, QPdfWriter& pdf,
                                 bool& painted) {
    const std::int64_t total = std::max(state.columns.systemTotal, state.columns.storedCount);
    if (auto refused = tooManySlips(total, r.perSlip))
        return refused;
    std::optional<Notice> notice;
    SlipPages pages(pdf, slipJobOf(state, r.mode, r.perSlip, notice));
    if (notice)
        printNotice(*notice);
    auto failure = forEachSystemColumn(state, [&](const Column& c) {
        pages.add(c);
        return true;
    });
    painted = pages.finish();
    return failure;
}

int run(const std::vector<std::string>& args) {
    PrintRequest r;
    const bool parsed =
        parsePrintRequest(args,
                          {"--sistema", "--schedine", "--tabulato", "--per-schedina", "--modo",
                           "--carattere", "--sezioni", "--pdf"},
                          r);
    if (parsed && r.slips == r.listing)
        std::cerr << "Indicare --schedine oppure --tabulato, uno dei due\n";
    else if (parsed && r.pdf.empty())
        std::cerr << "Indicare il file con --pdf FILE\n";
    if (!parsed || r.slips == r.listing || r.pdf.empty()) {
        std::cerr << "Uso: varnelo-cli " << kUsage << '\n';
        return kBadInput;
    }
    ProgramState state{ProgramFolder(r.folder)};
    if (const int status = openPrintedSystem(state, r); status != kOk)
        return status;
    // The printer settings say whether the slips have boxes for the Numeroni.
    SettingsFiles settings;
    for (const Notice& n : loadSettingsFiles(state.folder, settings))
        printNotice(n);
    state.printSettings = settings.print;
    const auto app = guiApplication();
    // An existing PDF is replaced only by a whole new one: the pages go to a
    // temporary file beside it, renamed into place once written in full.
    QSaveFile file(QString::fromStdString(r.pdf));
    std::optional<Notice> failure;
    bool painted = false;
    if (file.open(QIODevice::WriteOnly)) {
        QPdfWriter pdf(&file);
        pdf.setResolution(1200);
        pdf.setCreator("Varnelo");
        if (r.slips) {
            failure = printSlips(state, r, pdf, painted);
        } else {
            ListingPages pages(pdf, r.size);
            failure = writeSystemListing(
                state, r.size, r.sections, [&](const std::string& line) { pages.line(line); },
                [] { return true; });
            painted = pages.finish();
        }
    }
    if (!failure && !(painted && file.error() == QFileDevice::NoError && file.commit()))
        failure = Notice{"Errore",
                         {"Impossibile scrivere il file " + r.pdf,
                          "Il disco è pieno o la cartella non è scrivibile: il file di prima "
                          "resta com'era."}};
    if (failure) {
        file.cancelWriting();
        printNotice(*failure);
        return 1;
    }
    return kOk;
}

const bool registered = registerCommand({"stampa", kUsage, run});

} // namespace

} // namespace varnelo::cli

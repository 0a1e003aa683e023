#include "archive/DownloadAddresses.h"
#include "checking/PrizeSheet.h"
#include "checking/WinningColumnFile.h"
#include "conditions/FamilyFiles.h"
#include "core/BackgroundPicture.h"
#include "core/FolderFileWriter.h"
#include "core/FolderLock.h"
#include "core/SettingsFiles.h"
#include "core/StatisticsSelection.h"
#include "printing/PrintFiles.h"
#include "printing/SlipLayout.h"
#include "reduced/PersonalTable.h"
#include "reduced/ReducedSlip.h"
#include "support/HeldFolder.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace varnelo;
using namespace varnelo::test;

namespace {

// What a writer reports: its error text, or its notices' lines joined.
using Writer = std::function<std::string(const ProgramFolder&)>;

std::string said(bool ok, const std::string& error) {
    return ok ? std::string() : error;
}
std::string said(const std::optional<Notice>& notice) {
    std::string s;
    if (notice)
        for (const auto& line : notice->lines)
            s += line + "\n";
    return s;
}

struct WriterCase {
    const char* name;
    std::vector<const char*> files;
    Writer write;
};

const std::vector<WriterCase>& writers() {
    static const std::vector<WriterCase> cases = {
        {"impostazioni del programma",
         {"enal/varie.csv"},
         [](const ProgramFolder& f) {
             std::optional<Notice> n;
             saveProgramSettings(f, ProgramSettings{}, n);
             return said(n);
         }},
        {"impostazioni alla chiusura",
         {"enal/quadri.csv", "enal/stampante.csv", "enal/couscit2.txt", "enal/cedolina.txt"},
         [](const ProgramFolder& f) {
             std::string s;
             for (const Notice& n : saveSettingsFiles(f, SettingsFiles{}))
                 s += said(n);
             return s;
         }},
        {"stampa delle schedine",
         {"enal/variestampa.txt"},
         [](const ProgramFolder& f) {
             std::string e;
             return said(writeSlipPrintSettings(f, SlipPrintSettings{}, e), e);
         }},
        {"taratura",
         {"enal/generic.txt"},
         [](const ProgramFolder& f) {
             std::string e;
             return said(writeCalibration(f, CalibrationSettings{}, e), e);
         }},
        {"carattere del tabulato",
         {"andor/caratt.txt"},
         [](const ProgramFolder& f) {
             std::string e;
             return said(writeListingSize(f, ListingSize::Large, e), e);
         }},
        {"schema della schedina",
         {"enal/stampaver.txt"},
         [](const ProgramFolder& f) {
             std::string e;
             return said(writeSlipLayout(f, SlipLayout{}, e), e);
         }},
        {"quadri AND/OR",
         {"andor/AndOr.txt"},
         [](const ProgramFolder& f) { return said(saveAndOr(f, AndOrSet{})); }},
        {"quadro con nome",
         {"andor/q.car"},
         [](const ProgramFolder& f) { return said(saveCar(f, "q", CarFile{})); }},
        {"picchetti",
         {"picchetto/picchetto.txt"},
         [](const ProgramFolder& f) { return said(savePicchetti(f, PicchettoTable{})); }},
        {"somme confermate",
         {"picchetto/salvpicchetto.txt"},
         [](const ProgramFolder& f) { return said(saveConfirmedSums(f, SumQuadro{}, true)); }},
        {"ridotto personale",
         {"ridotti/mio.rid"},
         [](const ProgramFolder& f) { return said(savePersonalTable(f, "mio", PersonalTable{})); }},
        {"schedina del ridotto",
         {"giocate/cedolina.txt"},
         [](const ProgramFolder& f) { return said(writeReducedSlip(f, ReducedSlip{})); }},
        {"montepremi",
         {"enal/montepremi.txt"},
         [](const ProgramFolder& f) {
             std::string e;
             return said(writePrizeSheet(f, PrizeSheet{}, e), e);
         }},
        {"colonna vincente",
         {"enal/colonnavincente.txt"},
         [](const ProgramFolder& f) {
             std::string e;
             return said(saveWinningColumn(f, Combination{}, e), e);
         }},
        {"sfondo",
         {"enal/foto.txt"},
         [](const ProgramFolder& f) {
             std::string e;
             return said(saveBackgroundPath(f, "/immagini/sfondo.png", e), e);
         }},
        {"indirizzi",
         {"enal/collegamento.txt"},
         [](const ProgramFolder& f) {
             std::string e;
             return said(writeDownloadAddresses(f, DownloadAddresses{}, e), e);
         }},
    };
    return cases;
}

constexpr const char* kBefore = "prima\r\n";

class FolderWriters : public ::testing::Test {
  protected:
    FolderWriters() { setFolderFileWait(std::chrono::milliseconds(50)); }
    ~FolderWriters() override { setFolderFileWait(FolderLock::kDefaultWait); }
};

} // namespace

// A settings file is never written while another process holds the program
// folder: the writer refuses with the busy notice and the file stays as it was.
TEST_F(FolderWriters, RefuseAFolderHeldByAnotherProcess) {
    TestFolder t({"enal", "andor", "picchetto", "ridotti", "giocate"});
    for (const WriterCase& c : writers())
        for (const char* file : c.files)
            writeFile(t / file, kBefore);
    const HeldByAnotherProcess held(t.root);
    for (const WriterCase& c : writers()) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(c.write(t.folder()).find(kFolderBusy), std::string::npos);
        for (const char* file : c.files)
            EXPECT_EQ(readFile(t / file), kBefore) << file;
    }
}

// Once the folder is free again the same writers save.
TEST_F(FolderWriters, SaveInAFreeFolder) {
    TestFolder t({"enal", "andor", "picchetto", "ridotti", "giocate"});
    for (const WriterCase& c : writers()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.write(t.folder()), "");
        for (const char* file : c.files)
            EXPECT_TRUE(std::filesystem::exists(t / file)) << file;
    }
}

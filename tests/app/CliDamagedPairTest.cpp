#include "support/Columns.h"
#include "support/RunCli.h"
#include "support/SavedSystem.h"
#include "system/ColumnSystems.h"

#include <gtest/gtest.h>

using namespace varnelo;
using namespace varnelo::test;

namespace {

const std::vector<Column> kFour = {col(1, 2, 3, 4, 5), col(1, 2, 3, 4, 6), col(1, 2, 3, 5, 6),
                                   col(2, 3, 4, 5, 6)};

// Every command that reads a system refuses one whose columns file is not the
// one its settings file was saved with: a short file, or one of the same
// length with other columns. A table of zeros or a shorter comparison would
// be a wrong result reported as success.
TEST(CliDamagedPair, EveryReaderRefusesAColumnsFileTheSettingsDisown) {
    const struct {
        const char* name;
        std::string columns;
    } damages[] = {
        {"corto", "1  2  3  4  5  \r\n1  2  3  4  6  \r\n1  2  3  5  6  \r\n"},
        {"scambiato", "1  2  3  4  5  \r\n1  2  3  4  6  \r\n1  2  3  5  6  \r\n"
                      "1  3  4  5  6  \r\n"},
    };
    const char* commands[] = {
        "spoglio --sistema S --numeri 1,2,3,4,5",
        "distribuzione --sistema S",
        "tabulato --sistema S",
        "confronta S altro --operazione or",
        "unisci S altro",
        "confronta S --operazione uguali",
    };
    for (const auto& d : damages) {
        TestFolder t;
        savedSystem(t.folder(), "pieno", kFour, {});
        ASSERT_TRUE(saveColumnSystem(t.folder(), "colonne", kFour, Selection{}).done());
        ASSERT_TRUE(
            saveColumnSystem(t.folder(), "altro", {col(7, 8, 9, 10, 11)}, Selection{}).done());
        for (const char* system : {"pieno", "colonne"}) {
            writeFile(t / (std::string("qor/") + system + ".cna"), d.columns);
            for (std::string command : commands) {
                command.replace(command.find(" S") + 1, 1, system);
                SCOPED_TRACE(std::string(d.name) + ": " + command);
                const CliResult r = runCli(command + " --cartella " + t.root.string());
                EXPECT_EQ(r.status, 1) << r.err;
                EXPECT_EQ(r.out, "");
                // A columns file without a seal that ends early says where.
                EXPECT_TRUE(r.err.find("Sistema non integro") != std::string::npos ||
                            r.err.find("finisce prima del previsto") != std::string::npos)
                    << r.err;
                EXPECT_NE(r.err.find(std::string(system) + ".cna"), std::string::npos) << r.err;
            }
        }
    }
}

} // namespace

#include "support/Columns.h"
#include "support/SavedSystem.h"
#include "support/TestFolder.h"
#include "system/ColumnSystems.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace varnelo;
using namespace varnelo::test;

namespace {

// Standard output on a full disk: every command that prints says so and
// fails, rather than reporting success over output that was lost.
TEST(CliFullOutput, EveryPrintingCommandFailsWhenItsOutputCannotBeWritten) {
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "/dev/full assente";
    TestFolder t;
    const std::vector<Column> columns = {col(1, 2, 3, 4, 5), col(1, 2, 3, 4, 6),
                                         col(6, 7, 8, 9, 10)};
    savedSystem(t.folder(), "mio", columns, {});
    ASSERT_TRUE(saveColumnSystem(t.folder(), "altro", columns, Selection{}).done());
    const auto input = t / "colonne.txt";
    writeFile(input, "1 2 3 4 5\n6 7 8 9 10\n");
    const std::string dir = " --cartella " + t.root.string();
    const std::string commands[] = {
        "tabulato --sistema mio" + dir,
        "spoglio --sistema mio --numeri 1,2,3,4,5" + dir,
        "distribuzione --sistema mio" + dir,
        "confronta mio altro --operazione or" + dir,
        "unisci mio altro" + dir,
        "sviluppa --numeri 1,2,3,4,5,6,7,8",
        "metriche " + input.string(),
        "ridotto R5N10F0G35V01",
        "elenco-ridotti",
        "applica-ridotto --numeri 1,2,3,4,5,6,7,8,9,10 --garanzia 3",
        "ortogonale --numeri 1,2,3,4,5,6,7,8,9,10 --opzione 3",
    };
    const auto err = t / "err";
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        const std::string cmd =
            std::string(VARNELO_CLI_PATH) + " " + command + " > /dev/full 2> " + err.string();
        const int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1) << readFile(err);
        EXPECT_NE(readFile(err).find("Impossibile scrivere sull'uscita standard"),
                  std::string::npos)
            << readFile(err);
    }
}

} // namespace

#include "support/Columns.h"
#include "support/RunCli.h"
#include "support/SavedSystem.h"
#include "system/ColumnSystems.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using namespace varnelo;
using namespace varnelo::test;

namespace {

// Every file below `root` with its size and time of change.
std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>>
snapshot(const std::filesystem::path& root) {
    std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
        files[e.path().string()] = {e.is_regular_file() ? e.file_size() : 0, e.last_write_time()};
    return files;
}

// A user without write access to the program folder can still read it: no
// command that only reads writes anything there (the tests may run as root,
// so the folder's contents are compared rather than its permissions relied on).
TEST(CliReadOnlyFolder, ReadingCommandsWriteNothingInTheFolder) {
    TestFolder t;
    TestFolder outside({}, "fuori");
    const std::vector<Column> columns = {col(1, 2, 3, 4, 5), col(1, 2, 3, 4, 6),
                                         col(6, 7, 8, 9, 10)};
    savedSystem(t.folder(), "mio", columns, {2});
    ASSERT_TRUE(saveColumnSystem(t.folder(), "altro", columns, Selection{}).done());
    const std::string pdf = (outside / "mio.pdf").string();
    const char* commands[] = {
        "tabulato --sistema mio",
        "spoglio --sistema mio --numeri 1,2,3,4,5 --numerone 2",
        "distribuzione --sistema mio",
        "confronta mio altro --operazione and",
        "confronta mio --operazione uguali",
        "unisci mio altro",
    };
    const auto before = snapshot(t.root);
    for (const std::string command : commands) {
        SCOPED_TRACE(command);
        const CliResult r = runCli(command + " --cartella " + t.root.string());
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out, "");
        EXPECT_EQ(snapshot(t.root), before);
    }
    const CliResult printed =
        runCli("stampa --sistema mio --tabulato --pdf " + pdf + " --cartella " + t.root.string());
    if (printed.err.find("Uso:") == std::string::npos) {
        EXPECT_EQ(printed.status, 0) << printed.err;
        EXPECT_TRUE(std::filesystem::exists(pdf));
        EXPECT_EQ(snapshot(t.root), before);
    }
}

} // namespace

#include "core/FolderLock.h"
#include "support/ArchiveLines.h"
#include "support/Columns.h"
#include "support/HeldFolder.h"
#include "support/RunCli.h"
#include "system/ColumnSystems.h"
#include "system/SystemStorage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace varnelo;
using namespace varnelo::test;

namespace {

struct Pair {
    int first = -1;
    int second = -1;
};

// Starts both command lines at once on the program folder and waits for both.
Pair runTogether(const TestFolder& t, const std::string& first, const std::string& second) {
    const std::string cli = VARNELO_CLI_PATH;
    const std::string folder = " --cartella " + t.root.string();
    const auto status = [&](const char* n) { return (t / n).string(); };
    const std::string cmd = "(" + cli + " " + first + folder + " >/dev/null 2>&1; echo $? >" +
                            status("s1") + ") & (" + cli + " " + second + folder +
                            " >/dev/null 2>&1; echo $? >" + status("s2") + ") & wait";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    return {std::stoi(readFile(t / "s1")), std::stoi(readFile(t / "s2"))};
}

const Column x = col(1, 2, 3, 4, 5);
const Column y = col(10, 20, 30, 40, 49);
const Column z = col(6, 7, 8, 9, 11);

} // namespace

// Saving never replaces a system, not even one that another process saves
// under the same new name at the same moment: one save wins whole, the other
// is refused.
TEST(TwoProcesses, TwoSavesUnderOneNewNameNeverBothSucceed) {
    TestFolder t({"qor"});
    ASSERT_TRUE(saveColumnSystem(t.folder(), "a", {x, y}, Selection{}).done());
    ASSERT_TRUE(saveColumnSystem(t.folder(), "b", {y, z}, Selection{}).done());
    for (int i = 0; i < 10; ++i) {
        const std::string name = "r" + std::to_string(i);
        const Pair p = runTogether(t, "confronta a b --operazione or --salva " + name,
                                   "confronta a b --operazione and --salva " + name);
        ASSERT_EQ((p.first == 0) + (p.second == 0), 1) << name;
        EXPECT_EQ(p.first + p.second, 1) << name;
        std::vector<Column> saved;
        ASSERT_FALSE(readColumnSystem(t.folder(), name, saved)) << name;
        EXPECT_EQ(saved, p.first == 0 ? (std::vector<Column>{x, y, z}) : std::vector<Column>{y})
            << name;
    }
}

// Two updates at once: the archive ends as one of them after the other, the
// files made from it follow it, and no update reported as done is lost.
TEST(TwoProcesses, TwoUpdatesAtOnceLoseNothing) {
    TestFolder t({"enal", "qor"});
    writeFile(t / "one.txt", crlfText(masterLines(18, 4))); // adds draw 21
    writeFile(t / "two.txt", crlfText(masterLines(18, 5))); // adds draws 21 and 22
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        writeFile(t / "enal/archivio.cna", crlfText(masterLines(1, 20)));
        std::filesystem::remove(t / "enal/archivio2.cna");
        const Pair p = runTogether(t, "aggiorna-archivio --file " + (t / "one.txt").string(),
                                   "aggiorna-archivio --file " + (t / "two.txt").string());
        ASSERT_EQ(p.second, 0);
        // "one" after "two" would drop draw 22: it is refused.
        EXPECT_EQ(readFile(t / "enal/archivio.cna"), crlfText(masterLines(1, 22)));
        EXPECT_EQ(fileLines(t / "qor/archivio.cna").size(), 22u);
        EXPECT_EQ(fileLines(t / "enal/archivio2.cna").size(), 22u);
    }
}

// While another process holds the program folder a writer waits a little,
// then refuses with the same words in a window and on the command line, and
// changes nothing.
TEST(TwoProcesses, AWriterRefusesAFolderHeldByAnotherProcess) {
    TestFolder t({"enal", "qor"});
    ASSERT_TRUE(saveColumnSystem(t.folder(), "a", {x, y}, Selection{}).done());
    ASSERT_TRUE(saveColumnSystem(t.folder(), "b", {y, z}, Selection{}).done());
    const std::string settings = readFile(t / "qor/a.sse");
    const HeldByAnotherProcess held(t.root);

    ProgramState state(t.folder());
    Progress progress;
    ASSERT_TRUE(openSystem(state, "a", progress).done());
    state.modified = true;
    const TaskOutcome saved = saveSystem(state, progress);
    EXPECT_FALSE(saved.done());
    ASSERT_TRUE(saved.notice);
    EXPECT_EQ(saved.notice->lines.at(1), kFolderBusy);
    EXPECT_EQ(readFile(t / "qor/a.sse"), settings);

    const CliResult r =
        runCli("confronta a b --operazione or --salva nuovo --cartella " + t.root.string());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, std::string(kFolderBusy) + "\n");
    EXPECT_FALSE(std::filesystem::exists(t / "qor/nuovo.sse"));
}

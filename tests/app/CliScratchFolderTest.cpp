#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

using namespace varnelo::test;

namespace {

// Developing numbers without a program folder works in a scratch folder of
// the temporary folder. Another user may have put something where a name
// made of the process id would go: the shell plants it under its own id and
// then becomes varnelo-cli, which keeps that id.
TEST(CliScratchFolder, APlantedNameNeitherStopsTheRunNorIsWrittenThrough) {
    const struct {
        const char* what;
        const char* plant; // shell commands run in the temporary folder, $$ the process id
    } cases[] = {
        {"a file", "echo x > varnelo-cli-$$"},
        {"a folder with qor linked elsewhere",
         "mkdir varnelo-cli-$$ && ln -s \"$VICTIM\" varnelo-cli-$$/qor"},
        {"a folder with the overflow file linked elsewhere",
         "mkdir -p varnelo-cli-$$/qor && ln -s \"$VICTIM/bersaglio\" varnelo-cli-$$/qor/qor.qor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TestFolder tmp(TestFolder::Bare{}, "tmp");
        const TestFolder victim(TestFolder::Bare{}, "altrui");
        const auto out = victim.root.parent_path() / (victim.root.filename().string() + ".out");
        const std::string cmd =
            "cd " + tmp.root.string() + " && VICTIM=" + victim.root.string() +
            " TMPDIR=" + tmp.root.string() + " sh -c '" + c.plant + " && exec " + VARNELO_CLI_PATH +
            " sviluppa --numeri 1,2,3,4,5,6' > " + out.string() + " 2>/dev/null";
        const int status = std::system(cmd.c_str());
        const std::string printed = readFile(out);
        std::filesystem::remove(out);
        ASSERT_TRUE(WIFEXITED(status)) << "segnale " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(printed.size(), 6U * 17);
        EXPECT_TRUE(std::filesystem::is_empty(victim.root));
        // Only what was planted is left behind.
        int left = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(tmp.root))
            ++left;
        EXPECT_EQ(left, 1);
    }
}

// A run that was killed leaves its folder; the next run removes it, but never
// a folder a live run holds, one that is still being made, or a link.
TEST(CliScratchFolder, TheNextRunRemovesTheFoldersOfKilledRuns) {
    const TestFolder tmp(TestFolder::Bare{}, "tmp");
    const TestFolder victim(TestFolder::Bare{}, "altrui");
    writeFile(tmp / "varnelo-cli-ucciso" / "in-uso", "");
    writeFile(tmp / "varnelo-cli-ucciso" / "qor" / "qor.qor", "1  2  3  4  5  \r\n");
    writeFile(tmp / "varnelo-cli-vivo" / "in-uso", "");
    writeFile(tmp / "varnelo-cli-nuovo" / "qor" / "qor.qor", "");
    writeFile(victim / "in-uso", "");
    std::filesystem::create_directory_symlink(victim.root, tmp / "varnelo-cli-link");
    const int held = ::open((tmp / "varnelo-cli-vivo" / "in-uso").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const std::string cmd = "TMPDIR=" + tmp.root.string() + " " + VARNELO_CLI_PATH +
                            " sviluppa --numeri 1,2,3,4,5 > /dev/null 2>&1";
    EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 0);
    ::close(held);
    std::set<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(tmp.root))
        left.insert(e.path().filename().string());
    EXPECT_EQ(left,
              (std::set<std::string>{"varnelo-cli-vivo", "varnelo-cli-nuovo", "varnelo-cli-link"}));
    EXPECT_TRUE(std::filesystem::exists(victim / "in-uso"));
}

} // namespace

#include "archive/DownloadAddresses.h"

#include "core/FolderFileWriter.h"
#include "core/TextFile.h"

#include <vector>

namespace varnelo {

namespace {
constexpr const char* kFile = "enal/collegamento.txt";
constexpr std::size_t kMaxBytes = 64 * 1024;
} // namespace

DownloadAddresses readDownloadAddresses(const ProgramFolder& folder) {
    std::string text;
    std::string error;
    DownloadAddresses out;
    if (!readTextFile(folder.path(kFile), kMaxBytes, text, error))
        return out;
    const auto lines = splitLines(text);
    if (!lines.empty())
        out.archive = trimBlanks(lines[0]);
    if (lines.size() > 1)
        out.version = trimBlanks(lines[1]);
    if (lines.size() > 2) {
        const std::string_view page = trimBlanks(lines[2]);
        if (page.starts_with("http://") || page.starts_with("https://"))
            out.homePage = page;
    }
    return out;
}

bool writeDownloadAddresses(const ProgramFolder& folder, const DownloadAddresses& addresses,
                            std::string& error) {
    std::vector<std::string> lines = {addresses.archive, addresses.version};
    // The default page stays out of the file, so that a later default reaches it.
    if (addresses.homePage != kDefaultHomePage)
        lines.push_back(addresses.homePage);
    return writeFolderFile(folder, folder.path(kFile), joinLines(lines), error);
}

} // namespace varnelo

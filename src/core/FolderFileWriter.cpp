#include "core/FolderFileWriter.h"

#include "core/AtomicWriter.h"
#include "core/FolderLock.h"

#include <atomic>

namespace varnelo {

namespace {

std::atomic<std::chrono::milliseconds::rep> waitMs{FolderLock::kDefaultWait.count()};

} // namespace

bool writeFolderFile(const ProgramFolder& folder, const std::filesystem::path& target,
                     std::string_view content, std::string& error) {
    const FolderLock lock(folder.root(), folderFileWait());
    if (!lock.held()) {
        error = lock.error();
        return false;
    }
    return writeFileAtomically(target, content, error);
}

std::chrono::milliseconds folderFileWait() {
    return std::chrono::milliseconds(waitMs.load());
}

void setFolderFileWait(std::chrono::milliseconds wait) {
    waitMs.store(wait.count());
}

} // namespace varnelo

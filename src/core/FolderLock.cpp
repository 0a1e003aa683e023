#include "core/FolderLock.h"

#include "core/AtomicWriter.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace varnelo {

namespace {

struct Held {
    int fd = -1;
    int depth = 0;
};

// The locks this process holds, by folder. flock belongs to an open file,
// so a second open in the same process would wait on itself.
std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}
std::map<std::string, Held>& registry() {
    static std::map<std::string, Held> held;
    return held;
}

std::string folderKey(const fs::path& folder) {
    std::error_code ec;
    const fs::path canonical = fs::weakly_canonical(folder, ec);
    return (ec ? folder : canonical).string();
}

} // namespace

FolderLock::FolderLock(const fs::path& folder, std::chrono::milliseconds wait)
    : key_(folderKey(folder)) {
    {
        const std::lock_guard guard(registryMutex());
        auto it = registry().find(key_);
        if (it != registry().end()) {
            ++it->second.depth;
            held_ = true;
            return;
        }
    }
    const fs::path file = fs::path(key_) / kFileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error_ = "Impossibile usare la cartella " + key_ + ": " + systemErrorText(errno) + ".";
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) ||
            std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            error_ = kFolderBusy;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::lock_guard guard(registryMutex());
    registry()[key_] = Held{fd, 1};
    held_ = true;
}

FolderLock::~FolderLock() {
    if (!held_)
        return;
    const std::lock_guard guard(registryMutex());
    auto it = registry().find(key_);
    if (it == registry().end() || --it->second.depth > 0)
        return;
    ::flock(it->second.fd, LOCK_UN);
    ::close(it->second.fd);
    registry().erase(it);
}

} // namespace varnelo

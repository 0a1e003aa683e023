#include "app/cli/ScratchFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace varnelo::cli {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "varnelo-cli-";
constexpr const char* kLockName = "in-uso";

// Removes the folders of earlier runs that no live run holds: only this
// user's own folders, never a link, and only once their lock can be taken
// (a folder without its lock file yet may be a run that is just starting).
void removeLeftovers(const fs::path& temporary) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(temporary, ec)) {
        const std::string name = entry.path().filename().string();
        struct stat info {};
        if (name.rfind(kPrefix, 0) != 0 || ::lstat(entry.path().c_str(), &info) != 0 ||
            !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
            continue;
        const int fd =
            ::open((entry.path() / kLockName).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            fs::remove_all(entry.path(), ec);
        ::close(fd);
    }
}

} // namespace

ScratchFolder::ScratchFolder() {
    std::error_code ec;
    const fs::path temporary = fs::temp_directory_path(ec);
    if (ec)
        return;
    removeLeftovers(temporary);
    std::string pattern = (temporary / (std::string(kPrefix) + "XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        return;
    const fs::path made = pattern;
    lock_ = ::open((made / kLockName).c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (lock_ < 0 || ::flock(lock_, LOCK_EX) != 0 || !fs::create_directory(made / "qor", ec)) {
        fs::remove_all(made, ec);
        return;
    }
    path_ = made;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty())
        fs::remove_all(path_, ec);
    if (lock_ >= 0)
        ::close(lock_);
}

} // namespace varnelo::cli

#pragma once

#include "core/FolderLock.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace varnelo::test {

// Another process holding the program folder until destroyed.
class HeldByAnotherProcess {
  public:
    explicit HeldByAnotherProcess(const std::filesystem::path& folder) {
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(release_), 0);
        pid_ = ::fork();
        if (pid_ == 0) {
            const std::string file = (folder / FolderLock::kFileName).string();
            const int fd = ::open(file.c_str(), O_RDWR | O_CREAT, 0644);
            char c = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
            ::close(release_[1]);
            (void)!::write(ready[1], &c, 1);
            (void)!::read(release_[0], &c, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release_[0]);
        char c = 'n';
        EXPECT_EQ(::read(ready[0], &c, 1), 1);
        EXPECT_EQ(c, 'y');
        ::close(ready[0]);
    }
    ~HeldByAnotherProcess() {
        ::close(release_[1]);
        ::waitpid(pid_, nullptr, 0);
    }
    HeldByAnotherProcess(const HeldByAnotherProcess&) = delete;
    HeldByAnotherProcess& operator=(const HeldByAnotherProcess&) = delete;

  private:
    int release_[2] = {-1, -1};
    pid_t pid_ = -1;
};

} // namespace varnelo::test

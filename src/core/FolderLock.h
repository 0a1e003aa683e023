#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace varnelo {

// "Cartella in uso da un altro processo": a writer that found the program
// folder held by another process for longer than it waits.
inline constexpr const char* kFolderBusy = "Cartella in uso da un altro processo";

// Holds the program folder for one writer at a time across processes: an
// exclusive flock on a lock file in the folder. Within one process the lock
// nests, so a save inside a locked command takes it again without waiting.
// Readers never take it.
class FolderLock {
  public:
    static constexpr std::chrono::milliseconds kDefaultWait{2000};

    explicit FolderLock(const std::filesystem::path& folder,
                        std::chrono::milliseconds wait = kDefaultWait);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return held_; }
    // Italian reason when not held: kFolderBusy, or why the lock file failed.
    const std::string& error() const { return error_; }

    // The lock file's name inside the program folder.
    static constexpr const char* kFileName = "cartella.blocco";

  private:
    std::string key_;
    bool held_ = false;
    std::string error_;
};

} // namespace varnelo

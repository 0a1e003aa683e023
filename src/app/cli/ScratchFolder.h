#pragma once

#include <filesystem>

namespace varnelo::cli {

// A private working folder in the temporary folder: a new name made by
// mkdtemp (open to this user alone, so nothing planted under a foreseeable
// name is used), with an empty qor/ inside, removed at the end. A lock held
// on a file in it while the run lasts marks it in use: the folders of runs
// that were killed are removed by the next one.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Empty when the folder could not be made.
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    int lock_ = -1;
};

} // namespace varnelo::cli

#pragma once

#include "core/AtomicWriter.h"
#include "core/ProgramFolder.h"

#include <functional>
#include <string>
#include <vector>

namespace varnelo {

std::filesystem::path settingsPath(const ProgramFolder& folder, const std::string& name);
std::filesystem::path columnsPath(const ProgramFolder& folder, const std::string& name);

// The columns file of the previous save, qor/<name>.prec.cna, kept until the
// new settings file is in place: a save killed between its renames leaves
// the old settings file beside it, and opening takes the pair from there.
// No system name holds a dot, so it is never taken for a system.
inline constexpr const char* kPreviousColumnsTag = ".prec";
std::filesystem::path previousColumnsPath(const ProgramFolder& folder, const std::string& name);

// Reserves qor/<name>.sse by exclusive creation, so that "never overwrite"
// holds against another process; released (the empty file removed) when the
// save fails before its settings file replaced the reservation.
class NewSystemName {
  public:
    NewSystemName(const ProgramFolder& folder, const std::string& name);
    ~NewSystemName();
    NewSystemName(const NewSystemName&) = delete;
    NewSystemName& operator=(const NewSystemName&) = delete;

    bool reserved() const { return reserved_; }
    const std::string& error() const { return error_; }
    // The save is complete: the settings file stands in place of the reservation.
    void keep() { reserved_ = false; }

  private:
    std::filesystem::path path_;
    bool reserved_ = false;
    std::string error_;
};

// Publishes the finished writers of a system: the columns file (after the
// old one has been kept aside), then the `others`, then the settings file,
// which makes the new pair the system; then the kept file goes.
// `columnsReplaced` runs between the columns and the settings file. False
// with the Italian reason in `error` at the first failure.
bool publishSystemFiles(const ProgramFolder& folder, const std::string& name, AtomicWriter* columns,
                        const std::vector<AtomicWriter*>& others, AtomicWriter& settings,
                        std::string& error, const std::function<void()>& columnsReplaced = {});

} // namespace varnelo

#include "system/SystemFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace varnelo {

fs::path settingsPath(const ProgramFolder& folder, const std::string& name) {
    return folder.path("qor/" + name + ".sse");
}

fs::path columnsPath(const ProgramFolder& folder, const std::string& name) {
    return folder.path("qor/" + name + ".cna");
}

fs::path previousColumnsPath(const ProgramFolder& folder, const std::string& name) {
    return columnsPath(folder, name + kPreviousColumnsTag);
}

NewSystemName::NewSystemName(const ProgramFolder& folder, const std::string& name)
    : path_(settingsPath(folder, name)) {
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error_ = errno == EEXIST
                     ? "Il sistema " + name + " esiste già: il salvataggio non lo sostituisce."
                     : "Impossibile creare il file " + path_.string() + ": " +
                           systemErrorText(errno) + ".";
        return;
    }
    ::close(fd);
    reserved_ = true;
}

NewSystemName::~NewSystemName() {
    if (reserved_) {
        std::error_code ec;
        fs::remove(path_, ec);
    }
}

namespace {

// A hard link costs nothing and leaves the old file where it is; a file
// system without links gets a copy.
bool keepPreviousColumns(const fs::path& current, const fs::path& previous, std::string& error) {
    std::error_code ec;
    fs::remove(previous, ec);
    if (!fs::exists(current, ec))
        return true;
    if (::link(current.c_str(), previous.c_str()) == 0)
        return true;
    if (!fs::copy_file(current, previous, fs::copy_options::overwrite_existing, ec)) {
        error = "Impossibile conservare il file " + current.string() + ": " +
                systemErrorText(ec.value()) + ".";
        return false;
    }
    return true;
}

} // namespace

bool publishSystemFiles(const ProgramFolder& folder, const std::string& name, AtomicWriter* columns,
                        const std::vector<AtomicWriter*>& others, AtomicWriter& settings,
                        std::string& error, const std::function<void()>& columnsReplaced) {
    const fs::path previous = previousColumnsPath(folder, name);
    if (columns) {
        if (!keepPreviousColumns(columns->target(), previous, error))
            return false;
        if (!columns->publish()) {
            error = columns->error();
            return false;
        }
    }
    if (columnsReplaced)
        columnsReplaced();
    for (AtomicWriter* w : others)
        if (w && !w->publish()) {
            error = w->error();
            return false;
        }
    if (!settings.publish()) {
        error = settings.error();
        return false;
    }
    std::error_code ec;
    fs::remove(previous, ec);
    return true;
}

} // namespace varnelo

#pragma once

#include "core/Notice.h"
#include "core/Numbers.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace varnelo {
struct ProgramState;
}

namespace varnelo::cli {

// Exit statuses shared by every subcommand.
inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;
inline constexpr int kBadInput = 2;
inline constexpr int kNoMemory = 3;

inline constexpr const char* kEmptyName = "--sistema: il nome del sistema è vuoto";

struct Command {
    std::string name;
    std::string usage; // one Italian line for the help text
    std::function<int(const std::vector<std::string>& args)> run;
};

// Each subcommand registers itself from its own file.
bool registerCommand(Command command);
const std::vector<Command>& commands();

// True when "--cartella", if given, names a folder that is there; false
// after the message on standard error.
bool programFolderGiven(const std::vector<std::string>& args);

// Takes "--cartella DIR" out of args; returns the chosen program folder
// (the per-user default when absent).
std::string takeFolderOption(std::vector<std::string>& args);

// Flushes standard output; false, after a message on standard error, when
// some of it could not be written (a full disk, a closed output).
bool outputWritten();

// A notice of the core on standard error: its title, then its lines.
void printNotice(const Notice& n);

// Columns for standard output: one a line, the numbers ascending and
// separated by blanks.
std::string columnLines(const std::vector<Column>& columns);

// Opens the saved system `name` with its columns: kOk, or the exit status
// after the reason on standard error (kBadInput for a bad name, kFailed for
// a missing or damaged system).
int openSavedSystem(ProgramState& state, const std::string& name);
// The same for a name already checked, the archive system included.
int openNamedSystem(ProgramState& state, const std::string& name);

} // namespace varnelo::cli

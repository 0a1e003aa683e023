#include "app/cli/Commands.h"
#include "core/ColumnsFile.h"
#include "core/OutOfMemory.h"
#include "core/ProgramFolder.h"
#include "system/ArchiveFollowUp.h"
#include "system/ProgramState.h"
#include "system/SystemFile.h"
#include "system/SystemName.h"
#include "system/SystemStorage.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <new>

namespace varnelo::cli {

namespace {
std::vector<Command>& registry() {
    static std::vector<Command> list;
    return list;
}
} // namespace

bool registerCommand(Command command) {
    registry().push_back(std::move(command));
    return true;
}

const std::vector<Command>& commands() {
    return registry();
}

bool programFolderGiven(const std::vector<std::string>& args) {
    const auto at = std::find(args.begin(), args.end(), "--cartella");
    if (at == args.end())
        return true;
    if (at + 1 == args.end()) {
        std::cerr << "Manca il valore dell'opzione --cartella\n";
        return false;
    }
    const std::filesystem::path folder(*(at + 1));
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec))
        return true;
    if (std::filesystem::exists(folder, ec))
        std::cerr << "--cartella: " << folder.string() << " non è una cartella\n";
    else
        std::cerr << "--cartella: la cartella " << folder.string() << " non esiste\n";
    return false;
}

std::string takeFolderOption(std::vector<std::string>& args) {
    std::string folder = defaultProgramFolder().string();
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--cartella" && i + 1 < args.size()) {
            folder = args[i + 1];
            args.erase(args.begin() + static_cast<long>(i),
                       args.begin() + static_cast<long>(i) + 2);
            break;
        }
    }
    // A change of the archive a kill cut short is finished before any command reads.
    for (const Notice& n : finishInterruptedArchiveChange(ProgramFolder(folder)))
        printNotice(n);
    return folder;
}

void printNotice(const Notice& n) {
    std::cerr << n.title << '\n';
    for (const auto& line : n.lines)
        std::cerr << line << '\n';
}

std::string columnLines(const std::vector<Column>& columns) {
    std::string out;
    out.reserve(columns.size() * 15);
    for (const Column& c : columns) {
        for (std::size_t i = 0; i < c.size(); ++i) {
            out += std::to_string(c[i]);
            out += i + 1 < c.size() ? ' ' : '\n';
        }
    }
    return out;
}

int openSavedSystem(ProgramState& state, const std::string& name) {
    if (name.empty()) {
        std::cerr << kEmptyName << '\n';
        return kBadInput;
    }
    if (typedSystemName(name) != name || isReservedSystemName(name)) {
        std::cerr << "Nome di sistema non valido: " << name << '\n';
        return kBadInput;
    }
    // Opening a settings file of blanks gives a new, empty system; a command
    // would take it for the saved one.
    std::string text, error;
    SystemSettings settings;
    if (readSystemSettingsFile(state.folder.path("qor/" + name + ".sse"), text, error) &&
        parseSystemSettings(text, settings) == SettingsFileState::Empty) {
        printNotice(damagedSystemNotice(name));
        std::cerr << "Il file " << name << ".sse è vuoto: non è un sistema.\n";
        return kFailed;
    }
    return openNamedSystem(state, name);
}

int openNamedSystem(ProgramState& state, const std::string& name) {
    Progress loading;
    const TaskOutcome opened = openSystem(state, name, loading);
    if (!opened.done())
        printNotice(opened.notice.value_or(damagedSystemNotice(name)));
    // The windows open such a system without its columns; a command would
    // report on columns it does not have.
    else if (opened.notice)
        printNotice(pairRefusedNotice(name));
    return opened.done() && !opened.notice ? kOk : kFailed;
}

bool outputWritten() {
    std::cout.flush();
    if (std::cout.good() && std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    const int error = errno;
    std::cerr << "Impossibile scrivere sull'uscita standard"
              << (error == ENOSPC  ? ": spazio esaurito sul disco"
                  : error == EBADF ? ": l'uscita standard è chiusa"
                                   : "")
              << '\n';
    return false;
}

} // namespace varnelo::cli

int main(int argc, char** argv) {
    using namespace varnelo::cli;
    std::vector<std::string> args(argv + 1, argv + argc);
    auto usage = [] {
        std::cerr << "Uso: varnelo-cli COMANDO [opzioni]\nComandi:\n";
        for (const auto& c : commands())
            std::cerr << "  " << c.usage << '\n';
    };
    if (args.empty()) {
        usage();
        return kBadInput;
    }
    const std::string name = args.front();
    args.erase(args.begin());
    if (!programFolderGiven(args))
        return kBadInput;
    for (const auto& c : commands())
        if (c.name == name) {
            try {
                const int status = c.run(args);
                // Output that could not be written is a failure, whatever the command found.
                if (!outputWritten())
                    return status == kOk ? kFailed : status;
                return status;
            } catch (const std::bad_alloc&) {
                printNotice(varnelo::outOfMemoryNotice());
                return kNoMemory;
            }
        }
    std::cerr << "Comando sconosciuto: " << name << '\n';
    usage();
    return kBadInput;
}

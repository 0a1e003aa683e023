#include "system/SystemName.h"

#include <system_error>

namespace varnelo {

std::string firstFreeSystemName(const ProgramFolder& folder) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        std::string name = "qor" + std::to_string(n);
        if (!std::filesystem::exists(folder.path("qor/" + name + ".sse"), ec))
            return name;
    }
}

std::string typedSystemName(std::string_view typed) {
    std::string out;
    for (char ch : typed) {
        if (ch >= 'A' && ch <= 'Z')
            out += static_cast<char>(ch - 'A' + 'a');
        else if ((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == ' ')
            out += ch;
    }
    return out;
}

bool isReservedSystemName(std::string_view name) {
    return name == kArchiveSystemName;
}

std::optional<std::string> systemNameProblem(std::string_view name) {
    // The longest file of a system is <name>.prec.cna; file systems hold 255 bytes.
    constexpr std::size_t kLongest = 255 - std::string_view(".prec.cna").size();
    const std::string quoted = "\"" + std::string(name) + "\"";
    if (name.find_first_not_of(' ') == std::string_view::npos)
        return "Nome di sistema non valido: il nome è vuoto.";
    if (name.find_first_of("/\\") != std::string_view::npos)
        return "Nome di sistema non valido: " + quoted +
               " contiene una barra; un nome non è un percorso.";
    if (name.find("..") != std::string_view::npos)
        return "Nome di sistema non valido: " + quoted +
               " contiene \"..\"; un nome non è un percorso.";
    for (char ch : name)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f)
            return "Nome di sistema non valido: contiene caratteri di controllo.";
    if (name.size() > kLongest)
        return "Nome di sistema non valido: è lungo " + std::to_string(name.size()) +
               " caratteri, al massimo " + std::to_string(kLongest) + ".";
    return std::nullopt;
}

std::optional<std::string> newSystemNameProblem(std::string_view name) {
    if (auto problem = systemNameProblem(name))
        return problem;
    for (char ch : name)
        if (!((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
              ch == ' '))
            return "Nome di sistema non valido: \"" + std::string(name) +
                   "\"; un nome ha solo lettere, cifre e spazi.";
    return std::nullopt;
}

} // namespace varnelo

#pragma once

#include "core/ProgramFolder.h"

#include <string>

namespace varnelo {

// The program's page until the player names another; a placeholder on the
// project's own name, changed in the file's third line.
inline constexpr const char* kDefaultHomePage = "https://varnelo.example.org/";

// enal/collegamento.txt: the first line is the address of the archive
// block, the second the address of the version file (either may be empty),
// the third the program's page opened by "Home Page".
struct DownloadAddresses {
    std::string archive;
    std::string version;
    std::string homePage = kDefaultHomePage;
    bool operator==(const DownloadAddresses&) const = default;
};

// Empty addresses and the default page when the file is missing or
// unreadable; a third line that is no http:// or https:// address keeps the
// default page too.
DownloadAddresses readDownloadAddresses(const ProgramFolder& folder);
bool writeDownloadAddresses(const ProgramFolder& folder, const DownloadAddresses& addresses,
                            std::string& error);

} // namespace varnelo

#pragma once

#include "core/ProgramFolder.h"

#include <optional>
#include <string>
#include <string_view>

namespace varnelo {

// Reserved for the columns-only system made from the draw archive.
inline constexpr std::string_view kArchiveSystemName = "archivio";

// The first "qor" + n (n = 1, 2, ...) without a settings file in qor/.
std::string firstFreeSystemName(const ProgramFolder& folder);

// A name as the name box takes it: capitals become lower case; letters a..z,
// digits and blanks stay; every other character (accented letters, hyphens,
// slashes...) is dropped.
std::string typedSystemName(std::string_view typed);

bool isReservedSystemName(std::string_view name);

// Why `name` cannot name a system's files in qor/, in Italian; nothing when
// it can. A name is never a path: no separators, no "..", and short enough
// for every file of the system.
std::optional<std::string> systemNameProblem(std::string_view name);

// As systemNameProblem, and for a new name also what the name box would not
// take: only letters, digits and blanks.
std::optional<std::string> newSystemNameProblem(std::string_view name);

} // namespace varnelo

#pragma once

#include "core/ProgramFolder.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace varnelo {

// Replaces a file of the program folder under the folder's lock, so that a
// second process never writes the same settings at the same moment. When the
// folder stays held, `error` says kFolderBusy and the file is left as it was.
bool writeFolderFile(const ProgramFolder& folder, const std::filesystem::path& target,
                     std::string_view content, std::string& error);

// How long writeFolderFile waits for the folder; tests shorten it.
std::chrono::milliseconds folderFileWait();
void setFolderFileWait(std::chrono::milliseconds wait);

} // namespace varnelo

#pragma once

#include "core/AtomicWriter.h"
#include "core/ColumnsFile.h"
#include "core/Notice.h"
#include "core/ProgramFolder.h"

#include <optional>
#include <string>
#include <vector>

namespace varnelo {

// The files made from the draw archive (the "archivio" system and a
// statistics selection that follows the archive) must never stay behind it.
// enal/archivio.seguito is written before the archive is replaced and removed
// once they follow it; when a kill left it behind, the next opening of the
// folder rebuilds them.
inline constexpr const char* kArchiveFollowUpFile = "enal/archivio.seguito";

// Replaces enal/archivio.cna with the finished writer, then rebuilds the
// archive system and, when `followSelection`, the selection that matched the
// archive before. The caller holds the folder lock. `replaced` says whether
// the archive changed; `followUp` how the files made from it fared.
struct ArchiveReplacement {
    bool replaced = false;
    TaskOutcome followUp;
};
ArchiveReplacement replaceArchive(const ProgramFolder& folder, AtomicWriter& archive,
                                  bool followSelection);

// At the opening of the folder: finishes a change of the archive a kill
// interrupted. Nothing to do (or a folder held by another writer, which
// finishes it itself) gives no notice.
std::vector<Notice> finishInterruptedArchiveChange(const ProgramFolder& folder);

} // namespace varnelo

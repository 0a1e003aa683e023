#include "system/ArchiveFollowUp.h"

#include "core/FolderLock.h"
#include "core/TextFile.h"
#include "system/SelectionFollow.h"
#include "system/SystemStorage.h"

#include <filesystem>

namespace varnelo {

namespace {

TaskOutcome followArchive(const ProgramFolder& folder, const SelectionFollow& follow) {
    TaskOutcome out = buildArchiveSystem(folder);
    SelectionOutcome selection = follow.archiveChanged();
    if (!selection.ok)
        out.status = TaskStatus::Failed;
    if (!out.notice && !selection.notices.empty())
        out.notice = std::move(selection.notices.front());
    if (out.done()) {
        std::error_code ec;
        std::filesystem::remove(folder.path(kArchiveFollowUpFile), ec);
    }
    return out;
}

} // namespace

ArchiveReplacement replaceArchive(const ProgramFolder& folder, AtomicWriter& archive,
                                  bool followSelection) {
    // Looked at before the archive changes: whether the selection matched it.
    const SelectionFollow follow =
        followSelection ? SelectionFollow(folder) : SelectionFollow(folder, "0 0");
    std::string error;
    if (!writeFileAtomically(folder.path(kArchiveFollowUpFile), follow.record() + "\r\n", error))
        return {false, {TaskStatus::Failed, archiveErrorNotice(error)}};
    if (!archive.publish()) {
        std::error_code ec;
        std::filesystem::remove(folder.path(kArchiveFollowUpFile), ec);
        return {false, {TaskStatus::Failed, archiveErrorNotice(archive.error())}};
    }
    return {true, followArchive(folder, follow)};
}

std::vector<Notice> finishInterruptedArchiveChange(const ProgramFolder& folder) {
    std::error_code ec;
    if (!std::filesystem::exists(folder.path(kArchiveFollowUpFile), ec))
        return {};
    const FolderLock lock(folder.root(), std::chrono::milliseconds(0));
    std::string record;
    std::string error;
    if (!lock.held() || !readTextFile(folder.path(kArchiveFollowUpFile), 64, record, error))
        return {};
    const SelectionFollow follow(folder, trimBlanks(record));
    if (auto notice = followArchive(folder, follow).notice)
        return {*notice};
    return {};
}

} // namespace varnelo

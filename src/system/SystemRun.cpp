#include "system/SystemRun.h"

#include "engine/Recalculation.h"
#include "reduced/OrthogonalDevelopment.h"
#include "reduced/OrthogonalOutcome.h"
#include "reduced/ReducedNames.h"

#include <algorithm>

namespace varnelo {

namespace {

// The orthogonal option's development, as the window "Sviluppa" makes it:
// the orthogonal columns of the chosen numbers (those `within` holds, when
// given), then the conditions over them in their order. A stopped walk is a
// cancelled run; a list whose guarantee was not checked changes nothing.
RunResult developOrthogonally(ProgramState& state, const RunOptions& options, RunProgress& progress,
                              const std::vector<Column>* within) {
    const int option = state.options.guaranteeKind;
    const OrthogonalRun orthogonal =
        developOrthogonal(programCatalogue(), state.selection.fixedNumbers(),
                          state.selection.freeNumbers(), option, progress);
    const OrthogonalOutcome outcome = orthogonalOutcome(orthogonal, option);
    RunResult r;
    if (!outcome.takeColumns) {
        if (orthogonal.stopped)
            r.cancelled = true;
        else
            r.failure = Notice{"Sviluppo Ortogonale:", outcome.lines};
        return r;
    }
    std::vector<Column> rows = orthogonal.columns;
    if (within) {
        std::vector<Column> held = *within;
        std::sort(held.begin(), held.end());
        std::erase_if(rows, [&held](const Column& c) {
            return !std::binary_search(held.begin(), held.end(), c);
        });
    }
    r = developColumns(state, rows, options, progress);
    r.description = orthogonalTitle(option).value_or(r.description);
    return r;
}

} // namespace

RunInput runInput(ProgramState& state) {
    state.links.prepareForRun();
    state.quadri.prepareForRun();
    return RunInput{.chosen = state.selection.chosenNumbers(),
                    .fixed = state.selection.fixedNumbers(),
                    .options = state.options,
                    .shuffle = state.settings.shuffle,
                    .conditions = state.conditions,
                    .links = state.links,
                    .quadri = state.quadri,
                    .levels = state.levels,
                    .families = &state.families,
                    .delayTables = &state.delayTables,
                    .overflowFile = state.folder.path("qor/qor.qor"),
                    .distribution = &state.distribution,
                    .familyDistribution = &state.familyDistribution};
}

std::unique_ptr<RunContext> makeRunContext(const ProgramState& state) {
    return std::make_unique<RunContext>(state.selection, state.archive,
                                        state.families.comparisonDraws);
}

void takeRunCounts(ColumnStore& columns, const RunResult& r) {
    if (r.failure || r.cancelled)
        return;
    columns.storedCount = r.inMemory;
    columns.systemTotal = r.total;
    columns.developedCount = r.conditioned;
    columns.finalCount = r.finalCount;
    columns.hasColumns = r.total > 0;
}

RunResult developSystem(ProgramState& state, const RunOptions& options, RunProgress& progress) {
    if (state.options.orthogonalOn())
        return developOrthogonally(state, options, progress, nullptr);
    const RunResult r = developNumbers(runInput(state), state.columns, options, progress);
    takeRunCounts(state.columns, r);
    return r;
}

RunResult developColumns(ProgramState& state, const std::vector<Column>& source,
                         const RunOptions& options, RunProgress& progress) {
    const RunResult r = developRows(runInput(state), source, state.columns, options, progress);
    takeRunCounts(state.columns, r);
    return r;
}

RunResult recalculateSystem(ProgramState& state, const RunOptions& options, RunProgress& progress) {
    std::vector<Column> saved;
    Notice notice;
    if (!readColumnsFile(state.folder.path("qor/" + state.systemName + ".cna"), saved, notice)) {
        RunResult r;
        r.failure = notice;
        return r;
    }
    if (state.options.orthogonalOn())
        return developOrthogonally(state, options, progress, &saved);
    return developColumns(state, saved, options, progress);
}

} // namespace varnelo

#include "engine/Recalculation.h"
#include "EngineFixture.h"
#include "core/ColumnsFileFormat.h"
#include "reduced/OrthogonalDevelopment.h"
#include "support/ShippedCatalogue.h"
#include "system/SystemRun.h"

using namespace varnelo;
using namespace varnelo::test;

namespace {

void writeSaved(const Engine& e, const std::string& text) {
    writeFile(e.dir / "qor" / (e.state->systemName + ".cna"), text);
}

} // namespace

TEST(Recalculation, ColumnsThatAllPassComeBackInFileOrder) {
    Engine e;
    writeSaved(e, "10 20 30 40 49 \r\n1  2  3  4  5  \r\n7  8  19 33 41 \n1  2  3  4  5  \r\n");
    const RunResult r = recalculateSystem(*e.state, e.options, e.progress);
    ASSERT_FALSE(r.failure.has_value());
    EXPECT_EQ(e.columns(), (std::vector<Column>{col(10, 20, 30, 40, 49), col(1, 2, 3, 4, 5),
                                                col(7, 8, 19, 33, 41), col(1, 2, 3, 4, 5)}));
    EXPECT_EQ(r.finalCount, 4);
}

TEST(Recalculation, FiltersWithTheCurrentConditions) {
    Engine e;
    writeSaved(e, "2  4  6  8  10 \r\n1  2  3  4  5  \r\n1  3  5  7  9  \r\n");
    e.state->conditions.setActive(3, true); // Dispari 0..3
    for (int v = 0; v <= 3; ++v)
        e.state->conditions.setCell(3, v, {CellStatus::Admitted, 0});
    recalculateSystem(*e.state, e.options, e.progress);
    EXPECT_EQ(e.columns(), (std::vector<Column>{col(2, 4, 6, 8, 10), col(1, 2, 3, 4, 5)}));
}

TEST(Recalculation, ByteOrderMarkAndLastLineWithoutEnd) {
    Engine e;
    writeSaved(e, "\xEF\xBB\xBF"
                  "1  2  3  4  5  \r\n\r\n6  7  8  9  10 ");
    const RunResult r = recalculateSystem(*e.state, e.options, e.progress);
    ASSERT_FALSE(r.failure.has_value()) << r.failure->lines[1];
    EXPECT_EQ(e.columns(), (std::vector<Column>{col(1, 2, 3, 4, 5), col(6, 7, 8, 9, 10)}));
}

TEST(Recalculation, EmptyFileEndsAtOnce) {
    Engine e;
    writeSaved(e, "");
    const RunResult r = recalculateSystem(*e.state, e.options, e.progress);
    EXPECT_FALSE(r.failure.has_value());
    EXPECT_EQ(r.conditioned, 0);
    EXPECT_EQ(r.finalCount, 0);
}

TEST(Recalculation, BadOrMissingFileChangesNothing) {
    const std::string bad[] = {"1 2 3 4 5\n1 2 3 4 50\n", "1 2 3 4\n", "5 4 3 2 1\n",
                               "\x01\x02\xff\n", std::string(100000, '1')};
    for (const std::string& text : bad) {
        Engine e;
        e.state->columns.store(1, col(1, 2, 3, 4, 5));
        e.state->columns.storedCount = e.state->columns.systemTotal = e.state->columns.finalCount =
            1;
        writeSaved(e, text);
        const RunResult r = recalculateSystem(*e.state, e.options, e.progress);
        ASSERT_TRUE(r.failure.has_value()) << text;
        EXPECT_EQ(r.failure->title, "Ricalcolo sistema:");
        EXPECT_EQ(e.state->columns.storedCount, 1);
        EXPECT_EQ(e.state->columns.finalCount, 1);
    }
    Engine none;
    const RunResult r = recalculateSystem(*none.state, none.options, none.progress);
    ASSERT_TRUE(r.failure.has_value());
}

// With the orthogonal option a rework keeps the columns of the orthogonal
// development that the file holds, in the development's order, as
// "Sviluppa" would have kept them; "Solo calcolo" counts the same columns.
TEST(Recalculation, OrthogonalOptionKeepsTheOrthogonalColumnsTheFileHolds) {
    const std::vector<int> numbers = {2, 5, 9, 14, 18, 23, 27, 31, 36, 40, 44, 47};
    const int option = 9; // Gar.1  con 2 Numeri: a list built by the walk
    Progress p;
    const std::vector<Column> orthogonal =
        developOrthogonal(shippedCatalogue(), {}, numbers, option, p).columns;
    ASSERT_GT(orthogonal.size(), 2u);
    std::vector<Column> someReversed(orthogonal.rbegin(), orthogonal.rend() - 1);
    someReversed.push_back(col(2, 5, 9, 14, 23)); // not one of them
    const struct {
        std::vector<Column> file;
        std::vector<Column> kept;
    } cases[] = {{fullDevelopment({}, numbers), orthogonal},
                 {someReversed, std::vector<Column>(orthogonal.begin() + 1, orthogonal.end())},
                 {{}, {}}};
    for (const auto& c : cases) {
        Engine e;
        e.choose(numbers);
        e.state->options.guaranteeKind = option;
        std::string text;
        for (const Column& column : c.file)
            appendColumnLine(text, column);
        writeSaved(e, text);
        const RunResult r = recalculateSystem(*e.state, e.options, e.progress);
        ASSERT_FALSE(r.failure.has_value());
        EXPECT_EQ(e.columns(), c.kept);
        EXPECT_EQ(r.description, "Gar.1  con 2 NumeriOrtogonale ");
    }
    Engine e;
    e.choose(numbers);
    e.state->options.guaranteeKind = option;
    e.options.calculateOnly = true;
    EXPECT_EQ(e.develop().finalCount, static_cast<std::int32_t>(orthogonal.size()));
}

// A walk stopped by the player leaves the system as it was.
TEST(Recalculation, StoppedOrthogonalWalkChangesNothing) {
    Engine e;
    e.choose({2, 5, 9, 14, 18, 23, 27, 31, 36, 40, 44, 47});
    e.state->options.guaranteeKind = 9;
    e.state->columns.store(1, col(1, 2, 3, 4, 5));
    e.state->columns.storedCount = e.state->columns.systemTotal = e.state->columns.finalCount = 1;
    e.progress.cancel = true;
    const RunResult r = e.develop();
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(e.columns(), std::vector<Column>{col(1, 2, 3, 4, 5)});
    EXPECT_EQ(e.state->columns.finalCount, 1);
}

#include "printing/PrintFiles.h"

#include <gtest/gtest.h>

namespace varnelo {
namespace {

TEST(PrinterChoice, ValuesOutOfRangeKeepTheDefaultsAndChoicesRoundTrip) {
    const struct {
        std::array<std::string, 5> values;
        PrinterChoice expected;
    } cases[] = {
        {{"", "", "", "", ""}, {"", "", 1, true, true}},
        {{"Laser", "Getto", "3", "0", "0"}, {"Laser", "Getto", 3, false, false}},
        {{"Laser", "", " 5 ", "1", "1"}, {"Laser", "", 5, true, true}},
        {{"", "", "9", "x", "x"}, {"", "", 1, true, true}},
        {{"", "", "0", "0", " 0 "}, {"", "", 1, false, false}},
        {{"", "", "2,5", ""}, {"", "", 1, true, true}}, // a file from before the Numeroni line
    };
    for (const auto& c : cases) {
        const PrinterChoice read = printerChoice(c.values);
        EXPECT_EQ(read, c.expected) << c.values[2] << "/" << c.values[3];
        EXPECT_EQ(printerChoice(printerValues(read)), read);
    }
}

} // namespace
} // namespace varnelo

#include "conditions/ui/CondizSequenze.h"

namespace varnelo {

CondizSequenze::CondizSequenze(Shell& shell)
    : ValueConditionEditor(shell, "CondizSequenze", "Sequenze:", {59, 61},
                           {{7, "Consecutivi 2"},
                            {8, "Consecutivi 2 P.n"},
                            {6, "Consecutivi 3"},
                            {5, "Consecutivi 4"},
                            {.slot = 15, .caption = "Interruzioni", .startsGroup = true},
                            {16, "Interruzioni pari"},
                            {17, "Interruzioni dispari"},
                            {18, "Interruzioni consecutivi"},
                            {.slot = 38, .caption = "Sequenze uno", .startsGroup = true},
                            {39, "Sequenze due"},
                            {40, "Sequenze tre"},
                            {41, "Sequenze quattro"},
                            {.slot = 9, .caption = "Simmetrie totale", .startsGroup = true},
                            {10, "Simmetrie diretta"},
                            {11, "Simmetrie inversa"}},
                           "Seq33") {}

} // namespace varnelo

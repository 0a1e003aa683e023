#include "conditions/ui/ConBuconero.h"

namespace varnelo {

ConBuconero::ConBuconero(Shell& shell)
    : ValueConditionEditor(shell, "ConBuconero", "Condizioni:", {63, 65},
                           {{1, "Pari", "Numeri Pari:"},
                            {3, "Dispari", "Numeri Dispari:"},
                            {2, "Pari consecutivi", "Numeri Pari:"},
                            {4, "Dispari consecutivi", "Numeri Dispari:"},
                            {19, "Distanze pari", "Distanze pari dispari:"},
                            {20, "Distanze dispari", "Distanze pari dispari:"},
                            {21, "Gruppi pari", "Gruppi pari dispari:"},
                            {22, "Gruppi dispari", "Gruppi pari dispari:"},
                            {13, "Ponte", "Ponte:"},
                            {14, "Ponte Passo n", "Ponte:"},
                            {34, "Vortice diretto", "Vortice:"},
                            {35, "Bracci diretto", "Vortice:"},
                            {36, "Vortice inverso", "Vortice:"},
                            {37, "Bracci inverso", "Vortice:"},
                            {63, "Consecutivita Tot", "Consecutivita:"},
                            {64, "Consecutivita Max", "Consecutivita:"}}) {}

} // namespace varnelo

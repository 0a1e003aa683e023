#pragma once

#include "conditions/SlotEditor.h"

#include <optional>

class QWidget;

namespace varnelo {

struct ProgramState;

// "OK" of a window of value cells. A red cell left without a level asks
// "Recupero Senza Livello:"; when the player wants to give the level, its
// place comes back and nothing is kept yet. Otherwise the edits are kept
// and, when they or the window's own tables (`tablesChanged`) changed
// anything, the families of the slots are marked as changed.
std::optional<SlotEditor::Place> acceptValueCells(SlotEditor& session, ProgramState& state,
                                                  bool tablesChanged, QWidget* parent);

// Whether a window of value cells holds edits its "OK" has not kept: a cell
// changed since `opened` (the set when the window opened) or a box that
// differs from its slot's flag.
bool valueCellsEdited(const SlotEditor& session, const ConditionSet& opened,
                      const ConditionSet& now);

} // namespace varnelo

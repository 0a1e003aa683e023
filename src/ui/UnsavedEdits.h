#pragma once

#include <QList>

class QWidget;

namespace varnelo {

class ChildWindow;

// Before the program ends: "Salvare le modifiche?" (Sì / No / Annulla) for
// each window with unsaved edits, then each one keeps or drops them as
// answered. False when the player answered "Annulla" (nothing changed) or a
// window could not keep its edits: the program stays open.
bool settleEdits(const QList<ChildWindow*>& windows, QWidget* parent);

} // namespace varnelo

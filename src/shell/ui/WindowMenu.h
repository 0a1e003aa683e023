#pragma once

class QMdiArea;
class QMenu;
class QMenuBar;

namespace varnelo {

// The "Finestra" menu of the frame, before "Help": the child windows side
// by side ("Affianca") or stacked ("Sovrapponi"), "Chiudi tutte", and the
// list of the open windows, the active one checked.
QMenu* addWindowMenu(QMenuBar* bar, QMdiArea* area);

} // namespace varnelo

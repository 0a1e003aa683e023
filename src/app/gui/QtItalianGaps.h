#pragma once

class QObject;

namespace varnelo {

// What Qt's Italian translations leave in English in its own file dialog:
// the kinds "Folder" and "Drive", which no catalogue translates, and the
// dates of the files, written in the system's language (English months on
// most systems). Returns the owner of the fixes: deleting it takes them away.
QObject* installQtItalianGaps();

} // namespace varnelo

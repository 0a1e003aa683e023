#include "ui/UnsavedEdits.h"

#include "ui/Avviso.h"
#include "ui/ChildWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <utility>
#include <vector>

namespace varnelo {

namespace {

Notice unsavedEditsQuestion(const QString& window) {
    return Notice{window.toStdString(),
                  {"Ci sono modifiche non salvate nella finestra:", window.toStdString(),
                   "Salvare le modifiche?"},
                  kNoticeYesNoCancel};
}

} // namespace

bool settleEdits(const QList<ChildWindow*>& windows, QWidget* parent) {
    // Every answer comes first, so that "Annulla" leaves every window as it was.
    std::vector<std::pair<ChildWindow*, bool>> answers;
    for (ChildWindow* w : windows) {
        if (!w->hasUnsavedEdits())
            continue;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
            sub->show();
            sub->mdiArea()->setActiveSubWindow(sub);
        }
        const QString caption = w->windowTitle().isEmpty() ? w->objectName() : w->windowTitle();
        const Avviso::Reply reply = Avviso::ask(unsavedEditsQuestion(caption), parent);
        if (reply == Avviso::Cancel)
            return false;
        answers.emplace_back(w, reply == Avviso::Yes);
    }
    // The edits to drop stay while a window that should keep its own cannot.
    for (auto [w, keep] : answers)
        if (keep && !w->saveEdits())
            return false;
    for (auto [w, keep] : answers)
        if (!keep)
            w->dropEdits();
    return true;
}

} // namespace varnelo

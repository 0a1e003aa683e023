#include "shell/ui/HelpCommands.h"

#include "archive/DownloadAddresses.h"
#include "shell/ui/Guida.h"
#include "system/ProgramState.h"
#include "ui/Avviso.h"
#include "ui/Shell.h"
#include "ui/Text.h"

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QUrl>

namespace varnelo {

namespace {

// F1 in a modal window: the main window's menu cannot hear it there.
class ModalHelpKey : public QObject {
  public:
    ModalHelpKey(HelpCommands& help, QObject* parent) : QObject(parent), help_(help) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
            return false;
        QWidget* modal = QApplication::activeModalWidget();
        auto* target = qobject_cast<QWidget*>(watched);
        if (!modal || !target || target->window() != modal)
            return false;
        help_.showGuide(modal->objectName(), modal);
        return true;
    }

  private:
    HelpCommands& help_;
};

} // namespace

HelpCommands::HelpCommands(Shell& shell)
    : openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }), shell_(shell) {
    qApp->installEventFilter(new ModalHelpKey(*this, shell.mainWidget()));
}

Guida* HelpCommands::showGuide(const QString& page, QWidget* over) {
    // Over a modal window the guide belongs to it, or the window would
    // keep the player from scrolling the page; it closes with it.
    QWidget* owner = over ? over : shell_.mainWidget();
    if (guide_ && guide_->parentWidget() != owner)
        delete guide_;
    if (!guide_)
        guide_ = new Guida(GuidePages::defaultRoot(), owner);
    guide_->showPage(page);
    guide_->show();
    guide_->raise();
    guide_->activateWindow();
    return guide_;
}

Guida* HelpCommands::guide() const {
    return guide_;
}

void HelpCommands::openHomePage() {
    const std::string address = readDownloadAddresses(shell_.state().folder).homePage;
    if (!openUrl(QUrl(qs(address))))
        Avviso::ask({"Home Page", {"Il browser non si è aperto sull'indirizzo:", address}},
                    shell_.mainWidget());
}

} // namespace varnelo

#include "shell/ui/HelpCommands.h"

#include "archive/DownloadAddresses.h"
#include "shell/ui/Guida.h"
#include "system/ProgramState.h"
#include "ui/Avviso.h"
#include "ui/Shell.h"
#include "ui/Text.h"

#include <QDesktopServices>
#include <QUrl>

namespace varnelo {

HelpCommands::HelpCommands(Shell& shell)
    : openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }), shell_(shell) {}

Guida* HelpCommands::showGuide(const QString& page) {
    if (!guide_)
        guide_ = new Guida(GuidePages::defaultRoot(), shell_.mainWidget());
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

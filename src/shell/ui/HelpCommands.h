#pragma once

#include <QPointer>
#include <QString>

#include <functional>

class QUrl;
class QWidget;

namespace varnelo {

class Guida;
class Shell;

// The "Help" menu's own commands: the guide at the page of a window, and the
// program's page in the system's browser.
class HelpCommands {
  public:
    explicit HelpCommands(Shell& shell);

    // Hands an address to the system's browser; false when none took it.
    std::function<bool(const QUrl&)> openUrl;

    // The guide window showing the page of the window named `page`; over a
    // modal window, the guide opens as its child.
    Guida* showGuide(const QString& page, QWidget* over = nullptr);
    Guida* guide() const;
    // "Home Page": the address of enal/collegamento.txt (its third line).
    void openHomePage();

  private:
    Shell& shell_;
    QPointer<Guida> guide_;
};

} // namespace varnelo

#pragma once

#include "UiTestSupport.h"
#include "shell/ui/Varnelo.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMdiSubWindow>
#include <QTimer>
#include <QUrl>

#include <map>

// Every window of the program a player reaches from the main window: each
// command of the main window's table runs (those that need another window
// open run again once it is), each modal window that shows is pictured and
// closed. Gives the objectName of every window seen and the class that
// showed it, in `seen`. Qt's own dialogs (file, input) are not ours and left
// out. With VARNELO_GUIDA_IMMAGINI set to a folder, every window is pictured
// there under its name, in few colours, as the guide's pages show it.
inline void tourWindows(varnelo::Varnelo& main, std::map<QString, QString>& seen) {
    const auto record = [&seen](QWidget* w) {
        const QString className = QString::fromLatin1(w->metaObject()->className());
        if (className.startsWith("Q") || w->objectName().isEmpty() || seen.count(w->objectName()))
            return;
        seen[w->objectName()] = className.section("::", -1);
        if (const QString dir = qEnvironmentVariable("VARNELO_GUIDA_IMMAGINI"); !dir.isEmpty())
            w->grab()
                .toImage()
                .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither)
                .save(dir + "/" + w->objectName() + ".png");
    };
    // Modal windows are answered as they show, however deep they nest.
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&record] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            record(w);
            if (auto* dialog = qobject_cast<QDialog*>(w))
                dialog->reject();
            else
                w->close();
        }
    });
    closer.start();
    main.helpCommands().openUrl = [](const QUrl&) { return true; };
    // "Nuovo" and a count without keeping would take the columns that half
    // the windows need.
    const QStringList skipped = {"Esci", "Help", "HomePage", "Nuovo", "SoloCalcolo"};
    QStringList commands = main.commandNames();
    commands.sort();
    for (int pass = 0; pass < 2; ++pass) {
        for (const QString& command : commands) {
            if (skipped.contains(command))
                continue;
            main.runCommand(command);
            QTRY_VERIFY_WITH_TIMEOUT(!main.isBusy(), 60000);
            for (QMdiSubWindow* sub : main.findChildren<QMdiSubWindow*>())
                if (sub->isVisible() && sub->widget())
                    record(sub->widget());
        }
    }
    closer.stop();
}

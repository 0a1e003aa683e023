#include "shell/ui/WindowMenu.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace varnelo {

namespace {

// The list of open windows after the commands, rebuilt at each opening.
void listWindows(QMenu* menu, QMdiArea* area, QAction* separator) {
    const QList<QAction*> actions = menu->actions();
    for (qsizetype i = actions.indexOf(separator) + 1; i < actions.size(); ++i)
        delete actions[i];
    int n = 0;
    for (QMdiSubWindow* sub : area->subWindowList()) {
        if (!sub->isVisible())
            continue;
        ++n;
        // The first nine are reached by their digit.
        const QString caption = QString(sub->windowTitle()).replace('&', "&&");
        QAction* a = menu->addAction(n < 10 ? QString("&%1 %2").arg(n).arg(caption)
                                            : QString("%1 %2").arg(n).arg(caption));
        a->setObjectName(QString("Finestra(%1)").arg(n));
        a->setCheckable(true);
        a->setChecked(sub == area->activeSubWindow());
        QObject::connect(a, &QAction::triggered, area, [area, sub] {
            sub->showNormal();
            area->setActiveSubWindow(sub);
        });
    }
    separator->setVisible(n > 0);
}

} // namespace

QMenu* addWindowMenu(QMenuBar* bar, QMdiArea* area) {
    auto* menu = new QMenu("&Finestra", bar);
    menu->setObjectName("Finestra");
    QAction* tile = menu->addAction("Affianca", area, &QMdiArea::tileSubWindows);
    tile->setObjectName("Finestra(Affianca)");
    QAction* cascade = menu->addAction("Sovrapponi", area, &QMdiArea::cascadeSubWindows);
    cascade->setObjectName("Finestra(Sovrapponi)");
    QAction* closeAll = menu->addAction("Chiudi tutte", area, &QMdiArea::closeAllSubWindows);
    closeAll->setObjectName("Finestra(ChiudiTutte)");
    QAction* separator = menu->addSeparator();
    QObject::connect(menu, &QMenu::aboutToShow, menu,
                     [menu, area, separator] { listWindows(menu, area, separator); });
    QAction* help = nullptr;
    for (QAction* a : bar->actions())
        if (a->menu() && a->menu()->objectName() == "MenHelp")
            help = a;
    bar->insertMenu(help, menu);
    return menu;
}

} // namespace varnelo

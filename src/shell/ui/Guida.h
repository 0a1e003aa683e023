#pragma once

#include "shell/ui/GuidePages.h"

#include <QWidget>

class QLineEdit;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace varnelo {

// The guide window: the index of the pages, a search box and the page shown.
// A window of its own beside the program, so that the page stays in view
// while the player works in the window it explains.
class Guida : public QWidget {
    Q_OBJECT
  public:
    explicit Guida(const QString& root, QWidget* parent = nullptr);

    // Shows the page of a window (its objectName), or the main page when
    // the window has none.
    void showPage(const QString& name);
    // The name of the page shown ("Varnelo", "ColonneSulVideo", ...).
    QString currentPage() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildIndex();
    void filter(const QString& words);
    void openFirstFound();
    void showFile(const QString& file);

    GuidePages pages_;
    QLineEdit* search_ = nullptr;
    QTreeWidget* index_ = nullptr;
    QTextBrowser* browser_ = nullptr;
    QList<QTreeWidgetItem*> items_; // one per page, in the order of pages_
};

} // namespace varnelo

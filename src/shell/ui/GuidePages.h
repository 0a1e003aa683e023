#pragma once

#include <QList>
#include <QString>

namespace varnelo {

// The guide: the Markdown pages of docs/. Every window has its page in
// docs/guida/, named as the window's objectName; the longer chapters lie
// beside them in docs/ and the pages link to them.
class GuidePages {
  public:
    struct Page {
        QString name;  // file name without ".md"
        QString file;  // full path
        QString title; // the first heading
        QString text;  // folded for the search
        bool windowPage = false;
    };

    // Reads the pages below `root` (the docs folder).
    explicit GuidePages(const QString& root);

    // The docs folder of the program: <prefix>/share/varnelo/docs when
    // installed, the source tree's docs/ in a build.
    static QString defaultRoot();

    // The page of the main window, where the guide starts.
    static QString mainPage() { return QStringLiteral("Varnelo"); }

    const QList<Page>& pages() const { return pages_; }
    // The file of a window's page; empty when the window has none.
    QString windowPageFile(const QString& name) const;
    // The pages that hold every word of `words`, case and accents aside, in
    // the order of pages(); every page for no word.
    QList<int> search(const QString& words) const;

  private:
    QList<Page> pages_;
};

// Text without case or accents, so that "unita" finds "Unità".
QString foldedForSearch(const QString& text);

} // namespace varnelo

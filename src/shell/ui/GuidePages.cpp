#include "shell/ui/GuidePages.h"

#include "core/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace varnelo {

namespace {

// A guide file is small; anything larger is not one of ours.
constexpr qint64 kMaxPageBytes = 512 * 1024;

QString titleOf(const QString& text, const QString& fallback) {
    for (const QString& line : text.split('\n')) {
        // "# Colonne sul video (`ColonneSulVideo`)": the window's name is
        // for the search, not for the index.
        if (line.startsWith("# "))
            return line.mid(2)
                .remove(QRegularExpression("\\s*\\(`[^`]*`\\)\\s*$"))
                .remove('`')
                .trimmed();
    }
    return fallback;
}

void readPages(const QString& folder, bool windowPages, QList<GuidePages::Page>& out) {
    const QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList({"*.md"}, QDir::Files, QDir::Name)) {
        QFile f(info.filePath());
        if (info.size() > kMaxPageBytes || !f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        out.append({info.completeBaseName(), info.filePath(),
                    titleOf(text, info.completeBaseName()), foldedForSearch(text), windowPages});
    }
}

} // namespace

QString foldedForSearch(const QString& text) {
    QString folded = text.normalized(QString::NormalizationForm_D);
    folded.remove(QRegularExpression("\\p{Mn}"));
    return folded.toCaseFolded();
}

GuidePages::GuidePages(const QString& root) {
    readPages(root + "/guida", true, pages_);
    readPages(root, false, pages_);
    // Window pages by title, then the chapters by title.
    std::stable_sort(pages_.begin(), pages_.end(), [](const Page& a, const Page& b) {
        if (a.windowPage != b.windowPage)
            return a.windowPage;
        return QString::localeAwareCompare(a.title, b.title) < 0;
    });
}

QString GuidePages::defaultRoot() {
    const std::filesystem::path shipped = shippedDataFolder(executableDir());
    // Installed, the pages lie in the data folder; in a build, beside data/.
    for (const std::filesystem::path& candidate : {shipped / "docs", shipped / ".." / "docs"}) {
        const QString path = QString::fromStdString(candidate.lexically_normal().string());
        if (QFileInfo(path + "/guida").isDir())
            return QDir::cleanPath(path);
    }
    return QDir::cleanPath(QString::fromStdString((shipped / ".." / "docs").string()));
}

QString GuidePages::windowPageFile(const QString& name) const {
    for (const Page& p : pages_)
        if (p.windowPage && p.name == name)
            return p.file;
    return {};
}

QList<int> GuidePages::search(const QString& words) const {
    const QStringList wanted = foldedForSearch(words).split(' ', Qt::SkipEmptyParts);
    QList<int> found;
    for (int i = 0; i < pages_.size(); ++i) {
        const Page& p = pages_[i];
        const QString title = foldedForSearch(p.title);
        if (std::all_of(wanted.begin(), wanted.end(),
                        [&](const QString& w) { return p.text.contains(w) || title.contains(w); }))
            found << i;
    }
    return found;
}

} // namespace varnelo

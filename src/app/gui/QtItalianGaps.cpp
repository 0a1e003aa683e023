#include "app/gui/QtItalianGaps.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace varnelo {

namespace {

// The texts of Qt's file icon provider, whose context the catalogues lack.
class MissingItalian : public QTranslator {
  public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (std::strcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        static const struct {
            const char* source;
            const char* italian;
        } texts[] = {{"Folder", "Cartella"},
                     {"Drive", "Unità"},
                     {"File", "File"},
                     {"%1 File", "File %1"},
                     {"Shortcut", "Collegamento"}};
        for (const auto& t : texts)
            if (std::strcmp(source, t.source) == 0)
                return QString::fromUtf8(t.italian);
        return {};
    }
};

// The dates of the files in Italian, as everywhere else in the program.
class ItalianDates : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        constexpr int kDateColumn = 3;
        if (role == Qt::DisplayRole && index.column() == kDateColumn)
            if (const auto* files = qobject_cast<QFileSystemModel*>(sourceModel()))
                return QLocale().toString(files->lastModified(mapToSource(index)),
                                          QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }
};

// Gives every file dialog the Italian dates as it first shows.
class FileDialogDates : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QFileDialog*>(watched); dialog && !dialog->proxyModel())
                dialog->setProxyModel(new ItalianDates(dialog));
        return false;
    }
};

} // namespace

QObject* installQtItalianGaps() {
    auto* owner = new QObject(qApp);
    QCoreApplication::installTranslator(new MissingItalian(owner));
    qApp->installEventFilter(new FileDialogDates(owner));
    return owner;
}

} // namespace varnelo

#include "shell/ui/Guida.h"

#include "ui/DialogParts.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace varnelo {

namespace {

constexpr int kFileRole = Qt::UserRole;

// Pictures of wide windows shrink to the page's width, so that a page reads
// without scrolling sideways.
void fitPictures(QTextBrowser* browser) {
    QTextDocument* doc = browser->document();
    const qreal room = browser->viewport()->width() - 2 * doc->documentMargin() - 8;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            if (!format.isValid())
                continue;
            const QVariant image = doc->resource(QTextDocument::ImageResource, format.name());
            const QSize size = image.value<QImage>().size();
            const qreal width = std::min<qreal>(size.width(), room);
            if (size.isEmpty() || width <= 0 || format.width() == width)
                continue;
            format.setWidth(width);
            format.setHeight(size.height() * width / size.width());
            QTextCursor cursor(doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

} // namespace

Guida::Guida(const QString& root, QWidget* parent) : QWidget(parent, Qt::Window), pages_(root) {
    setObjectName("Guida");
    setWindowTitle("Guida di Varnelo");

    search_ = new QLineEdit(this);
    search_->setObjectName("TestoCerca");
    search_->setPlaceholderText("Cerca nella guida");
    search_->setClearButtonEnabled(true);
    index_ = new QTreeWidget(this);
    index_->setObjectName("IndiceGuida");
    index_->setHeaderHidden(true);
    index_->setRootIsDecorated(false);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("PaginaGuida");
    browser_->setOpenExternalLinks(true);
    buildIndex();

    auto* back = namedButton("Indietro", "GuidaIndietro", this);
    auto* forward = namedButton("Avanti", "GuidaAvanti", this);
    auto* home = namedButton("Finestra principale", "GuidaInizio", this);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(home, &QPushButton::clicked, this, [this] { showPage(GuidePages::mainPage()); });
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] { fitPictures(browser_); });
    browser_->viewport()->installEventFilter(this);
    connect(search_, &QLineEdit::textChanged, this, &Guida::filter);
    connect(search_, &QLineEdit::returnPressed, this, &Guida::openFirstFound);
    // The arrows browse the index page by page, as a click does.
    connect(index_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (const QString file = item ? item->data(0, kFileRole).toString() : QString();
            !file.isEmpty() && file != browser_->source().toLocalFile())
            showFile(file);
    });
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(search_);
    leftLayout->addWidget(index_, 1);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(left);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 640});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttonRow({back, forward, home}));
    layout->addWidget(splitter, 1);
    resize(960, 680);
    showPage(GuidePages::mainPage());
}

void Guida::buildIndex() {
    auto* windows = new QTreeWidgetItem(index_, {"Finestre"});
    auto* chapters = new QTreeWidgetItem(index_, {"Approfondimenti"});
    for (const GuidePages::Page& p : pages_.pages()) {
        auto* item = new QTreeWidgetItem(p.windowPage ? windows : chapters, {p.title});
        item->setData(0, kFileRole, p.file);
        item->setToolTip(0, p.title);
        items_ << item;
    }
    for (QTreeWidgetItem* group : {windows, chapters}) {
        group->setFlags(Qt::ItemIsEnabled);
        QFont bold = group->font(0);
        bold.setBold(true);
        group->setFont(0, bold);
        group->setExpanded(true);
    }
}

void Guida::showPage(const QString& name) {
    QString file = pages_.windowPageFile(name);
    if (file.isEmpty())
        file = pages_.windowPageFile(GuidePages::mainPage());
    if (!file.isEmpty())
        showFile(file);
    else
        browser_->setPlainText("Le pagine della guida non sono state trovate.");
}

void Guida::showFile(const QString& file) {
    browser_->setSource(QUrl::fromLocalFile(file), QTextDocument::MarkdownResource);
}

bool Guida::eventFilter(QObject* watched, QEvent* event) {
    if (watched == browser_->viewport() && event->type() == QEvent::Resize)
        fitPictures(browser_);
    return QWidget::eventFilter(watched, event);
}

QString Guida::currentPage() const {
    return QFileInfo(browser_->source().toLocalFile()).completeBaseName();
}

void Guida::filter(const QString& words) {
    const QList<int> found = pages_.search(words);
    for (int i = 0; i < items_.size(); ++i)
        items_[i]->setHidden(!found.contains(i));
}

// Enter in the search box opens the first page found and marks the word.
void Guida::openFirstFound() {
    for (QTreeWidgetItem* item : items_) {
        if (item->isHidden())
            continue;
        index_->setCurrentItem(item);
        showFile(item->data(0, kFileRole).toString());
        const QString first = search_->text().split(' ', Qt::SkipEmptyParts).value(0);
        if (!first.isEmpty())
            browser_->find(first);
        return;
    }
}

} // namespace varnelo

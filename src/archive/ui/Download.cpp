#include "archive/ui/Download.h"

#include <algorithm>

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace varnelo {

namespace {

constexpr qint64 kReadBuffer = 256 * 1024;

// The reasons a user can act on, in Italian; Qt's own texts are English.
QString networkError(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return "il server ha rifiutato la connessione.";
    case QNetworkReply::RemoteHostClosedError:
        return "il server ha chiuso la connessione prima della fine.";
    case QNetworkReply::HostNotFoundError:
        return "server non trovato (indirizzo sbagliato o rete assente).";
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return "tempo scaduto.";
    case QNetworkReply::SslHandshakeFailedError:
        return "connessione sicura non riuscita (certificato non valido?).";
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return "troppi rinvii o rinvio non sicuro.";
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return "il proxy non permette la connessione.";
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return "rete non disponibile.";
    default:
        return QString("errore %1 della connessione.").arg(static_cast<int>(error));
    }
}

} // namespace

Download::Download(QObject* parent) : QObject(parent), manager_(new QNetworkAccessManager(this)) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        stop(QString("Scaricamento interrotto: non finito in %1 secondi.")
                 .arg(limits_.totalMs / 1000.0, 0, 'g', 3));
    });
    silence_.setSingleShot(true);
    connect(&silence_, &QTimer::timeout, this, [this] {
        stop(QString("Nessuna risposta dal server per %1 secondi.")
                 .arg(limits_.silenceMs / 1000.0, 0, 'g', 3));
    });
}

Download::~Download() {
    if (reply_)
        reply_->abort();
}

bool Download::start(const QUrl& url, const DownloadLimits& limits) {
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty()) {
        error_ = "Indirizzo non valido: \"" + url.toString() + "\" (serve http:// o https://).";
        return false;
    }
    limits_ = limits;
    body_.clear();
    error_.clear();
    stopReason_.clear();
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    reply_ = manager_->get(request);
    reply_->setReadBufferSize(std::min(kReadBuffer, limits_.maxBytes + 1));
    connect(reply_, &QNetworkReply::readyRead, this, [this] {
        silence_.start(limits_.silenceMs);
        body_ += reply_->readAll();
        if (body_.size() > limits_.maxBytes)
            stop(QString("Risposta troppo grande (oltre %1 byte).").arg(limits_.maxBytes));
    });
    connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        silence_.start(limits_.silenceMs);
        if (total > limits_.maxBytes)
            stop(QString("Risposta troppo grande (%1 byte, al massimo %2).")
                     .arg(total)
                     .arg(limits_.maxBytes));
        else
            Q_EMIT progress(received, total);
    });
    connect(reply_, &QNetworkReply::finished, this, &Download::done);
    silence_.start(limits_.silenceMs);
    deadline_.start(limits_.totalMs);
    return true;
}

void Download::cancel() {
    stop("Scaricamento annullato.");
}

void Download::stop(const QString& reason) {
    if (!reply_ || !stopReason_.isEmpty())
        return;
    stopReason_ = reason;
    reply_->abort();
}

void Download::done() {
    silence_.stop();
    deadline_.stop();
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->deleteLater();
    if (reply->isOpen())
        body_ += reply->readAll();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (!stopReason_.isEmpty())
        error_ = stopReason_;
    else if (status >= 400)
        error_ = QString("Il server ha risposto con l'errore HTTP %1.").arg(status);
    else if (reply->error() != QNetworkReply::NoError)
        error_ = "Errore di rete: " + networkError(reply->error());
    else if (length.isValid() && length.toLongLong() != body_.size())
        error_ = QString("Risposta incompleta: %1 byte su %2.")
                     .arg(body_.size())
                     .arg(length.toLongLong());
    if (!error_.isEmpty())
        body_.clear();
    Q_EMIT finished(error_.isEmpty());
}

bool fetchUrl(const QUrl& url, const DownloadLimits& limits, QByteArray& body, QString& error) {
    Download download;
    if (!download.start(url, limits)) {
        error = download.error();
        return false;
    }
    QEventLoop loop;
    QObject::connect(&download, &Download::finished, &loop, &QEventLoop::quit);
    loop.exec();
    body = download.body();
    error = download.error();
    return error.isEmpty();
}

} // namespace varnelo

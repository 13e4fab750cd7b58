/*
 * Fetches the sources of a coupon update one after another on the Qt event loop, then runs
 * FolderUpdate on a worker thread. Start fills m_sources and calls NextSource. A local source is
 * only checked for existence; a web source is downloaded and checked in OnReplyFinished, which
 * calls NextSource again. After the last source, RunUpdate hands the downloaded bytes and the
 * local names, in source order, to a QThread that writes m_updateOk, m_summary and m_messages,
 * which the slot run when the thread finishes then reads. Every path ends in Finish.
 */
#include "CouponUpdateJob.h"

#include "FolderUpdate.h"
#include "UpdateSources.h"

#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QUrl>

namespace zeph {
namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

const QString Unchanged = QStringLiteral("Η ενημέρωση δεν έγινε· ο φάκελος έμεινε ως ήταν.");

// Why a finished download cannot be used; empty when it can.
QString DownloadProblem(QNetworkReply* reply, const QByteArray& bytes, int timeoutMs) {
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The HTTP status is checked first, so a server error reports its code and reason rather than
    // the network error it also produces.
    if (status.isValid() && (status.toInt() < 200 || status.toInt() >= 300)) {
        return QStringLiteral("ο διακομιστής απάντησε %1 %2")
            .arg(status.toInt())
            .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    }
    switch (reply->error()) {
    case QNetworkReply::NoError:
        break;
    // Cancels and oversize aborts are handled before this function is called, so an
    // OperationCanceledError here comes from the transfer timeout; 30000 ms reads as 30 seconds.
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("δεν απάντησε μέσα σε %1 δευτερόλεπτα").arg(timeoutMs / 1000);
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("ο διακομιστής αρνήθηκε τη σύνδεση");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("δεν βρέθηκε ο διακομιστής");
    case QNetworkReply::TimeoutError:
        return QStringLiteral("δεν απάντησε μέσα σε %1 δευτερόλεπτα").arg(timeoutMs / 1000);
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("η ασφαλής σύνδεση (TLS) απέτυχε");
    case QNetworkReply::ContentNotFoundError:
        return QStringLiteral("το αρχείο δεν βρέθηκε");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("η σύνδεση κόπηκε πριν τελειώσει η λήψη");
    case QNetworkReply::TooManyRedirectsError:
        return QStringLiteral("πάρα πολλές ανακατευθύνσεις");
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("ανακατεύθυνση από https σε http: δεν ακολουθήθηκε");
    default:
        return QStringLiteral("η λήψη απέτυχε (%1)").arg(reply->errorString());
    }
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // A body shorter than the announced length means the connection dropped during the transfer.
    if (length.isValid() && length.toLongLong() != bytes.size()) {
        return QStringLiteral("η σύνδεση κόπηκε: ήρθαν %1 από %2 bytes")
            .arg(bytes.size())
            .arg(length.toLongLong());
    }
    const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    // An HTML content type means a web page arrived instead of the CSV file.
    if (type.contains(QStringLiteral("html"), Qt::CaseInsensitive)) {
        return QStringLiteral("ήρθε σελίδα HTML και όχι αρχείο αποτελεσμάτων CSV");
    }
    return {};
}

} // namespace

CouponUpdateJob::CouponUpdateJob(QObject* parent) : QObject(parent) {
    // Redirects are followed except from https to http, which ends in InsecureRedirectError.
    m_network.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

CouponUpdateJob::~CouponUpdateJob() {
    // Cancelling and then waiting for the worker keeps its thread, which uses this object's
    // members, from outliving the object.
    m_cancel = true;
    if (m_reply) {
        m_reply->abort();
    }
    if (m_worker != nullptr) {
        m_worker->wait();
    }
}

void CouponUpdateJob::Start(const Settings& settings) {
    if (m_running) {
        return;
    }
    m_settings = settings;
    m_sources.clear();
    for (const QString& name : settings.sources) {
        m_sources.push_back({name, UpdateSources::IsWebAddress(name.toStdString()), {}});
    }
    // NextSource increments first, so -1 makes it start at source 0.
    m_current = -1;
    m_cancel = false;
    m_running = true;
    NextSource();
}

void CouponUpdateJob::Cancel() {
    if (!m_running) {
        return;
    }
    m_cancel = true;
    if (m_reply) {
        // OnReplyFinished sees the cancel and ends the job.
        m_reply->abort();
    }
}

void CouponUpdateJob::NextSource() {
    if (m_cancel) {
        Finish(false, {}, QStringLiteral("Ακυρώθηκε.\n") + Unchanged);
        return;
    }
    ++m_current;
    if (m_current >= static_cast<int>(m_sources.size())) {
        RunUpdate();
        return;
    }
    Source& source = m_sources[static_cast<std::size_t>(m_current)];
    emit sourceStarted(m_current);
    if (!source.web) {
        if (!QFileInfo::exists(source.name)) {
            const QString why = QStringLiteral("δεν υπάρχει τέτοιο αρχείο ή φάκελος");
            emit sourceDone(m_current, false, why);
            Finish(false, {},
                   source.name + QStringLiteral(": ") + why + QStringLiteral(".\n") + Unchanged);
            return;
        }
        emit sourceProgress(m_current, 1, 1);
        emit sourceDone(m_current, true, QStringLiteral("τοπικό αρχείο"));
        // Local files are not read here, since RunUpdate passes on only their names; the call
        // recurses once for each consecutive local source.
        NextSource();
        return;
    }
    QNetworkRequest request{QUrl(source.name)};
    request.setTransferTimeout(m_settings.timeoutMs);
    request.setMaximumRedirectsAllowed(MaxRedirects);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Zephyrion-cpnfetch"));
    QNetworkReply* reply = m_network.get(request);
    m_reply = reply;
    const int index = m_current;
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this, index, reply](qint64 received, qint64 total) {
                // The property marks the reply so that OnReplyFinished reports the size limit
                // rather than the abort.
                if (received > MaxDownload) {
                    reply->setProperty("tooLarge", true);
                    reply->abort();
                    return;
                }
                emit sourceProgress(index, received, total);
            });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { OnReplyFinished(reply); });
}

void CouponUpdateJob::OnReplyFinished(QNetworkReply* reply) {
    // The reply is deleted later because it is still the sender of this signal; clearing m_reply
    // stops Cancel and the destructor from aborting a finished reply.
    reply->deleteLater();
    m_reply = nullptr;
    Source& source = m_sources[static_cast<std::size_t>(m_current)];
    if (m_cancel) {
        emit sourceDone(m_current, false, QStringLiteral("ακυρώθηκε"));
        Finish(false, {}, QStringLiteral("Ακυρώθηκε.\n") + Unchanged);
        return;
    }
    // An unopened reply yields empty bytes instead of a read.
    source.bytes = reply->isOpen() ? reply->readAll() : QByteArray();
    QString problem = reply->property("tooLarge").toBool()
                          ? QStringLiteral("το αρχείο ξεπερνά τα %1 MB").arg(MaxDownload >> 20)
                          : DownloadProblem(reply, source.bytes, m_settings.timeoutMs);
    if (!problem.isEmpty()) {
        emit sourceDone(m_current, false, problem);
        Finish(false, {},
               source.name + QStringLiteral(": ") + problem + QStringLiteral(".\n") + Unchanged);
        return;
    }
    emit sourceDone(
        m_current, true,
        QStringLiteral("%1 bytes")
            .arg(QLocale(QLocale::Greek).toString(static_cast<qlonglong>(source.bytes.size()))));
    NextSource();
}

void CouponUpdateJob::RunUpdate() {
    emit updating();
    FolderUpdate::Options options{m_settings.folder.toStdString(), m_settings.couponDay};
    std::vector<std::pair<std::string, std::string>> web; // (name, bytes)
    std::vector<std::pair<std::string, bool>> order;      // (name, local)
    for (Source& source : m_sources) {
        order.emplace_back(source.name.toStdString(), !source.web);
        if (source.web) {
            // The downloaded bytes are copied into std::string for the worker, and the QByteArray
            // is cleared so that only that copy remains.
            web.emplace_back(source.name.toStdString(), source.bytes.toStdString());
            source.bytes.clear();
        }
    }
    // The lambda is mutable so each downloaded file can be moved into AddSource; entries of web
    // are taken in the same order as the web sources appear in order.
    m_worker = QThread::create([this, options, web = std::move(web), order]() mutable {
        FolderUpdate update(options);
        bool ok = true;
        std::size_t next = 0;
        for (const auto& [name, local] : order) {
            ok = local ? update.AddLocalSource(name)
                       : update.AddSource(name, std::move(web[next++].second));
            if (!ok) {
                break;
            }
        }
        // A failing source stops the loop and skips Build and Write; Write also receives m_cancel,
        // so a cancel can still reach the writing phase.
        ok = ok && update.Build() && update.Write(&m_cancel);
        m_updateOk = ok;
        m_summary = ok ? update.report().Summary() : std::string();
        m_messages.clear();
        for (const std::string& message : update.report().messages) {
            m_messages += message + "\n";
        }
    });
    // The connection's context is this object, so the slot runs on its thread after the worker has
    // finished writing the result members.
    connect(m_worker, &QThread::finished, this, [this] {
        m_worker->deleteLater();
        m_worker = nullptr;
        QString message = Q(m_messages).trimmed();
        if (!m_updateOk) {
            // On failure the message gets a cancel notice when cancelled and always ends with the
            // Unchanged notice.
            message = (m_cancel ? QStringLiteral("Ακυρώθηκε.\n") : QString()) + message +
                      QStringLiteral("\n") + Unchanged;
        }
        Finish(m_updateOk, Q(m_summary), message.trimmed());
    });
    m_worker->start();
}

void CouponUpdateJob::Finish(bool ok, const QString& summary, const QString& message) {
    // m_running is cleared before the signal so that a slot connected to finished can call Start
    // again.
    m_running = false;
    emit finished(ok, summary, message);
}

} // namespace zeph

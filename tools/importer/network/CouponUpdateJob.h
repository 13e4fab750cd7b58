#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QNetworkReply;
class QThread;

namespace zeph {

// One update of a program folder: downloads the web sources one after another (Qt Network,
// asynchronous), then runs FolderUpdate on a worker thread. Local sources (files or folders)
// are read by the update itself. Progress and the outcome come as signals on the thread that
// owns the job; nothing downloaded is ever run or opened, only read as results files.
//
// A failed or refused source, or a cancel, ends the job before the folder is touched.
class CouponUpdateJob : public QObject {
    Q_OBJECT
  public:
    static constexpr qint64 MaxDownload = 64 << 20;
    static constexpr int MaxRedirects = 5;

    struct Settings {
        QString folder;
        QStringList sources;             // web addresses or local paths
        std::optional<double> couponDay; // a day of the coupon week; none: the coming week
        int timeoutMs = 30000;           // a download that stays silent this long fails
    };

    explicit CouponUpdateJob(QObject* parent = nullptr);
    ~CouponUpdateJob() override;

    void Start(const Settings& settings);
    // Stops the downloads, or the update before it replaces any file; `finished` follows.
    void Cancel();
    bool running() const { return m_running; }

  signals:
    void sourceStarted(int index);
    void sourceProgress(int index, qint64 received, qint64 total);
    void sourceDone(int index, bool ok, const QString& message);
    void updating();
    // `summary`: what changed (on success); `message`: why not, or the notes of the update.
    void finished(bool ok, const QString& summary, const QString& message);

  private:
    struct Source {
        QString name;
        bool web = false;
        QByteArray bytes;
    };

    void NextSource();
    void OnReplyFinished(QNetworkReply* reply);
    void RunUpdate();
    void Finish(bool ok, const QString& summary, const QString& message);

    Settings m_settings;
    std::vector<Source> m_sources;
    int m_current = -1;
    bool m_running = false;
    std::atomic<bool> m_cancel{false};
    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    QThread* m_worker = nullptr;
    // The worker's outcome, read after it ended.
    bool m_updateOk = false;
    std::string m_summary;
    std::string m_messages;
};

} // namespace zeph

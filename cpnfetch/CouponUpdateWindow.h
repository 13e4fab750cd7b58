#pragma once

#include <QStringList>
#include <QWidget>

#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace zeph {

class CouponUpdateJob;

// The coupon-update program's window: the sources, a progress bar per file, "Ενημέρωση",
// "Ακύρωση", what changed, and the word to restart the main program. The work is the
// CouponUpdateJob's: downloads by Qt Network signals, the update on its worker thread.
class CouponUpdateWindow : public QWidget {
    Q_OBJECT
  public:
    CouponUpdateWindow(const QString& folder, const QStringList& sources,
                       QWidget* parent = nullptr);
    ~CouponUpdateWindow() override;

    // The sources of the settings file for the championships of the folder's list.
    static QStringList SourcesOfFolder();

    static constexpr const char* RestartText =
        "Η ενημέρωση έγινε. Κλείστε και ανοίξτε ξανά το κύριο πρόγραμμα για να δείτε το νέο "
        "κουπόνι.";

  private:
    void StartUpdate();
    void OnFinished(bool ok, const QString& summary, const QString& message);
    void SetRow(int row, const QString& state);

    QString m_folder;
    QStringList m_sources;
    CouponUpdateJob* m_job = nullptr;
    QTableWidget* m_table = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_close = nullptr;
    QPlainTextEdit* m_result = nullptr;
    QLabel* m_message = nullptr;
};

} // namespace zeph

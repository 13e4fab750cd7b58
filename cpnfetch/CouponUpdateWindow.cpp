/*
 * Qt window that runs a coupon update over a list of download sources and shows each source's
 * progress in a three-column table. SourcesOfFolder builds that list from the championship list
 * file, the deployment values and today's date. The constructor lays out the table, buttons and
 * result area and connects the CouponUpdateJob signals to the row they name by index. StartUpdate
 * resets every row and hands the folder and sources to the job, and OnFinished re-enables the
 * Update button and shows the outcome. Signals address rows by index, so the table keeps the order
 * of the source list given to the constructor.
 */
#include "CouponUpdateWindow.h"

#include "ChampionshipList.h"
#include "CouponUpdateJob.h"
#include "Date.h"
#include "Deployment.h"
#include "ProgramFolder.h"
#include "UpdateSources.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zeph {
namespace {

// Column indices of the source table, in header order.
enum Column { SourceColumn, ProgressColumn, StateColumn };

} // namespace

// Passes the key of every championship in the list file, with the deployment values and the
// current date, to UpdateSources::List. The resulting sources are returned as QStrings in the same
// order.
QStringList CouponUpdateWindow::SourcesOfFolder() {
    ChampionshipList list;
    list.Load(ProgramFile(ChampionshipList::FileName));
    std::vector<std::string> keys;
    for (const Championship& championship : list.entries()) {
        keys.push_back(championship.key);
    }
    QStringList sources;
    for (const std::string& source : UpdateSources::List(DeploymentValues(), keys, NowAsDate())) {
        sources.push_back(QString::fromStdString(source));
    }
    return sources;
}

CouponUpdateWindow::CouponUpdateWindow(const QString& folder, const QStringList& sources,
                                       QWidget* parent)
    : QWidget(parent), m_folder(folder), m_sources(sources), m_job(new CouponUpdateJob(this)) {
    setObjectName(QStringLiteral("CouponUpdateWindow"));
    setWindowTitle(QStringLiteral("Ενημέρωση Αγώνων - Ζεφύριον"));
    resize(820, 680);

    auto* title = new QLabel(QStringLiteral("Ενημέρωση Αγώνων"), this);
    title->setObjectName(QStringLiteral("Label1"));
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    title->setFont(big);
    auto* hint = new QLabel(
        QStringLiteral("Αποτελέσματα της τρέχουσας περιόδου και οι επόμενοι αγώνες με τις "
                       "αποδόσεις τους, από τις πηγές του zephyrion.ini. Ο φάκελος: %1")
            .arg(folder),
        this);
    hint->setWordWrap(true);

    // One row per source, fixed here. Later signals refer to these rows by index.
    m_table = new QTableWidget(static_cast<int>(sources.size()), 3, this);
    m_table->setObjectName(QStringLiteral("PinakasPigon"));
    m_table->setHorizontalHeaderLabels(
        {QStringLiteral("Πηγή"), QStringLiteral("Πρόοδος"), QStringLiteral("Κατάσταση")});
    m_table->verticalHeader()->setVisible(false);
    m_table->verticalHeader()->setDefaultSectionSize(26);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->horizontalHeader()->setSectionResizeMode(SourceColumn, QHeaderView::Stretch);
    m_table->setColumnWidth(ProgressColumn, 150);
    m_table->setColumnWidth(StateColumn, 220);
    // Each row gets the source text with a matching tooltip, a progress bar at 0 of 100, and the
    // waiting state.
    for (int row = 0; row < sources.size(); ++row) {
        auto* item = new QTableWidgetItem(sources[row]);
        item->setToolTip(sources[row]);
        m_table->setItem(row, SourceColumn, item);
        auto* bar = new QProgressBar(m_table);
        bar->setRange(0, 100);
        bar->setValue(0);
        m_table->setCellWidget(row, ProgressColumn, bar);
        m_table->setItem(row, StateColumn, new QTableWidgetItem(QStringLiteral("σε αναμονή")));
    }

    m_start = new QPushButton(QStringLiteral("Ενημέρωση"), this);
    m_start->setObjectName(QStringLiteral("KoumpiEnimerosi"));
    m_cancel = new QPushButton(QStringLiteral("Ακύρωση"), this);
    m_cancel->setObjectName(QStringLiteral("KoumpiAkyrosi"));
    m_cancel->setEnabled(false);
    m_close = new QPushButton(QStringLiteral("Κλείσιμο"), this);
    m_close->setObjectName(QStringLiteral("KoumpiKleisimo"));
    // With no sources the Update button stays disabled, so the job never starts on an empty list.
    // Cancel is enabled only while a run is under way.
    m_start->setEnabled(!sources.isEmpty());

    m_result = new QPlainTextEdit(this);
    m_result->setObjectName(QStringLiteral("Apotelesma"));
    m_result->setReadOnly(true);
    m_result->setPlaceholderText(QStringLiteral("Εδώ θα φανεί τι άλλαξε."));
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("Minima"));
    m_message->setWordWrap(true);
    QFont bold = m_message->font();
    bold.setBold(true);
    m_message->setFont(bold);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_start);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(hint);
    layout->addWidget(m_table, 4);
    layout->addLayout(buttons);
    layout->addWidget(m_result, 2);
    layout->addWidget(m_message);

    connect(m_start, &QPushButton::clicked, this, &CouponUpdateWindow::StartUpdate);
    connect(m_cancel, &QPushButton::clicked, m_job, &CouponUpdateJob::Cancel);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_job, &CouponUpdateJob::sourceStarted, this,
            [this](int row) { SetRow(row, QStringLiteral("λήψη...")); });
    connect(m_job, &CouponUpdateJob::sourceProgress, this,
            [this](int row, qint64 received, qint64 total) {
                // qobject_cast gives null when the cell has no bar, for example for a row index
                // outside the table, so such a signal is ignored.
                auto* bar = qobject_cast<QProgressBar*>(m_table->cellWidget(row, ProgressColumn));
                if (bar == nullptr) {
                    return;
                }
                if (total > 0) {
                    bar->setRange(0, 100);
                    // The product is computed in qint64 before the narrowing to int, so large byte
                    // counts do not overflow. For example, 512 of 2048 bytes gives 25.
                    bar->setValue(static_cast<int>(received * 100 / total));
                } else {
                    // A range of 0 to 0 makes Qt show a busy bar. A later signal with a known
                    // total, or the end of the source, restores 0 to 100.
                    bar->setRange(0, 0); // size unknown: a busy bar
                }
            });
    connect(m_job, &CouponUpdateJob::sourceDone, this,
            [this](int row, bool ok, const QString& message) {
                auto* bar = qobject_cast<QProgressBar*>(m_table->cellWidget(row, ProgressColumn));
                if (bar != nullptr) {
                    bar->setRange(0, 100);
                    // A failed source drops its bar back to 0 rather than leaving partial
                    // progress.
                    bar->setValue(ok ? 100 : 0);
                }
                SetRow(row,
                       (ok ? QStringLiteral("εντάξει: ") : QStringLiteral("απέτυχε: ")) + message);
            });
    connect(m_job, &CouponUpdateJob::updating, this,
            [this] { m_result->setPlainText(QStringLiteral("Ενημέρωση της βάσης αγώνων...")); });
    connect(m_job, &CouponUpdateJob::finished, this, &CouponUpdateWindow::OnFinished);
}

CouponUpdateWindow::~CouponUpdateWindow() = default;

// Changes only the state cell and does nothing when that row has no item.
void CouponUpdateWindow::SetRow(int row, const QString& state) {
    if (QTableWidgetItem* item = m_table->item(row, StateColumn)) {
        item->setText(state);
        item->setToolTip(state);
    }
}

// Resets every bar, including one left in the busy state, so a second run starts from a clean
// table.
void CouponUpdateWindow::StartUpdate() {
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (auto* bar = qobject_cast<QProgressBar*>(m_table->cellWidget(row, ProgressColumn))) {
            bar->setRange(0, 100);
            bar->setValue(0);
        }
        SetRow(row, QStringLiteral("σε αναμονή"));
    }
    m_result->clear();
    m_message->clear();
    m_start->setEnabled(false);
    m_cancel->setEnabled(true);
    // The job receives the folder and sources exactly as given at construction.
    m_job->Start({m_folder, m_sources, std::nullopt, 30000});
}

// The summary and message are joined by a newline, with no leading newline when the summary is
// empty. Success shows the restart text in green; failure shows the message that nothing was
// changed, in red.
void CouponUpdateWindow::OnFinished(bool ok, const QString& summary, const QString& message) {
    m_start->setEnabled(true);
    m_cancel->setEnabled(false);
    QString text = summary;
    if (!message.isEmpty()) {
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + message;
    }
    m_result->setPlainText(text);
    m_message->setStyleSheet(ok ? QStringLiteral("color: #006400;")
                                : QStringLiteral("color: #8b0000;"));
    m_message->setText(ok ? QString::fromUtf8(RestartText)
                          : QStringLiteral("Η ενημέρωση δεν έγινε· τα αρχεία έμειναν ως ήταν."));
}

} // namespace zeph

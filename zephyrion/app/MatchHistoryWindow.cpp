/*
 * Shows, in a window of its own, a match history built from the match database. BuildWindow lays
 * out a dark title bar, a bold read-only table and a legend of labels with a star picture; an
 * "Εξοδος" label in the title bar acts as a close link through the event filter. Each time the
 * window becomes the active window, FormActivate builds a fresh MatchHistory from the database and
 * m_inputs. It then refills the table, the legend texts and the star's visibility from it, and
 * m_building stops a rebuild from starting while another is running.
 */
#include "MatchHistoryWindow.h"

#include "MatchDatabase.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace zeph {
namespace {

// Background of the alternate table rows; the other rows are white.
const QColor OddRows(204, 204, 204);

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The tip: a small gold star.
QPixmap TipPicture() {
    // Draws a ten-point path on a transparent 40 by 40 pixmap. The points alternate between radius
    // 19 and radius 8 around (20, 21), 36 degrees apart, starting straight up. For example, i = 0
    // gives (20, 2) and i = 1 gives about (24.7, 14.5).
    QPixmap picture(40, 40);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? 19.0 : 8.0;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(20 + radius * std::cos(angle), 21 + radius * std::sin(angle));
        if (i == 0) {
            star.moveTo(point);
        } else {
            star.lineTo(point);
        }
    }
    star.closeSubpath();
    painter.setPen(QPen(QColor(150, 100, 0), 1.5));
    painter.setBrush(QColor(255, 200, 0));
    painter.drawPath(star);
    return picture;
}

} // namespace

// CustomizeWindowHint with only the title and min/max hints asks for a top-level window without a
// close button, where the platform honours the hints, so the window is closed through the "Εξοδος"
// label.
MatchHistoryWindow::MatchHistoryWindow(const MatchDatabase& database, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMinMaxButtonsHint),
      m_database(database) {
    setObjectName("TForm8");
    BuildWindow();
}

void MatchHistoryWindow::BuildWindow() {
    // The window is resized before it is centred, so rect() already has the final size when it is
    // placed in the middle of the primary screen's available area.
    resize(781, 552);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* top = new QWidget(this);
    top->setObjectName("Panel1");
    top->setAutoFillBackground(true);
    QPalette bar = top->palette();
    bar.setColor(QPalette::Window, QColor(0, 51, 102));
    bar.setColor(QPalette::WindowText, Qt::white);
    top->setPalette(bar);
    auto* topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(8, 4, 8, 4);
    Label1 = new QLabel(
        QString::fromUtf8("Τα αποτελέσματα είναι απο την Βάση της Εταιρείας στοιχημάτων"), top);
    Label1->setObjectName("Label1");
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Exodos = new QLabel(QString::fromUtf8("Εξοδος"), top);
    Exodos->setObjectName("Exodos");
    QFont link = bold;
    link.setUnderline(true);
    Exodos->setFont(link);
    Exodos->setStyleSheet("color: #ffd700;");
    Exodos->setCursor(Qt::PointingHandCursor);
    // The filter makes a left click on this label close the window (see eventFilter).
    Exodos->installEventFilter(this);
    topRow->addWidget(Label1, 1);
    topRow->addWidget(Exodos);
    column->addWidget(top);

    HyperGrid1 = new QTableWidget(0, MatchHistory::Columns, this);
    HyperGrid1->setObjectName("HyperGrid1");
    // A narrow face, so that dates, names and odds fit the columns.
    QFont gridFont("DejaVu Sans Condensed");
    gridFont.setPixelSize(12);
    HyperGrid1->setFont(gridFont);
    HyperGrid1->horizontalHeader()->setMinimumSectionSize(10);
    HyperGrid1->setHorizontalHeaderLabels(
        {"Ημέρα", "Δ", "ΩΕ", "Α", "", "", QString::fromUtf8("Γηπεδούχος"),
         QString::fromUtf8("Φιλοξενούμενη"), "", "Η/Τ", "Α/Σ", "", "", QString::fromUtf8("Σημ"),
         "1", "X", "2", QString::fromUtf8("ΣΚΟΡ")});
    HyperGrid1->verticalHeader()->hide();
    HyperGrid1->verticalHeader()->setDefaultSectionSize(20);
    HyperGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    HyperGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    HyperGrid1->setFocusPolicy(Qt::NoFocus);
    HyperGrid1->horizontalHeader()->setStyleSheet(
        "QHeaderView::section { background: white; font-weight: bold; border: 0; "
        "border-right: 1px solid #a0a0a0; border-bottom: 1px solid #a0a0a0; }");
    // A width of 0 hides the column. Such columns stay in the model, so each column index still
    // matches a cell of MatchHistory.
    const int widths[MatchHistory::Columns] = {78, 36, 44, 32, 0,  0,  108, 108, 0,
                                               32, 42, 30, 42, 28, 42, 42,  42,  36};
    for (int col = 0; col < MatchHistory::Columns; ++col) {
        HyperGrid1->setColumnWidth(col, widths[col]);
        HyperGrid1->setColumnHidden(col, widths[col] == 0);
    }
    column->addWidget(HyperGrid1, 1);

    auto* bottom = new QWidget(this);
    bottom->setObjectName("Panel2");
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(8, 4, 8, 6);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    Label2 = new QLabel(QString::fromUtf8("Ας δούμε τι Σημαινουν ολα αυτα"), bottom);
    Label2->setObjectName("Label2");
    QFont title = bold;
    title.setPointSize(title.pointSize() + 1);
    Label2->setFont(title);
    Label2->setStyleSheet("color: #003366;");
    texts->addWidget(Label2);
    // The legend labels are named Label3 onwards and show a placeholder until FormActivate gives
    // them the texts of the history.
    for (std::size_t i = 0; i < Labels.size(); ++i) {
        Labels[i] = new QLabel(QString::fromUtf8("Η Ομάδα"), bottom);
        Labels[i]->setObjectName(QString("Label%1").arg(i + 3));
        texts->addWidget(Labels[i]);
    }
    bottomRow->addLayout(texts, 1);
    Image1 = new QLabel(bottom);
    Image1->setObjectName("Image1");
    Image1->setPixmap(TipPicture());
    Image1->setToolTip(QString::fromUtf8("Καθαρό σερί νικών"));
    // The star stays hidden until a built history asks for it.
    Image1->hide();
    bottomRow->addWidget(Image1, 0, Qt::AlignTop);
    column->addWidget(bottom);
}

void MatchHistoryWindow::FormActivate() {
    // A rebuild started while another is running returns at once.
    if (m_building) {
        return;
    }
    m_building = true;
    m_history = MatchHistory::Build(m_database, m_inputs);
    HyperGrid1->clearContents();
    HyperGrid1->clearSpans();
    const auto& rows = m_history.Rows();
    // RowCount counts the header row as well, so the table gets one row fewer. Any table row
    // beyond rows.size() is filled with empty cells.
    HyperGrid1->setRowCount(m_history.RowCount() - 1); // the header is not a table row
    QFont bold = HyperGrid1->font();
    bold.setBold(true);
    for (int r = 0; r < HyperGrid1->rowCount(); ++r) {
        const int gridRow = r + 1;
        // Table row 0 counts as grid row 1, so the first row is grey and the rows then alternate
        // with white.
        const QColor background = gridRow % 2 == 1 ? OddRows : QColor(Qt::white);
        for (int col = 0; col < MatchHistory::Columns; ++col) {
            // Fresh items are made on each rebuild. clearContents has already deleted the earlier
            // ones.
            auto* item = new QTableWidgetItem(
                r < static_cast<int>(rows.size())
                    ? Text(rows[static_cast<std::size_t>(r)].cells[static_cast<std::size_t>(col)])
                    : QString());
            item->setFont(bold);
            item->setBackground(background);
            HyperGrid1->setItem(r, col, item);
        }
        // A heading ("Γηπεδούχος +- 0,25") runs over the columns to its right, so that it is
        // read whole, the odds tolerance included.
        if (r < static_cast<int>(rows.size()) && rows[static_cast<std::size_t>(r)].heading) {
            // The span runs from HeadingColumn to the last column. clearSpans above removes the
            // spans of an earlier build, whose headings may sit on other rows.
            HyperGrid1->setSpan(r, MatchHistory::HeadingColumn, 1,
                                MatchHistory::Columns - MatchHistory::HeadingColumn);
        }
    }
    // The jump to the top happens once per m_scrollToTop request. Otherwise the scroll position
    // survives each rebuild.
    if (m_scrollToTop) {
        HyperGrid1->scrollToTop();
        m_scrollToTop = false;
    }
    for (std::size_t i = 0; i < Labels.size(); ++i) {
        // The history must supply at least as many label texts as there are legend labels.
        Labels[i]->setText(Text(m_history.Labels()[i]));
    }
    Image1->setVisible(m_history.TipShown());
    m_building = false;
}

void MatchHistoryWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // ActivationChange fires both when the window gains activation and when it loses it.
    // isActiveWindow() keeps only the gain, so the table is rebuilt each time the window is
    // brought to the front.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        FormActivate();
    }
}

bool MatchHistoryWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only a left-button release on Exodos closes the window. Returning true stops the event
    // there, and every other event goes on to QWidget.
    if (watched == Exodos && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zeph

/*
 * Paints a system's slips in millimetres onto any paged Qt device. SetUpPage sizes the device to
 * the chosen paper with no margins, and Paint relies on that. Paint checks that the layout fits,
 * opens a QPainter and lets SlipPainter draw each slip into its layout cell. It starts a new page
 * whenever the index reaches a multiple of PerPage, and before each new page it asks the progress
 * callback whether to go on. WritePdf runs Paint on a QPdfWriter and deletes the file unless the
 * print is done.
 */
#include "SlipRenderer.h"

#include "FileIo.h"
#include "NumberFormat.h"
#include "SlipLayout.h"
#include "SlipSystem.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace zeph {
namespace {

// A point is 1/72 inch, so 25.4 / 72 ≈ 0.353 mm.
constexpr double PointInMm = 25.4 / 72.0;
constexpr double Padding = 2.5; // mm inside the slip's frame
// Two header lines, a rule, ten matches, a rule and the odds line.
constexpr double LinesPerSlip = 15.0;

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Falls back to A4, the same way SlipLayout::PaperSize does.
QPageSize PageSizeOf(SlipSettings::Paper paper) {
    switch (paper) {
    case SlipSettings::Paper::A5:
        return QPageSize(QPageSize::A5);
    case SlipSettings::Paper::Letter:
        return QPageSize(QPageSize::Letter);
    case SlipSettings::Paper::A4:
        break;
    }
    return QPageSize(QPageSize::A4);
}

// Draws in millimetres on a device of any resolution; fonts keep their size in points.
class SlipPainter {
  public:
    // m_scale turns millimetres into device units: at 600 dpi that is 600 / 25.4 ≈ 23.6 units per
    // mm.
    SlipPainter(QPainter& painter, double dpi, double cellHeight)
        : m_painter(painter), m_scale(dpi / 25.4) {
        // A cell 99 mm tall gives (99 - 5) / 15 ≈ 6.27 mm per line.
        m_line = (cellHeight - 2 * Padding) / LinesPerSlip;
        // Text takes 68% of a line. For 6.27 mm that is 6.27 × 0.68 / 0.353 ≈ 12.1 pt, which is
        // clamped to 11. The range is 4 to 11 points.
        const double points = std::clamp(m_line * 0.68 / PointInMm, 4.0, 11.0);
        m_font = QFont(QStringLiteral("DejaVu Sans"));
        m_font.setPointSizeF(points);
        m_bold = m_font;
        m_bold.setBold(true);
        // The pen is 0.25 mm wide, whatever the device's resolution.
        m_pen = QPen(Qt::black, 0.25 * m_scale);
    }

    void Draw(const Slip& slip, const SlipSystem& system, const SlipLayout::Cell& cell) {
        // The frame sits 1 mm inside the cell on every side.
        const QRectF frame = Rect(cell.x + 1, cell.y + 1, cell.width - 2, cell.height - 2);
        m_painter.save();
        // Clipping to the frame plus 1 device-mm keeps text from spilling into neighbouring slips.
        // The save and restore around the drawing undo the clip, pen, brush and font.
        m_painter.setClipRect(frame.adjusted(-m_scale, -m_scale, m_scale, m_scale));
        m_painter.setPen(m_pen);
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRoundedRect(frame, 1.5 * m_scale, 1.5 * m_scale);

        const double left = cell.x + Padding;
        const double width = cell.width - 2 * Padding;
        double y = cell.y + Padding;
        const QString total = QString::number(system.ColumnCount());
        // Two texts share each header line. The left one is limited to the width given (62% here),
        // while the right-aligned one spans the full width.
        Line(left, y, width * 0.62, m_bold, Text(system.Name()), Qt::AlignLeft);
        Line(left, y, width, m_font,
             QString::fromUtf8("Δελτίο ") + QString::number(slip.number) + " / " + total,
             Qt::AlignRight);
        y += m_line;
        const QString date = system.Date().empty() ? QString() : Text(system.Date());
        Line(left, y, width, m_font, QString::fromUtf8("Ημερομηνία ") + date, Qt::AlignLeft);
        Line(left, y, width, m_font, QString::fromUtf8("Στήλες ") + total, Qt::AlignRight);
        y += m_line;
        // The rule sits in the middle of a gap 0.8 lines high.
        Rule(left, y + m_line * 0.4, width);
        y += m_line * 0.8;

        // Code, bet type and outcome take 12%, 14% and 19% of the width, and the teams get the
        // remaining 55%.
        const double codeWidth = width * 0.12;
        const double familyWidth = width * 0.14;
        const double outcomeWidth = width * 0.19;
        const double teamsWidth = width - codeWidth - familyWidth - outcomeWidth;
        for (int e = 0; e < slip.entryCount; ++e) {
            const SlipEntry& entry = slip.entries[static_cast<std::size_t>(e)];
            // A code of 0 is shown as "-".
            const QString code = entry.code != 0 ? QString::number(entry.code) : "-";
            Line(left, y, codeWidth, m_bold, code, Qt::AlignLeft);
            const QString teams = entry.home.empty() && entry.away.empty()
                                      ? QString()
                                      : Text(entry.home) + QStringLiteral(" - ") + Text(entry.away);
            Line(left + codeWidth, y, teamsWidth, m_font, teams, Qt::AlignLeft);
            Line(left + codeWidth + teamsWidth, y, familyWidth, m_font, Text(entry.family),
                 Qt::AlignRight);
            Mark(left + codeWidth + teamsWidth + familyWidth, y, outcomeWidth, Text(entry.outcome));
            y += m_line;
        }

        // The footer is placed from the bottom of the cell, 1.6 lines above the inner edge,
        // whatever the number of entries.
        y = cell.y + cell.height - Padding - m_line * 1.6;
        Rule(left, y + m_line * 0.3, width);
        y += m_line * 0.6;
        Line(left, y, width, m_font,
             QString::fromUtf8("Αγώνες ") + QString::number(slip.entryCount), Qt::AlignLeft);
        Line(left, y, width, m_bold,
             QString::fromUtf8("Απόδοση ") + Text(FormatFloat("##.00", slip.oddsProduct)),
             Qt::AlignRight);
        m_painter.restore();
    }

  private:
    QRectF Rect(double x, double y, double w, double h) const {
        // Millimetres to device units, for x, y, width and height alike.
        return QRectF(x * m_scale, y * m_scale, w * m_scale, h * m_scale);
    }

    void Line(double x, double y, double w, const QFont& font, const QString& text,
              Qt::Alignment align) {
        m_painter.setFont(font);
        const QRectF box = Rect(x, y, w, m_line);
        // The metrics use the device's resolution, so the text is cut with an ellipsis where it
        // would pass the box width in device units.
        const QString shown =
            QFontMetricsF(font, m_painter.device()).elidedText(text, Qt::ElideRight, box.width());
        m_painter.drawText(box, static_cast<int>(align | Qt::AlignVCenter), shown);
    }

    // The marked outcome, boxed like a filled-in mark of the slip.
    void Mark(double x, double y, double w, const QString& label) {
        // The box starts 10% into its column and stands 8% of a line clear of the line's top and
        // bottom.
        const QRectF box = Rect(x + w * 0.1, y + m_line * 0.08, w * 0.9, m_line * 0.84);
        m_painter.setPen(m_pen);
        m_painter.setBrush(QColor(225, 225, 225));
        m_painter.drawRect(box);
        m_painter.setBrush(Qt::NoBrush);
        m_painter.setFont(m_bold);
        m_painter.drawText(box, Qt::AlignCenter, label);
    }

    void Rule(double x, double y, double w) {
        m_painter.setPen(m_pen);
        m_painter.drawLine(QPointF(x * m_scale, y * m_scale),
                           QPointF((x + w) * m_scale, y * m_scale));
    }

    QPainter& m_painter;
    double m_scale; // device units per millimetre
    double m_line = 0;
    QFont m_font;
    QFont m_bold;
    QPen m_pen;
};

} // namespace

void SlipRenderer::SetUpPage(QPagedPaintDevice& device, const SlipSettings& settings) {
    // With zero margins, millimetres in SlipLayout count from the paper's corner.
    device.setPageLayout(QPageLayout(PageSizeOf(settings.paper), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

SlipRenderer::Status SlipRenderer::Paint(QPagedPaintDevice& device, const SlipSystem& system,
                                         const SlipSettings& settings, const Progress& progress,
                                         std::string* message, const std::function<void()>& abort) {
    // Page size in millimetres: an A4 device at 600 dpi is about 4960 units wide, which comes to
    // about 210 mm.
    const double dpi = device.logicalDpiX();
    const double pageWidth = device.width() * 25.4 / dpi;
    const double pageHeight = device.height() * 25.4 / dpi;
    const SlipLayout layout(settings, pageWidth, pageHeight);
    // This is checked before the painter starts, so a page the margins fill completely never
    // begins a print.
    if (!layout.Fits()) {
        if (message != nullptr) {
            *message = "Τα περιθώρια δεν αφήνουν χώρο για δελτία στη σελίδα.";
        }
        return Status::Failed;
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        if (message != nullptr) {
            *message = "Δεν μπορώ να αρχίσω την εκτύπωση.";
        }
        return Status::Failed;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // Every cell has the same height, so cell 0 sizes the lines and fonts for all slips.
    SlipPainter slips(painter, dpi, layout.CellOf(0).height);
    const int total = system.ColumnCount();
    for (int i = 0; i < total; ++i) {
        // With 4 slips per page, breaks come before slips 4, 8 and so on. Progress, and so
        // cancellation, is checked only at these breaks and once at the end.
        if (i > 0 && i % layout.PerPage() == 0) {
            if (progress && !progress(i, total)) {
                // The abort runs before end, so the device can drop the job instead of finishing
                // it.
                if (abort) {
                    abort();
                }
                painter.end();
                return Status::Cancelled;
            }
            if (!device.newPage()) {
                painter.end();
                if (message != nullptr) {
                    *message = "Η εκτύπωση σταμάτησε: δεν άνοιξε νέα σελίδα.";
                }
                return Status::Failed;
            }
        }
        slips.Draw(system.SlipAt(i), system, layout.CellOf(i));
    }
    if (progress) {
        // The final report's return value is ignored: all slips are already drawn.
        progress(total, total);
    }
    // end reports whether the device finished the output. A failure here still counts as a failed
    // print.
    if (!painter.end()) {
        if (message != nullptr) {
            *message = "Η εκτύπωση δεν ολοκληρώθηκε.";
        }
        return Status::Failed;
    }
    return Status::Done;
}

SlipRenderer::Status SlipRenderer::WritePdf(const std::string& path, const SlipSystem& system,
                                            const SlipSettings& settings, const Progress& progress,
                                            std::string* message) {
    const QString file = Text(path);
    Status status = Status::Failed;
    {
        // The inner scope destroys the writer, closing the file, before the file may be removed
        // below.
        QPdfWriter writer(file);
        writer.setCreator(QStringLiteral("Zephyrion"));
        writer.setTitle(Text(system.Name()));
        // Paint derives the page in millimetres from this resolution and the device size.
        writer.setResolution(600);
        SetUpPage(writer, settings);
        std::string problem;
        status = Paint(writer, system, settings, progress, &problem);
        if (status == Status::Failed && message != nullptr) {
            *message = QFile::exists(file) ? problem : CannotWriteMessage(path);
        }
    }
    // Cancelled and failed prints both leave no file.
    if (status != Status::Done) {
        QFile::remove(file);
    }
    return status;
}

} // namespace zeph

/*
 * Runs one print of "temps.plu". It loads the slip settings, reporting any problem but going on.
 * It then loads the system, stopping if that fails, and names the system after the top-level
 * window's "systemName" property. Next it prepares the printer, writing a PDF when the destination
 * is a folder, and shows the print dialog. Painting then runs on a QThread while a modal progress
 * dialog runs the event loop on the caller's thread. Progress and the end of the print reach the
 * dialog as queued calls, and cancellation goes back through a shared atomic flag.
 */
#include "SlipPrintJob.h"

#include "ProgramFolder.h"
#include "SlipRenderer.h"
#include "SlipSettings.h"
#include "SlipSystem.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <atomic>

namespace zeph {
namespace {

const QString Title = QString::fromUtf8("Δελτία");

void Inform(QWidget* parent, const std::string& message) {
    QMessageBox::information(parent, Title, QString::fromStdString(message));
}

// The progress of a print. Closing it, Esc or "Ακύρωση" only ask the worker to stop; the
// window closes when the worker has finished.
class PrintProgressDialog : public QDialog {
  public:
    // The dialog keeps a reference to the flag, so the flag must outlive the dialog.
    PrintProgressDialog(int total, std::atomic<bool>& cancel, QWidget* parent)
        : QDialog(parent), m_cancel(cancel) {
        setObjectName("PrintProgressDialog");
        setWindowTitle(Title);
        setModal(true);
        auto* layout = new QVBoxLayout(this);
        m_label = new QLabel(QString::fromUtf8("Εκτύπωση δελτίων: 0 από ") + QString::number(total),
                             this);
        m_bar = new QProgressBar(this);
        m_bar->setRange(0, total);
        m_total = total;
        m_button = new QPushButton(QString::fromUtf8("Ακύρωση"), this);
        m_button->setObjectName("cancelButton");
        // The button goes through the overridden reject, so clicking it asks the worker to stop
        // but does not close the window.
        connect(m_button, &QPushButton::clicked, this, &PrintProgressDialog::reject);
        layout->addWidget(m_label);
        layout->addWidget(m_bar);
        layout->addWidget(m_button, 0, Qt::AlignRight);
        resize(380, sizeHint().height());
    }

    // Reaches this thread as a queued call from the worker's progress callback.
    void Show(int done) {
        m_bar->setValue(done);
        m_label->setText(QString::fromUtf8("Εκτύπωση δελτίων: ") + QString::number(done) +
                         QString::fromUtf8(" από ") + QString::number(m_total));
    }
    // Connected to the worker's finished signal. Accepting ends exec in Run.
    void Finished() { QDialog::accept(); }
    // Esc, closing the window and the button all arrive here. The window stays open until
    // Finished, and disabling the button prevents repeated requests.
    void reject() override {
        m_cancel = true;
        m_button->setEnabled(false);
        m_label->setText(QString::fromUtf8("Ακύρωση της εκτύπωσης..."));
    }

  private:
    std::atomic<bool>& m_cancel;
    QLabel* m_label = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_button = nullptr;
    int m_total = 0;
};

// For example, "a/b.PLU" becomes "δελτία-a_b.pdf" and an empty name becomes "δελτία-σύστημα.pdf".
// Replacing '/' keeps the result a single file name inside the folder.
QString PdfName(const std::string& systemName) {
    QString base = QString::fromStdString(systemName);
    if (base.endsWith(".plu", Qt::CaseInsensitive)) {
        base.chop(4);
    }
    base.replace('/', '_');
    return QString::fromUtf8("δελτία-") + (base.isEmpty() ? QStringLiteral("σύστημα") : base) +
           ".pdf";
}

} // namespace

void SlipPrintJob::Run(QWidget* parent) {
    std::string message;
    // Load still returns settings when it reports a problem. The message is shown and the print
    // goes on with those settings.
    const SlipSettings settings = SlipSettings::Load(ProgramFile(SlipSettings::FileName), &message);
    if (!message.empty()) {
        Inform(parent, message);
    }
    SlipSystem system;
    // The settings message is overwritten here. A system that fails to load ends the job.
    if (!system.Load(ProgramFile("temps.plu"), message)) {
        Inform(parent, message);
        return;
    }
    // The main window names the system it holds; "temps.plu" itself does not.
    const QWidget* window = parent != nullptr ? parent->window() : nullptr;
    const QString shownName =
        window != nullptr ? window->property("systemName").toString() : QString();
    if (!shownName.isEmpty()) {
        system.SetName(shownName.toStdString());
    }

    QPrinter printer(QPrinter::HighResolution);
    SlipRenderer::SetUpPage(printer, settings);
    // SetUpPage sets zero margins. With full page on as well, layout coordinates start at the
    // paper's corner.
    printer.setFullPage(true);
    printer.setDocName(QString::fromStdString(system.Name()));
    if (settings.destination == SlipSettings::Destination::PdfFolder) {
        // An empty PDF folder in the settings means the program folder. The print dialog can still
        // change the output.
        const QString folder = settings.pdfFolder.empty()
                                   ? QString::fromStdString(ProgramFolder())
                                   : QString::fromStdString(settings.pdfFolder);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir(folder).filePath(PdfName(system.Name())));
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QString::fromUtf8("Εκτύπωση δελτίων"));
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }

    // Run owns the flag and the other captured locals. They stay valid for the worker because Run
    // waits for the thread before returning.
    std::atomic<bool> cancel = false;
    PrintProgressDialog progress(system.ColumnCount(), cancel, parent);
    SlipRenderer::Status status = SlipRenderer::Status::Failed;
    std::string problem;
    // This is read after the dialog is accepted, because the user may have switched between a
    // printer and a file there.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    // The lambda captures printer, system, status and problem by reference. Only this thread
    // writes status and problem, and they are read after wait.
    QThread* worker = QThread::create([&] {
        status = SlipRenderer::Paint(
            printer, system, settings,
            [&](int done, int) {
                // Widgets may only be touched on their own thread, so the update is queued there.
                // Returning !cancel lets Paint stop at the next page break.
                QMetaObject::invokeMethod(
                    &progress, [&progress, done] { progress.Show(done); }, Qt::QueuedConnection);
                return !cancel;
            },
            &problem, [&printer] { printer.abort(); });
    });
    // The dialog lives on the caller's thread, so the finished signal is delivered to it queued.
    QObject::connect(worker, &QThread::finished, &progress, &PrintProgressDialog::Finished);
    worker->start();
    // Blocks in the dialog's own event loop, which handles the queued progress updates, until
    // Finished accepts the dialog.
    progress.exec();
    // Joins the thread before status and problem are read and before the thread object is deleted.
    worker->wait();
    delete worker;

    if (status == SlipRenderer::Status::Done) {
        if (toFile) {
            Inform(parent,
                   "Τα δελτία γράφτηκαν στο αρχείο " + printer.outputFileName().toStdString());
        }
        return;
    }
    // A cancelled or failed PDF leaves no partial file behind.
    if (toFile) {
        QFile::remove(printer.outputFileName());
    }
    // A cancel gets a fixed message. Any other failure shows the text Paint left in problem.
    Inform(parent, status == SlipRenderer::Status::Cancelled ? "Η εκτύπωση ακυρώθηκε." : problem);
}

} // namespace zeph

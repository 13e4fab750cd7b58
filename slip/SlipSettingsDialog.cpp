/*
 * Builds the settings dialog from a SlipSettings value and reads the edited value back. The
 * constructor creates the widgets in three groups (page, margins and destination), loads each from
 * the given settings, and only then connects the live updates, calling each handler once by hand
 * for the first state. Settings builds a fresh SlipSettings from the widgets; the dialog itself
 * saves nothing. The spin box ranges repeat the limits that Parse checks.
 */
#include "SlipSettingsDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zeph {
namespace {

QString Greek(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The range is set before the value because QDoubleSpinBox clamps setValue to its current range,
// whose default minimum of 0 would turn a negative offset into 0. The Greek locale governs how the
// decimal separator is shown and typed.
QDoubleSpinBox* Millimetres(const char* name, double low, double high, double value,
                            QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setLocale(QLocale(QLocale::Greek, QLocale::Greece));
    box->setRange(low, high);
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setSuffix(" mm");
    box->setValue(value);
    return box;
}

// 1..MaxPerSide, the same bounds that Parse applies to the rows and columns keys.
QSpinBox* Count(const char* name, int value, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(1, SlipSettings::MaxPerSide);
    box->setValue(value);
    return box;
}

} // namespace

SlipSettingsDialog::SlipSettingsDialog(const SlipSettings& settings, QWidget* parent)
    : QDialog(parent) {
    setObjectName("SlipSettingsDialog");
    setWindowTitle(Greek("Ρυθμίσεις Εκτυπωτή"));

    auto* page = new QGroupBox(Greek("Σελίδα"), this);
    auto* pageForm = new QFormLayout(page);
    // Each item carries its Paper value as int data; Settings casts currentData back, so the item
    // text is for display only.
    m_paper = new QComboBox(page);
    m_paper->setObjectName("paper");
    m_paper->addItem("A4", static_cast<int>(SlipSettings::Paper::A4));
    m_paper->addItem("A5", static_cast<int>(SlipSettings::Paper::A5));
    m_paper->addItem("Letter", static_cast<int>(SlipSettings::Paper::Letter));
    // findData maps the stored value to its item; each of the three Paper values has one.
    m_paper->setCurrentIndex(m_paper->findData(static_cast<int>(settings.paper)));
    pageForm->addRow(Greek("Χαρτί:"), m_paper);
    m_rows = Count("rows", settings.rows, page);
    m_columns = Count("columns", settings.columns, page);
    auto* grid = new QHBoxLayout;
    grid->addWidget(m_rows);
    grid->addWidget(new QLabel(Greek("σειρές ×"), page));
    grid->addWidget(m_columns);
    grid->addWidget(new QLabel(Greek("στήλες"), page));
    grid->addStretch();
    pageForm->addRow(Greek("Δελτία στη σελίδα:"), grid);
    // A row with an empty label under the counts; ShowPerPage fills in its text.
    m_perPage = new QLabel(page);
    m_perPage->setObjectName("perPage");
    pageForm->addRow(QString(), m_perPage);

    auto* margins = new QGroupBox(Greek("Περιθώρια και μετατόπιση"), this);
    auto* marginForm = new QFormLayout(margins);
    m_marginTop = Millimetres("marginTop", 0, SlipSettings::MaxMargin, settings.marginTop, margins);
    m_marginBottom =
        Millimetres("marginBottom", 0, SlipSettings::MaxMargin, settings.marginBottom, margins);
    m_marginLeft =
        Millimetres("marginLeft", 0, SlipSettings::MaxMargin, settings.marginLeft, margins);
    m_marginRight =
        Millimetres("marginRight", 0, SlipSettings::MaxMargin, settings.marginRight, margins);
    m_offsetX = Millimetres("offsetX", -SlipSettings::MaxOffset, SlipSettings::MaxOffset,
                            settings.offsetX, margins);
    m_offsetY = Millimetres("offsetY", -SlipSettings::MaxOffset, SlipSettings::MaxOffset,
                            settings.offsetY, margins);
    marginForm->addRow(Greek("Πάνω:"), m_marginTop);
    marginForm->addRow(Greek("Κάτω:"), m_marginBottom);
    marginForm->addRow(Greek("Αριστερά:"), m_marginLeft);
    marginForm->addRow(Greek("Δεξιά:"), m_marginRight);
    marginForm->addRow(Greek("Μετατόπιση δεξιά:"), m_offsetX);
    marginForm->addRow(Greek("Μετατόπιση κάτω:"), m_offsetY);
    // Two short lines: a wrapped label in a form gets too little height.
    auto* hint = new QLabel(Greek("Η μετατόπιση μετακινεί όλη την εκτύπωση πάνω στα τυπωμένα\n"
                                  "δελτία· αρνητική τιμή: αριστερά ή πάνω."),
                            margins);
    marginForm->addRow(hint);

    auto* destination = new QGroupBox(Greek("Προορισμός"), this);
    auto* destinationLayout = new QVBoxLayout(destination);
    // Both radio buttons have the group box as parent, so Qt makes them exclusive, and toggled
    // fires on m_pdf whether it turns on or off.
    m_printer = new QRadioButton(Greek("Εκτυπωτής"), destination);
    m_printer->setObjectName("toPrinter");
    m_pdf = new QRadioButton(Greek("Αρχείο PDF στον φάκελο:"), destination);
    m_pdf->setObjectName("toPdf");
    m_folder = new QLineEdit(QString::fromStdString(settings.pdfFolder), destination);
    m_folder->setObjectName("pdfFolder");
    m_folder->setPlaceholderText(Greek("ο φάκελος του προγράμματος"));
    m_browse = new QPushButton(Greek("Επιλογή..."), destination);
    m_browse->setObjectName("browse");
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder);
    folderRow->addWidget(m_browse);
    destinationLayout->addWidget(m_printer);
    destinationLayout->addWidget(m_pdf);
    destinationLayout->addLayout(folderRow);
    (settings.destination == SlipSettings::Destination::PdfFolder ? m_pdf : m_printer)
        ->setChecked(true);

    // Ok and Cancel keep their accepted and rejected roles under the Greek texts; the result of
    // exec tells the caller which one closed the dialog.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(Greek("Αποθήκευση"));
    buttons->button(QDialogButtonBox::Cancel)->setText(Greek("Άκυρο"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page);
    layout->addWidget(margins);
    layout->addWidget(destination);
    layout->addWidget(buttons);

    // Connected after the spin boxes got their values, so no signal fires during setup; the
    // ShowPerPage call at the end gives the first text.
    connect(m_rows, &QSpinBox::valueChanged, this, &SlipSettingsDialog::ShowPerPage);
    connect(m_columns, &QSpinBox::valueChanged, this, &SlipSettingsDialog::ShowPerPage);
    connect(m_browse, &QPushButton::clicked, this, &SlipSettingsDialog::ChooseFolder);
    // The folder field and its button are usable only while the PDF destination is chosen; this is
    // called once below because setChecked ran before the connection existed.
    auto enableFolder = [this] {
        m_folder->setEnabled(m_pdf->isChecked());
        m_browse->setEnabled(m_pdf->isChecked());
    };
    connect(m_pdf, &QRadioButton::toggled, this, enableFolder);
    enableFolder();
    ShowPerPage();
}

void SlipSettingsDialog::ShowPerPage() {
    // Shows the product of the two counts; for example, 4 rows × 2 columns shows 8.
    m_perPage->setText(Greek("δηλαδή ") + QString::number(m_rows->value() * m_columns->value()) +
                       Greek(" δελτία σε κάθε σελίδα"));
}

void SlipSettingsDialog::ChooseFolder() {
    // Opens in the folder already typed; a cancelled choice returns an empty string and leaves the
    // field as it was.
    const QString folder =
        QFileDialog::getExistingDirectory(this, Greek("Φάκελος για τα PDF"), m_folder->text());
    if (!folder.isEmpty()) {
        m_folder->setText(folder);
    }
}

SlipSettings SlipSettingsDialog::Settings() const {
    // A fresh value built from the widgets alone, so only what a widget holds carries over from
    // the settings given to the constructor.
    SlipSettings settings;
    settings.paper = static_cast<SlipSettings::Paper>(m_paper->currentData().toInt());
    settings.rows = m_rows->value();
    settings.columns = m_columns->value();
    settings.marginTop = m_marginTop->value();
    settings.marginBottom = m_marginBottom->value();
    settings.marginLeft = m_marginLeft->value();
    settings.marginRight = m_marginRight->value();
    settings.offsetX = m_offsetX->value();
    settings.offsetY = m_offsetY->value();
    settings.destination = m_pdf->isChecked() ? SlipSettings::Destination::PdfFolder
                                              : SlipSettings::Destination::Printer;
    // Trimmed so that a field of spaces saves as empty, which stands for the program folder;
    // toStdString gives the UTF-8 that pdfFolder expects.
    settings.pdfFolder = m_folder->text().trimmed().toStdString();
    return settings;
}

} // namespace zeph

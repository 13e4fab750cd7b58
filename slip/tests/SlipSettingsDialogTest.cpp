// The settings window of libslipset.so shows the settings it is given and gives back what its
// controls hold.
#include "SlipSettingsDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace zeph {
namespace {

// Looks up a child widget by type and object name. EXPECT_NE only records a failure naming the
// missing control and lets the test go on, so the pointer returned can be null.
template <typename T> T* Control(const QDialog& dialog, const char* name) {
    T* control = dialog.findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
}

TEST(SlipSettingsDialog, ShowsTheSettingsAndGivesBackWhatItsControlsHold) {
    SlipSettings settings;
    settings.paper = SlipSettings::Paper::A5;
    settings.rows = 3;
    settings.columns = 1;
    settings.marginTop = 1.5;
    settings.marginBottom = 2;
    settings.marginLeft = 3;
    settings.marginRight = 4;
    settings.offsetX = -2.5;
    settings.offsetY = 6;
    settings.destination = SlipSettings::Destination::PdfFolder;
    settings.pdfFolder = "/tmp/Δελτία";
    SlipSettingsDialog dialog(settings);
    // Settings() is read back from the controls before any edit, so an equal result means every
    // field made the trip into the dialog and out again.
    EXPECT_EQ(dialog.Settings(), settings);
    EXPECT_EQ(Control<QLabel>(dialog, "perPage")->text(),
              QString::fromUtf8("δηλαδή 3 δελτία σε κάθε σελίδα"));
    // The expected text uses a decimal comma and an " mm" suffix, so this checks the display
    // format as well as the value -2.5.
    EXPECT_EQ(Control<QDoubleSpinBox>(dialog, "offsetX")->text(), QString::fromUtf8("-2,5 mm"));

    // With 3 rows, going from 1 to 2 columns must change the per-page label at once: 3 × 2 = 6
    // slips.
    Control<QSpinBox>(dialog, "columns")->setValue(2);
    Control<QDoubleSpinBox>(dialog, "marginRight")->setValue(60); // above the largest margin
    Control<QComboBox>(dialog, "paper")->setCurrentIndex(2);
    Control<QRadioButton>(dialog, "toPrinter")->setChecked(true);
    // Choosing the printer has to disable the PDF folder field.
    EXPECT_FALSE(Control<QLineEdit>(dialog, "pdfFolder")->isEnabled());
    EXPECT_EQ(Control<QLabel>(dialog, "perPage")->text(),
              QString::fromUtf8("δηλαδή 6 δελτία σε κάθε σελίδα"));
    const SlipSettings changed = dialog.Settings();
    EXPECT_EQ(changed.columns, 2);
    EXPECT_EQ(changed.marginRight, SlipSettings::MaxMargin);
    EXPECT_EQ(changed.paper, SlipSettings::Paper::Letter);
    EXPECT_EQ(changed.destination, SlipSettings::Destination::Printer);
    // What the window gives back is always a file that reads back whole.
    SlipSettings read;
    std::string problem;
    // The text written by Text() must parse back into an equal SlipSettings. On failure, problem
    // holds the parser's message and is printed with the failure.
    EXPECT_TRUE(SlipSettings::Parse(changed.Text(), read, problem)) << problem;
    EXPECT_EQ(read, changed);
}

} // namespace
} // namespace zeph

int main(int argc, char** argv) {
    // QApplication is built first because widgets need it. It takes argc by reference and may
    // strip Qt's own options before Google Test parses the rest.
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

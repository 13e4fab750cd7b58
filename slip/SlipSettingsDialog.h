#pragma once

#include "SlipSettings.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace zeph {

// "Ρυθμίσεις Εκτυπωτή" of the slips: paper, slips per page, margins, the offset that lines the
// print up with pre-printed slips, and where the print goes by default.
class SlipSettingsDialog : public QDialog {
    Q_OBJECT

  public:
    explicit SlipSettingsDialog(const SlipSettings& settings, QWidget* parent = nullptr);

    SlipSettings Settings() const;

  private:
    void ShowPerPage();
    void ChooseFolder();

    QComboBox* m_paper = nullptr;
    QSpinBox* m_rows = nullptr;
    QSpinBox* m_columns = nullptr;
    QLabel* m_perPage = nullptr;
    QDoubleSpinBox* m_marginTop = nullptr;
    QDoubleSpinBox* m_marginBottom = nullptr;
    QDoubleSpinBox* m_marginLeft = nullptr;
    QDoubleSpinBox* m_marginRight = nullptr;
    QDoubleSpinBox* m_offsetX = nullptr;
    QDoubleSpinBox* m_offsetY = nullptr;
    QRadioButton* m_printer = nullptr;
    QRadioButton* m_pdf = nullptr;
    QLineEdit* m_folder = nullptr;
    QPushButton* m_browse = nullptr;
};

} // namespace zeph

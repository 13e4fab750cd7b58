#pragma once

#include "FenomenaData.h"
#include "TeamGrid.h"
#include "TeamList.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace zeph::fenomena {

class TeamEventsChartWindow;

// The main window: the teams on the left, the counts in the grid, the event selector and the
// home/away and all-teams boxes below, the optional date interval of the team list above.
// Object name "TForm12", the form's name in the Windows versions.
class TeamEventsWindow : public QWidget {
    Q_OBJECT

  public:
    explicit TeamEventsWindow(QWidget* parent = nullptr);

    // Set when the creation has loaded the data and shown the first view.
    bool Ready() const { return m_ready; }
    const TeamList& Teams() const { return m_teams; }
    const TeamGrid& Grid() const { return m_grid; }

    void ComboBox1Change();
    void ListBox1Click();
    void CheckBox2Click();
    void RxLabel1Click();
    // Opens (or brings up) the chart of the selected team's events, which then follows the
    // team selected in the list.
    void ChartButtonClick();
    TeamEventsChartWindow* Chart() const;

    QFrame* Panel2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QDateEdit* DateEdit1 = nullptr;
    QDateEdit* DateEdit2 = nullptr;
    QLabel* RxLabel3 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* RxLabel2 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QTableWidget* HyperGrid1 = nullptr;
    QFrame* Panel3 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QLabel* RxLabel1 = nullptr;
    QPushButton* ChartButton = nullptr; // "Γράφημα"

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildWindow();
    QFrame* BuildTopBar();
    QFrame* BuildHelpBar();
    QFrame* BuildBottomBar();
    void FormCreate();
    void RebuildTeamList();
    void CountAndShow();
    void ShowGrid(int minimumRows);

    FenomenaData m_data;
    TeamList m_teams;
    TeamGrid m_grid;
    bool m_ready = false;
    QPointer<TeamEventsChartWindow> m_chart;
};

} // namespace zeph::fenomena

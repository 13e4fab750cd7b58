#pragma once

#include "ApodDod.h"
#include "ChampionshipList.h"
#include "ContraEditor.h"
#include "CouponGrid.h"
#include "CouponTables.h"
#include "GridPixmaps.h"
#include "MatchDatabase.h"
#include "Preferences.h"
#include "SharedTables.h"
#include "SystemLimits.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QTableWidget;
class QToolButton;

namespace zeph {

class CouponGridView;
struct CounterTexts;

// The main window: the coupon grid with the toolbar above it, the limits panel, the selection
// and counter bars below, and the menus. The window turns events into calls on the tables and
// the grid model and shows their results.
class TkyriaForma : public QMainWindow {
    Q_OBJECT

  public:
    explicit TkyriaForma(QWidget* parent = nullptr);
    ~TkyriaForma() override;

    // The state the window works on (tests and later windows read it).
    const MatchDatabase& Database() const { return *m_database; }
    CouponTables& Coupon() { return *m_coupon; }
    SharedTables& Tables() { return *m_tables; }
    const Preferences& Prefs() const { return m_prefs; }
    CouponGrid& Grid() { return m_grid; }
    ContraEditor& Limits() { return m_limits; }
    SystemLimits& LimitValues() { return m_systemLimits; }
    bool LimitsPanelShown() const { return m_limitsPanelFlag; }
    const ChampionshipList& Championships() const { return m_championships; }
    int HelpContext() const { return m_helpContext; }
    const HistoryRequest& LastHistoryRequest() const { return m_lastHistoryRequest; }

    // Commands, callable from the menus and from tests.
    void NeoSystimaClick();      // "Νέο Σύστημα"
    void ShowLimitsPanel();      // "Κατασκευή συστήματος"
    void EpilogiAgononClick();   // "Επιλογή αγώνων συστήματος"
    void EisagogiSimeionClick(); // "Εισαγωγή σημείων"
    void DeleteContraClick();    // "Διαγραφή Βασικής"
    void DeleteGroupClick();     // "Διαγραφή Ομάδας"
    void NextContraClick();      // right arrow
    void PreviousContraClick();  // left arrow
    void HitFlagClick(int hits); // a cell of the hit-flag strip
    void KanonikiMorfiClick();   // "Κανονική Μορφή"
    void ResetSystem();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildWindow();
    QFrame* BuildToolbar();
    QFrame* BuildLimitsPanel();
    QFrame* BuildClientArea();
    QFrame* BuildSelectionBar();
    QFrame* BuildCounterBar();
    QFrame* BuildForecastBar();
    void BuildMenus();
    void BuildContextMenu();
    QAction* AddCommand(QMenu* menu, const char* objectName, const char* caption,
                        const QKeySequence& shortcut, void (TkyriaForma::*handler)());
    QAction* AddPending(QMenu* menu, const char* objectName, const char* caption,
                        const QKeySequence& shortcut = {});

    void FormCreate();
    void LoadPictures();
    void LoadMatchDatabase();
    void LoadChampionshipList();
    void ApplyPicturesToGrid();

    // Grid events.
    void GridPliresSelectCell(int row, int col);
    void GridPliresFixedCellClick(int col);
    void GridPliresDblClick(int row, int col);
    void DateRangeChange();
    void ViewItemClick();
    void FillGrid(int mode);
    void GridPliresHelp(int helpContext);
    void ShowSelectionGrid();
    void ShowContraGrid();
    void RefreshGrid();

    // Limits panel.
    void Listbox3Click();
    void Edit1Change();
    void Edit2Change();
    void Edit5Change();
    void CheckBox27Click();
    void SizeBoxClick();
    void ShowLimitTexts();
    void RelabelGroups();
    void RecountContraMatches();
    void PaintHitFlags();
    void SetLimitsPanelVisible(bool visible);
    void ApplyUpdate(const ContraEditor::Update& update);
    void ConnectControls();
    void ShowCounterTexts(const CounterTexts& texts);
    void SetDateEdit(QDateEdit* edit, double date);

    // Window commands.
    void N37Click(); // "Εξοδος"
    void About2Click();
    void N96Click(); // help page
    void N95Click(); // preferences editor

    // Tables and data, allocated once.
    std::unique_ptr<MatchDatabase> m_database;
    std::unique_ptr<CouponTables> m_coupon;
    std::unique_ptr<SharedTables> m_tables;
    Preferences m_prefs;
    ApodDod m_apod;
    ChampionshipList m_championships;
    GridPixmaps m_pixmaps;
    CouponGrid m_grid;
    ContraEditor m_limits;
    SystemLimits m_systemLimits;
    bool m_limitsPanelFlag = false;
    int m_helpContext = 30;
    HistoryRequest m_lastHistoryRequest; // for the match history window

  public:
    // Controls, named as the player's manual names them.
    QFrame* Panel6 = nullptr;
    QLabel* Image10 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QDateEdit* DateEdit2 = nullptr; // "from"
    QDateEdit* DateEdit1 = nullptr; // "to"
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;

    QFrame* Panel1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QTableWidget* HyperGrid2 = nullptr;
    QToolButton* VrArrow2 = nullptr; // previous contra
    QToolButton* VrArrow1 = nullptr; // next contra
    QLineEdit* Edit5 = nullptr;
    QListWidget* Listbox3 = nullptr;
    std::array<QCheckBox*, 10> SizeBoxes{}; // CheckBox1 .. CheckBox10
    QCheckBox* CheckBox27 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QCheckBox* n45 = nullptr;
    QComboBox* karth_lista = nullptr;
    QComboBox* PosaPisoComb = nullptr;

    QFrame* Panel2 = nullptr;
    QTableWidget* gridBathmon = nullptr;
    CouponGridView* GridPlires = nullptr;
    QListWidget* ListBox2 = nullptr;

    QFrame* Panel7 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label10 = nullptr;
    QFrame* Panel4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* RxLabel6 = nullptr;
    QLabel* Label6 = nullptr;
    QFrame* Panel3 = nullptr;

    QMenu* PopupMenu1 = nullptr; // the window's context menu
    QAction* ViewAll = nullptr;
    QAction* ViewDoubleChances = nullptr;
    QAction* ViewScores = nullptr;
    QAction* ViewSigns = nullptr;
    QAction* ViewHalfTimes = nullptr;
};

} // namespace zeph

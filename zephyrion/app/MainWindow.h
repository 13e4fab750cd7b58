#pragma once

#include "ApodDod.h"
#include "ChampionshipList.h"
#include "ChampionshipStandings.h"
#include "CompanionLauncher.h"
#include "ContraEditor.h"
#include "CouponGrid.h"
#include "CouponTables.h"
#include "GridPixmaps.h"
#include "MatchDatabase.h"
#include "MatchEvaluator.h"
#include "Preferences.h"
#include "SharedTables.h"
#include "SlipStore.h"
#include "SystemImage.h"
#include "SystemLimits.h"
#include "SystemParts.h"
#include "WorkerRun.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <set>
#include <string>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QTableWidget;
class QProgressBar;
class QToolButton;

namespace zeph {

class CouponGridView;
class MatchHistoryWindow;
class SuperGroupsWindow;
class AnalyticCheckWindow;
class GeneralTermsWindow;
class OddsTableWindow;
class PageText;
class HalfTimeOddsWindow;
class ScoreOddsWindow;
struct CounterTexts;
struct GeneratorJob;

// The main window: the coupon grid with the toolbar above it, the limits panel, the selection
// and counter bars below, and the menus. The window turns events into calls on the tables and
// the grid model and shows their results.
// Object name "TkyriaForma", the form's name in the Windows versions.
class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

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
    const SlipStore& Slips() const { return m_slips; }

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
    // System files (MainWindowSystems.cpp).
    void SystimaSeArxeioClick();    // "Σύστημα σε αρχείο"
    void SystimaApoArxeioClick();   // "Σύστημα απο αρχείο"
    void SosimoOmadasClick();       // "Σώσιμο Ομάδας"
    void FortomaOmadasClick();      // "Φόρτωμα Ομάδας"
    void SosimoXymaClick();         // "Σώσιμο Χύμα Στηλών"
    void FortoseVivliothikiClick(); // "Φόρτωσε Σύστημα απο Βιβλιοθήκη"
    // "Δείξε δελτία μετα απο μάζεμα στηλών": loads a slip file and checks its slips.
    void DeixeDeltiaClick();
    void ShowLoadedSystem();
    // The generator (MainWindowGenerator.cpp).
    void N71Click(); // "Επεξεργασία"
    void N74Click(); // "Ακύρωση"
    void N55Click(); // "Συμμετοχή σημείων (1Χ2)"
    bool Generating() const { return m_generating; }
    // The forecast, study mode and the standings grid (MainWindowForecast.cpp).
    void ZefyriaProvlepsiClick(); // "Ζεφύρια Πρόβλεψη"
    void MeletitirioClick();      // "Μελετητήριο"
    bool Forecasting() const { return m_forecasting; }
    bool StudyMode() const { return m_studyMode; }
    void SetStudyMode(bool on);
    const ChampionshipStandings& Standings() const { return *m_standings; }
    // The match history window, made at start-up; not owned.
    void SetHistoryWindow(MatchHistoryWindow* window) { m_historyWindow = window; }
    // The contra tools and results checking (MainWindowChecks.cpp).
    void StilesMnimisClick();     // "Στήλες Μνήμης σε κόντρες"
    void ArxeioStilonClick();     // "Αρχείο Στηλών σε κόντρες"
    void YperomiloiClick();       // "Υπερόμιλοι"
    void EnallagesClick();        // "Εναλλαγές Συμμετρικά"
    void ParagogiOmilonClick();   // "Παραγωγή ΑχΒχΓ Ομίλων"
    void NikitriaStiliClick();    // "Νικήτρια στήλη"
    void MidenisNikitriaClick();  // "Μηδένισε Νικήτρια"
    void DialogiClick();          // "Διαλογή"
    void AnalytikiDialogiClick(); // "Αναλυτική διαλογή"
    void DeixeApotelesmataClick(); // "Δείξε / κρύψε αποτελέσματα διαλογής"
    // The general-terms, analytic-check and super-group windows, made at start-up; not owned.
    void SetCheckWindows(GeneralTermsWindow* generalTerms, AnalyticCheckWindow* analyticCheck,
                         SuperGroupsWindow* superGroups);
    // Printing, the system pages, the exports, the companion programs and the odds tables
    // (MainWindowExports.cpp).
    void DeltiaClick();             // "Δελτία"
    void RythmiseisEktypotiClick(); // "Ρυθμίσεις Εκτυπωτή"
    void A4FormatClick();           // "A4 Format"
    void HtmlFormatClick();         // "html Format"
    void StilesHtmlClick();         // "Στήλες σε html Format"
    void KouponiExcelClick();       // "Σώσιμο Κουπονιού σε Excel"
    void KouponiHtmlClick();        // "Export Κουπόνι σε Html Σελίδα"
    void KouponiXmlClick();         // "Export Πρόγνωση ή Κουπόνι σε Xml"
    void EnimerosiClick();          // "Click εδώ για  ενημέρωση Αγώνων"
    void VathmologiesClick();       // "Βαθμολογίες"
    void StatApodoseisClick(); // "Στατιστική στις Μέχρι τώρα Αποδόσεις της Εταιρείας"
    void StatProtathlimaClick(); // "Στατιστική σε κάθε Πρωτάθλημα χώρια"
    void StatKodikosClick(); // "Ποσοστά Σημείων σε Κάθε Κωδικό Ξεχωριστά"
    void StatOmadesClick(); // "Ομάδες και τα Στατιστικά τους"
    void SynomiliaClick();  // "Ζωντανή Συνομιλία με αλλους Χρήστες"
    void PinakasAImixClick(); // "Πίνακας Α ημιχ"
    void PinakasBImixClick(); // "Πίανακς Β Ημίχ"
    void PinakasASkorClick(); // "Πίνακας Α σκόρς"
    void PinakasBSkorClick(); // "Πίανακς Β σκόρς"
    // "m.htm" and the clipboard copy of its table; false when the page could not be written.
    bool WriteSystemTable();
    // The odds-table windows, made at start-up; not owned.
    void SetOddsTableWindows(HalfTimeOddsWindow* halfTimes, ScoreOddsWindow* scores);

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
                        const QKeySequence& shortcut, void (MainWindow::*handler)());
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
    // The live state that a system file carries.
    SystemParts SystemState();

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
    bool m_generating = false;                 // a run is under way
    std::unique_ptr<WorkerRun> m_generatorRun; // the last run, on its worker thread
    void GeneratorDone(GeneratorJob& job);
    int m_helpContext = 30;
    HistoryRequest m_lastHistoryRequest; // for the match history window
    // The scratch of system loads, made at the first one.
    std::unique_ptr<SystemImage> m_systemImage;
    SlipStore m_slips;
    // The forecast and the standings grid.
    void ConnectForecastControls();
    void SyncStandingsSettings();
    void karth_listaChange(int item);
    void PosaPisoCombChange(int item);
    void radioOla_entos_ektosClick();
    void gridBathmonFixedCellClick(int col);
    void ShowStandings();
    void ShowStatsMessage(const std::string& message);
    void StudyRowClick(int row, const std::string& home, const std::string& away);
    void ShowEvaluation(const RowEvaluation* labelled);
    void OpenHistoryWindow();
    std::unique_ptr<ChampionshipStandings> m_standings =
        std::make_unique<ChampionshipStandings>(StatsFile::MainProgramMatches);
    std::unique_ptr<MatchEvaluator> m_evaluator =
        std::make_unique<MatchEvaluator>(m_grid, *m_database, m_championships, *m_standings);
    bool m_forecasting = false;
    bool m_studyMode = false;
    std::string m_studyHome; // the clubs of the row last clicked in study mode
    std::string m_studyAway;
    std::set<std::string> m_statsMessages; // each told once
    MatchHistoryWindow* m_historyWindow = nullptr;
    // The contra tools and results checking.
    void ColumnsToContras(bool fromMemory);
    void CheckSlips();
    GeneralTermsWindow* m_generalTerms = nullptr;
    AnalyticCheckWindow* m_analyticCheck = nullptr;
    SuperGroupsWindow* m_superGroups = nullptr;
    // Printing, pages, exports and launchers.
    void StartCompanion(CompanionLauncher::Program program);
    void CallOutsideLibrary(const char* name, const char* symbol);
    bool SavePage(const std::string& path, const PageText& page);
    void OpenPage(const std::string& path);
    void ShowOddsTable(OddsTableWindow* window, int table);
    HalfTimeOddsWindow* m_halfTimeTables = nullptr;
    ScoreOddsWindow* m_scoreTables = nullptr;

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
    QProgressBar* ProgressBar1 = nullptr; // share done and time left of a long run
    QFrame* Panel3 = nullptr;
    QGroupBox* radioOla_entos_ektos = nullptr; // "Ολα", "Εντός", "Εκτός"
    QLabel* StaticProtathima = nullptr;
    QLabel* StaticTextOmades = nullptr;
    QLabel* StaticTextAxiologisi1 = nullptr;
    QLabel* StaticTextAxiologisi1s = nullptr;
    QLabel* StaticTextAxiologisixs = nullptr;
    QLabel* StaticTextAxiologisi2s = nullptr;

    QMenu* PopupMenu1 = nullptr; // the window's context menu
    QAction* ViewAll = nullptr;
    QAction* ViewDoubleChances = nullptr;
    QAction* ViewScores = nullptr;
    QAction* ViewSigns = nullptr;
    QAction* ViewHalfTimes = nullptr;
};

} // namespace zeph

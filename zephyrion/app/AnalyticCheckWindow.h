#pragma once

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace zeph {

class SharedTables;
class WorkerRun;
struct AnalyticJob;

// "Αναλυτικές Διαλογές", the analytic check window: the column length, the matches of the
// full system and the winning matches are chosen in three lists, "Εναρξη Διαλογής" runs the
// check over every set of winning matches and the grid shows, per hit count, the smallest and
// largest number of columns over all sets. The window is created hidden at start-up.
// Object name "Tdialoges", the form's name in the Windows versions.
class AnalyticCheckWindow : public QWidget {
    Q_OBJECT

  public:
    static constexpr const char* Caption = "Αναλυτικές Διαλογές";
    static constexpr const char* Explanation =
        "Απο Εδώ μπορείτε να ελέγξετε όποιο σύστημα θέλετε και να δείτε τι πιθανότητα εχει για "
        "να μας δώσει\r\n3-άδες 4-άδες κλπ.Κάτω κάτω σας δίνω το ποσοστό Αποτυχίας.";
    // The status line after a cancelled run, whose figures stop where it was stopped.
    static constexpr const char* CancelledText =
        "Η Διαλογή Ακυρώθηκε: τα νούμερα δείχνουν ως εκεί που έφτασε.";

    explicit AnalyticCheckWindow(SharedTables& tables, QWidget* parent = nullptr);
    ~AnalyticCheckWindow() override;

    // The combination size ticked when the main window opened the window (0: none).
    void SetRememberedSize(int size) { m_rememberedSize = size; }
    int RememberedSize() const { return m_rememberedSize; }
    // The main window: while a check runs only its "Ακύρωση" acts, and closing it stops the
    // check.
    void SetMainWindow(QWidget* window) { m_mainWindow = window; }
    bool Running() const { return m_running; }
    // While the generator runs, the check may not start (it reads the stored columns).
    void SetHeld(bool held);

    // Every activation: the stored columns in the status line, the remembered size as the
    // column length and the selected matches as the matches of the full system.
    void FormActivate();
    // Starts the check on a worker thread; the window shows its progress and, at its end, the
    // result.
    void EnarxiClick();  // "Εναρξη Διαλογής"
    void AkyrosiClick(); // "Ακύρωση Διαλογής"

    QComboBox* ComboBox1 = nullptr; // "Μήκος Στήλης": 1..10
    QComboBox* ComboBox2 = nullptr; // "Αγώνες Πλήρες": 5..216
    QComboBox* ComboBox3 = nullptr; // "Να Πιάνουμε": 3..216
    QTableWidget* HyperGrid1 = nullptr;
    QLabel* Label4 = nullptr; // "Στήλες που θα μετρήσω"
    QLabel* Label5 = nullptr; // "Εχω μετρήσει"
    QLabel* Label6 = nullptr; // "Στήλες που χάνουν"
    QLabel* Label7 = nullptr; // the share of lost sets
    QLabel* StatusLine = nullptr;
    QPushButton* Enarxi = nullptr;
    QPushButton* Akyrosi = nullptr;
    QPushButton* Exodos = nullptr;

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildGrid();
    static int Chosen(const QComboBox* list);
    void RunDone(AnalyticJob& job);

    SharedTables& m_tables;
    int m_rememberedSize = 0;
    bool m_running = false;
    bool m_held = false;
    QWidget* m_mainWindow = nullptr;
    std::unique_ptr<WorkerRun> m_run; // the last check, on its worker thread
};

} // namespace zeph

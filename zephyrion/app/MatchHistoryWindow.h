#pragma once

#include "MatchHistory.h"

#include <QWidget>

#include <array>

class QLabel;
class QTableWidget;

namespace zeph {

class MatchDatabase;

// The match history window: the earlier matches of the two clubs of a double-clicked coupon
// match in six sections, a sentence for each section and the tip picture. It is made at
// start-up, hidden, and rebuilt from the inputs of the last double click every time it comes
// to the front. Its title bar has no close button: "Εξοδος" closes it.
// Object name "TForm8", the form's name in the Windows versions.
class MatchHistoryWindow : public QWidget {
    Q_OBJECT

  public:
    explicit MatchHistoryWindow(const MatchDatabase& database, QWidget* parent = nullptr);

    // The inputs of the last double click.
    // Another match's history starts at its top.
    void SetInputs(const MatchHistory::Inputs& inputs) {
        m_inputs = inputs;
        m_scrollToTop = true;
    }
    const MatchHistory::Inputs& Inputs() const { return m_inputs; }
    // Builds the history into the grid, the labels and the picture.
    void FormActivate();
    const MatchHistory& History() const { return m_history; }

    QLabel* Label1 = nullptr; // the fixed text of the top bar
    QLabel* Exodos = nullptr; // "Εξοδος"
    QTableWidget* HyperGrid1 = nullptr;
    QLabel* Label2 = nullptr;           // "Ας δούμε τι Σημαινουν ολα αυτα"
    std::array<QLabel*, 6> Labels = {}; // Label3 .. Label8
    QLabel* Image1 = nullptr;           // the tip picture

  protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildWindow();

    const MatchDatabase& m_database;
    MatchHistory::Inputs m_inputs;
    MatchHistory m_history;
    bool m_building = false;
    bool m_scrollToTop = false;
};

} // namespace zeph

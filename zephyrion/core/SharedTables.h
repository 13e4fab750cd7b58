#pragma once

#include "ColumnStore.h"
#include "ContraTable.h"
#include "CriteriaTable.h"
#include "FlagMatrix.h"
#include "GridMode.h"
#include "OutcomeUsage.h"
#include "SelectedMatches.h"
#include "SuperGroupTable.h"
#include "SystemCounters.h"

#include <atomic>
#include <memory>
#include <string>
#include <utility>

namespace zeph {

// The state of the system that the player builds, one object per process. Every table is
// allocated here once at its full size and never resized; the operations that own a table clear
// and refill it in place. All of it is touched by one thread at a time: the user-interface
// thread, or a long run on a worker thread while the window holds every command but its cancel.
//
// A system file is read into a second set of the two big tables (the contras and the column
// store) and then exchanged with these whole, so a bad file never leaves them half replaced;
// references to them are therefore taken again after a system load, never kept.
//
// The coupon tables live in `CouponTables`, the match database in `MatchDatabase`.
class SharedTables {
  public:
    static constexpr const char* DefaultSystemName = "Noname";

    SharedTables();
    SharedTables(const SharedTables&) = delete;
    SharedTables& operator=(const SharedTables&) = delete;

    // The outcomes marked on the coupon grid.
    FlagMatrix& SelectionMatrix() { return *m_selection; }
    const FlagMatrix& SelectionMatrix() const { return *m_selection; }
    zeph::SelectedMatches& SelectedMatches() { return *m_selected; }
    const zeph::SelectedMatches& SelectedMatches() const { return *m_selected; }
    // The contra groups and `GroupCount`.
    zeph::ContraTable& ContraTable() { return *m_contras; }
    const zeph::ContraTable& ContraTable() const { return *m_contras; }
    zeph::SuperGroupTable& SuperGroupTable() { return m_superGroups; }
    const zeph::SuperGroupTable& SuperGroupTable() const { return m_superGroups; }
    zeph::CriteriaTable& CriteriaTable() { return m_criteria; }
    const zeph::CriteriaTable& CriteriaTable() const { return m_criteria; }

    // The generator's result.
    zeph::ColumnStore& ColumnStore() { return *m_columns; }
    const zeph::ColumnStore& ColumnStore() const { return *m_columns; }
    int ColumnCount() const { return m_columns->Count(); }
    // Put a table of the same size in place of the current one and hand the current one back
    // (a null or smaller table is refused: std::invalid_argument).
    std::unique_ptr<zeph::ContraTable>
    ExchangeContraTable(std::unique_ptr<zeph::ContraTable> table);
    std::unique_ptr<zeph::ColumnStore>
    ExchangeColumnStore(std::unique_ptr<zeph::ColumnStore> store);
    zeph::ColumnStore& RecentColumns() { return *m_recent; }
    const zeph::ColumnStore& RecentColumns() const { return *m_recent; }
    zeph::OutcomeUsage& OutcomeUsage() { return *m_usage; }
    const zeph::OutcomeUsage& OutcomeUsage() const { return *m_usage; }
    zeph::SystemCounters& SystemCounters() { return m_counters; }
    const zeph::SystemCounters& SystemCounters() const { return m_counters; }

    // The winning outcomes; several outcomes of one match may be set at once.
    FlagMatrix& WinningColumn() { return *m_winning; }
    const FlagMatrix& WinningColumn() const { return *m_winning; }

    zeph::GridMode GridMode() const { return m_gridMode; }
    void SetGridMode(zeph::GridMode mode) { m_gridMode = mode; }

    // "Noname" at start, the name of the last loaded system file otherwise.
    const std::string& SystemName() const { return m_systemName; }
    void SetSystemName(std::string name) { m_systemName = std::move(name); }

    // Set by "Ακύρωση", cleared at the start of every long run, polled at its progress points.
    // The one part of the tables that another thread may touch: a run on a worker thread polls
    // it while the window's thread sets it.
    bool CancelRequested() const { return m_cancel.load(); }
    void RequestCancel() { m_cancel.store(true); }
    void ClearCancel() { m_cancel.store(false); }

  private:
    std::unique_ptr<FlagMatrix> m_selection;
    std::unique_ptr<zeph::SelectedMatches> m_selected;
    std::unique_ptr<zeph::ContraTable> m_contras;
    zeph::SuperGroupTable m_superGroups;
    zeph::CriteriaTable m_criteria;
    std::unique_ptr<zeph::ColumnStore> m_columns;
    std::unique_ptr<zeph::ColumnStore> m_recent;
    std::unique_ptr<zeph::OutcomeUsage> m_usage;
    zeph::SystemCounters m_counters;
    std::unique_ptr<FlagMatrix> m_winning;
    zeph::GridMode m_gridMode = zeph::GridMode::Selection;
    std::string m_systemName = DefaultSystemName;
    std::atomic<bool> m_cancel{false};
};

} // namespace zeph

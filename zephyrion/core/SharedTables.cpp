#include "SharedTables.h"

namespace zeph {

SharedTables::SharedTables()
    : m_selection(std::make_unique<FlagMatrix>()),
      m_selected(std::make_unique<zeph::SelectedMatches>()),
      m_contras(std::make_unique<zeph::ContraTable>()),
      m_columns(std::make_unique<zeph::ColumnStore>(zeph::ColumnStore::SystemCapacity)),
      m_recent(std::make_unique<zeph::ColumnStore>(zeph::ColumnStore::RecentCapacity)),
      m_usage(std::make_unique<zeph::OutcomeUsage>()), m_winning(std::make_unique<FlagMatrix>()) {}

} // namespace zeph

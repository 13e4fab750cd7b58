/*
 * Allocates each large table of the system once. A loaded replacement of the contras or the column
 * store can be swapped in whole, and the previous table goes back to the caller.
 */
#include "SharedTables.h"

#include <stdexcept>

namespace zeph {

SharedTables::SharedTables()
    : m_selection(std::make_unique<FlagMatrix>()),
      m_selected(std::make_unique<zeph::SelectedMatches>()),
      m_contras(std::make_unique<zeph::ContraTable>()),
      m_columns(std::make_unique<zeph::ColumnStore>(zeph::ColumnStore::SystemCapacity)),
      m_recent(std::make_unique<zeph::ColumnStore>(zeph::ColumnStore::RecentCapacity)),
      m_usage(std::make_unique<zeph::OutcomeUsage>()), m_winning(std::make_unique<FlagMatrix>()) {}

std::unique_ptr<zeph::ContraTable>
SharedTables::ExchangeContraTable(std::unique_ptr<zeph::ContraTable> table) {
    if (!table) {
        throw std::invalid_argument("no contra table to take");
    }
    m_contras.swap(table);
    return table;
}

std::unique_ptr<zeph::ColumnStore>
SharedTables::ExchangeColumnStore(std::unique_ptr<zeph::ColumnStore> store) {
    // The capacity must equal `SystemCapacity`. After the swap, the parameter holds the previous
    // store, and that store is what is returned.
    if (!store || store->Capacity() != zeph::ColumnStore::SystemCapacity) {
        throw std::invalid_argument("a column store of the system's capacity is needed");
    }
    m_columns.swap(store);
    return store;
}

} // namespace zeph

#include "MaroviaData.h"

#include "FileIo.h"

namespace zeph::marovia {

MaroviaData::MaroviaData() : m_database(std::make_unique<MatchDatabase>()) {}

std::vector<std::string> MaroviaData::Load(const std::string& folder) {
    std::vector<std::string> messages;
    if (!FileExists(folder + PreferencesFile)) {
        messages.push_back(std::string("Λείπει το αρχείο ") + PreferencesFile);
    }
    // The shared reader holds as many records as the main program, so both see the same
    // matches; it reports a larger file and a file it could not read.
    const MatchDatabase::LoadReport database = m_database->Load(folder + MatchDatabase::FileName);
    if (!database.message.empty()) {
        messages.push_back(database.message);
    }
    m_order.Build(m_database->records());
    const ChampionshipList::LoadReport list =
        m_championships.Load(folder + ChampionshipList::FileName);
    if (!list.message.empty()) {
        messages.push_back(list.message);
    }
    return messages;
}

std::vector<std::string> MaroviaData::SelectorItems() const {
    std::vector<std::string> items;
    items.reserve(m_championships.entries().size() + 1);
    items.emplace_back(AllChampionshipsText);
    for (const Championship& entry : m_championships.entries()) {
        items.push_back(entry.name);
    }
    return items;
}

} // namespace zeph::marovia

/*
 * Loads the match file from the folder, rebuilds the index whatever the report says, and returns
 * the report's message as a list of one, or none.
 */
#include "FenomenaData.h"

namespace zeph::fenomena {

FenomenaData::FenomenaData() : m_database(std::make_unique<MatchDatabase>()) {}

std::vector<std::string> FenomenaData::Load(const std::string& folder) {
    const MatchDatabase::LoadReport report = m_database->Load(folder + MatchDatabase::FileName);
    m_index.Build(m_database->records());
    if (report.message.empty()) {
        return {};
    }
    return {report.message};
}

} // namespace zeph::fenomena

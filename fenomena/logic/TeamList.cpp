/*
 * Builds the list of distinct home teams from a MatchIndex and keeps two mirror tables: m_ids maps
 * list place to name number, and m_places maps name number back to place. Names are read through
 * the stored index, so Raw and Name need a prior Build, while IndexOf answers -1 without one.
 */
#include "TeamList.h"

#include "Cp1253.h"

namespace zeph::fenomena {

void TeamList::Build(const MatchIndex& index, std::optional<DateInterval> interval) {
    m_index = &index;
    m_ids.clear();
    // One slot per name number, all -1 at first, so a home number indexes it directly.
    m_places.assign(static_cast<std::size_t>(index.NameCount()), -1);
    m_overflowed = false;
    for (int i = 0; i < index.RecordCount(); ++i) {
        // Both ends are inclusive. A NaN date fails both comparisons and is kept.
        if (interval && (index.Date(i) < interval->from || index.Date(i) > interval->to)) {
            continue;
        }
        const int home = index.Home(i);
        int& place = m_places[static_cast<std::size_t>(home)];
        if (place >= 0) {
            continue;
        }
        // Once the list is full, a new team only sets the flag. The scan goes on, and teams
        // already listed are still skipped above.
        if (size() == Capacity) {
            m_overflowed = true;
            continue;
        }
        place = size();
        m_ids.push_back(home);
    }
}

const std::string& TeamList::Raw(int team) const {
    return m_index->Name(m_ids[static_cast<std::size_t>(team)]);
}

std::string TeamList::Name(int team) const {
    return FromCp1253(Raw(team));
}

int TeamList::IndexOf(std::string_view raw) const {
    return m_index != nullptr ? PlaceOfName(m_index->IdOf(raw)) : -1;
}

std::string TeamList::OverflowMessage() const {
    if (!m_overflowed) {
        return {};
    }
    return "Βρέθηκαν περισσότερες από " + std::to_string(Capacity) +
           " ομάδες. Η λίστα κρατά τις πρώτες " + std::to_string(Capacity) + ".";
}

} // namespace zeph::fenomena

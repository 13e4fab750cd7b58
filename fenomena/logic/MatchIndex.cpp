/*
 * Builds parallel arrays with one entry per record, turning team names into ids by interning and
 * each event family into a one-byte code, so Shows compares numbers where ShowsEvent compares
 * texts. Build must run before any accessor, and each call starts again from scratch on the
 * records given.
 */
#include "MatchIndex.h"

#include "Events.h"

namespace zeph::fenomena {
namespace {

// The place of a sign character in "1", "X", "2", or -1.
int SignPlace(char c) {
    switch (c) {
    case '1':
        return 0;
    case 'X':
        return 1;
    case '2':
        return 2;
    default:
        return -1;
    }
}

} // namespace

void MatchIndex::Build(std::span<const MatchRecord> records) {
    const std::size_t count = records.size();
    m_dates.resize(count);
    m_home.resize(count);
    m_away.resize(count);
    m_sign.resize(count);
    m_halfTime.resize(count);
    m_score.resize(count);
    m_unplayed.resize(count);
    // Ids start again from 0 on every Build; the arrays above are resized and every entry is
    // overwritten below.
    m_names.clear();
    m_ids.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const MatchRecord& record = records[i];
        m_dates[i] = record.mdate;
        m_home[i] = Intern(record.mhome.raw());
        m_away[i] = Intern(record.maway.raw());
        // Signs 1 to 3 become events 0 to 2; 0 (unplayed) and any other value give NoEvent.
        m_sign[i] = record.msimio >= 1 && record.msimio <= 3
                        ? static_cast<std::uint8_t>(record.msimio - 1)
                        : NoEvent;
        m_halfTime[i] = HalfTimeEventOf(record.mht.raw());
        m_score[i] = ScoreEventOf(record.mskor.raw());
        m_unplayed[i] = record.msimio == 0 ? 1 : 0;
    }
}

bool MatchIndex::Shows(int record, int event) const {
    switch (KindOf(event)) {
    case EventKind::Sign:
        return SignEvent(record) == event;
    case EventKind::HalfTime:
        return HalfTimeEvent(record) == event;
    case EventKind::Score:
        return ScoreEvent(record) == event;
    }
    return false;
}

int MatchIndex::IdOf(std::string_view raw) const {
    const auto found = m_ids.find(raw);
    return found == m_ids.end() ? -1 : found->second;
}

int MatchIndex::Intern(std::string_view raw) {
    // The transparent hash lets a string_view search the map without building a string; a new name
    // gets the next id, in order of first appearance.
    if (const auto found = m_ids.find(raw); found != m_ids.end()) {
        return found->second;
    }
    const int id = NameCount();
    m_names.emplace_back(raw);
    m_ids.emplace(std::string(raw), id);
    return id;
}

std::uint8_t MatchIndex::HalfTimeEventOf(std::string_view text) {
    if (text.size() != 3 || text[1] != '-') {
        return NoEvent;
    }
    const int half = SignPlace(text[0]);
    const int full = SignPlace(text[2]);
    if (half < 0 || full < 0) {
        return NoEvent;
    }
    // "X-2": half 1 and full 2 give 3 + 3×1 + 2 = 8, the place of "X-2" in the event table.
    return static_cast<std::uint8_t>(FirstHalfTimeEvent + 3 * half + full);
}

std::uint8_t MatchIndex::ScoreEventOf(std::string_view score) {
    char text[3];
    std::size_t length = 0;
    for (const char c : score) {
        if (c == '+') {
            continue;
        }
        // A fourth character other than '+' means the text is no score of the table, as with
        // "10-0".
        if (length == sizeof text) {
            return NoEvent;
        }
        text[length++] = c;
    }
    if (length != 3 || text[1] != '-' || text[0] < '0' || text[0] > '4' || text[2] < '0' ||
        text[2] > '4') {
        return NoEvent;
    }
    // "4+-1" leaves "4-1": 12 + 5×4 + 1 = 33.
    return static_cast<std::uint8_t>(FirstScoreEvent + 5 * (text[0] - '0') + (text[2] - '0'));
}

} // namespace zeph::fenomena

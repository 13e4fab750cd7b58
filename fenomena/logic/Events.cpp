/*
 * Maps event numbers to their texts and families, and tests a record against an event by comparing
 * texts, which MatchIndex::Shows answers the same way from numeric codes.
 */
#include "Events.h"

#include <algorithm>
#include <array>

namespace zeph::fenomena {
namespace {

// Four texts occur twice, once as a half-time/full-time pair and once as a score.
constexpr std::array<std::string_view, EventCount> Texts = {
    "1",   "X",   "2",   "1-1", "1-X", "1-2", "X-1", "X-X", "X-2", "2-1", "2-X", "2-2", "0-0",
    "0-1", "0-2", "0-3", "0-4", "1-0", "1-1", "1-2", "1-3", "1-4", "2-0", "2-1", "2-2", "2-3",
    "2-4", "3-0", "3-1", "3-2", "3-3", "3-4", "4-0", "4-1", "4-2", "4-3", "4-4"};

} // namespace

std::string_view EventText(int event) {
    return event >= 0 && event < EventCount ? Texts[static_cast<std::size_t>(event)]
                                            : std::string_view();
}

EventKind KindOf(int event) {
    if (event < FirstHalfTimeEvent) {
        return EventKind::Sign;
    }
    return event < FirstScoreEvent ? EventKind::HalfTime : EventKind::Score;
}

int FindEvent(std::string_view text, int first) {
    // A later `first`, as in FindEvent("1-1", FirstScoreEvent), skips the pair and gives the
    // score, 18; a negative `first` starts at 0.
    for (int event = std::max(first, 0); event < EventCount; ++event) {
        if (Texts[static_cast<std::size_t>(event)] == text) {
            return event;
        }
    }
    return -1;
}

std::string WithoutPlus(std::string_view score) {
    std::string text;
    text.reserve(score.size());
    for (const char c : score) {
        if (c != '+') {
            text += c;
        }
    }
    return text;
}

bool ShowsEvent(const MatchRecord& record, int event) {
    switch (KindOf(event)) {
    case EventKind::Sign:
        // Events 0, 1, 2 are signs 1, 2, 3: "X" (event 1) matches msimio 2, and an unplayed 0
        // matches none.
        return record.msimio == event + 1;
    case EventKind::HalfTime:
        return record.mht.raw() == EventText(event);
    case EventKind::Score:
        return WithoutPlus(record.mskor.raw()) == EventText(event);
    }
    return false;
}

int LastCountedPosition(int recordCount, int resultBound) {
    // Six records with bound 3 give 3; an empty table gives -1, so the counting loops run zero
    // times.
    return std::min(resultBound, recordCount - 1);
}

} // namespace zeph::fenomena

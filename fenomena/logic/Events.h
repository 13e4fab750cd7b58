#pragma once

#include "MatchRecord.h"

#include <string>
#include <string_view>

namespace zeph::fenomena {

// The 37 events of the event selector, in its order: the final signs "1", "X", "2", the nine
// half-time/full-time pairs "1-1" .. "2-2" and the 25 scores "0-0" .. "4-4" (a "4" stands for
// four or more goals, stored as "4+").
constexpr int EventCount = 37;
constexpr int FirstHalfTimeEvent = 3;
constexpr int FirstScoreEvent = 12;

enum class EventKind { Sign, HalfTime, Score };

std::string_view EventText(int event);
EventKind KindOf(int event);

// The first event whose text is `text`, or -1. The four texts that name both a
// half-time/full-time pair and a score ("1-1", "1-2", "2-1", "2-2") find the pair.
int FindEvent(std::string_view text, int first = 0);

// A score text with every "+" removed: "4+-1" becomes "4-1".
std::string WithoutPlus(std::string_view score);

// Whether a match shows an event: its sign for "1", "X", "2", its half-time/full-time text, or
// its score without plus signs, each compared exactly. A match without a result may show a
// half-time/full-time or score event when its text fields hold one.
bool ShowsEvent(const MatchRecord& record, int event);

// The last position that the counts cover: the result bound, within the table; -1 when the
// table is empty or the bound is negative.
int LastCountedPosition(int recordCount, int resultBound);

} // namespace zeph::fenomena

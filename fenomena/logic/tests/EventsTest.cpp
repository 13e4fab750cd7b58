/*
 * Tests the selector's event list, which events a record shows both by text comparison and through
 * the index, and how the last counted position is clamped.
 */
#include "Events.h"
#include "Fixtures.h"
#include "MatchIndex.h"

#include <gtest/gtest.h>

namespace zeph::fenomena {
namespace {

using test::Match;

// The events that a match shows, by their place in the selector.
std::vector<int> Shown(const MatchRecord& record) {
    std::vector<int> events;
    for (int event = 0; event < EventCount; ++event) {
        if (ShowsEvent(record, event)) {
            events.push_back(event);
        }
    }
    return events;
}

TEST(Events, TheSelectorList) {
    EXPECT_EQ(EventText(0), "1");
    EXPECT_EQ(EventText(FirstHalfTimeEvent), "1-1");
    EXPECT_EQ(EventText(FirstScoreEvent), "0-0");
    EXPECT_EQ(EventText(EventCount - 1), "4-4");
    EXPECT_EQ(EventText(EventCount), "");
    EXPECT_EQ(FindEvent("1-1"), 3); // the half-time/full-time pair comes first
    EXPECT_EQ(FindEvent("1-1", FirstScoreEvent), 18);
    // FindEvent takes texts as they stand, so "4+-1" with its plus is not found.
    EXPECT_EQ(FindEvent("4+-1"), -1);
}

TEST(Events, WhatAMatchShows) {
    const int fourOne = FindEvent("4-1");
    const int score11 = FindEvent("1-1", FirstScoreEvent);
    struct Case {
        MatchRecord record;
        std::vector<int> shown;
    };
    // Sign codes 1, 2 and 3 show "1", "X" and "2", while 0 and 4 show no sign. The trailing blank
    // in "1-1 " hides the half-time pair, yet "+1-1+" still shows the score 1-1.
    const Case cases[] = {
        {Match("A", "B", 1, "X-1", "4+-1"), {0, FindEvent("X-1"), fourOne}},
        {Match("A", "B", 2, "1-1", "1-1"), {1, 3, score11}},
        {Match("A", "B", 3, "", "4+-4+"), {2, EventCount - 1}},
        {Match("A", "B", 1, "1-1", "5-1"), {0, 3}}, // five goals match no score
        {Match("A", "B", 1, "1-1 ", "+1-1+"), {0, score11}},
        {Match("A", "B", 0, "", "1-0"), {FindEvent("1-0")}}, // no result, but a score text
        {Match("A", "B", 4, "", ""), {}},
    };
    std::vector<MatchRecord> records;
    for (const Case& c : cases) {
        EXPECT_EQ(Shown(c.record), c.shown) << c.record.mskor.text();
        records.push_back(c.record);
    }
    // The index answers as the text comparisons do, for these and for every odd text.
    for (const char* text : {"1-1", "X-2", "2-X", "x-1", "1-1 ", "11", "1+1", "0-0", "4-4", "4+-4+",
                             "+4-+4", "5-1", "4-", "-", "10-1", "Χ-1", ""}) {
        // Each odd text serves as both half-time and score, with sign 1.
        records.push_back(Match("A", "B", 1, text, text));
    }
    MatchIndex index;
    index.Build(records);
    for (int i = 0; i < index.RecordCount(); ++i) {
        for (int event = 0; event < EventCount; ++event) {
            EXPECT_EQ(index.Shows(i, event),
                      ShowsEvent(records[static_cast<std::size_t>(i)], event))
                << records[static_cast<std::size_t>(i)].mskor.text() << " " << EventText(event);
        }
    }
    EXPECT_EQ(WithoutPlus("4+-4+"), "4-4");
}

TEST(Events, TheCountsStayInTheTable) {
    // The bound is clamped to count - 1: (5, 3) gives 3 and (3, 10) gives 2, while an empty table
    // or a negative bound gives -1.
    EXPECT_EQ(LastCountedPosition(0, 0), -1);
    EXPECT_EQ(LastCountedPosition(5, 3), 3);
    EXPECT_EQ(LastCountedPosition(5, -1), -1);
    EXPECT_EQ(LastCountedPosition(3, 10), 2);
}

} // namespace
} // namespace zeph::fenomena

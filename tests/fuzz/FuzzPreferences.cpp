// zephyrion.prf: the record and every accessor of it.
#include "FuzzHarness.h"
#include "Preferences.h"

// Three seeds come from one record built through the setters: the record as written, its first
// 13159 bytes, and the record with extra bytes after its end.
std::vector<std::string> FuzzSeeds() {
    zeph::Preferences prefs;
    prefs.SetFontName(0, "Arial greek");
    prefs.SetFontSize(0, 9);
    prefs.SetHistoryGames(10);
    prefs.SetOddsTolerance(0.1);
    const auto bytes = prefs.bytes();
    // The record's bytes are copied into a string because the seeds are strings.
    const std::string record(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return {record, record.substr(0, 13159), record + "tail"};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zeph::Preferences prefs;
    prefs.LoadBytes({data, size});
    std::size_t sum = static_cast<std::size_t>(prefs.HistoryGames());
    // The loop starts at -1, so every accessor is also called with a negative index.
    for (int i = -1; i <= 101; ++i) {
        sum += prefs.FontName(i).size() + static_cast<std::size_t>(prefs.FontSize(i)) +
               static_cast<std::size_t>(prefs.Colour(i)) + prefs.FontStyle(i);
    }
    // The sum keeps every accessor's result in use; the harness returns 1 only when the sum is
    // exactly 1.
    return sum == 1 ? 1 : 0;
}

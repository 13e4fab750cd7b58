// krathnow.txt.
#include "ChampionshipList.h"
#include "Cp1253.h"
#include "FuzzHarness.h"

// Seeds are two Greek entries encoded to code page 1253, lines ending in a bare LF and a bare CR,
// 101 well-formed lines, and a line of commas with the bytes 0xFF 0xAA.
std::vector<std::string> FuzzSeeds() {
    std::string hundredAndOne;
    for (int i = 0; i < 101; ++i) {
        hundredAndOne += "*K" + std::to_string(i) + ",Name\r\n";
    }
    return {zeph::ToCp1253("*ΑΓ1,Αγγλία - Premier League\r\n*ΕΛ1,Ελλάδα - Super League\r\n"),
            "no comma\nline\r", hundredAndOne, std::string(",,,\xFF\xAA\r\n", 7)};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zeph::ChampionshipList list;
    // The view wraps the raw bytes without a copy. The result is ignored, so only a crash counts.
    list.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

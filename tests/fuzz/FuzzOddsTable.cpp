// Odds-table files of the folder "pinakes": quoted CSV read into a grid that grows as needed,
// and the clipboard paste into the same grids.
#include "FuzzHarness.h"
#include "OddsGrid.h"
#include "OddsPaste.h"
#include "OddsTableFile.h"

std::vector<std::string> FuzzSeeds() {
    return {"\"1-1\",\"3,40\",\"4,10\"\r\n\"1-X\",\"15,00\",\"\"\"q\"\"\"\r\n",
            "plain,  trimmed ,\"a,b\"\r\n\r\n,,,\r\n", "\"unterminated\r\n",
            "1,50 2,40 3,10\r\n"
            "word\r\n"
            "1  2 3\r\n"};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    zeph::OddsGrid grid(14, 4);
    zeph::OddsTableFile::Read(text, grid);
    static_cast<void>(zeph::OddsTableFile::Text(grid).size());
    zeph::OddsGrid pasted(14, 6);
    zeph::OddsPaste::Apply(text, pasted, size % 2 == 0);
    return 0;
}

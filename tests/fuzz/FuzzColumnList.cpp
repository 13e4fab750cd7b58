// Column lists (.asc): at most 1500 records of ten positions.
#include "ColumnListFile.h"
#include "FuzzFile.h"
#include "FuzzHarness.h"

std::vector<std::string> FuzzSeeds() {
    std::string three(30, '\0');
    three[0] = 1, three[1] = 2, three[2] = 3; // a first record of three entries
    three[10] = 4, three[11] = 5, three[12] = 6;
    return {three, std::string(1501 * 10, '\x01'), std::string(15, '\x02'), std::string()};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = FuzzFilePath(".asc");
    if (WriteFuzzFile(path, data, size)) {
        zeph::ColumnList list;
        zeph::ColumnListFile::Read(path, list);
        static_cast<void>(list.EntryCount());
    }
    std::remove(path.c_str());
    return 0;
}

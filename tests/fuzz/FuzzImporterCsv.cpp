// The importer's results files: the header and every row of a CSV.
#include "FuzzHarness.h"
#include "Importer.h"

// Seeds are a per-match layout with B365 odds and a row with empty scores; a BOM, LF endings, a
// trailing comma and an all-empty row; and a layout with country, season and average odds.
std::vector<std::string> FuzzSeeds() {
    const std::string header = "Div,Date,Time,HomeTeam,AwayTeam,FTHG,FTAG,HTHG,HTAG,B365H,B365D,"
                               "B365A\r\n";
    return {
        header + "E0,05/08/2022,20:00,Crystal Palace,Arsenal,0,2,0,1,4.2,3.6,1.85\r\n"
                 "E0,06/08/2022,12:30,Fulham,Liverpool,2,2,1,0,11,6,1.25\r\n"
                 "E0,13/08/2022,15:00,Leeds,Chelsea,,,,,2.1,3.3,3.4\r\n",
        "\xEF\xBB\xBF"
        "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,PSH,PSD,PSA,\n"
        "G1,20/08/22,AEK,PAOK,1,1,2.1,3.2,3.9,\n,,,,,,,,,\n",
        "Country,League,Season,Date,Time,Home,Away,HG,AG,Res,AvgH,AvgD,AvgA\n"
        "Greece,Super League,2022/2023,01/04/2023,17:00,Lamia,Volos,1,0,H,2.0,3.1,4.0\n",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zeph::Importer::Options options;
    // The output folder is a path that does not exist on a normal system.
    options.outputFolder = "/nonexistent-fuzz-folder";
    zeph::Importer importer(options);
    // Every input is read under the same name, with the bytes copied into a string.
    importer.ReadBytes("E0/2022-23.csv", std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}

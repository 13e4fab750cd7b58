// Group files (.obs): one contra group, read into a scratch group and checked first.
#include "ContraGroup.h"
#include "FuzzFile.h"
#include "FuzzHarness.h"
#include "GroupFile.h"

#include <memory>

// Groups of 0, 1 and 3 contras are saved with the real writer and read back, so the seeds are in
// the reader's format. A write that fails just leaves that seed out.
std::vector<std::string> FuzzSeeds() {
    auto group = std::make_unique<zeph::ContraGroup>();
    std::vector<std::string> seeds;
    const std::string& path = FuzzFilePath(".obs");
    for (int contras : {0, 1, 3}) {
        // The one group is reused, so it is reset before each count.
        group->clear();
        group->SetContraCount(contras);
        group->SetLimits(contras, contras);
        for (int c = 0; c < contras; ++c) {
            // Contra c gets the pair (18 + c, 112 + c): for three contras these are (18,112),
            // (19,113) and (20,114).
            group->Matrix(c).Set(18 + c, 112 + c);
            group->SetHitFlag(c, 1);
        }
        if (zeph::GroupFile::Write(path, *group, nullptr)) {
            seeds.push_back(ReadFuzzFile(path));
        }
    }
    std::remove(path.c_str());
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Allocated once, so every input is loaded into the same group.
    static auto group = std::make_unique<zeph::ContraGroup>();
    const std::string& path = FuzzFilePath(".obs");
    if (WriteFuzzFile(path, data, size)) {
        zeph::GroupFile::Load(path, *group);
    }
    std::remove(path.c_str());
    return 0;
}

// Slip files (.axb): a 4-byte lead, then 64-byte slips; at most 50000 are kept.
#include "FuzzFile.h"
#include "FuzzHarness.h"
#include "SlipStore.h"

#include <memory>

// The seeds are a lead with two slips whose every third byte is set, the same with trailing
// partial data, a lead alone, and three bytes, which is shorter than the lead.
std::vector<std::string> FuzzSeeds() {
    std::string two(4 + 2 * 64, '\0');
    for (std::size_t i = 4; i < two.size(); i += 3) {
        two[i] = static_cast<char>(18 + i % 40);
    }
    return {two, two + "partial", std::string(4, '\0'), std::string(3, '\x7F')};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The store is static, so Load runs again and again on the same object and each input meets
    // what the earlier ones left.
    static auto store = std::make_unique<zeph::SlipStore>();
    const std::string& path = FuzzFilePath(".axb");
    if (WriteFuzzFile(path, data, size)) {
        store->Load(path);
        static_cast<void>(store->Slips().size());
    }
    // The file is removed after every input, even when writing it failed.
    std::remove(path.c_str());
    return 0;
}

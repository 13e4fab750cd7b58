// The driver of the normal build: runs a harness on its seeds, on the regression inputs kept in
// a folder, and on deterministic mutations of the seeds.
//
//   fuzz_x --smoke N [REGRESSION-FOLDER]   seeds, regressions, N mutations
//   fuzz_x --write-seeds FOLDER            writes the seeds as files (the fuzzing corpus)
#include "FuzzHarness.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace {

namespace fs = std::filesystem;

void Run(const std::string& bytes) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::string Mutate(std::string bytes, std::mt19937& random) {
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int e = 0; e < edits; ++e) {
        switch (random() % 5) {
        case 0: // flip a byte
            if (!bytes.empty()) {
                bytes[random() % bytes.size()] = static_cast<char>(random());
            }
            break;
        case 1: // cut the tail
            if (!bytes.empty()) {
                bytes.resize(random() % bytes.size());
            }
            break;
        case 2: // insert bytes
            bytes.insert(bytes.empty() ? 0 : random() % bytes.size(), 1 + random() % 16,
                         static_cast<char>(random()));
            break;
        case 3: // an extreme value somewhere
            if (bytes.size() >= 4) {
                const std::uint32_t values[] = {0xFFFFFFFFu, 0x80000000u, 0x7FFFFFFFu, 0};
                const std::uint32_t v = values[random() % 4];
                std::memcpy(bytes.data() + random() % (bytes.size() - 3), &v, 4);
            }
            break;
        default: // duplicate a piece
            if (!bytes.empty()) {
                const std::size_t from = random() % bytes.size();
                const std::size_t n = std::min<std::size_t>(bytes.size() - from, 64);
                bytes.insert(random() % bytes.size(), bytes.substr(from, n));
            }
        }
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--write-seeds") == 0) {
        fs::create_directories(argv[2]);
        int n = 0;
        for (const std::string& seed : FuzzSeeds()) {
            std::ofstream(fs::path(argv[2]) / ("seed-" + std::to_string(n++)), std::ios::binary)
                << seed;
        }
        return 0;
    }
    if (argc < 3 || std::strcmp(argv[1], "--smoke") != 0) {
        std::fprintf(stderr, "usage: %s --smoke N [FOLDER] | --write-seeds FOLDER\n", argv[0]);
        return 2;
    }
    const long mutations = std::strtol(argv[2], nullptr, 10);
    const std::vector<std::string> seeds = FuzzSeeds();
    for (const std::string& seed : seeds) {
        Run(seed);
    }
    int kept = 0;
    if (argc >= 4 && fs::is_directory(argv[3])) {
        for (const auto& entry : fs::directory_iterator(argv[3])) {
            std::ifstream in(entry.path(), std::ios::binary);
            Run(std::string(std::istreambuf_iterator<char>(in), {}));
            ++kept;
        }
    }
    std::mt19937 random(20261212);
    for (long i = 0; i < mutations && !seeds.empty(); ++i) {
        Run(Mutate(seeds[random() % seeds.size()], random));
    }
    std::printf("%zu seeds, %d kept inputs, %ld mutations: no fault\n", seeds.size(), kept,
                mutations);
    return 0;
}

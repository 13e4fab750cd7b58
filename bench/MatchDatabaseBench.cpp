// Loading a full database (70000 records, 35 MB) against a plain read of the same file into a
// buffer of the same size: the load should cost little beyond the read itself.
#include "FileIo.h"
#include "MatchDatabase.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace {

const std::string& DatabaseFile() {
    // Built on first use and then reused by both benchmarks, so the file is written only once per
    // process.
    static const std::string path = [] {
        const std::string file =
            (std::filesystem::temp_directory_path() / "zbench-zephyrion.dat").string();
        std::vector<zeph::MatchRecord> records(zeph::MatchDatabase::Capacity);
        for (std::size_t i = 0; i < records.size(); ++i) {
            zeph::MatchRecord& r = records[i];
            r = zeph::EmptyMatchRecord();
            // The integer division i / 40 advances the day once every forty records, starting from
            // 36526.
            r.mdate = 36526 + static_cast<double>(i / 40); // forty matches a day
            r.mkod = static_cast<std::uint16_t>(111 + i % 6);
            // The last 60 records get sign 0. Every earlier record gets 1, 2 or 3 in turn.
            r.msimio = i + 60 < records.size() ? 1 + static_cast<int>(i % 3) : 0;
            r.mhome.set("Ολυμπιακός");
            r.maway.set("Παναθηναϊκός");
        }
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(records.data()),
                   static_cast<std::streamsize>(records.size() * sizeof(zeph::MatchRecord)));
        return file;
    }();
    return path;
}

void PlainRead(benchmark::State& state) {
    // The buffer is as large as the whole database, so a full read matches the bytes the load
    // handles.
    const std::size_t size = zeph::MatchDatabase::Capacity * zeph::MatchRecordSize;
    auto buffer = std::make_unique<char[]>(size);
    for (auto _ : state) {
        const auto read = zeph::ReadFileInto(DatabaseFile(), buffer.get(), size);
        benchmark::DoNotOptimize(read.bytesRead);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond);

void LoadMatchDatabase(benchmark::State& state) {
    // One database is reused, so each iteration loads into an instance that already holds the
    // previous load.
    zeph::MatchDatabase db;
    for (auto _ : state) {
        const auto report = db.Load(DatabaseFile());
        benchmark::DoNotOptimize(db.LastResultDayStart());
        benchmark::DoNotOptimize(report.recordsInFile);
    }
    // Counts the full capacity on each iteration, so the two benchmarks' byte rates are directly
    // comparable.
    state.SetBytesProcessed(static_cast<std::int64_t>(
        state.iterations() * zeph::MatchDatabase::Capacity * zeph::MatchRecordSize));
}
BENCHMARK(LoadMatchDatabase)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

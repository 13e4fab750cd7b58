// Saving and loading a full system (seven groups of 251 contras, 50000 stored columns, about
// 80 MB) against a plain write and a plain read of the same number of bytes. The system file
// is written and read as whole blocks straight from and into the tables, so both should cost
// little beyond the plain I/O: the ratios are printed at the end.
#include "FileIo.h"
#include "SystemFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

struct Live {
    // The tables live on the heap behind unique_ptr, and Parts() hands out references to them.
    std::unique_ptr<zeph::SharedTables> tables = std::make_unique<zeph::SharedTables>();
    std::unique_ptr<zeph::CouponTables> coupon = std::make_unique<zeph::CouponTables>();
    zeph::SystemLimits limits;
    std::unique_ptr<zeph::MatchDatabase> database = std::make_unique<zeph::MatchDatabase>();

    zeph::SystemParts Parts() { return {*tables, *coupon, limits, *database}; }
};

std::string TempFile(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

Live& FullSystem() {
    // Built once and never freed, so the same full system serves every benchmark and the
    // reporter's size lookup.
    static Live* live = [] {
        auto* full = new Live;
        zeph::ContraTable& contras = full->tables->ContraTable();
        for (int g = 0; g < zeph::ContraTable::Groups; ++g) {
            zeph::ContraGroup& group = contras.Group(g);
            for (int slot = 0; slot < zeph::ContraGroup::Slots; ++slot) {
                // Slot s gets row 18 + s % 40 (rows 18 to 57) and code 111 + s. Its hit flag, set
                // on the next line, cycles from 1 to 10.
                group.Matrix(slot).Set(18 + slot % 40, 111 + slot);
                group.SetHitFlag(slot, 1 + slot % 10);
            }
            group.SetContraCount(zeph::ContraGroup::Slots);
            group.SetLimits(1, zeph::ContraGroup::Slots);
        }
        contras.SetGroupCount(zeph::ContraTable::Groups);
        zeph::ColumnStore& columns = full->tables->ColumnStore();
        for (int j = 0; j < zeph::ColumnStore::SystemCapacity; ++j) {
            zeph::SystemColumn& column = columns.Column(j);
            for (int i = 0; i < 4; ++i) {
                // Four entries per column at positions cycling through 1 to 20. The odds product,
                // set below, cycles from 1.5 to 7.5 as j % 7 runs from 0 to 6.
                column.SetEntry(i, 1 + (j + i) % 20, 18 + i);
            }
            column.SetEntryCount(4);
            column.SetOddsProduct(1.5 + j % 7);
        }
        columns.SetCount(zeph::ColumnStore::SystemCapacity);
        return full;
    }();
    return *live;
}

std::uint64_t FullSize() {
    const zeph::ContraTable& contras = FullSystem().tables->ContraTable();
    std::array<int, zeph::ContraTable::Groups> counts = {};
    for (int g = 0; g < zeph::ContraTable::Groups; ++g) {
        counts[static_cast<std::size_t>(g)] = contras.Group(g).ContraCount();
    }
    // The byte count of the full system's file. The save, load and plain benchmarks all use it, so
    // their byte rates line up.
    return zeph::SystemFile::Size(contras.GroupCount(), counts,
                                  zeph::ColumnStore::SystemCapacity - 1);
}

void SaveSystem(benchmark::State& state) {
    Live& full = FullSystem();
    const zeph::SystemParts parts = full.Parts();
    std::string error;
    for (auto _ : state) {
        // The same path each time, so each save overwrites the previous file.
        if (!zeph::SystemFile::Write(TempFile("zbench-system.plu"), parts, &error)) {
            state.SkipWithError(error.c_str());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FullSize()));
}
// Real time, because waits on the disk take no CPU time but still count for a save.
BENCHMARK(SaveSystem)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same number of bytes from one buffer, written whole and, like a save, synced to disk
// (`synced` 1) or left to the page cache (0).
void PlainWrite(benchmark::State& state) {
    const bool synced = state.range(0) != 0;
    const std::size_t size = FullSize();
    const std::string bytes(size, '\1');
    const std::string path = TempFile("zbench-plain.bin");
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        std::size_t done = 0;
        // A short write continues from `done`. A write returning 0 or less ends the loop, and the
        // shortfall is reported below.
        while (fd >= 0 && done < size) {
            const ssize_t n = ::write(fd, bytes.data() + done, size - done);
            if (n <= 0) {
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        // Reports failure when the file won't open, the bytes are short, or the sync or the close
        // fails. Because of short-circuiting, the sync runs only when `synced` is set.
        if (fd < 0 || done != size || (synced && ::fsync(fd) != 0) || ::close(fd) != 0) {
            state.SkipWithError("plain write failed");
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(PlainWrite)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void LoadSystem(benchmark::State& state) {
    std::string error;
    const zeph::SystemParts source = FullSystem().Parts();
    // The file is written once before the loop, so only loading is timed.
    zeph::SystemFile::Write(TempFile("zbench-system.plu"), source, &error);
    Live live;
    zeph::SystemParts parts = live.Parts();
    // The image lives on the heap and is reused by every load.
    auto image = std::make_unique<zeph::SystemImage>();
    for (auto _ : state) {
        const zeph::LoadReport report =
            zeph::SystemFile::Load(TempFile("zbench-system.plu"), *image, parts);
        if (!report.ok) {
            state.SkipWithError(report.message.c_str());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FullSize()));
}
BENCHMARK(LoadSystem)->Unit(benchmark::kMillisecond)->UseRealTime();

void PlainRead(benchmark::State& state) {
    const std::size_t size = FullSize();
    auto buffer = std::make_unique<char[]>(size);
    const std::string path = TempFile("zbench-plain.bin");
    // The file is written before the loop, so only reading is timed.
    zeph::WriteFileAtomically(path, std::string(size, '\1'), nullptr);
    for (auto _ : state) {
        const zeph::FileRead read = zeph::ReadFileInto(path, buffer.get(), size);
        if (read.bytesRead != size) {
            state.SkipWithError("plain read failed");
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// The console table, then the two ratios.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Stores each run's adjusted real time under its full name for the ratios printed in
            // Finalize.
            m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // The names carry "/real_time" because of UseRealTime and "/1" or "/0" for the sync
        // argument. A name that was never reported leaves its ratio unprinted.
        Ratio("SaveSystem/real_time", "PlainWrite/1/real_time", "save");
        Ratio("SaveSystem/real_time", "PlainWrite/0/real_time", "save (plain write unsynced)");
        Ratio("LoadSystem/real_time", "PlainRead/real_time", "load");
    }

  private:
    // The median of repeated runs when there is one, else the single run.
    double Time(const std::string& name) {
        // Tries the name with the "_median" suffix before the plain name. A missing name gives 0.
        for (const std::string& key : {name + "_median", name}) {
            if (m_times.count(key) != 0) {
                return m_times[key];
            }
        }
        return 0.0;
    }
    void Ratio(const std::string& system, const std::string& plain, const char* what) {
        // Prints only when both times were found, so filtering out either benchmark drops its
        // ratio line.
        if (Time(system) > 0 && Time(plain) > 0) {
            std::printf("%s / plain: %.2f (%.1f MB)\n", what, Time(system) / Time(plain),
                        static_cast<double>(FullSize()) / 1e6);
        }
    }

    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Both temporary files are removed after all runs, including the system file that LoadSystem
    // wrote.
    std::remove(TempFile("zbench-system.plu").c_str());
    std::remove(TempFile("zbench-plain.bin").c_str());
    return 0;
}

// From an empty main window to the ready flag on a full database: the 70000-record
// zephyrion.dat of a program folder that also holds the demo preferences, pictures and
// championship list. Runs on Qt's offscreen platform.
#include "Date.h"
#include "MainWindow.h"
#include "MatchRecord.h"
#include "MessageSink.h"
#include "ProcessFormats.h"
#include "ProgramFolder.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Gives every confirmation a yes and every text question no answer. Building the main window
// therefore never stops to wait for a dialog.
class Silent final : public zeph::MessageSink {
  public:
    void Inform(QWidget*, const QString&) override {}
    bool Confirm(QWidget*, const QString&) override { return true; }
    std::optional<QString> AskText(QWidget*, const QString&, const QString&,
                                   const QString&) override {
        return std::nullopt;
    }
};

// The demo folder next to this benchmark, with its database replaced by 70000 matches: the
// played ones first, then a full coupon of 216 without results.
std::string ProgramFolderWithFullDatabase() {
    const fs::path folder = fs::temp_directory_path() / "zbench-startup";
    fs::create_directories(folder);
    const fs::path demo = fs::path(ZEPHYRION_DEMO_FOLDER);
    for (const auto& entry : fs::directory_iterator(demo)) {
        // Every regular file except .dat files is copied, so the demo's own database stays out and
        // the one written below takes its place.
        if (entry.is_regular_file() && entry.path().extension() != ".dat") {
            fs::copy_file(entry.path(), folder / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
        }
    }
    std::vector<zeph::MatchRecord> records(zeph::MatchDatabase::Capacity);
    const double first = zeph::EncodeDate(2005, 1, 1);
    for (std::size_t i = 0; i < records.size(); ++i) {
        zeph::MatchRecord& r = records[i];
        r = zeph::EmptyMatchRecord();
        // Only the last 216 records are open, one full coupon.
        const bool open = i + 216 >= records.size();
        // i / 216 moves the date on by one day after each block of 216 records.
        r.mdate = first + static_cast<double>(i / 216);
        r.mtime = zeph::EncodeTime(17, 0);
        const std::size_t slot = i % 216;
        // Each slot becomes three digits from 1 to 6: slot 0 gives 111, and slot 215 gives 111 +
        // 500 + 50 + 5 = 666.
        r.mkod = static_cast<std::uint16_t>(111 + slot / 36 * 100 + slot / 6 % 6 * 10 + slot % 6);
        // Open matches have sign 0. Played ones cycle through 1, 2, 3.
        r.msimio = open ? 0 : 1 + static_cast<int>(i % 3);
        r.mkratos.set("ΑΓ1");
        r.mhome.set("Ολυμπιακός");
        r.maway.set("Παναθηναϊκός");
        for (int k = 0; k < 40; ++k) {
            // The 40 odds run from 1.5 in steps of 0.25 up to 11.25.
            r.apod[k] = 1.5 + k * 0.25;
        }
    }
    std::ofstream((folder / "zephyrion.dat").string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(records.data()),
               static_cast<std::streamsize>(records.size() * sizeof(zeph::MatchRecord)));
    return folder.string();
}

void StartUpToReady(benchmark::State& state) {
    // Static, so the registered sink outlives this function.
    static Silent silent;
    zeph::SetMessages(&silent);
    zeph::SetProgramFolder(ProgramFolderWithFullDatabase());
    zeph::SetProcessFormats();
    for (auto _ : state) {
        zeph::MainWindow window;
        benchmark::DoNotOptimize(zeph::IsReady());
        // The check is kept out of the timing, so only building the window up to the ready flag is
        // measured.
        state.PauseTiming();
        // The grid is expected to have 217 rows after the 216 open matches load.
        if (!zeph::IsReady() || window.Grid().RowCount() != 217) {
            state.SkipWithError("the coupon did not load");
        }
        state.ResumeTiming();
    }
}
BENCHMARK(StartUpToReady)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    // The platform is always forced to offscreen, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

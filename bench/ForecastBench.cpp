// "Ζεφύρια Πρόβλεψη" over a full coupon of 216 matches on the demo program folder: the run
// itself (standings of every match's championship from its statistics file, the venue
// records, the odds-combination history over the database and the "chief.asp" fragments),
// and the same run from the main window's command with its labels and repaints, on Qt's
// offscreen platform.
#include "ChampionshipList.h"
#include "ChampionshipStandings.h"
#include "CouponGrid.h"
#include "CouponTables.h"
#include "ForecastObserver.h"
#include "ForecastRun.h"
#include "MainWindow.h"
#include "MatchDatabase.h"
#include "MatchEvaluator.h"
#include "MessageSink.h"
#include "ProcessFormats.h"
#include "ProgramFolder.h"
#include "SharedTables.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Discards every message, answers every confirmation with yes and every text question with no
// answer, so the window's command runs without a dialog stopping it.
class Silent final : public zeph::MessageSink {
  public:
    void Inform(QWidget*, const QString&) override {}
    bool Confirm(QWidget*, const QString&) override { return true; }
    std::optional<QString> AskText(QWidget*, const QString&, const QString&,
                                   const QString&) override {
        return std::nullopt;
    }
};

// The 216 coupon codes 111..666.
std::vector<std::uint16_t> Codes() {
    std::vector<std::uint16_t> codes;
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            for (int c = 1; c <= 6; ++c) {
                codes.push_back(static_cast<std::uint16_t>(a * 100 + b * 10 + c));
            }
        }
    }
    return codes;
}

// The demo database with its last 216 played matches offered once more, without results, as
// a full coupon on the day after the last one.
std::vector<zeph::MatchRecord> DemoWithFullCoupon() {
    auto database = std::make_unique<zeph::MatchDatabase>();
    database->Load(std::string(ZEPHYRION_DEMO_FOLDER) + "/" + zeph::MatchDatabase::FileName);
    // Only records with a result are kept; the last 216 of them are copied as the coupon, which
    // needs at least 216 played records in the demo database.
    std::vector<zeph::MatchRecord> played;
    for (const zeph::MatchRecord& record : database->records()) {
        if (record.hasResult()) {
            played.push_back(record);
        }
    }
    const std::vector<std::uint16_t> codes = Codes();
    // The coupon day is one past the date of the last played record in file order.
    const double day = played.back().mdate + 1;
    std::vector<zeph::MatchRecord> records = played;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // The index played.size() - 216 + i walks the last 216 played records in order, pairing
        // each with code i.
        zeph::MatchRecord r = played[played.size() - codes.size() + i];
        r.mdate = day;
        r.mkod = codes[i];
        r.msimio = 0;
        records.push_back(r);
    }
    return records;
}

// Everything before the loop is built once; each iteration retakes the coupon and refills the grid
// with timing paused, so only ForecastRun::Run is measured.
void ForecastRunOnAFullCoupon(benchmark::State& state) {
    zeph::SetProgramFolder(ZEPHYRION_DEMO_FOLDER);
    auto database = std::make_unique<zeph::MatchDatabase>();
    const std::vector<zeph::MatchRecord> records = DemoWithFullCoupon();
    // The records' raw bytes are loaded as a database file, the same layout FolderWithFullCoupon
    // writes to disk.
    database->LoadBytes(std::span(reinterpret_cast<const unsigned char*>(records.data()),
                                  records.size() * sizeof(zeph::MatchRecord)));
    zeph::ChampionshipList championships;
    championships.Load(zeph::ProgramFile(zeph::ChampionshipList::FileName));
    auto coupon = std::make_unique<zeph::CouponTables>();
    auto tables = std::make_unique<zeph::SharedTables>();
    zeph::CouponGrid grid(*coupon, *tables);
    zeph::ChampionshipStandings standings(zeph::StatsFile::MainProgramMatches);
    // Standings are cut off at the coupon day.
    standings.Settings().cutoffDate = records.back().mdate;
    zeph::MatchEvaluator evaluator(grid, *database, championships, standings);
    zeph::ForecastObserver quiet;
    const std::string output = (fs::temp_directory_path() / "zbench-chief.asp").string();
    int fragments = 0;
    for (auto _ : state) {
        state.PauseTiming();
        coupon->TakeCurrentCoupon(*database, records.back().mdate);
        grid.FillGrid(0);
        state.ResumeTiming();
        const zeph::ForecastRun::Result result =
            zeph::ForecastRun::Run(evaluator, grid, *tables, quiet, output);
        // A run that stops early or evaluates any other number of rows than 216 marks the
        // benchmark as failed instead of reporting a shorter time.
        if (!result.finished || result.rowsEvaluated != 216) {
            state.SkipWithError("the run did not cover the coupon");
        }
        // The size of "chief.asp" after the last iteration becomes a counter; the file is deleted
        // after the loop.
        fragments = static_cast<int>(fs::file_size(output));
    }
    state.counters["matches"] = 216;
    state.counters["chief_asp_bytes"] = fragments;
    fs::remove(output);
}
BENCHMARK(ForecastRunOnAFullCoupon)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The demo folder with the database above, for the main window.
std::string FolderWithFullCoupon() {
    // The folder is reused across runs; files with a ".dat" extension or with none are not copied,
    // and the database file is then written from DemoWithFullCoupon.
    const fs::path folder = fs::temp_directory_path() / "zbench-forecast";
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(ZEPHYRION_DEMO_FOLDER)) {
        if (entry.is_regular_file() && entry.path().extension() != ".dat" &&
            entry.path().extension() != "") {
            fs::copy_file(entry.path(), folder / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
        }
    }
    const std::vector<zeph::MatchRecord> records = DemoWithFullCoupon();
    std::ofstream((folder / zeph::MatchDatabase::FileName).string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(records.data()),
               static_cast<std::streamsize>(records.size() * sizeof(zeph::MatchRecord)));
    return folder.string();
}

void ForecastCommandOfTheMainWindow(benchmark::State& state) {
    // Static so the sink handed to SetMessages outlives this function.
    static Silent silent;
    zeph::SetMessages(&silent);
    zeph::SetProgramFolder(FolderWithFullCoupon());
    zeph::SetProcessFormats();
    zeph::MainWindow window;
    window.show();
    // 216 coupon matches plus one more grid row; any other count means the coupon did not load,
    // and the benchmark is reported with an error.
    if (window.Grid().RowCount() != 217) {
        state.SkipWithError("the coupon did not load");
    }
    for (auto _ : state) {
        // Each iteration times the whole command, labels and repaints included.
        window.ZefyriaProvlepsiClick();
    }
    state.counters["matches"] = 216;
}
BENCHMARK(ForecastCommandOfTheMainWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    // Set before QApplication is built, because the platform plugin is chosen at that point; the
    // window benchmark needs this application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

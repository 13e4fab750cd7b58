// Slips of a full system (50000 columns) into a PDF file, 8 to an A4 page: the time, and the
// peak memory of the process after a tenth of the system and after the whole of it. Pages
// are streamed to the file, so the two peaks stay close although the page count grows ten
// times. `zbench_slips` writes its files into the temporary folder and removes them.
#include "SlipRenderer.h"
#include "SlipSettings.h"
#include "SlipSystem.h"
#include "SystemFile.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

double PeakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A coupon of 60 matches and `columns` random columns of 1..10 entries.
std::string MakeSystem(int columns) {
    const fs::path path =
        fs::temp_directory_path() /
        ("zbench-slips-" + std::to_string(::getpid()) + "-" + std::to_string(columns) + ".plu");
    auto tables = std::make_unique<zeph::SharedTables>();
    auto coupon = std::make_unique<zeph::CouponTables>();
    auto database = std::make_unique<zeph::MatchDatabase>();
    zeph::SystemLimits limits;
    constexpr int Matches = 60;
    for (int i = 1; i <= Matches; ++i) {
        zeph::MatchRecord& match = coupon->CouponTable()[static_cast<std::size_t>(i)];
        const int code = 111 + i;
        match.mkod = static_cast<std::uint16_t>(code);
        match.mhome.set("Γηπεδούχος " + std::to_string(i));
        match.maway.set("Φιλοξενούμενη " + std::to_string(i));
        match.mdate = 46000.0;
        tables->SelectedMatches().SetTableEntry(0, i, static_cast<std::uint16_t>(code));
    }
    tables->SelectedMatches().SetTableCount(Matches);
    std::mt19937 random(18);
    for (int c = 0; c < columns; ++c) {
        zeph::SystemColumn column;
        const int entries = 1 + static_cast<int>(random() % 10);
        for (int e = 0; e < entries; ++e) {
            column.SetEntry(e, 1 + e * 6 + static_cast<int>(random() % 6),
                            18 + static_cast<int>(random() % 40));
        }
        column.SetEntryCount(entries);
        column.SetOddsProduct(1.0 + static_cast<double>(random() % 100000) / 100.0);
        tables->ColumnStore().Append(column);
    }
    zeph::SystemParts parts{*tables, *coupon, limits, *database};
    std::string error;
    zeph::SystemFile::Write(path.string(), parts, &error);
    return path.string();
}

void BM_SlipsToPdf(benchmark::State& state) {
    const int columns = static_cast<int>(state.range(0));
    const std::string system = MakeSystem(columns);
    const std::string pdf = system + ".pdf";
    zeph::SlipSystem slips;
    std::string message;
    if (!slips.Load(system, message)) {
        state.SkipWithError(message.c_str());
        return;
    }
    const zeph::SlipSettings settings;
    for (auto _ : state) {
        if (zeph::SlipRenderer::WritePdf(pdf, slips, settings, {}, &message) !=
            zeph::SlipRenderer::Status::Done) {
            state.SkipWithError(message.c_str());
            break;
        }
    }
    state.counters["pages"] = (columns + settings.SlipsPerPage() - 1) / settings.SlipsPerPage();
    state.counters["pdf_MB"] = static_cast<double>(fs::file_size(pdf)) / 1048576.0;
    state.counters["peak_rss_MB"] = PeakMegabytes();
    state.counters["slips_per_s"] = benchmark::Counter(
        static_cast<double>(columns), benchmark::Counter::kIsIterationInvariantRate);
    fs::remove(pdf);
    fs::remove(system);
}
// The smaller system first: the peak after it is the base that the full one is compared to.
BENCHMARK(BM_SlipsToPdf)->Arg(5000)->Arg(50000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

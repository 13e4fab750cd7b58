// fenomena on a 60000-record database. The plain forms compare team names, records × teams
// (the window's message processing before every record is left out, so their figures are
// lower bounds); the forms the program uses walk an index of the database built once after
// reading it, and find every team by number.
#include "AllTeamsCount.h"
#include "CompanionDatabase.h"
#include "CountingReference.h"
#include "MatchIndex.h"
#include "SingleTeamCount.h"
#include "TeamList.h"

#include <benchmark/benchmark.h>

namespace {

using zeph::bench::CompanionDatabase;
using zeph::bench::CompanionResultBound;

const zeph::fenomena::MatchIndex& Index() {
    static const zeph::fenomena::MatchIndex index = [] {
        zeph::fenomena::MatchIndex built;
        built.Build(CompanionDatabase());
        return built;
    }();
    return index;
}

// Once per start, after the database has been read.
void IndexBuild(benchmark::State& state) {
    zeph::fenomena::MatchIndex index;
    for (auto _ : state) {
        index.Build(CompanionDatabase());
        benchmark::DoNotOptimize(index.NameCount());
    }
}
BENCHMARK(IndexBuild)->Unit(benchmark::kMillisecond);

void TeamListPlain(benchmark::State& state) {
    for (auto _ : state) {
        auto teams = zeph::fenomena::BuildTeamListReference(CompanionDatabase());
        benchmark::DoNotOptimize(teams.data());
    }
}
BENCHMARK(TeamListPlain)->Unit(benchmark::kMillisecond);

void TeamListIndexed(benchmark::State& state) {
    zeph::fenomena::TeamList teams;
    for (auto _ : state) {
        teams.Build(Index());
        benchmark::DoNotOptimize(teams.size());
    }
    state.counters["teams"] = teams.size();
}
BENCHMARK(TeamListIndexed)->Unit(benchmark::kMillisecond);

void AllTeamsPlain(benchmark::State& state) {
    const auto names = zeph::fenomena::BuildTeamListReference(CompanionDatabase());
    for (auto _ : state) {
        for (int event : {0, 7, 20}) {
            auto rows = zeph::fenomena::CountAllTeamsReference(
                CompanionDatabase(), CompanionResultBound(), names, event, true);
            benchmark::DoNotOptimize(rows.data());
        }
    }
}
BENCHMARK(AllTeamsPlain)->Unit(benchmark::kMillisecond);

void AllTeamsIndexed(benchmark::State& state) {
    zeph::fenomena::TeamList teams;
    teams.Build(Index());
    for (auto _ : state) {
        for (int event : {0, 7, 20}) {
            auto rows =
                zeph::fenomena::CountAllTeams(Index(), CompanionResultBound(), teams, event, true);
            benchmark::DoNotOptimize(rows.data());
        }
    }
}
BENCHMARK(AllTeamsIndexed)->Unit(benchmark::kMillisecond);

// The first view, from the records just read to the sorted all-teams rows.
void FirstViewPlain(benchmark::State& state) {
    for (auto _ : state) {
        const auto names = zeph::fenomena::BuildTeamListReference(CompanionDatabase());
        auto rows = zeph::fenomena::CountAllTeamsReference(CompanionDatabase(),
                                                           CompanionResultBound(), names, 0, true);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(FirstViewPlain)->Unit(benchmark::kMillisecond);

void FirstViewIndexed(benchmark::State& state) {
    zeph::fenomena::MatchIndex index;
    zeph::fenomena::TeamList teams;
    for (auto _ : state) {
        index.Build(CompanionDatabase());
        teams.Build(index);
        auto rows = zeph::fenomena::CountAllTeams(index, CompanionResultBound(), teams, 0, true);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(FirstViewIndexed)->Unit(benchmark::kMillisecond);

void SingleTeamView(benchmark::State& state) {
    const std::string team = zeph::ToCp1253("Ομάδα 3-7");
    for (auto _ : state) {
        auto counts = zeph::fenomena::CountSingleTeam(Index(), CompanionResultBound(), team, true);
        benchmark::DoNotOptimize(counts.data());
    }
}
BENCHMARK(SingleTeamView)->Unit(benchmark::kMillisecond);

} // namespace

// The chat room's user list under a large or hostile room: a names flood of n people (the
// server's 353 replies of about 40 names each) and joins and parts at the list's bound.
#include "IrcLine.h"
#include "NamesList.h"
#include "ServerSupport.h"
#include "UserList.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace zeph {
namespace {

std::vector<std::string> NamesReplies(int people) {
    std::vector<std::string> replies;
    std::string line;
    for (int i = 0; i < people; ++i) {
        line += (i % 50 == 0  ? "@"
                 : i % 7 == 0 ? "+"
                              : "") +
                std::string("n") + std::to_string(i) + ' ';
        if (line.size() > 400 || i + 1 == people) {
            replies.push_back(line);
            line.clear();
        }
    }
    return replies;
}

void NamesFlood(benchmark::State& state) {
    const auto replies = NamesReplies(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        UserList list;
        NamesList names;
        for (const std::string& reply : replies) {
            names.Apply(list, reply, "alice");
        }
        names.End(list);
        benchmark::DoNotOptimize(list.Size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(NamesFlood)->Arg(10000)->Arg(30000)->Arg(120000)->Unit(benchmark::kMillisecond);

void JoinAndPartAtTheBound(benchmark::State& state) {
    UserList list;
    for (std::size_t i = 0; i < UserList::MaxEntries; ++i) {
        list.Add("n" + std::to_string(i));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string nick = "n" + std::to_string(i % UserList::MaxEntries);
        list.RemoveNick(nick);
        list.Add("+" + nick);
        list.SetRank(nick, 'o', true);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(JoinAndPartAtTheBound);

} // namespace
} // namespace zeph

BENCHMARK_MAIN();

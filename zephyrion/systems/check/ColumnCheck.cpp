/*
 * Checks every stored column against the winning flags and builds the result texts. For each
 * column, Run counts the entries whose (outcome row, match code) flag is set and tallies the
 * column by entry count and hit count. A column that hits at every entry adds 0.3 × its odds
 * product to the return and gets a line for the result list. From the tally and the totals, Run
 * then derives the net over the cost, the summary and the message.
 */
#include "ColumnCheck.h"

#include "NumberFormat.h"

namespace zeph {
namespace {

// Line ends of the message text: LF then CR.
constexpr const char* LineEnd = "\n\r";

} // namespace

ColumnCheck::Result ColumnCheck::Run(const ColumnStore& columns, const SelectedMatches& selected,
                                     const FlagMatrix& winning) {
    Result result;
    const int count = columns.Count();
    // An empty store or one past capacity leaves ran false and every total at zero.
    if (count <= 0 || count > ColumnStore::SystemCapacity) {
        return result;
    }
    result.ran = true;
    for (int j = 0; j < count; ++j) {
        const SystemColumn& column = columns.Column(j);
        const int entries = column.EntryCount();
        // A column without entries is no bet: it neither counts nor wins.
        if (entries < 1 || entries > MaxEntries) {
            continue;
        }
        int hits = 0;
        for (int i = 0; i < entries; ++i) {
            if (winning.Get(column.Row(i), selected.Code(column.Position(i)))) {
                ++hits;
            }
        }
        // Both indexes stay in range: entries is 1..10 and hits is 0..entries.
        ++result.tally[static_cast<std::size_t>(entries - 1)][static_cast<std::size_t>(hits)];
        if (hits == entries) {
            const double columnReturn = Stake * column.OddsProduct();
            result.totalReturn += columnReturn;
            result.lines.push_back(Line(columnReturn, j + 1, column, selected));
        }
    }
    // The cost counts every stored column, including the skipped ones. For example, with 3 columns
    // and one winning at an odds product of 3.5, the return is 1.05, the cost is 0.9 and the net
    // is 0.15.
    const double net = result.totalReturn - Stake * count;
    result.net = net < 0 ? 0.0 : net;
    result.summary = Summary(result.tally);
    result.message = Message(result.summary, result.net, result.totalReturn);
    return result;
}

std::string ColumnCheck::Line(double columnReturn, int number, const SystemColumn& column,
                              const SelectedMatches& selected) {
    std::string line = " Απόδοση. " + FormatFloat("0.00", columnReturn) + " e.       Στήλη " +
                       std::to_string(number) + " -->";
    for (int i = 0; i < column.EntryCount(); ++i) {
        line += "-" + std::to_string(column.Position(i));
    }
    line += " Αγώνες :";
    for (int i = 0; i < column.EntryCount(); ++i) {
        line += std::to_string(selected.Code(column.Position(i))) + ",";
    }
    return line;
}

std::string ColumnCheck::Summary(const Tally& tally) {
    std::string summary;
    // Lines run by entry count, then by hit count, and only non-zero cells appear.
    for (int p = 1; p <= MaxEntries; ++p) {
        for (int h = 0; h < HitCounts; ++h) {
            const int n = tally[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(h)];
            if (n > 0) {
                summary += std::to_string(p) + "άδες με " + std::to_string(h) +
                           " επιτυχίες  στήλες : " + std::to_string(n) + LineEnd;
            }
        }
    }
    return summary;
}

std::string ColumnCheck::Message(const std::string& summary, double net, double totalReturn) {
    return std::string("Αποτελέσματα διαλογής    ") + LineEnd + LineEnd + summary + LineEnd +
           LineEnd + FormatGeneral(net) + LineEnd +
           " Απόδοση :" + FormatFloat("###,### E.", totalReturn);
}

} // namespace zeph

#pragma once

#include <string>

namespace zeph {

// The counter labels of the main window as they read after a generation, a load or a reset.
struct CounterTexts {
    std::string Label1;   // "Πλήρες": every column generated
    std::string Label3;   // "Δεκτές": every column kept
    std::string Label6;   // share of the full system removed by the filters
    std::string RxLabel6; // "Αξία": the price of the kept columns

    bool operator==(const CounterTexts&) const = default;
};

} // namespace zeph

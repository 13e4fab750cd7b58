#pragma once

#include <string>

namespace zeph {

// What a load of the core tables found. The caller shows `message` when it is not empty and
// goes on in every case.
struct LoadReport {
    bool found = false;  // the source was there: the file exists, or the database had matches
    bool ok = true;      // false: the source was refused or could not be read; nothing changed
    int records = 0;     // records written into the table
    int skipped = 0;     // records left out (a code above 666)
    std::string message; // Greek text for the player; empty when there is nothing to say
};

} // namespace zeph

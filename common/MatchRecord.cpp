/*
 * Returns a MatchRecord whose every byte is zero, the unused bytes included.
 */
#include "MatchRecord.h"

#include <cstring>

namespace zeph {

MatchRecord EmptyMatchRecord() {
    MatchRecord record;
    std::memset(&record, 0, sizeof(record));
    return record;
}

} // namespace zeph

/*
 * Reads the fixed block into memory and reports the result. The table is zeroed both before the
 * read and after any failed or short read, so after a failure it is all zeros and Loaded() is
 * false.
 */
#include "ApodDod.h"

#include "FileIo.h"

#include <cstring>

namespace zeph {

LoadReport ApodDod::Load(const std::string& path) {
    // Zeroed and marked unloaded first, so data from an earlier load never outlives a failed one.
    std::memset(m_table, 0, sizeof(m_table));
    m_loaded = false;
    LoadReport report;
    const FileRead read = ReadFileInto(path, m_table, Size);
    report.found = read.exists;
    if (!read.exists) {
        report.message = "Λείπει το αρχείο Apod.dod που πρέπει να Υπάρχει για να Βάζω Τις "
                         "Διπλές Ευκαιρίες.";
        return report;
    }
    // A failed read or a short file may have left partial bytes, so the table is zeroed again.
    if (!read.ok || read.bytesRead < Size) {
        std::memset(m_table, 0, sizeof(m_table));
        report.ok = false;
        // When the read worked but was short, the message gives the actual and expected sizes.
        // Otherwise it passes on the reader's error text.
        report.message = read.ok
                             ? "Το αρχείο " + path + " έχει " + std::to_string(read.bytesRead) +
                                   " bytes αντί για " + std::to_string(Size) + ". Δεν το διάβασα."
                             : read.error;
        return report;
    }
    m_loaded = true;
    // The whole file counts as one record.
    report.records = 1;
    return report;
}

} // namespace zeph

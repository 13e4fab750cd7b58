/*
 * Reads and writes the column list file as fixed 10-byte records, one per column, where byte i
 * holds the position of entry i. Write refuses stores above MaxColumns, lays out the low byte of
 * each position in a zeroed buffer and passes it to WriteFileAtomically. Read fills a buffer one
 * record longer than the limit and judges an oversized file by its reported size. It moves the
 * records into the list only after every check passes, and the message functions supply the
 * refusal texts.
 */
#include "ColumnListFile.h"

#include "FileIo.h"

#include <algorithm>
#include <cstring>

namespace zeph {

// Only the first record decides the count. For example, a first record of 3,7,12,0,…,0 gives 3,
// whatever the later records hold, and an empty list gives 0.
int ColumnList::EntryCount() const {
    if (records.empty()) {
        return 0;
    }
    const Record& first = records.front();
    return static_cast<int>(
        std::count_if(first.begin(), first.end(), [](std::uint8_t b) { return b != 0; }));
}

std::string ColumnListFile::TooManyToSave() {
    return "Δεν μπορείς να σώσεις πάνω απο " + std::to_string(MaxColumns);
}

std::string ColumnListFile::TooManyToLoad() {
    return "Οι στήλες είναι πάνω απο " + std::to_string(MaxColumns);
}

std::string ColumnListFile::NoColumns() {
    return "Το Αρχείο που Προσπαθείς να φορτώσεις Δεν περιέχει στήλες.";
}

bool ColumnListFile::Write(const std::string& path, const ColumnStore& columns,
                           std::string* error) {
    if (!CanSave(columns.Count())) {
        if (error != nullptr) {
            *error = TooManyToSave();
        }
        return false;
    }
    // The buffer starts all zero, so bytes past a column's entries stay 0, which EntryCount reads
    // as no entry.
    std::string bytes(static_cast<std::size_t>(columns.Count()) * RecordSize, '\0');
    for (int j = 0; j < columns.Count(); ++j) {
        const SystemColumn& column = columns.Column(j);
        for (int i = 0; i < column.EntryCount(); ++i) {
            // Only the low byte is kept, so a position of 300 is written as 300 & 0xFF = 44.
            bytes[static_cast<std::size_t>(j) * RecordSize + static_cast<std::size_t>(i)] =
                static_cast<char>(column.Position(i) & 0xFF);
        }
    }
    return WriteFileAtomically(path, bytes, error);
}

LoadReport ColumnListFile::Read(const std::string& path, ColumnList& list) {
    LoadReport report;
    // One record more than the limit tells a file that is too long without reading all of it.
    std::vector<ColumnList::Record> records(MaxColumns + 1);
    const FileRead read = ReadFileInto(path, records.data(), records.size() * RecordSize);
    report.found = read.exists;
    if (!read.ok) {
        report.ok = false;
        report.message = read.error;
        return report;
    }
    // The check uses the file's size, not the bytes read. A 15010-byte file gives 1501 records and
    // is refused, while a 15009-byte file gives 1500 and is accepted.
    if (read.fileSize / RecordSize > MaxColumns) {
        report.ok = false;
        report.message = TooManyToLoad();
        return report;
    }
    // Integer division drops a trailing partial record, and an empty file gives zero records with
    // ok still set.
    records.resize(read.bytesRead / RecordSize);
    list.records = std::move(records);
    report.records = static_cast<int>(list.records.size());
    return report;
}

} // namespace zeph

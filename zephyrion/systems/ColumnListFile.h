#pragma once

#include "ColumnStore.h"
#include "LoadReport.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zeph {

// The columns of a column list file as read: one 10-byte record per column, byte i the
// position of entry i (1..255), 0 where there is none. Every column has the entry count of
// the first record: the number of its non-zero bytes.
struct ColumnList {
    using Record = std::array<std::uint8_t, 10>;
    std::vector<Record> records;

    int EntryCount() const;
};

// The column list file (".asc"): stored columns as lists of positions, nothing else, at most
// 1500 of them. Also the library that "Φόρτωσε Σύστημα απο Βιβλιοθήκη" loads.
class ColumnListFile {
  public:
    static constexpr int MaxColumns = 1500;
    static constexpr std::size_t RecordSize = 10;

    // "Δεν μπορείς να σώσεις πάνω απο 1500".
    static std::string TooManyToSave();
    // "Οι στήλες είναι πάνω απο 1500".
    static std::string TooManyToLoad();
    // "Το Αρχείο που Προσπαθείς να φορτώσεις Δεν περιέχει στήλες.".
    static std::string NoColumns();

    // Whether a store of this many columns may be saved.
    static bool CanSave(int columnCount) { return columnCount <= MaxColumns; }
    // One record per stored column: the low byte of each entry's position, then zeros.
    // More than 1500 columns are refused with TooManyToSave().
    static bool Write(const std::string& path, const ColumnStore& columns, std::string* error);
    // The whole records of the file into `list`, which is left alone when the file is
    // refused (more than 1500 records) or cannot be read. An empty file reads as no records,
    // without a message: the caller has its own.
    static LoadReport Read(const std::string& path, ColumnList& list);
};

} // namespace zeph

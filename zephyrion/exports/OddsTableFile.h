#pragma once

#include "OddsGrid.h"

#include <string>
#include <string_view>

namespace zeph {

// The odds-table files of the folder "pinakes": comma-separated text in code page 1253, one
// grid row a line (CR LF), every cell written in double quotes with inner quotes doubled.
class OddsTableFile {
  public:
    // The files of one table, relative to the program folder; `middle` is empty for the
    // half-time/full-time tables, which have no middle picture.
    struct Files {
        std::string grid12;
        std::string gridX;
        std::string top;
        std::string middle;
    };
    // table 0 = A, 1 = B (any other number reads as B).
    static Files HalfTime(int table);
    static Files Score(int table);

    // Every row and every column of the grid, as the file holds it.
    static std::string Text(const OddsGrid& grid);
    // Reads a file's bytes into the grid. Leading characters below "!" of a field are
    // skipped; a field that starts with a double quote runs to its closing quote (a doubled
    // quote stands for one, line breaks inside stay); any other field runs up to the next ","
    // or control character and is trimmed. The grid grows as needed; cells the file does not
    // reach keep their text.
    static void Read(std::string_view bytes, OddsGrid& grid);

    // Read from a file; false (grid untouched) when it is missing or cannot be read.
    static bool Load(const std::string& path, OddsGrid& grid);
    // False with a Greek message in `error` when the file cannot be written.
    static bool Save(const std::string& path, const OddsGrid& grid, std::string* error);
};

} // namespace zeph

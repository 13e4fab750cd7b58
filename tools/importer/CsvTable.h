#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

// A comma-separated results file read whole: the names of the header's columns and the data
// lines split into fields. The files we read never quote a field nor put a comma inside one;
// a field wrapped in double quotes simply loses them. A UTF-8 byte-order mark is dropped, and
// lines may end in LF, CR LF or a lone CR.
class CsvTable {
  public:
    struct Row {
        std::size_t line = 0;  // 1-based line number in the file
        std::size_t first = 0; // index of the row's first field in the field list
        std::size_t count = 0; // number of fields
    };

    // Splits the bytes. Returns nothing when there is no header line.
    static std::optional<CsvTable> Parse(std::string bytes);

    // Trimmed column names in file order; an empty name (a trailing comma) stays in its place.
    const std::vector<std::string>& header() const { return m_header; }
    // Index of the column whose name equals `name` ignoring ASCII case, or -1.
    int column(std::string_view name) const;

    const std::vector<Row>& rows() const { return m_rows; }
    // Field `index` of a row, trimmed of blanks; empty when the row is shorter.
    std::string_view field(const Row& row, int index) const;

    // Lines that were empty or made only of commas and blanks.
    std::size_t blankLines() const { return m_blankLines; }

  private:
    std::unique_ptr<std::string> m_bytes; // the views below point into it
    std::vector<std::string> m_header;
    std::vector<Row> m_rows;
    std::vector<std::string_view> m_fields;
    std::size_t m_blankLines = 0;
};

} // namespace zeph

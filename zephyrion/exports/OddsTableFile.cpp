/*
 * Reads and writes the odds-table files. Text puts every cell of the grid in double quotes, joins
 * the cells with commas and ends each row with CR LF, then converts the whole UTF-8 text to code
 * page 1253. Read converts the bytes back to UTF-8 and hands them to a Reader, whose one cursor
 * walks the text and fills one grid row per line. Load reads the whole file under a size limit
 * before calling Read, and Save writes Text's bytes in one go. HalfTime and Score build the paths
 * of a table's files from its letter.
 */
#include "OddsTableFile.h"

#include "Cp1253.h"
#include "FileIo.h"
#include "TextHelpers.h"

namespace zeph {
namespace {

// The byte limit handed to ReadWholeFile: 1024 × 1024 = 1 048 576 bytes.
constexpr std::size_t FileLimit = 1024 * 1024;

// Tab, CR and LF all fall below ' '. The unsigned cast keeps UTF-8 bytes (0x80 and above) out, so
// Greek text never counts as a control byte.
bool IsControl(char c) {
    return static_cast<unsigned char>(c) < ' ';
}

// Reads the text from `at` (UTF-8) row by row into the grid.
class Reader {
  public:
    Reader(std::string_view text, OddsGrid& grid) : m_text(text), m_grid(grid) {}

    void Run() {
        int row = 0;
        // Each ReadRow consumes one line, or more when a quoted field holds line breaks. A blank
        // line still advances `row`, so that grid row keeps its old cells.
        while (m_at < m_text.size()) {
            ReadRow(row);
            ++row;
        }
    }

  private:
    bool AtEnd() const { return m_at >= m_text.size(); }
    char Current() const { return m_text[m_at]; }

    // Skips to the start of the next line.
    void NextLine() {
        // A CR before the LF has already been passed by ReadRow's field loops, so only '\n'
        // matters here.
        while (!AtEnd() && Current() != '\n') {
            ++m_at;
        }
        if (!AtEnd()) {
            ++m_at;
        }
    }

    void SkipBlanks() {
        // Stops at '\n' so that ReadRow still sees the end of the line; spaces, tabs and CR are
        // passed over.
        while (!AtEnd() && static_cast<unsigned char>(Current()) < '!' && Current() != '\n') {
            ++m_at;
        }
    }

    void ReadRow(int row) {
        SkipBlanks();
        // This also covers a line that holds nothing but blanks or a CR.
        if (AtEnd() || Current() == '\n') {
            NextLine(); // a blank line reaches no cell
            return;
        }
        for (int col = 0;; ++col) {
            SkipBlanks();
            std::string value;
            if (!AtEnd() && Current() == '"') {
                value = Quoted();
                while (!AtEnd() && Current() != ',' && Current() != '\n') {
                    ++m_at; // text after the closing quote belongs to no cell
                }
            } else {
                const std::size_t start = m_at;
                // An unquoted field stops at a comma or any control byte. The loop below then
                // drops whatever is left before the comma or line end, so the line "1.5\tX,2"
                // gives the cells "1.5" and "2".
                while (!AtEnd() && Current() != ',' && !IsControl(Current())) {
                    ++m_at;
                }
                value = std::string(Trim(m_text.substr(start, m_at - start)));
                while (!AtEnd() && Current() != ',' && Current() != '\n') {
                    ++m_at;
                }
            }
            m_grid.SetCell(row, col, std::move(value));
            // A trailing comma, as in "a,", still writes an empty cell into the next column before
            // the line ends. Example: "\"a\",b" followed by CR LF gives column 0 "a" and column 1
            // "b".
            if (AtEnd() || Current() != ',') {
                NextLine();
                return;
            }
            ++m_at; // the comma
        }
    }

    std::string Quoted() {
        std::string value;
        ++m_at; // the opening quote
        // A quote that is never closed takes everything up to the end of the text, line breaks
        // included.
        while (!AtEnd()) {
            const char c = Current();
            ++m_at;
            if (c != '"') {
                value += c;
            } else if (!AtEnd() && Current() == '"') {
                value += '"';
                ++m_at;
            } else {
                break;
            }
        }
        return value;
    }

    std::string_view m_text;
    OddsGrid& m_grid;
    std::size_t m_at = 0;
};

// Any number other than 0 gives "b".
std::string Letter(int table) {
    return table == 0 ? "a" : "b";
}

} // namespace

// Table 0 gives "pinakes/Hmix_a_12.txt", "pinakes/Hmix_a_x.txt" and "pinakes/imixrona_a_top.bmp",
// with an empty middle picture.
OddsTableFile::Files OddsTableFile::HalfTime(int table) {
    const std::string letter = Letter(table);
    return {"pinakes/Hmix_" + letter + "_12.txt", "pinakes/Hmix_" + letter + "_x.txt",
            "pinakes/imixrona_" + letter + "_top.bmp", ""};
}

// Table 1 gives "pinakes/skor_b_12.txt", "pinakes/skor_b_x.txt", "pinakes/skorb_Top.bmp" and
// "pinakes/skorb_midle.bmp".
OddsTableFile::Files OddsTableFile::Score(int table) {
    const std::string letter = Letter(table);
    return {"pinakes/skor_" + letter + "_12.txt", "pinakes/skor_" + letter + "_x.txt",
            "pinakes/skor" + letter + "_Top.bmp", "pinakes/skor" + letter + "_midle.bmp"};
}

// Cells never written come back from Cell as empty text, so every row has ColumnCount() quoted
// fields. Example: the cells `1.5` and `He said "hi"` give `"1.5","He said ""hi"""` followed by CR
// LF.
std::string OddsTableFile::Text(const OddsGrid& grid) {
    std::string text;
    for (int row = 0; row < grid.RowCount(); ++row) {
        for (int col = 0; col < grid.ColumnCount(); ++col) {
            if (col > 0) {
                text += ',';
            }
            text += '"';
            for (const char c : grid.Cell(row, col)) {
                text += c;
                if (c == '"') {
                    text += '"';
                }
            }
            text += '"';
        }
        text += "\r\n";
    }
    return ToCp1253(text);
}

void OddsTableFile::Read(std::string_view bytes, OddsGrid& grid) {
    // `text` outlives the Reader, which keeps only a view of it.
    const std::string text = FromCp1253(bytes);
    Reader(text, grid).Run();
}

bool OddsTableFile::Load(const std::string& path, OddsGrid& grid) {
    std::string error;
    // The error text is not used: any failure gives false, and the grid is left as it was.
    const std::optional<std::string> bytes = ReadWholeFile(path, FileLimit, &error);
    if (!bytes) {
        return false;
    }
    Read(*bytes, grid);
    return true;
}

bool OddsTableFile::Save(const std::string& path, const OddsGrid& grid, std::string* error) {
    return WriteFileAtomically(path, Text(grid), error);
}

} // namespace zeph

/*
 * Turns SlipSettings to and from the key=value text of the settings file, and reads and writes
 * that file. Text writes every field in a fixed order. Parse reads the lines back through the
 * small range-checked readers below into a fresh default object and hands it over only when every
 * line is good, so a failure never leaves a half-read result. Load and Save add the code page 1253
 * conversion and the file calls, and Load turns any failure into the defaults plus a Greek
 * message. ParsePerPage reads the rows×columns form with the same integer reader and limits.
 */
#include "SlipSettings.h"

#include "Cp1253.h"
#include "FileIo.h"
#include "NumberFormat.h"

#include <cmath>
#include <set>
#include <sstream>

namespace zeph {
namespace {

// A settings file is a few hundred bytes; anything much larger is not one.
constexpr std::size_t SizeLimit = 64 * 1024;

// Written with the pattern "0.0" and read back by ReadMillimetres through ParseDecimal, so the two
// must agree on the form of a number.
std::string Millimetres(double value) {
    return FormatFloat("0.0", value);
}

// Takes digits only, at most three, so the number cannot overflow and a sign is refused: "-1",
// "+2" and "" fail, and "0" fails when low is 1. For example, "11" with high 10 reaches 11 and
// fails the range check. `value` is written only on success.
bool ReadInt(const std::string& text, int low, int high, int& value) {
    if (text.empty() || text.size() > 3) {
        return false;
    }
    int number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        number = number * 10 + (c - '0');
    }
    if (number < low || number > high) {
        return false;
    }
    value = number;
    return true;
}

bool ReadMillimetres(const std::string& text, double low, double high, double& value) {
    const std::optional<double> number = ParseDecimal(text);
    // NaN fails both comparisons, so without isfinite it would pass the range check.
    if (!number || !std::isfinite(*number) || *number < low || *number > high) {
        return false;
    }
    value = *number;
    return true;
}

std::string Trimmed(std::string text) {
    // getline splits on LF only, so the CR of each CR LF line is removed here along with trailing
    // spaces; leading spaces go too, but tabs stay.
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ') {
        ++start;
    }
    return text.substr(start);
}

} // namespace

const char* PaperName(SlipSettings::Paper paper) {
    // A4 breaks out to the final return, which also names any value outside the three.
    switch (paper) {
    case SlipSettings::Paper::A5:
        return "A5";
    case SlipSettings::Paper::Letter:
        return "Letter";
    case SlipSettings::Paper::A4:
        break;
    }
    return "A4";
}

std::string SlipSettings::Text() const {
    // One line per field in a fixed order, each ended by CR LF; Parse accepts the keys in any
    // order.
    std::string text;
    auto line = [&text](const char* key, const std::string& value) {
        text += key;
        text += '=';
        text += value;
        text += "\r\n";
    };
    line("paper", PaperName(paper));
    line("rows", std::to_string(rows));
    line("columns", std::to_string(columns));
    line("margin_top", Millimetres(marginTop));
    line("margin_bottom", Millimetres(marginBottom));
    line("margin_left", Millimetres(marginLeft));
    line("margin_right", Millimetres(marginRight));
    line("offset_x", Millimetres(offsetX));
    line("offset_y", Millimetres(offsetY));
    line("destination", destination == Destination::PdfFolder ? "pdf" : "printer");
    line("pdf_folder", pdfFolder);
    return text;
}

bool SlipSettings::Parse(const std::string& text, SlipSettings& settings, std::string& problem) {
    // Starts from the defaults, so a key the file leaves out keeps its default; `settings` is
    // assigned only at the end, so every early return leaves it as it was.
    SlipSettings read;
    std::set<std::string> seen;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counts every line, blank ones too, so the number in a message is the line of the file.
        ++number;
        const std::string line = Trimmed(raw);
        // Blank or space-only lines are skipped; an empty text gives the defaults and true.
        if (line.empty()) {
            continue;
        }
        const std::size_t equals = line.find('=');
        const std::string where = "γραμμή " + std::to_string(number);
        if (equals == std::string::npos) {
            problem = where + ": δεν έχει τη μορφή όνομα=τιμή";
            return false;
        }
        // Key and value are trimmed separately, so "rows = 2" reads as the key rows with the value
        // "2".
        const std::string key = Trimmed(line.substr(0, equals));
        const std::string value = Trimmed(line.substr(equals + 1));
        // Checked before the key is matched, so a repeated unknown key is reported as repeated.
        if (!seen.insert(key).second) {
            problem = where + ": το " + key + " δίνεται δεύτερη φορά";
            return false;
        }
        bool good = true;
        if (key == "paper") {
            if (value == "A4") {
                read.paper = Paper::A4;
            } else if (value == "A5") {
                read.paper = Paper::A5;
            } else if (value == "Letter") {
                read.paper = Paper::Letter;
            } else {
                good = false;
            }
        } else if (key == "rows") {
            good = ReadInt(value, 1, MaxPerSide, read.rows);
        } else if (key == "columns") {
            good = ReadInt(value, 1, MaxPerSide, read.columns);
        } else if (key == "margin_top") {
            good = ReadMillimetres(value, 0, MaxMargin, read.marginTop);
        } else if (key == "margin_bottom") {
            good = ReadMillimetres(value, 0, MaxMargin, read.marginBottom);
        } else if (key == "margin_left") {
            good = ReadMillimetres(value, 0, MaxMargin, read.marginLeft);
        } else if (key == "margin_right") {
            good = ReadMillimetres(value, 0, MaxMargin, read.marginRight);
        } else if (key == "offset_x") {
            good = ReadMillimetres(value, -MaxOffset, MaxOffset, read.offsetX);
        } else if (key == "offset_y") {
            good = ReadMillimetres(value, -MaxOffset, MaxOffset, read.offsetY);
        } else if (key == "destination") {
            if (value == "printer") {
                read.destination = Destination::Printer;
            } else if (value == "pdf") {
                read.destination = Destination::PdfFolder;
            } else {
                good = false;
            }
        } else if (key == "pdf_folder") {
            // Any text is taken, an empty one included.
            read.pdfFolder = value;
        } else {
            problem = where + ": άγνωστη ρύθμιση " + key;
            return false;
        }
        if (!good) {
            problem = where + ": λάθος τιμή για το " + key + " (" + value + ")";
            return false;
        }
    }
    settings = read;
    return true;
}

SlipSettings SlipSettings::Load(const std::string& path, std::string* message) {
    // A missing file is not an error: the defaults are returned and `message` is untouched.
    if (!FileExists(path)) {
        return {};
    }
    std::string error;
    const std::optional<std::string> text = ReadWholeFile(path, SizeLimit, &error);
    std::string problem;
    SlipSettings settings;
    if (!text) {
        problem = error;
    } else if (Parse(FromCp1253(*text), settings, problem)) {
        return settings;
    }
    if (message != nullptr) {
        *message = "Το αρχείο ρυθμίσεων " + path + " είναι κατεστραμμένο (" + problem +
                   "). Τα δελτία τυπώνονται με τις αρχικές ρυθμίσεις.";
    }
    return {};
}

// Encodes the UTF-8 text from Text to code page 1253 before writing; on false, `error` holds the
// reason.
bool SlipSettings::Save(const std::string& path, const SlipSettings& settings, std::string* error) {
    return WriteFileAtomically(path, ToCp1253(settings.Text()), error);
}

bool SlipSettings::ParsePerPage(const std::string& text, int& rows, int& columns) {
    // Splits at the first x or X: "3x2" gives rows 3 and columns 2, while "0x2" and "3x" fail the
    // 1..MaxPerSide check and leave rows and columns as they were.
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) {
        return false;
    }
    int r = 0;
    int c = 0;
    if (!ReadInt(text.substr(0, x), 1, MaxPerSide, r) ||
        !ReadInt(text.substr(x + 1), 1, MaxPerSide, c)) {
        return false;
    }
    rows = r;
    columns = c;
    return true;
}

} // namespace zeph

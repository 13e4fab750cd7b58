#pragma once

#include <string>

namespace zeph {

// How the slips go on paper, kept in "slipset.ini" in the program folder: written by the
// settings library, read by the printing library and the command-line tool. One `key=value`
// line each, code page 1253, CR LF.
struct SlipSettings {
    enum class Paper { A4, A5, Letter };
    enum class Destination { Printer, PdfFolder };

    static constexpr const char* FileName = "slipset.ini";
    static constexpr int MaxPerSide = 10;     // rows or columns of slips on a page
    static constexpr double MaxMargin = 50.0; // millimetres
    static constexpr double MaxOffset = 30.0; // millimetres either way

    Paper paper = Paper::A4;
    int rows = 4;
    int columns = 2;
    double marginTop = 10.0;
    double marginBottom = 10.0;
    double marginLeft = 10.0;
    double marginRight = 10.0;
    // Moves the whole print, to line it up with pre-printed slips.
    double offsetX = 0.0;
    double offsetY = 0.0;
    Destination destination = Destination::Printer;
    std::string pdfFolder; // UTF-8; empty: the program folder

    int SlipsPerPage() const { return rows * columns; }
    bool operator==(const SlipSettings&) const = default;

    // The file's text in UTF-8 (the file itself is code page 1253).
    std::string Text() const;
    // Reads the file's text, in UTF-8. false: `problem` says in Greek what is wrong and `settings`
    // is left as it was.
    static bool Parse(const std::string& text, SlipSettings& settings, std::string& problem);

    // Reads the file; a missing file gives the defaults and no message, a damaged one the
    // defaults and a Greek message saying so.
    static SlipSettings Load(const std::string& path, std::string* message);
    static bool Save(const std::string& path, const SlipSettings& settings, std::string* error);

    // "3x2": rows × columns, each 1..10.
    static bool ParsePerPage(const std::string& text, int& rows, int& columns);
};

const char* PaperName(SlipSettings::Paper paper);

} // namespace zeph

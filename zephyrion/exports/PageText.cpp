/*
 * Joins the lines with CR LF after each one, the last included, converts the UTF-8 result to code
 * page 1253 and hands those bytes to WriteFileAtomically to be written whole.
 */
#include "PageText.h"

#include "Cp1253.h"
#include "FileIo.h"

namespace zeph {

std::string PageText::Text() const {
    std::string text;
    for (const std::string& line : m_lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::string PageText::Bytes() const {
    return ToCp1253(Text());
}

bool PageText::Save(const std::string& path, std::string* error) const {
    return WriteFileAtomically(path, Bytes(), error);
}

} // namespace zeph

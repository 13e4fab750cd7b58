/*
 * Builds JSON text in memory for the commands. Every value goes through prefix, which keeps a
 * stack of per-container "nothing written yet" flags to place commas, newlines and two spaces of
 * indentation per open container. Begin calls push a flag and end calls pop it, so they must be
 * paired. Closing the outermost container appends a final newline.
 */
#include "Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace zeph {

std::string JsonWriter::Quote(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof(buffer), "\\u%04x", static_cast<unsigned char>(c));
                out += buffer;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

void JsonWriter::prefix(std::string_view key) {
    // At top level nothing is added; inside a container the first item gets only a newline and
    // indent, later ones a comma first. An empty key, as array elements use, writes no key.
    if (!m_first.empty()) {
        if (!m_first.back()) {
            m_out += ',';
        }
        m_first.back() = false;
        m_out += '\n';
        m_out.append(m_first.size() * 2, ' ');
    }
    if (!key.empty()) {
        m_out += Quote(key) + ": ";
    }
}

JsonWriter& JsonWriter::beginObject(std::string_view key) {
    prefix(key);
    m_out += '{';
    m_first.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    // A container with no items closes on the same line, as {} or [].
    const bool empty = m_first.back();
    m_first.pop_back();
    // For example beginObject, value("a", 1), endObject gives "{\n  \"a\": 1\n}\n": the closing
    // brace is indented to the outer depth after the pop.
    if (!empty) {
        m_out += '\n';
        m_out.append(m_first.size() * 2, ' ');
    }
    m_out += '}';
    if (m_first.empty()) {
        m_out += '\n';
    }
    return *this;
}

JsonWriter& JsonWriter::beginArray(std::string_view key) {
    prefix(key);
    m_out += '[';
    m_first.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    const bool empty = m_first.back();
    m_first.pop_back();
    if (!empty) {
        m_out += '\n';
        m_out.append(m_first.size() * 2, ' ');
    }
    m_out += ']';
    if (m_first.empty()) {
        m_out += '\n';
    }
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view key, std::string_view text) {
    prefix(key);
    m_out += Quote(text);
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view key, std::int64_t number) {
    prefix(key);
    m_out += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view key, double number) {
    prefix(key);
    // JSON has no NaN or infinity, so those are written as null.
    if (!std::isfinite(number)) {
        m_out += "null";
        return *this;
    }
    // The shortest text that reads back as the same double: 2.8, not 2.7999999999999998.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof(buffer), number).ptr;
    m_out.append(buffer, end);
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view key, bool flag) {
    prefix(key);
    m_out += flag ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::null(std::string_view key) {
    prefix(key);
    m_out += "null";
    return *this;
}

} // namespace zeph

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

// A small JSON writer for the command-line tool: values are appended in order, objects and
// arrays are opened and closed explicitly, and the result is indented text.
class JsonWriter {
  public:
    JsonWriter& beginObject(std::string_view key = {});
    JsonWriter& endObject();
    JsonWriter& beginArray(std::string_view key = {});
    JsonWriter& endArray();

    JsonWriter& value(std::string_view key, std::string_view text);
    JsonWriter& value(std::string_view key, const char* text) {
        return value(key, std::string_view(text));
    }
    JsonWriter& value(std::string_view key, std::int64_t number);
    JsonWriter& value(std::string_view key, int number) {
        return value(key, static_cast<std::int64_t>(number));
    }
    JsonWriter& value(std::string_view key, double number);
    JsonWriter& value(std::string_view key, bool flag);
    JsonWriter& null(std::string_view key);

    // Array elements.
    JsonWriter& element(std::string_view text) { return value({}, text); }
    JsonWriter& element(std::int64_t number) { return value({}, number); }

    const std::string& text() const { return m_out; }

    static std::string Quote(std::string_view text);

  private:
    void prefix(std::string_view key);

    std::string m_out;
    std::vector<bool> m_first; // per open container: no element written yet
};

} // namespace zeph

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zeph {

struct Championship {
    std::string key;  // file stem of the championship's statistics file (key + ".stt")
    std::string name; // shown in the championship selector
};

// The championship list krathnow.txt: one championship a line, "<mark><key>,<name>", code page
// 1253. At most 100 lines are used.
class ChampionshipList {
  public:
    static constexpr int Capacity = 100;
    static constexpr std::size_t FieldLength = 100;
    static constexpr const char* FileName = "krathnow.txt";

    struct LoadReport {
        bool found = false;
        bool ok = false; // the file was read (lines beyond the 100th may have been left out)
        std::size_t ignoredLines = 0; // lines beyond the 100th
        std::string message;          // Greek text for the player; empty when all is well
    };

    // Reads the file; when it is missing the list is empty and the message is
    // "Δεν μπορώ να βρώ το αρχείο" + path.
    LoadReport Load(const std::string& path);
    // Parses the file's bytes (code page 1253) into the list.
    LoadReport Parse(std::string_view bytes);

    const std::vector<Championship>& entries() const { return m_entries; }
    int ChampionshipCount() const { return static_cast<int>(m_entries.size()); }

  private:
    std::vector<Championship> m_entries;
};

} // namespace zeph

#pragma once

#include <string>
#include <vector>

namespace zeph {

// The lines of a page or text file that the program writes for the player, kept as UTF-8.
// On disk every line is code page 1253 and ends with CR LF.
class PageText {
  public:
    void Add(std::string line) { m_lines.push_back(std::move(line)); }
    const std::vector<std::string>& Lines() const { return m_lines; }

    // Every line followed by CR LF, still UTF-8.
    std::string Text() const;
    // The same in code page 1253, as the file holds it.
    std::string Bytes() const;
    // Writes the file whole (through a temporary file, so a failed write keeps the old one).
    // False with a Greek message in `error` when it cannot be written.
    bool Save(const std::string& path, std::string* error) const;

  private:
    std::vector<std::string> m_lines;
};

} // namespace zeph

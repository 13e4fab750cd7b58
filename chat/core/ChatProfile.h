#pragma once

#include <string>

namespace zeph {

// The user's chat profile, "newdata.bmp" in the program folder: one 280-byte record with the
// nickname at offset 0 and the e-mail address at offset 173, each a length byte followed by
// code page 1253 text. The rest of the record is not used.
class ChatProfile {
  public:
    static constexpr const char* FileName = "newdata.bmp";
    static constexpr std::size_t RecordSize = 280;
    static constexpr std::size_t EmailOffset = 173;

    std::string nickname; // UTF-8
    std::string email;    // UTF-8

    // Both texts are there: a connection can be made.
    bool Usable() const { return !nickname.empty() && !email.empty(); }

    // Reads the profile from the bytes of the file; a short file gives the texts it holds.
    static ChatProfile FromBytes(std::string_view bytes);
    // Reads "newdata.bmp" of the program folder; an empty profile when it is not there or
    // cannot be read.
    static ChatProfile Load();
};

} // namespace zeph

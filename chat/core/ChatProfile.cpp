#include "ChatProfile.h"

#include "Cp1253.h"
#include "FileIo.h"
#include "ProgramFolder.h"
#include "TextHelpers.h"

#include <algorithm>

namespace zeph {
namespace {

// The short string at `offset`: its length byte is clamped to the room up to the next field
// (or the end of the record) and to the bytes the file holds.
std::string ShortText(std::string_view bytes, std::size_t offset, std::size_t room) {
    if (offset >= bytes.size()) {
        return {};
    }
    const std::size_t length = static_cast<unsigned char>(bytes[offset]);
    const std::size_t n = std::min({length, room, bytes.size() - offset - 1});
    return std::string(Trim(FromCp1253(bytes.substr(offset + 1, n))));
}

} // namespace

ChatProfile ChatProfile::FromBytes(std::string_view bytes) {
    bytes = bytes.substr(0, std::min(bytes.size(), RecordSize));
    ChatProfile profile;
    profile.nickname = ShortText(bytes, 0, EmailOffset - 1);
    profile.email = ShortText(bytes, EmailOffset, RecordSize - EmailOffset - 1);
    return profile;
}

ChatProfile ChatProfile::Load() {
    const std::string path = ProgramFile(FileName);
    if (!FileExists(path)) {
        return {};
    }
    std::string bytes(RecordSize, '\0');
    const FileRead read = ReadFileInto(path, bytes.data(), bytes.size());
    if (!read.ok) {
        return {};
    }
    bytes.resize(read.bytesRead);
    return FromBytes(bytes);
}

} // namespace zeph

#pragma once

#include <string>

namespace zeph {

// `zephyrion-cli info` for the files of systems: what a system file (.plu), a group file
// (.obs), a column list (.asc) or a slip file (.axb) holds, as JSON on standard output. A file
// that its reader refuses prints the reader's message and fails.
int SystemFileInfo(const std::string& path);
int GroupFileInfo(const std::string& path);
int ColumnListInfo(const std::string& path);
int SlipFileInfo(const std::string& path);

} // namespace zeph

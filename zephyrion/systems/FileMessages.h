#pragma once

#include <string>

namespace zeph {

// The messages of the file readers. A refused file changes nothing, and the message says so.
std::string BadFileMessage(const std::string& path, const std::string& reason);
// A file that ends before the fields it declares.
std::string ShortFileMessage(const std::string& path);

} // namespace zeph

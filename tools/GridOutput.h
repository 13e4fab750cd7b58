#pragma once

#include "Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace zeph {

using GridRow = std::vector<std::string>;

// Writes rows of cells to standard output, one line per row with the cells separated by tabs;
// every row keeps all its cells, so empty cells keep the columns in place.
void PrintTabSeparated(const std::vector<GridRow>& rows);

// The rows as a JSON array of arrays of texts under `key`.
void WriteRows(JsonWriter& json, std::string_view key, const std::vector<GridRow>& rows);

// The messages as a JSON array of texts under "warnings".
void WriteWarnings(JsonWriter& json, const std::vector<std::string>& messages);

// The program folder named by --folder with its trailing separator, or an empty text (and a
// message on standard error) when it holds no match database.
std::string DatabaseFolder(const std::string& folder);

} // namespace zeph

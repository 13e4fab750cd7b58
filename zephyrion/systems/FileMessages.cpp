/*
 * Builds the readers' refusal messages: a general one naming the path and the reason, and one for
 * a file cut short that reuses it.
 */
#include "FileMessages.h"

namespace zeph {

std::string BadFileMessage(const std::string& path, const std::string& reason) {
    return "Το αρχείο " + path + " δεν φορτώθηκε: " + reason + ". Δεν άλλαξε τίποτα.";
}

std::string ShortFileMessage(const std::string& path) {
    return BadFileMessage(path, "τελειώνει πριν από τα πεδία που δηλώνει");
}

} // namespace zeph

#pragma once

// The program folder that the week tests start from: the English and Greek 2022-23 seasons
// imported with the coupon of 28/03 - 03/04/2023.
#include "Date.h"
#include "Importer.h"
#include "WeekSources.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zeph::week {

inline void ImportCouponWeekFolder(const std::filesystem::path& folder) {
    Importer importer(Importer::Options{folder.string(), ParseDate("01/04/2023"), false});
    ASSERT_TRUE(importer.ReadBytes("E0.csv", Season("E0")));
    ASSERT_TRUE(importer.ReadBytes("G1.csv", Season("G1")));
    ASSERT_TRUE(importer.Build());
    ASSERT_TRUE(importer.Write());
}

} // namespace zeph::week

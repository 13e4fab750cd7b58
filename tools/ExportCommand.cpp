// `zephyrion-cli export`: the coupon exports of a program folder's current coupon, written
// from the grid's texts as the main window shows them at start.
#include "Command.h"
#include "CouponCsv.h"
#include "CouponGrid.h"
#include "CouponHtmlPage.h"
#include "CouponTables.h"
#include "CouponXml.h"
#include "Date.h"
#include "Deployment.h"
#include "FileIo.h"
#include "GridColumns.h"
#include "GridOutput.h"
#include "MatchDatabase.h"
#include "ProgramFolder.h"
#include "SharedTables.h"

#include <cstdio>
#include <memory>
#include <optional>

namespace zeph {
namespace {

constexpr const char* Usage =
    "Χρήση: zephyrion-cli export [--folder ΦΑΚΕΛΟΣ] [--html ΑΡΧΕΙΟ] [--xml ΑΡΧΕΙΟ] [--csv ΑΡΧΕΙΟ]\n"
    "  τουλάχιστον ένα από τα --html, --xml, --csv\n";

struct Options {
    std::string folder;
    std::optional<std::string> html;
    std::optional<std::string> xml;
    std::optional<std::string> csv;
};

std::optional<Options> Parse(const Arguments& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (i + 1 >= args.size()) {
            return std::nullopt;
        }
        if (arg == "--folder") {
            options.folder = args[++i];
        } else if (arg == "--html") {
            options.html = args[++i];
        } else if (arg == "--xml") {
            options.xml = args[++i];
        } else if (arg == "--csv") {
            options.csv = args[++i];
        } else {
            return std::nullopt;
        }
    }
    if (options.folder.empty()) {
        options.folder = ProgramFolder(); // the one the programs use
    }
    if (!options.html && !options.xml && !options.csv) {
        return std::nullopt;
    }
    return options;
}

void Warn(const std::string& message) {
    if (!message.empty()) {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
}

// The start of the main window, as far as the grid is concerned: default.dpp on the grid,
// the new-system reset's cleared columns, tempap.txt, then the current coupon of the database.
void FillAsAtStart(const std::string& folder, CouponTables& coupon, CouponGrid& grid,
                   MatchDatabase& database) {
    const double now = NowAsDate();
    if (FileExists(folder + CouponTables::CouponFileName)) {
        Warn(coupon.LoadCouponFile(folder + CouponTables::CouponFileName).message);
        grid.FillGrid(0);
    }
    Warn(database.Load(folder + MatchDatabase::FileName).message);
    for (const int col :
         {GridColumns::Sign, GridColumns::ForecastHome, GridColumns::ForecastAway}) {
        grid.ClearColumn(col);
    }
    coupon.ClearCoupon(now);
    if (FileExists(folder + CouponTables::TempCouponFileName)) {
        Warn(coupon.LoadTempCoupon(folder + CouponTables::TempCouponFileName).message);
    }
    Warn(grid.TakeCurrentCoupon(database, now).message);
}

bool Write(const std::optional<std::string>& path, const PageText& page) {
    if (!path) {
        return true;
    }
    std::string error;
    if (!page.Save(*path, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    return true;
}

} // namespace

int ExportCommand(const Arguments& args) {
    const std::optional<Options> options = Parse(args);
    if (!options) {
        std::fputs(Usage, stderr);
        return ExitUsage;
    }
    const std::string folder = DatabaseFolder(options->folder);
    if (folder.empty()) {
        return ExitFailed;
    }
    // The page's web address and notice come from the folder's settings file, if it has one.
    SetProgramFolder(folder);
    ReadDeploymentValues();

    auto coupon = std::make_unique<CouponTables>();
    auto tables = std::make_unique<SharedTables>();
    auto database = std::make_unique<MatchDatabase>();
    CouponGrid grid(*coupon, *tables);
    FillAsAtStart(folder, *coupon, grid, *database);

    bool ok = Write(options->html, CouponHtmlPage::Page(grid, DeploymentValues()));
    ok = Write(options->xml, CouponXml::Page(grid, NowAsDate())) && ok;
    ok = Write(options->csv, CouponCsv::Page(grid)) && ok;
    return ok ? ExitOk : ExitFailed;
}

} // namespace zeph

#pragma once

#include <string>
#include <vector>

namespace zeph {

// Exit codes of the command-line tool.
constexpr int ExitOk = 0;
constexpr int ExitFailed = 1; // the file could not be read or was refused
constexpr int ExitUsage = 2;  // wrong arguments

using Arguments = std::vector<std::string>;

// `zephyrion-cli info FILE`: what a data file holds, as JSON on standard output.
int InfoCommand(const Arguments& args);
// `zephyrion-cli import --out DIR [--coupon dd/mm/yyyy] [--force] CSV...`: a program folder.
int ImportCommand(const Arguments& args);
// `zephyrion-cli generate SYSTEM.plu -o OUT.plu [options]`: the generator on a system file.
int GenerateCommand(const Arguments& args);
// `zephyrion-cli outcome-stats --folder DIR [--championship KEY] [--sign 1|X|2] [--json]`:
// Marovia's grid as tab-separated rows.
int OutcomeStatsCommand(const Arguments& args);
// `zephyrion-cli team-stats --folder DIR (--event EVENT | --team NAME) [--away] [--json]`:
// fenomena's grid as tab-separated rows.
int TeamStatsCommand(const Arguments& args);
// `zephyrion-cli export --folder DIR [--html FILE] [--xml FILE] [--csv FILE]`: the coupon
// exports of the folder's current coupon as the grid shows it at start.
int ExportCommand(const Arguments& args);
// `zephyrion-cli standings FILE.stt [--cutoff dd/mm/yyyy] [--last N] [--view all|home|away]
// [--sort C] [--json]`: the standings grid of a statistics file.
int StandingsCommand(const Arguments& args);
// `zephyrion-cli check SYSTEM.plu --win CODE:ROW,... [--json]`: "Διαλογή" of the stored
// columns, its message text and the result list.
int CheckCommand(const Arguments& args);
// `zephyrion-cli slips FILE.axb --win CODE:ROW,... --out DIR [--json]`: the slip check,
// written to DIR/Dialogh.txt.
int SlipsCommand(const Arguments& args);
// `zephyrion-cli analytic SYSTEM.plu --length L --matches N --hits K [--json]`: the analytic
// check of the stored columns.
int AnalyticCommand(const Arguments& args);
// `zephyrion-cli print SYSTEM.plu --pdf OUT.pdf [--per-page ROWSxCOLS]`: the stored columns
// as slips in a PDF file.
int PrintCommand(const Arguments& args);
// `zephyrion-cli update --folder DIR [--coupon dd/mm/yyyy] SOURCE...`: the folder brought up to
// date from results and fixtures files, local or downloaded.
int UpdateCommand(const Arguments& args);

} // namespace zeph

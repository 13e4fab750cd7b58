#pragma once

namespace zeph::fenomena {

// The Greek locale for Qt's widgets (date edits, calendars) and the Windows font names of the
// windows mapped to faces that Linux has.
void SetProgramFormats();

} // namespace zeph::fenomena

#pragma once

namespace zeph::bathmoi {

// The Greek locale for the date box and its calendar, and the Windows font names of the
// window mapped to faces that Linux has.
void SetProgramFormats();

} // namespace zeph::bathmoi

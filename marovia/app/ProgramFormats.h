#pragma once

namespace zeph::marovia {

// The Greek locale for Qt's widgets and the Windows font names of the windows mapped to faces
// that Linux has. The program's own number texts never depend on the locale.
void SetProgramFormats();

} // namespace zeph::marovia

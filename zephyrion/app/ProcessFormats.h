#pragma once

namespace zeph {

// Decimal comma and dd/mm/yyyy for the whole process, whatever the machine's regional settings.
// The suite's own number and date texts never depend on the locale; this makes Qt's widgets
// (spin boxes, date edits, validators) agree with them.
void SetProcessFormats();

// The ready flag: cleared when the main window starts loading, set when it has loaded
// everything. The start-up keeps the splash on the screen until it is set.
bool IsReady();
void SetReady(bool ready);

} // namespace zeph

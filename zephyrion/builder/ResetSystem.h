#pragma once

#include "ContraEditor.h"
#include "CounterTexts.h"
#include "SharedTables.h"
#include "SystemLimits.h"

namespace zeph {

// The new-system reset ("Νέο Σύστημα", start-up and the date-range view) on the tables and
// values: `SelectionMatrix`, `SelectedMatches`, the general terms, `ColumnCount`, the
// counters, the limits and the contra groups, ending with `GridMode` selection. The editor must
// work on `tables`. Returns the counter labels; the other texts are read from the editor
// (`Edit1`, `Edit2`, `Edit5`, `Listbox3`) and from `limits` (`Edit6`, `Edit7`, `Edit3`, the
// boxes).
//
// The window runs its own part around this call, in this order:
//  1. hide the standings grid; empty column 15 of every grid row; show RxLabel6; hide the
//     forecast bar; forget the last studied row; set `ComboBox2` to item 0; empty columns 5
//     and 8 of every grid row; empty `FirstMarkedRows`;
//  2. untick `CheckBox27` (hiding `Edit6` and `Edit7`) and show their texts; empty
//     `ListBox2`; untick `n45`;
//  3. show `Label1`, `Label3`, `Label6` and `Edit3`;
//  4. untick the size boxes and tick `CheckBox4` as `limits` says;
//  5. show `Edit1`, `Edit2`, `Edit5` and the `Listbox3` items, first item selected;
//  6. `ClearCoupon`; `Label7` = "0"; `Label10` keeps the last counted number;
//  7. hide the limits panel and clear the limits-panel flag; repaint the hit-flag strip and
//     the grid.
CounterTexts ResetSystem(SharedTables& tables, ContraEditor& editor, SystemLimits& limits);

} // namespace zeph

#pragma once

#include <QString>

class QWidget;

namespace zeph {

// The libraries of the outside printing and statistics family ("slipdrv", "slipset",
// "signshare"). Each is looked for under its platform name (libslipdrv.so) in the folder of the
// running executable first, where the suite installs its own, then by the platform's normal
// library search; it is loaded for one call of one export and unloaded right after it. An
// export takes the native handle of the calling window and returns nothing.
class OutsideLibrary {
  public:
    using Export = void (*)(void* window);

    // Calls `symbol` of library `name` with the window's handle and waits for it to return.
    // When the library or the export cannot be found nothing is called and the Greek message
    // saying so comes back, naming the folders looked in and ending with `hint` when one is
    // given; an empty text means the call was made.
    static QString Call(const QString& name, const char* symbol, QWidget* window,
                        const QString& hint = {});
    // The file name that the search looks for: "libslipdrv.so".
    static QString PlatformName(const QString& name);
};

} // namespace zeph

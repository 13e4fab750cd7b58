#pragma once

#include "SlipSettings.h"

#include <functional>
#include <string>

class QPagedPaintDevice;

namespace zeph {

class SlipSystem;

// Paints the slips of a system page by page on a paged device: a PDF writer, or a printer
// after its dialog. Each page is finished before the next is begun, so a device that streams
// its pages (the PDF writer does) holds one page at a time whatever the system's size. Needs
// a QGuiApplication (for the fonts) but no widgets, and may run on a worker thread.
class SlipRenderer {
  public:
    enum class Status { Done, Cancelled, Failed };
    // Called after every page with the slips done so far and their total; false cancels.
    using Progress = std::function<bool(int done, int total)>;

    // Paper size of the settings, no device margins (the layout keeps its own).
    static void SetUpPage(QPagedPaintDevice& device, const SlipSettings& settings);

    // Every stored column as a slip, `settings.SlipsPerPage()` to a page. Failed: `message`
    // says why in Greek.
    // `abort`, when given, is called on a cancel before the painting ends (a printer drops
    // the job there).
    static Status Paint(QPagedPaintDevice& device, const SlipSystem& system,
                        const SlipSettings& settings, const Progress& progress,
                        std::string* message, const std::function<void()>& abort = {});

    // The same into a PDF file; a cancelled or failed file is removed.
    static Status WritePdf(const std::string& path, const SlipSystem& system,
                           const SlipSettings& settings, const Progress& progress,
                           std::string* message);
};

} // namespace zeph

#pragma once

class QWidget;

namespace zeph {

// `print_coupon`: "temps.plu" of the program folder on slips, through the print dialog, with
// a progress window whose "Ακύρωση" stops the print between pages. The painting runs on a
// worker thread; the window's thread only shows the progress.
class SlipPrintJob {
  public:
    static void Run(QWidget* parent);
};

} // namespace zeph

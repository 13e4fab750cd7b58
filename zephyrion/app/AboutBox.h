#pragma once

#include <QDialog>

class QLabel;

namespace zeph {

// "Πληροφορίες": the program's name, maker, version line, program folder and web site.
class AboutBox : public QDialog {
    Q_OBJECT

  public:
    AboutBox(int lastResultDayStart, QWidget* parent);

    // "Παιχνίδια Τώρα:" + the first match of the last played day + " - Max:" + 70000, then the
    // program folder on the next line.
    static QString VersionText(int lastResultDayStart);
};

} // namespace zeph

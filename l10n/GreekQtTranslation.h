#pragma once

#include <QTranslator>

namespace zeph {

// Greek for the texts of Qt's own dialogs and buttons that the suite shows (file dialogs,
// message boxes, input boxes, the colour, print and page-setup dialogs, the edit menus of text
// boxes): Debian's Qt ships no Greek translation of them. The table is compiled into the
// program, so nothing has to be found on disk at run time.
class GreekQtTranslator final : public QTranslator {
  public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
};

// Installs the Greek texts in the running application and turns the desktop's native dialogs
// off; every program calls it right after creating its application object.
void InstallGreekQtTranslation();

} // namespace zeph

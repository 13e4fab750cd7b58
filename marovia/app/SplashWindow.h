#pragma once

#include <QWidget>

#include <string>

class QLabel;

namespace zeph::marovia {

class FlagPictures;
class MaroviaData;

// The small borderless window shown while Marovia reads its data.
// Object name "Form3", the form's name in the Windows versions.
class SplashWindow : public QWidget {
    Q_OBJECT

  public:
    explicit SplashWindow(QWidget* parent = nullptr);

    // Reads everything from `folder` (ending with its separator): the flags, then the data
    // files; the messages for the player go through Messages().
    void FormCreate(const std::string& folder, MaroviaData& tables, FlagPictures& flags);

    QLabel* Label1 = nullptr;
};

} // namespace zeph::marovia

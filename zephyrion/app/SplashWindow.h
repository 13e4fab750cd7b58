#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

namespace zeph {

// The splash window shown while the main window loads its data. It refuses to close while its
// timer still runs; the start-up destroys it in any case once the main window is ready.
// Object name "startform", the form's name in the Windows versions.
class SplashWindow : public QWidget {
    Q_OBJECT

  public:
    explicit SplashWindow(QWidget* parent = nullptr);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void Timer1Timer();

    QLabel* Image1 = nullptr;
    QTimer Timer1;
};

} // namespace zeph

#pragma once

#include <vector>

class QAction;
class QWidget;

namespace zeph {

// While a long run is under way only "Ακύρωση" may act: every other enabled command of the
// window is disabled for the life of this object and enabled again afterwards.
class CommandsOnHold {
  public:
    explicit CommandsOnHold(QWidget& window);
    ~CommandsOnHold();
    CommandsOnHold(const CommandsOnHold&) = delete;
    CommandsOnHold& operator=(const CommandsOnHold&) = delete;

  private:
    std::vector<QAction*> m_held;
};

} // namespace zeph

/*
 * Disables each enabled direct-child action of the window except "N74" and, on destruction,
 * re-enables only those, so actions already disabled stay disabled.
 */
#include "CommandsOnHold.h"

#include <QAction>
#include <QWidget>

namespace zeph {

CommandsOnHold::CommandsOnHold(QWidget& window) {
    for (QAction* action : window.findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        if (action->isEnabled() && action->objectName() != "N74") {
            action->setEnabled(false);
            m_held.push_back(action);
        }
    }
}

CommandsOnHold::~CommandsOnHold() {
    for (QAction* action : m_held) {
        action->setEnabled(true);
    }
}

} // namespace zeph

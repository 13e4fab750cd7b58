#include "Deployment.h"

namespace zeph {

const Deployment& DeploymentValues() {
    static const Deployment values;
    return values;
}

} // namespace zeph

#include "platform/testing/InstallAll.h"

#include "platform/core/Application.h"

namespace platform::testing {

void InstallAll(Application& app) { (void)app; }

}  // namespace platform::testing

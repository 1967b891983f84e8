#include "platform/testing/InstallAll.h"

#include "platform/core/Application.h"
#include "platform/physics/Physics2D.h"

namespace platform::testing {

void InstallAll(Application& app) {
  Physics2D::Reset();
  InstallPhysics(app);
}

}  // namespace platform::testing

/*
 * Forwards to ServiceSlot, which holds the ServiceScreens in place; installing moves the shared
 * pointer into it.
 */
#include "platform/services/ServiceScreens.h"

#include "platform/base/CurrentInstance.h"

namespace platform {

ServiceScreens& ServiceScreens::Instance() { return ServiceSlot<ServiceScreens>::Get(); }

void ServiceScreens::SetInstance(std::shared_ptr<ServiceScreens> screens) {
  ServiceSlot<ServiceScreens>::Install(std::move(screens));
}

}  // namespace platform

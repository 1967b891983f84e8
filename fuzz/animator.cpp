// Animator data: any text parses into a controller or none, and a parsed one can be looked into.
#include "fuzz/FuzzSupport.h"
#include "platform/anim/Animator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto controller = platform::AnimatorController::Parse(fuzz::Text(data, size), "fuzz");
  if (!controller) return 0;
  (void)controller->FindState(controller->defaultState);
  for (const auto& state : controller->states) (void)controller->FindState(state.name);
  return 0;
}

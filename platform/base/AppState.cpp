#include "platform/base/AppState.h"

namespace platform {

void StateSet::Clear() {
  while (!_made.empty()) {
    const Made last = _made.back();
    _made.pop_back();
    void* object = _objects[last.index];
    _objects[last.index] = nullptr;
    // Before the destructor runs: one that asks for its own kind or a gone one gets a new object.
    ++_epoch;
    last.destroy(object);
  }
}

StateSet& StateSet::Process() {
  static StateSet process;
  return process;
}

}  // namespace platform

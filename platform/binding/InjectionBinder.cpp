/*
 * Stores one entry per class behind the binder's typed templates: Put adds or replaces, Find looks
 * up, Remove and Clear drop. An owned instance that leaves the table moves to a retired list, so
 * pointers handed out earlier stay valid until the binder itself goes.
 */
#include "platform/binding/InjectionBinder.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/base/Log.h"

namespace platform {

std::string TypeName(std::type_index type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = (status == 0 && name) ? name : type.name();
  // When demangling fails the name is null, which free accepts; the raw type name is returned
  // then.
  std::free(name);
  return out;
}

void InjectionBinder::Put(std::type_index type, Entry entry) {
  if (!entry.ptr) {
    Log::Error("injection: a null instance cannot be bound as " + TypeName(type));
    return;
  }
  auto it = _entries.find(type);
  if (it != _entries.end()) {
    Log::Warning("injection: " + TypeName(type) + " was bound already; the new instance replaces it");
    if (it->second.owned) _retired.push_back(std::move(it->second.owned));
    it->second = std::move(entry);
    return;
  }
  _entries.emplace(type, std::move(entry));
}

void* InjectionBinder::Find(std::type_index type, bool logMissing) const {
  auto it = _entries.find(type);
  if (it == _entries.end()) {
    if (logMissing) Log::Error("injection: nothing is bound as " + TypeName(type));
    return nullptr;
  }
  // An expired instance reads as absent, yet its entry stays in the map and Count still includes
  // it until a rebind, Remove or Clear.
  if (it->second.watched && it->second.life.expired()) {
    if (logMissing) Log::Error("injection: the instance bound as " + TypeName(type) + " has been destroyed");
    return nullptr;
  }
  return it->second.ptr;
}

void InjectionBinder::Remove(std::type_index type) {
  auto it = _entries.find(type);
  if (it == _entries.end()) return;
  if (it->second.owned) _retired.push_back(std::move(it->second.owned));
  _entries.erase(it);
}

void InjectionBinder::Clear() {
  for (auto& [type, entry] : _entries)
    if (entry.owned) _retired.push_back(std::move(entry.owned));
  _entries.clear();
}

namespace detail {
void LogNoContext(std::type_index asked, const char* who) {
  Log::Error(std::string(who) + " has no context to get " + TypeName(asked) + " from");
}
}  // namespace detail

}  // namespace platform

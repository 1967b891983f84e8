#pragma once
// Single instances of a context, found by their class. There is no reflection, so nothing is
// injected behind anyone's back: views, mediators and commands ask with Get<T>().
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/binding/Signal.h"

namespace platform {

// A readable class name for log lines.
std::string TypeName(std::type_index type);

class InjectionBinder {
 public:
  InjectionBinder() = default;
  InjectionBinder(const InjectionBinder&) = delete;
  InjectionBinder& operator=(const InjectionBinder&) = delete;

  // Makes `instance` the one T of this context; a later binding of T replaces it.
  template <class T>
  void Bind(std::shared_ptr<T> instance) {
    T* raw = instance.get();
    Put(typeid(T), Entry{std::shared_ptr<void>(std::move(instance)), static_cast<void*>(raw), LifeOf(raw), false, AsSignal(raw)});
  }
  // An instance owned elsewhere (a component of the scene, a binder). A Lifetimed one is
  // forgotten once it is destroyed, so Get never hands out a dead object.
  template <class T>
  void Bind(T* instance) {
    Lifetime life = LifeOf(instance);
    bool watched = std::is_base_of_v<Lifetimed, T> && instance != nullptr;
    Put(typeid(T), Entry{nullptr, static_cast<void*>(instance), std::move(life), watched, AsSignal(instance)});
  }

  // The bound T, or null (with a log line) when there is none.
  template <class T>
  T* Get() const {
    return static_cast<T*>(Find(typeid(T), true));
  }
  template <class T>
  bool Has() const {
    return Find(typeid(T), false) != nullptr;
  }
  // The bound T with shared ownership when the binder owns it; empty otherwise.
  template <class T>
  std::shared_ptr<T> GetShared() const {
    auto it = _entries.find(typeid(T));
    if (it == _entries.end() || !it->second.owned) return nullptr;
    return std::shared_ptr<T>(it->second.owned, static_cast<T*>(it->second.ptr));
  }
  template <class T>
  void Unbind() {
    Remove(typeid(T));
  }

  size_t Count() const { return _entries.size(); }
  // The signals bound here, by the class they are bound as (for checks of a context's tables).
  std::vector<std::pair<std::type_index, const SignalBase*>> Signals() const {
    std::vector<std::pair<std::type_index, const SignalBase*>> out;
    for (auto& [type, entry] : _entries)
      if (entry.signal) out.emplace_back(type, entry.signal);
    return out;
  }
  // Drops every binding. Owned instances stay alive as long as the binder, because code of the
  // dying scene may still hold them while it goes.
  void Clear();

 private:
  struct Entry {
    std::shared_ptr<void> owned;
    void* ptr = nullptr;
    Lifetime life;
    bool watched = false;
    const SignalBase* signal = nullptr;
  };
  template <class T>
  static const SignalBase* AsSignal(const T* p) {
    if constexpr (std::is_base_of_v<SignalBase, T>)
      return p;
    else
      return nullptr;
  }
  template <class T>
  static Lifetime LifeOf(T* p) {
    if constexpr (std::is_base_of_v<Lifetimed, T>)
      return p ? static_cast<const Lifetimed*>(p)->GetLifetime() : Lifetime{};
    else
      return {};
  }
  void Put(std::type_index type, Entry entry);
  void* Find(std::type_index type, bool logMissing) const;
  void Remove(std::type_index type);

  std::unordered_map<std::type_index, Entry> _entries;
  std::vector<std::shared_ptr<void>> _retired;
};

namespace detail {
// Logs a lookup made by something that has no context (any more).
void LogNoContext(std::type_index asked, const char* who);
}  // namespace detail

}  // namespace platform

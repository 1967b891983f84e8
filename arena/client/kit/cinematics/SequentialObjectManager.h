#pragma once
// Windows that compete for the screen (the day counter, the attribute allocator, the loot window)
// are shown one at a time, highest priority first. A scene switch empties the list.
#include <string>
#include <vector>

#include "foundation/SceneLoaderView.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

// A window shown in sequence. Windows register themselves as they open and unregister as they close.
class ISequentialObject {
 public:
  virtual ~ISequentialObject() = default;
  virtual int32_t Priority() const = 0;
  virtual void SetPriority(int32_t value) = 0;
  virtual bool IsRegistered() const = 0;
  virtual void SetIsRegistered(bool value) = 0;
  // Both answer whether a manager was there to take the window.
  virtual bool Register() = 0;
  virtual bool Unregister() = 0;
  // Shows the window for true, hides it for false; false back when it cannot take its turn now.
  virtual bool ActivateSequence(bool value) = 0;
};

class SequentialObjectManager : public platform::Component {
 public:
  static SequentialObjectManager* Instance() { return s_instance.Get(); }

  // One registered window; a window that goes without unregistering is dropped, never called.
  struct Entry {
    ISequentialObject* window = nullptr;
    platform::Lifetime life;  // the window's own, when it is a component or other owner-bound object
    bool Alive() const { return window && !life.expired(); }
  };
  // Highest priority first; equal priorities in registration order.
  std::vector<Entry> SequentialObjects;

  void Register(ISequentialObject* window);
  void UnRegister(ISequentialObject* window);
  void ClearAll();
  // Shows the first window of the list and hides every other (run 0.1 s after each change).
  void Refresh();

  // What a window's own Register and Unregister do: through the manager when there is one.
  // False when there is none.
  static bool RegisterWithManager(ISequentialObject* window);
  static bool UnregisterFromManager(ISequentialObject* window);

 protected:
  void Initialise() override;
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  void RefreshLater();
  static inline platform::SingleInstance<SequentialObjectManager> s_instance;
};

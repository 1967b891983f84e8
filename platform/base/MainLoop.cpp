/*
 * Holds callbacks in one shared list and runs them when their frame count reaches zero. Each
 * RunDue pass counts the live tasks down, sorts them into due and later, puts the later ones back
 * and only then runs the due ones.
 */
#include "platform/base/MainLoop.h"

#include <vector>

#include "platform/base/AppState.h"
#include "platform/base/Callback.h"
#include "platform/base/Event.h"
#include "platform/base/Log.h"

namespace platform {
namespace {

struct Task {
  Lifetime owner;
  std::function<void()> fn;
  int framesLeft;
};
struct Queue {
  std::vector<Task> tasks;
};
std::vector<Task>& Tasks() { return AppState<Queue>().tasks; }

}  // namespace

void MainLoop::Post(Lifetime owner, std::function<void()> task, int framesLater) {
  if (!task) return;
  if (detail::NoOwner(owner)) {
    detail::LogOwnerless("main loop task");
    return;
  }
  // Zero and negative counts become 1, so a task never runs inside the call that posts it.
  Tasks().push_back(Task{std::move(owner), std::move(task), framesLater < 1 ? 1 : framesLater});
}

void MainLoop::Post(const Lifetimed* owner, std::function<void()> task, int framesLater) {
  Post(owner ? owner->GetLifetime() : Lifetime{}, std::move(task), framesLater);
}

void MainLoop::RunDue() {
  std::vector<Task> due;
  std::vector<Task> later;
  for (auto& t : Tasks()) {
    if (t.owner.expired()) continue;
    if (--t.framesLeft <= 0)
      due.push_back(std::move(t));
    else
      later.push_back(std::move(t));
  }
  // The list is replaced before any task runs, so a task that posts another adds it to the new
  // list and cannot disturb the loop below.
  Tasks() = std::move(later);
  for (auto& t : due) {
    if (t.owner.expired()) continue;  // an earlier task of this frame may have ended the owner
    // A task that throws is logged and the remaining due tasks still run.
    try {
      t.fn();
    } catch (const std::exception& e) {
      Log::Error(std::string("main loop task failed: ") + e.what());
    } catch (...) {
      Log::Error("main loop task failed: unknown failure");
    }
  }
}

size_t MainLoop::Pending() { return Tasks().size(); }
void MainLoop::Clear() { Tasks().clear(); }

void detail::LogOwnerless(const char* what) {
  Log::Error(std::string(what) + " without an owner: dropped (bind it to the component or service it answers)");
}

void detail::LogProviderWithoutOwner() { Log::Error("a provider without an owner: not installed"); }

}  // namespace platform

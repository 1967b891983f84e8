#include "platform/base/MainLoop.h"

#include <vector>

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
std::vector<Task> g_tasks;

}  // namespace

void MainLoop::Post(Lifetime owner, std::function<void()> task, int framesLater) {
  if (!task) return;
  if (detail::NoOwner(owner)) {
    detail::LogOwnerless("main loop task");
    return;
  }
  g_tasks.push_back(Task{std::move(owner), std::move(task), framesLater < 1 ? 1 : framesLater});
}

void MainLoop::Post(const Lifetimed* owner, std::function<void()> task, int framesLater) {
  Post(owner ? owner->GetLifetime() : Lifetime{}, std::move(task), framesLater);
}

void MainLoop::RunDue() {
  std::vector<Task> due;
  std::vector<Task> later;
  for (auto& t : g_tasks) {
    if (t.owner.expired()) continue;
    if (--t.framesLeft <= 0)
      due.push_back(std::move(t));
    else
      later.push_back(std::move(t));
  }
  g_tasks = std::move(later);
  for (auto& t : due) {
    if (t.owner.expired()) continue;  // an earlier task of this frame may have ended the owner
    try {
      t.fn();
    } catch (const std::exception& e) {
      Log::Error(std::string("main loop task failed: ") + e.what());
    } catch (...) {
      Log::Error("main loop task failed: unknown failure");
    }
  }
}

size_t MainLoop::Pending() { return g_tasks.size(); }
void MainLoop::Clear() { g_tasks.clear(); }

void detail::LogOwnerless(const char* what) {
  Log::Error(std::string(what) + " without an owner: dropped (bind it to the component or service it answers)");
}

void detail::LogProviderWithoutOwner() { Log::Error("a provider without an owner: not installed"); }

}  // namespace platform

#include "platform/base/MainLoop.h"

#include <vector>

#include "platform/base/Log.h"

namespace platform {
namespace {

struct Task {
  std::function<void()> fn;
  int framesLeft;
};
std::vector<Task> g_tasks;

}  // namespace

void MainLoop::Post(std::function<void()> task, int framesLater) {
  g_tasks.push_back(Task{std::move(task), framesLater < 1 ? 1 : framesLater});
}

void MainLoop::RunDue() {
  std::vector<Task> due;
  std::vector<Task> later;
  for (auto& t : g_tasks) {
    if (--t.framesLeft <= 0)
      due.push_back(std::move(t));
    else
      later.push_back(std::move(t));
  }
  g_tasks = std::move(later);
  for (auto& t : due) {
    try {
      t.fn();
    } catch (const std::exception& e) {
      Log::Error(std::string("main loop task failed: ") + e.what());
    }
  }
}

size_t MainLoop::Pending() { return g_tasks.size(); }
void MainLoop::Clear() { g_tasks.clear(); }

}  // namespace platform

/*
 * Pins down how Event behaves when listeners change the list during Invoke and when owners are
 * destroyed before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Event.h"

using namespace platform;

namespace {

struct Owner : Lifetimed {};

// What a dispatch promises while listeners change the list under it.
TEST(Event, ListenersChangingTheListDuringADispatch) {
  struct Case {
    const char* name;
    int listeners;
  };
  // A lone listener is called without a copied list and two go through a snapshot, so both paths
  // are held to the same promise.
  for (const Case& c : {Case{"alone", 1}, Case{"with another", 2}}) {
    SCOPED_TRACE(c.name);
    Owner owner;
    Event<int> ev;
    std::vector<std::string> calls;
    // Removes itself and reads its own capture after: the capture must still be there.
    auto text = std::make_shared<std::string>("self");
    uint64_t self = 0;
    self = ev.Add(&owner, [&, text](int) {
      ev.Remove(self);
      calls.push_back(*text);
      ev.Add(&owner, [&](int) { calls.push_back("added"); });
    });
    // The handler's capture is now the only reference, so the string would be gone if Remove
    // destroyed the running handler.
    text.reset();
    if (c.listeners == 2) ev.Add(&owner, [&](int) { calls.push_back("other"); });
    ev.Invoke(1);
    std::vector<std::string> first = {"self"};
    if (c.listeners == 2) first.push_back("other");
    EXPECT_EQ(calls, first) << "one added meanwhile waits for the next call";
    calls.clear();
    ev.Invoke(2);
    // The first listener has removed itself, and the one it added stands at the end, after
    // "other".
    std::vector<std::string> second;
    if (c.listeners == 2) second.push_back("other");
    second.push_back("added");
    EXPECT_EQ(calls, second);
  }
}

TEST(Event, AListenerRemovedByAnEarlierOneIsStillCalledThatTime) {
  Owner owner;
  Event<> ev;
  int second = 0;
  uint64_t id = 0;
  // id is captured by reference because the second listener gets its number only afterwards.
  ev.Add(&owner, [&] { ev.Remove(id); });
  id = ev.Add(&owner, [&] { ++second; });
  ev.Invoke();
  ev.Invoke();
  EXPECT_EQ(second, 1);
  EXPECT_EQ(ev.Count(), 1u);
}

TEST(Event, AGoneOwnersListenerIsDroppedUncalled) {
  Event<int> ev;
  int calls = 0;
  {
    Owner gone;
    ev.Add(&gone, [&](int) { ++calls; });
  }
  ev.Invoke(1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(ev.Count(), 0u);
  Owner kept;
  ev.Add(&kept, [&](int v) { calls += v; });
  {
    Owner gone;
    ev.Add(&gone, [&](int) { calls += 100; });
  }
  // With two listeners the expired one is erased first, so calls becomes 3, not 103.
  ev.Invoke(3);
  EXPECT_EQ(calls, 3);
}

}  // namespace

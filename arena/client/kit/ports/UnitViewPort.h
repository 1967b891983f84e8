#pragma once
// What the battle answers for units drawn outside a battle (the tile world's creatures): a unit of
// a kind made as the battle makes it, standing on its own (no stats, no target box, no moves of its
// own), then set walking or standing, shown or hidden. It keeps the side the battle draws it
// facing (its lettered picture would read mirrored). With no battle views, none is made
// and the caller draws its own picture.
#include <cstdint>

#include "arena/client/kit/ports/Port.h"
#include "platform/core/SceneObject.h"

class UnitViewPort : public Port<UnitViewPort> {
 public:
  static constexpr const char* kPortName = "UnitViewPort";

  // The unit's object under parent, at its origin; none when no view of that kind can be made.
  virtual platform::SceneObject* MakeStandingUnit(platform::SceneObject* /*parent*/, int32_t /*unitKind*/) {
    return Unanswered<platform::SceneObject*>("MakeStandingUnit", nullptr);
  }
  // Its walk or its idle plays.
  virtual void SetUnitWalking(platform::SceneObject* /*unit*/, bool /*walking*/) { Unanswered("SetUnitWalking"); }
  // True while its walk plays.
  virtual bool UnitWalking(platform::SceneObject* /*unit*/) { return Unanswered("UnitWalking", false); }
  virtual void SetUnitShown(platform::SceneObject* /*unit*/, bool /*shown*/) { Unanswered("SetUnitShown"); }
};

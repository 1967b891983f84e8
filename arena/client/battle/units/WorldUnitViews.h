#pragma once
// The battle's unit views lent to the rooms that draw units outside a battle (the tile world's
// creatures). Lives on the hub scene's root for the scene's life.
#include "arena/client/kit/ports/UnitViewPort.h"
#include "platform/core/SceneObject.h"
#include "platform/base/CurrentInstance.h"

class WorldUnitViews : public platform::Component, public UnitViewPort {
 public:
  platform::SceneObject* MakeStandingUnit(platform::SceneObject* parent, int32_t unitKind) override;
  void SetUnitWalking(platform::SceneObject* unit, bool walking) override;
  bool UnitWalking(platform::SceneObject* unit) override;
  void SetUnitShown(platform::SceneObject* unit, bool shown) override;

 protected:
  void Initialise() override { _lease = UnitViewPort::Lend(this); }
  void OnDestroyed() override { _lease = {}; }

 private:
  platform::Lease _lease;
};

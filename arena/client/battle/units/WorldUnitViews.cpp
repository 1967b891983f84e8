/*
 * Makes battle units from named templates as standing figures, then switches their walking state
 * and visibility. The caller holds only a scene object; each later call searches it, inactive
 * children included, for its Unit, and does nothing (or answers false) when the object is null or
 * has none.
 */
#include "arena/client/battle/units/WorldUnitViews.h"

#include <string>

#include "arena/client/battle/units/Shaddow.h"
#include "arena/client/battle/units/Unit.h"
#include "arena/client/battle/units/UnitFloatingUI.h"
#include "arena/client/battle/hud/UnitTargetBox.h"
#include "arena/client/data/LobbyData.h"
#include "platform/base/Log.h"
#include "platform/scene/Templates.h"

using platform::SceneObject;

namespace {

Unit* UnitOf(SceneObject* o) { return o ? o->GetComponentInChildren<Unit>(true) : nullptr; }

}  // namespace

// Gives null when the kind has no name, no template exists at the built path, or the template
// holds no Unit, so callers need a picture of their own to fall back on.
SceneObject* WorldUnitViews::MakeStandingUnit(SceneObject* parent, int32_t unitKind) {
  const std::string_view name = EnumName(static_cast<::UnitNameType>(unitKind));
  if (name.empty()) return nullptr;
  const std::string path = std::string(LobbyData::UNIT_TEMPLATE_FOLDER) + "/" + std::string(name);
  if (!platform::Templates::Exists(path)) return nullptr;
  SceneObject* figure = platform::Templates::Instantiate(path, parent);
  Unit* unit = UnitOf(figure);
  if (!unit) {
    platform::Log::Warning("The unit template " + path + " made no unit; the world draws its own picture");
    // The figure already hangs under the parent here, so returning null without destroying it
    // would leave a stray object in the scene.
    if (figure) SceneObject::Destroy(figure);
    return nullptr;
  }
  BattleCharacterDefaultData data;
  data.Type = unitKind;
  data.TeamId = 1;
  data.JoinedAtBeginning = true;  // standing where it is made, not running in from a side
  unit->ForceInitialize("", data, false);
  // Outside a battle: no status over its head, no tap box, no target box or ground of its own.
  for (UnitFloatingUI* ui : figure->GetComponentsInChildren<UnitFloatingUI>(true)) ui->Object()->SetActive(false);
  for (UnitTargetBox* box : figure->GetComponentsInChildren<UnitTargetBox>(true)) box->Object()->SetActive(false);
  if (SceneObject* ground = figure->FindChild("Ground")) ground->SetActive(false);
  for (Shaddow* shadow : figure->GetComponentsInChildren<Shaddow>(true)) shadow->SetOnWorldMap();
  unit->SetState(UnitState::Waiting);
  return figure;
}

void WorldUnitViews::SetUnitWalking(SceneObject* o, bool walking) {
  if (Unit* unit = UnitOf(o)) unit->UpdateState(walking ? UnitState::Running : UnitState::Waiting);
}

bool WorldUnitViews::UnitWalking(SceneObject* o) {
  const Unit* unit = UnitOf(o);
  // The current or the cached state is enough: the answer is false only when neither of them is
  // Running.
  return unit && (unit->State() == UnitState::Running || unit->CachedState() == UnitState::Running);
}

void WorldUnitViews::SetUnitShown(SceneObject* o, bool shown) {
  if (Unit* unit = UnitOf(o)) unit->MakeSetVisible(shown);
}

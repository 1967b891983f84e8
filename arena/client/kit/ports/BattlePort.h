#pragma once
// What the battle answers for the rest of the client while a battle scene lives: its camera shakes
// and crowd for the effects, its timer for the effect pool, the icons of actions and status effects,
// the item window's use button, and the battle screen hidden around a cinematic. With no battle,
// nothing shakes or cheers and the icons are none (their callers show the question mark).
#include <memory>

#include "arena/client/kit/effects/SplashEffects.h"
#include "arena/rules/EffectEnums.h"
#include "arena/rules/InventoryItem.h"
#include "arena/client/kit/ports/Port.h"
#include "foundation/records/ActionEventName.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"

class BattlePort : public Port<BattlePort> {
 public:
  static constexpr const char* kPortName = "BattlePort";

  // The battle camera shakes; the arena crowd screams or boos.
  virtual void SetShaking(kit::CameraShake) { Unanswered("SetShaking"); }
  virtual void MakeCrowdScream() { Unanswered("MakeCrowdScream"); }
  virtual void MakeCrowdBoo() { Unanswered("MakeCrowdBoo"); }
  // The effect pool is loaded: the battle timer starts with it.
  virtual void InitBattleTimer(platform::SceneObject* /*pool*/) { Unanswered("InitBattleTimer"); }
  // The catalog's picture of an action or a status effect; none when it has none.
  virtual platform::SpritePtr ActionIcon(ActionEventName) { return Unanswered<platform::SpritePtr>("ActionIcon"); }
  virtual platform::SpritePtr EffectIcon(EffectName) { return Unanswered<platform::SpritePtr>("EffectIcon"); }
  // The item window's use button in a battle.
  virtual void UseItemInBattle(std::shared_ptr<InventoryItem>) { Unanswered("UseItemInBattle"); }
  // The back key's step in a battle: true when the battle took it. Outside a battle no battle is
  // lent, which is the usual case, so asking then is not an unanswered call.
  virtual bool TakesBackKey() { return false; }
  // The battle's screen is shown again, or hidden while a cinematic covers it.
  virtual void ShowBattleScreen(bool /*shown*/) { Unanswered("ShowBattleScreen"); }
};

/*
 * Links the opponent's effect slots to the opponent: the display forwards refresh and remove calls
 * to its slot manager, and the slots report back through RemoveBuff and ApplyBuffInterval. A
 * removed buff ends in Opponent->RemovingBuff, and an interval in ApplyDamage, which hurts the
 * opponent. The ways out of a fight put the shared time scale back to 1.
 */
#include "zorv/boxing/BoxingFight.h"

#include "foundation/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "zorv/boxing/Boxer_Opponent.h"
#include "zorv/boxing/ZorvBoxingManager.h"
#include "zorv/boxing/ZorvEffectManager.h"
#include "zorv/run/ZorvGameManager.h"

void IBoxingHud::RefreshOpponentBuffs(std::vector<ZorvEffectInformation>* buffs) {
  if (ZorvEffectManager* m = OpponentEffectManager()) m->RefreshSlots(buffs);
}

void IBoxingHud::RemoveOpponentBuff(MiniGameEffectType type) {
  if (ZorvEffectManager* m = OpponentEffectManager()) m->RemoveBuff(type);
}

void BoxingFight::MakeGrabSound(float volume) {
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot("hit_wood", volume);
}

void BoxingFight::RemoveBuff(const ZorvEffectInformation& buff) {
  if (Opponent) Opponent->RemovingBuff(buff._effect);
}

void BoxingFight::ApplyBuffInterval(const ZorvEffectInformation& buff) { ApplyDamage(buff); }

void BoxingFight::ApplyDamage(const ZorvEffectInformation& buff) {
  if (!Opponent || !Opponent->IsAlive()) return;
  const int32_t damage = ZorvBoxingManager::GetEffectIntervalDmg(buff._effect);
  if (damage == 0) return;
  // Normal damage meets the opponent's armour; magic damage goes through.
  float d = static_cast<float>(damage);
  if (buff._dmgType == ZorvDamageType::Normal) d = ZorvBoxingManager::ApplyArmor(d, Opponent->ARM);
  // Damage the armour swallowed whole, or a negative value, becomes 0 here, so an interval cannot
  // heal; the text then reads -0 and UpdateHp changes nothing.
  const int32_t n = d > 0 ? ZorvBoxingManager::Truncate(d) : 0;
  const platform::Vector2 c = Opponent->GetBodyCenter();
  Opponent->ApplyDamageText("-" + std::to_string(n), c.x, c.y);
  Opponent->UpdateHp(n);
}

void BoxingFight::FinishGame() {
  platform::Time::SetTimeScale(1);
  MiniGame::FinishGame();
}

void BoxingFight::OnHidden() { platform::Time::SetTimeScale(1); }

void BoxingFight::OnDestroyed() {
  platform::Time::SetTimeScale(1);
  // IsPaused is static and would otherwise carry a pause over into the next fight.
  IsPaused = false;
}

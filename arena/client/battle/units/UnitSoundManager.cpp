/*
 * Gives a unit its cries by sorting it into one of four voices and pairing each cry with a sound
 * and, except for speech, a passing facial expression. The public calls each hand a Cry to Play,
 * which sets the face, asks SoundFor for a sound name and passes that to the sound player at the
 * unit's pitch. SoundFor reads the unit's kind, sex and effects afresh on each call, so gaining or
 * losing DemonForm changes the next cry without any reset.
 */
#include "arena/client/battle/units/UnitSoundManager.h"

#include "arena/client/battle/units/Unit.h"
#include "foundation/GameSounds.h"
#include "foundation/SoundPlayer.h"

namespace {
enum class Voice { Female, Male, Boss, Creature };
}  // namespace

std::string UnitSoundManager::SoundFor(Cry cry) const {
  const Unit& u = *_unit;
  const int32_t type = static_cast<int32_t>(u.UnitType);
  const bool female = u.UnitSex() == PlayerSex::Female;
  const bool demon = u.HasEffect(EffectName::DemonForm);
  // The order of the tests decides. A boss speaks as Boss whatever its type, but its other cries
  // follow the type: at 2 or below it gets Male or Female, or Boss under DemonForm. Above 2, sex
  // and DemonForm play no part. So a female of type 1 charges as Female, or as Boss with
  // DemonForm, while a non-boss of type 3 is Creature either way.
  Voice voice;
  if (cry == Cry::Speech && u.IsBoss()) voice = Voice::Boss;
  else if (type > 2) voice = u.IsBoss() ? Voice::Boss : Voice::Creature;
  else voice = demon ? Voice::Boss : female ? Voice::Female : Voice::Male;
  using G = GameSounds;
  auto s = [](std::string_view v) { return std::string(v); };
  switch (cry) {
    case Cry::Charge:
      switch (voice) {
        case Voice::Female: return G::Get_Female_OnCharge();
        case Voice::Male: return s(G::Voice_Male_Charge);
        case Voice::Boss: return s(G::Voice_Boss_Charge);
        // A creature charges in silence, but Play has already set its face by the time it gets
        // this empty name.
        case Voice::Creature: return {};
      }
      break;
    case Cry::Hit:
      switch (voice) {
        case Voice::Female: return G::Get_Female_OnHit();
        case Voice::Male: return G::Get_Male_OnHit();
        case Voice::Boss: return s(G::Voice_Boss_OnHit);
        case Voice::Creature: return s(G::Voice_Monster_OnHit);
      }
      break;
    case Cry::Death:
      switch (voice) {
        case Voice::Female: return G::Get_Female_OnDeath();
        case Voice::Male: return G::Get_Male_OnDeath();
        case Voice::Boss: return s(G::Voice_Boss_OnDeath);
        case Voice::Creature: return s(G::Voice_Monster_OnDeath);
      }
      break;
    case Cry::Scream:
      switch (voice) {
        case Voice::Female: return s(G::Voice_Female_Scream);
        case Voice::Male: return s(G::Voice_Male_Scream);
        case Voice::Boss: return s(G::Voice_Boss_Charge);
        case Voice::Creature: return s(G::Voice_Monster_OnEffect);
      }
      break;
    case Cry::Attack:
      switch (voice) {
        case Voice::Female: return G::Get_Female_OnAttack();
        case Voice::Male: return G::Get_Male_OnAttack();
        case Voice::Boss: return s(G::Voice_Boss_Attack);
        // Shares the creature's hit sound, so replacing that constant changes both cries.
        case Voice::Creature: return s(G::Voice_Monster_OnHit);
      }
      break;
    case Cry::Effect:
      switch (voice) {
        case Voice::Female: return G::Get_Female_OnEffect();
        case Voice::Male: return G::Get_Male_OnEffect();
        case Voice::Boss: return s(G::Voice_Boss_OnHit);
        case Voice::Creature: return s(G::Voice_Monster_OnEffect);
      }
      break;
    case Cry::Speech:
      switch (voice) {
        case Voice::Female: return G::Get_Female_OnSpeak();
        case Voice::Male: return G::Get_Male_OnSpeak();
        case Voice::Boss: return G::Get_Boss_OnSpeak();
        case Voice::Creature:
          return u.UnitType == ::UnitNameType::Goblin_Bomber ? s(G::Voice_Goblin_Run) : s(G::Voice_Monster_OnEffect);
      }
      break;
  }
  return {};
}

void UnitSoundManager::Play(Cry cry) {
  Unit& u = *_unit;
  // A frozen unit neither cries nor changes its face; only its death gets through.
  if (cry != Cry::Death && u.HasEffect(EffectName::Freeze)) return;
  using F = FacialExpression;
  switch (cry) {
    case Cry::Charge: u.SetQuickExpression(F::Concentrating, 0.5f); break;
    case Cry::Hit: u.SetQuickExpression(F::Hurting, 0.5f); break;
    case Cry::Death: u.SetQuickExpression(F::Hurting, 2); break;
    case Cry::Scream: u.SetQuickExpression(F::Screaming, 0.8f); break;
    case Cry::Attack: u.SetQuickExpression(F::Screaming, 0.75f); break;
    case Cry::Effect: u.SetQuickExpression(F::Hurting, 0.3f); break;
    case Cry::Speech: break;
  }
  // Looked up after the face is set, so an empty name drops only the sound.
  const std::string name = SoundFor(cry);
  if (name.empty()) return;
  if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot(name, 1, u.PitchLevel);
}

void UnitSoundManager::PlayOnCharge() { Play(Cry::Charge); }
void UnitSoundManager::PlayOnHit() { Play(Cry::Hit); }
void UnitSoundManager::PlayOnDeath() { Play(Cry::Death); }
void UnitSoundManager::PlayScream() { Play(Cry::Scream); }
void UnitSoundManager::PlayOnAttack() { Play(Cry::Attack); }
void UnitSoundManager::PlayOnEffect() { Play(Cry::Effect); }
void UnitSoundManager::PlaySpeachSound() { Play(Cry::Speech); }

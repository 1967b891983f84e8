/*
 * Dresses a fighter's layers from a look and its equipment and lets battle effects change them for
 * a while. UpdateAppearance applies the look, then the equipment, and ends with SaveInitialValues,
 * whose snapshot is what UpdateUnitTransformations returns to. Init gathers the layers once; the
 * look, equipment and lock methods call it themselves, so they may come before an explicit call.
 * BodyParts and SavedBodyParts run in parallel by index, and both the unlocking and the
 * transformations depend on that.
 */
#include "arena/client/kit/body/CharacterBodyManager.h"

#include <algorithm>
#include <cstdlib>

#include "arena/client/data/SpritePool.h"
#include "arena/client/kit/body/CharacterFacialExpressionManager.h"
#include "arena/client/kit/body/CharacterImageAnimator.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/CharacterSpecs.h"
#include "arena/rules/GameColors.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/ColorText.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"

using platform::Color;
using platform::SpritePtr;
using P = CharacterBodyPartType;

namespace {

constexpr int32_t kLastSkin = 8;
constexpr int32_t kLastBeard = 11;

// Text that does not parse as a colour gives white instead of failing.
Color TableColor(const char* text) { return platform::ParseHtmlColor(text).value_or(Color::White()); }

bool EveryLayer(P) { return true; }

}  // namespace

int32_t CharacterBodyManager::ClampSkin(int32_t skin) { return std::clamp(skin, 0, kLastSkin); }

// An index outside the sheet means no hair, not the nearest style: with a count of 10, 9 stays 9
// while 10 and -3 both become -1.
int32_t CharacterBodyManager::ClampHair(int32_t hair, uint8_t sex) {
  const int32_t count = sex == SEX_FEMALE ? CharacterSpecs::FEMALE_HAIR_COUNT : CharacterSpecs::MALE_HAIR_COUNT;
  return hair < 0 || hair >= count ? -1 : hair;
}

int32_t CharacterBodyManager::ClampBeard(int32_t beard) { return std::clamp(beard, 0, kLastBeard); }

// Folds an index by its magnitude: with five entries, -7 gives 7 % 5 = 2. The check for a count of
// 0 avoids a division by zero.
size_t CharacterBodyManager::WrapIndex(int32_t index, size_t count) {
  // Widened first: the magnitude of the lowest 32-bit value does not fit in 32 bits.
  const int64_t magnitude = std::llabs(static_cast<int64_t>(index));
  return count == 0 ? 0 : static_cast<size_t>(magnitude % static_cast<int64_t>(count));
}

void CharacterBodyManager::Init(float offset, const ::CharacterAppearanceData* appearance) {
  // A repeated call is ignored as a whole, including its offset and look, so a caller that wants
  // its own offset must get here before the methods that call Init(0, nullptr).
  if (_initialised) return;
  // Set before the work below, because UpdateAppearance reaches UpdateCreationData and
  // UpdateEquipmentData, which call Init again and must return at once.
  _initialised = true;
  SavedBodyParts.clear();
  BodyParts = Object()->GetComponentsInChildren<CharacterBodyPart>(true);
  if (BodyParts.empty()) platform::Log::Warning("Fighter '" + Object()->Name() + "' has no body layers; it draws nothing");
  CharacterFacialExpressionManager = Object()->GetComponent<::CharacterFacialExpressionManager>();
  if (CharacterFacialExpressionManager) CharacterFacialExpressionManager->Init();
  // Each part takes its offset before the look is applied, since SetSprites picks the starting
  // frame from it.
  for (CharacterBodyPart* part : BodyParts) part->Init(offset);
  if (appearance) UpdateAppearance(appearance, true);
  SaveInitialValues();
}

void CharacterBodyManager::UpdateAppearance(const ::CharacterAppearanceData* appearance, bool isOnInitialize) {
  if (appearance) {
    // The copy is what gets passed on below, so a hair index corrected by UpdateCreationData
    // changes here and not in the caller's record.
    CharacterAppearanceData = *appearance;
    UpdateCreationData(&CharacterAppearanceData->CreationData, isOnInitialize);
    // Comes after the look, because a helmet may empty the hair layer that the look has just
    // filled.
    UpdateEquipmentData(&CharacterAppearanceData->EquipmentData, isOnInitialize);
    if (_locked) {
      // The lock hid the layers no look dresses (boots, gloves); the snapshot still holds them.
      for (size_t i = 0; i < BodyParts.size() && i < SavedBodyParts.size(); ++i) {
        const P type = BodyParts[i]->type;
        if (type != P::Boots && type != P::Gloves) continue;
        BodyParts[i]->SetColor(SavedBodyParts[i].Color, false);
        BodyParts[i]->SetSprites(SavedBodyParts[i].Sprites, true);
        BodyParts[i]->Show(SavedBodyParts[i].IsActive);
      }
      _locked = false;
    }
    if (LockIcon) LockIcon->SetActive(false);
  } else {
    CharacterAppearanceData.reset();
    UpdateCreationData(nullptr, isOnInitialize);
    UpdateEquipmentData(nullptr, isOnInitialize);
  }
  SaveInitialValues();
}

// Corrects data->Hair in place, so a record passed in directly is changed. Skin, beard and the
// colour indices are brought into range only for the lookup and keep their stored values.
void CharacterBodyManager::UpdateCreationData(::CharacterCreationData* data, bool isOnInitialize) {
  Init(0, nullptr);
  ::CharacterCreationData defaults;
  if (!data) data = &defaults;
  // Any sex value but a woman's draws a man, as the stored looks do.
  Sex = data->Sex == SEX_FEMALE ? SEX_FEMALE : SEX_MALE;
  // Looks of other players arrive from outside: every index is brought inside its sheet.
  data->Hair = ClampHair(data->Hair, Sex);
  const Color hairColor = TableColor(CharacterSpecs::HAIR_COLOR[WrapIndex(data->HairColor, CharacterSpecs::HAIR_COLOR.size())]);
  const Color eyeColor = TableColor(CharacterSpecs::EYE_COLOR[WrapIndex(data->Eyes, CharacterSpecs::EYE_COLOR.size())]);
  for (CharacterBodyPart* part : BodyParts) {
    CharacterBodyPart::Frames frames;
    Color colour = Color::White();
    switch (part->type) {
      case P::Body: frames = SpritePool::GetBodySprite(P::Body, Sex, ClampSkin(data->Skin)); break;
      // A hair index of -1 leaves the frames empty, and SetSprites then hides the layer.
      case P::Hair:
        if (data->Hair >= 0) frames = SpritePool::GetBodySprite(P::Hair, Sex, data->Hair);
        colour = hairColor;
        break;
      case P::Brows:
        frames = SpritePool::GetBodySprite(P::Brows, Sex, 0);
        colour = hairColor;
        break;
      case P::Beard:
        frames = SpritePool::GetBodySprite(P::Beard, Sex, ClampBeard(data->Beard));
        colour = hairColor;
        break;
      case P::Eyes:
        frames = SpritePool::GetBodySprite(P::Eyes, Sex, 0);
        colour = eyeColor;
        break;
      // Layers that the look does not describe keep what they have; UpdateEquipmentData fills the
      // worn ones.
      default: continue;
    }
    part->SetSprites(std::move(frames), isOnInitialize);
    part->SetColor(colour, isOnInitialize);
  }
}

void CharacterBodyManager::UpdateEnchantments(CharacterBodyPart* weapon, std::vector<EnchantmentVisual*>& visuals,
                                              bool& collected, const std::vector<int32_t>* enchantments) {
  // The visuals are looked up once for each weapon slot and only switched afterwards, so one added
  // under the layer later is not found.
  if (!collected) {
    collected = true;
    visuals = weapon->Object()->GetComponentsInChildren<EnchantmentVisual>(true);
  }
  for (EnchantmentVisual* visual : visuals) {
    // With no list given, each visual goes off; otherwise a visual is on when the number of its
    // effect is in the list.
    const bool on = enchantments && std::find(enchantments->begin(), enchantments->end(),
                                              static_cast<int32_t>(visual->EffectName)) != enchantments->end();
    if (visual->Object()->ActiveSelf() != on) visual->Object()->SetActive(on);
  }
}

void CharacterBodyManager::UpdateEquipmentData(const ::CharacterEquipmentData* data, bool isOnInitialize) {
  Init(0, nullptr);
  const ::CharacterEquipmentData none;
  const ::CharacterEquipmentData& worn = data ? *data : none;
  CharacterBodyPart* hair = nullptr;
  bool helmetHidesHair = false;
  for (CharacterBodyPart* part : BodyParts) {
    const std::string* id = nullptr;
    switch (part->type) {
      // Only remembered here, since the helmet may come before or after the hair in BodyParts; the
      // hair is dealt with once the loop has seen both.
      case P::Hair: hair = part; continue;
      case P::Sword:
        UpdateEnchantments(part, EnchParticleEffects, _primaryCollected, data ? &worn.PrimWeapEnch : nullptr);
        id = &worn.SwordId;
        break;
      case P::Shield:
        UpdateEnchantments(part, EnchSecondaryParticleEffects, _secondaryCollected, data ? &worn.SecWeapEnch : nullptr);
        id = &worn.ShieldId;
        break;
      case P::Armor: id = &worn.ArmorId; break;
      case P::Helmet: id = &worn.HelmetId; break;
      default: continue;
    }
    if (id->empty()) {
      part->SetSprites({}, isOnInitialize);
      continue;
    }
    CatalogItemExpanded::Ptr entry = LobbyContent::GetCatalogItem(*id);
    // An unknown item is logged and its layer stays as it was, unlike an empty id, which clears
    // the layer.
    if (!entry) {
      platform::Log::Warning("<color=red>Item ID not found: </color>" + *id);
      continue;
    }
    std::optional<::EquipmentData> table;
    const SpritePtr sprite = SpritePool::GetEquipmentSprite(entry->SpriteId().value_or(""), entry.get(), table);
    part->SetSprites(sprite ? CharacterBodyPart::Frames{sprite} : CharacterBodyPart::Frames{}, isOnInitialize);
    // This layer can also hold an item that is not a shield, and SetShield then mirrors it.
    if (part->type == P::Shield) {
      const bool shield = entry->ItemType() == ItemType::Shield;
      part->SetShield(shield);
      if (shield) HasShield = true;
    } else if (part->type == P::Helmet) {
      // Hair is hidden unless the table says otherwise: no table gives true, and a table with
      // HidesHair false gives false.
      helmetHidesHair = !(table && !table->HidesHair);
    }
  }
  if (helmetHidesHair && hair) hair->SetSprites({}, true);
}

// Entry i describes BodyParts[i]. Call it while the layers show the plain look, because a snapshot
// taken under an effect would make that effect's colours the ones to return to.
void CharacterBodyManager::SaveInitialValues() {
  SavedBodyParts.clear();
  for (CharacterBodyPart* part : BodyParts) {
    AlteredBodyPart saved;
    saved.Type = part->type;
    saved.Color = part->PresentColor();
    saved.Sprites = part->Sprites;
    saved.IsActive = part->SavedVisibility();
    SavedBodyParts.push_back(std::move(saved));
  }
}

void CharacterBodyManager::SetLocked(bool showLockIcon) {
  Init(0, nullptr);
  // Tells the next UpdateAppearance that brings a look to restore boots and gloves from the
  // snapshot, which is why this method must not take a new one.
  _locked = true;
  for (CharacterBodyPart* part : BodyParts) {
    if (part->type == P::Body || part->type == P::Eyes) {
      part->SetColor(Color::Black(), false);
      part->Show(true);
    } else {
      part->SetSprites({}, false);
    }
  }
  // The worn layers are already empty by now; what this call adds is turning off the enchantment
  // visuals under the weapons.
  UpdateEquipmentData(nullptr, false);
  SetLockIcon(showLockIcon);
}

void CharacterBodyManager::SetLockIcon(bool value) {
  if (LockIcon) LockIcon->SetActive(value);
}

// Effects are applied from low to high, so the higher number has the last word on a layer that
// both touch. Effects that change no layer get 0.
int32_t CharacterBodyManager::PriorityOf(::EffectName effect) {
  switch (effect) {
    case ::EffectName::Berserk: return 5;
    case ::EffectName::Rogue: return 10;
    case ::EffectName::Power: return 20;
    case ::EffectName::Freeze: return 50;
    case ::EffectName::Illusion: return 90;
    case ::EffectName::DemonForm: return 900;
    case ::EffectName::Etheral:
    case ::EffectName::Spectral: return 1000;
    default: return 0;
  }
}

// Edits only the working copy in changes; UpdateUnitTransformations puts it on the layers. A layer
// left without IsDirty goes back to the snapshot, so anything else set on it is then ignored.
void CharacterBodyManager::ApplyTransformation(::EffectName effect, std::vector<AlteredBodyPart>& changes) const {
  auto each = [&changes](auto&& applies, auto&& change) {
    for (AlteredBodyPart& c : changes)
      if (applies(c.Type)) change(c);
  };
  // Recolours and marks the layer but leaves IsActive alone, so a hidden layer stays hidden under
  // a tint.
  auto colour = [](Color to) {
    return [to](AlteredBodyPart& c) {
      c.Color = to;
      c.IsDirty = true;
    };
  };
  auto is = [](std::initializer_list<P> types) {
    return [types](P t) { return std::find(types.begin(), types.end(), t) != types.end(); };
  };
  switch (effect) {
    case ::EffectName::Berserk:
      each(is({P::Body}), [](AlteredBodyPart& c) { c.Color = {1, 0, 0, 1}, c.IsActive = true, c.IsDirty = true; });
      each(is({P::Eyes}), [](AlteredBodyPart& c) { c.Color = Color::Black(), c.IsActive = true, c.IsDirty = true; });
      break;
    case ::EffectName::Rogue: each(EveryLayer, colour({0.75f, 0.49f, 0.83f, 1})); break;
    case ::EffectName::Power: {
      const Color gold = GameColors::GetColor("#ffe200");
      each(is({P::Hair, P::Brows, P::Beard}), colour(gold));
      // Hair emptied by a helmet has no frames, but its renderer still holds the last sprite, so
      // switching the layer on is enough to show it again.
      each(is({P::Hair}), [](AlteredBodyPart& c) { c.IsActive = true; });
      if (CharacterAppearanceData) {
        const ::CharacterCreationData& look = CharacterAppearanceData->CreationData;
        // A beard index of 0 counts as none here, and a woman has none whatever the index. With no
        // stored look, the layer keeps the visibility it had in the working copy.
        const bool beard = look.Beard != 0 && look.Sex != SEX_FEMALE;
        each(is({P::Beard}), [beard](AlteredBodyPart& c) { c.IsActive = beard; });
      }
      each(is({P::Eyes}), colour(Color::White()));
      each(is({P::Helmet}), [](AlteredBodyPart& c) { c.IsActive = false, c.IsDirty = true; });
      break;
    }
    case ::EffectName::Freeze: each(EveryLayer, colour({0.4f, 0.69f, 1, 1})); break;
    case ::EffectName::Illusion: each(EveryLayer, colour({0.08f, 1, 1, 0.6f})); break;
    case ::EffectName::DemonForm: {
      const SpritePtr demon = SpritePool::DemonSprite;
      each(is({P::Hair, P::Helmet}), [](AlteredBodyPart& c) { c.IsActive = false, c.IsDirty = true; });
      each(is({P::Armor}), [demon](AlteredBodyPart& c) {
        // Without a demon sprite the list stays empty, and the armor layer then keeps its present
        // frames but still takes the tint below.
        c.Sprites = demon ? CharacterBodyPart::Frames{demon} : CharacterBodyPart::Frames{};
        c.IsActive = true;
        c.IsDirty = true;
      });
      each(is({P::Eyes}), [](AlteredBodyPart& c) { c.Color = {0, 1, 0, 1}, c.IsActive = true, c.IsDirty = true; });
      // The tint also reaches hair and helmet, but they stay hidden because it does not touch
      // IsActive. Eyes keep their green, and sword and shield are left out.
      each(is({P::Body, P::Hair, P::Brows, P::Beard, P::Armor, P::Helmet, P::Boots, P::Gloves}),
           colour({0.25f, 0.25f, 0.25f, 1}));
      // Shown only once a later effect takes these layers over.
      each(is({P::Sword, P::Shield}), [](AlteredBodyPart& c) { c.IsActive = true; });
      break;
    }
    case ::EffectName::Etheral: each(EveryLayer, colour({0, 0.7f, 1, 0.5f})); break;
    case ::EffectName::Spectral: each(EveryLayer, colour({0.8f, 0, 0.95f, 0.5f})); break;
    default: break;
  }
}

void CharacterBodyManager::UpdateUnitTransformations(const std::vector<::EffectName>& effectNames) {
  std::vector<AlteredBodyPart> changes;
  // The working copy starts fresh on each call with no layer marked dirty, so an empty list of
  // effects sends each layer back to the snapshot. Visibility starts from InitialActive, so that a
  // tint alone does not reveal an empty layer.
  for (CharacterBodyPart* part : BodyParts) {
    AlteredBodyPart change;
    change.Type = part->type;
    change.IsActive = part->InitialActive;
    changes.push_back(std::move(change));
  }
  std::vector<TransformationEffect> effects;
  for (::EffectName name : effectNames) effects.push_back({name, PriorityOf(name)});
  // Berserk and Freeze, listed in either order, run as Berserk (5), which paints the body red,
  // then Freeze (50), which repaints it {0.4, 0.69, 1}. Etheral and Spectral tie at 1000, and the
  // stable sort lets the one later in effectNames win.
  std::stable_sort(effects.begin(), effects.end(),
                   [](const TransformationEffect& a, const TransformationEffect& b) { return a.Priority < b.Priority; });
  for (const TransformationEffect& effect : effects) ApplyTransformation(effect.EffectName, changes);

  for (size_t i = 0; i < BodyParts.size() && i < SavedBodyParts.size(); ++i) {
    CharacterBodyPart* part = BodyParts[i];
    const AlteredBodyPart& change = changes[i];
    const AlteredBodyPart& saved = SavedBodyParts[i];
    bool visible = saved.IsActive;
    if (change.IsDirty) {
      part->SetColor(change.Color, false);
      if (!change.Sprites.empty()) part->SetSprites(change.Sprites, true);
      visible = change.IsActive;
    } else {
      part->SetColor(saved.Color, false);
      part->SetSprites(saved.Sprites, true);
    }
    // Settled last, because SetSprites above shows or hides the layer by its frames alone and may
    // disagree with the wanted visibility.
    if (part->IsShown() != visible) {
      platform::Log::Debug(FormatText("Setting: {0} TO: {1}", {EnumToString(part->type), visible ? "True" : "False"}));
      part->Show(visible);
    }
  }
}

void CharacterBodyManager::SetDefaultExpression(::CharacterFacialExpressionManager::FacialExpression expression) {
  if (CharacterFacialExpressionManager) CharacterFacialExpressionManager->SetDefaultExpression(expression);
}

void CharacterBodyManager::SetQuickExpression(::CharacterFacialExpressionManager::FacialExpression expression,
                                              float seconds) {
  if (CharacterFacialExpressionManager) CharacterFacialExpressionManager->ShowQuickExpression(expression, seconds);
}

::CharacterImageAnimator* CharacterBodyManager::CharacterImageAnimator() const {
  return Object()->GetComponent<::CharacterImageAnimator>();
}

CharacterBodyPart* CharacterBodyManager::GetPart(CharacterBodyPartType type) const {
  for (CharacterBodyPart* part : BodyParts)
    if (part && part->type == type) return part;
  return nullptr;
}

void CharacterBodyManager::Tick() {
  if (!_initialised) return;
  const float dt = platform::Time::DeltaTime();
  // Each layer keeps its own timer and ignores the time unless it has several frames to cycle.
  for (CharacterBodyPart* part : BodyParts) part->UpdateActiveBodyPart(dt);
}

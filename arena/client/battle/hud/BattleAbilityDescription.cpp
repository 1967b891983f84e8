/*
 * Builds the pop-up that explains one ability slot and fills it whenever a slot is shown. Create
 * assembles the panel, hands its picture and label to the component and leaves it inactive. Show
 * then copies the slot's picture and lets Text compose the wording from the slot's name, passive
 * flag and costs. The pop-up keeps no link to the slot, so a later change in the slot appears only
 * after another Show.
 */
#include "arena/client/battle/hud/BattleAbilityDescription.h"

#include <cmath>

#include "arena/client/battle/hud/BattleAbilityBar.h"
#include "arena/client/battle/hud/StringValueReader.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/StringValueType.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {
// A cost of 12.7 prints as 12 in yellow, while 0.6 truncates to 0 and is grey, because the colour
// is chosen from the truncated amount.
std::string Cost(StringValueType stat, float value) {
  // NaN and both infinities become 0, so an infinite cost reads as 0 and not as the upper limit.
  const float finite = std::isfinite(value) ? value : 0.f;
  // Truncated to a whole number, within what an int holds.
  const auto amount = static_cast<long long>(std::fmax(std::fmin(finite, 2e9f), -2e9f));
  return StringValueReader::Fill("<color={1}>{2}: {0}</color>", {std::to_string(amount), amount > 0 ? "#ffd200ff" : "#808080ff",
                                                                 GameStringPool::GetString(stat)});
}
}  // namespace

std::string BattleAbilityDescription::Text(const std::string& displayName, bool passive, const BattleSpellData* costs) {
  if (passive)
    return StringValueReader::Fill("<color=purple><align=left><size=64>{0}</align></size></color>\n{1}",
                                   {displayName, GameStringPool::GetString(StringValueType::PASSIVE)});
  // With no cost record, a default one stands in, so the text keeps its three cost fields.
  const BattleSpellData none;
  const BattleSpellData& c = costs ? *costs : none;
  return StringValueReader::Fill("<color=purple><align=left><size=64>{0}</align></size></color>\n{1}, {2}, {3}",
                                 {displayName, Cost(StringValueType::SP, c.S), Cost(StringValueType::MP, c.M),
                                  Cost(StringValueType::HP, c.H)});
}

BattleAbilityDescription* BattleAbilityDescription::Create(SceneObject* parent) {
  Image* back = DefaultControls::CreatePanel(parent, "BattleAbilityDescription", {0.96f, 0.93f, 0.86f, 0.96f});
  back->SetRaycastTarget(false);
  RectTransform* box = RectTransform::Get(back->Object());
  box->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  box->SetSizeDelta({760, 200});
  box->SetAnchoredPosition({-430, 262});
  Image* icon = DefaultControls::CreateImage(back->Object(), "Icon", {150, 150});
  icon->SetRaycastTarget(false);
  RectTransform::Get(icon->Object())->SetAnchoredPosition({-290, 0});
  Label* text = DefaultControls::CreateLabel(back->Object(), "Text", "", 40, {560, 180});
  text->SetColor({0.12f, 0.1f, 0.1f, 1});
  text->SetAlignment(TextAnchor::MiddleLeft);
  text->SetAutoSize(true, 20, 40);
  text->SetRaycastTarget(false);
  RectTransform::Get(text->Object())->SetAnchoredPosition({90, 0});
  auto* description = back->Object()->AddComponent<BattleAbilityDescription>();
  description->_abilityImage = Ref<Image>(icon);
  description->_text = Ref<Label>(text);
  back->Object()->SetActive(false);
  return description;
}

void BattleAbilityDescription::Show(const BattleAbilitySlot* slot) {
  if (!slot) return Hide();
  if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->PlayOneShot("bubble", 1);
  if (_abilityImage && slot->_abilityImage) _abilityImage->SetSprite(slot->_abilityImage->Sprite());
  // A slot without a catalogue entry still opens the pop-up, with an empty name above its costs.
  const std::string name = slot->CatalogItemExpanded ? slot->CatalogItemExpanded->DisplayName() : std::string();
  if (_text) _text->SetText(Text(name, slot->IsPassive, &slot->BattleSpellData));
  Object()->SetActive(true);
}

void BattleAbilityDescription::Hide() { Object()->SetActive(false); }

/*
 * Builds the rich text of the spell window and sends the learn, unlearn and choose signals.
 * GetItemDescription joins the sections in a fixed order, calling CreateDamageDealt for the
 * spell's own damage, GetEffectsString for its effects and CreateCost for its costs.
 * GetEffectsString expands totems through CheckForTotem and comes back to CreateDamageDealt for
 * each effect it finds in the catalogue. Scaled damage reads the current fighter from PlayerData,
 * so the same spell can read differently from one fighter to another. The static helpers return an
 * empty string when they have nothing to show, and the caller drops that section.
 */
#include "arena/client/hub/descriptions/SpellDescriptionView.h"

#include <cctype>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/ports/RequestSignals.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/ActionEventInfo.h"
#include "arena/rules/EffectInfo.h"
#include "foundation/GameStringPool.h"
#include "foundation/LanguageInfo.h"
#include "foundation/Option.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/ui/Label.h"

using namespace platform;

namespace {

std::string Str(StringValueType key) { return GameStringPool::GetString(key); }

// True for an empty string too, since the search then finds no character at all.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// Two formatting passes: the amount is first wrapped in its colour tag, then placed in the
// localised sentence for the damage type. The sentence therefore needs a {0} slot for the number
// to appear.
std::string DamageSentence(uint8_t damageType, double amount) {
  const auto key = static_cast<StringValueType>(SpellDamageInfo::GetDamageName(static_cast<SpellDamageType>(damageType)));
  return FormatText(GameStringPool::GetString(key),
                    {FormatText("<color={1}>{0:0.#}</color>", {OneDecimal(amount), "#c851d6"})});
}

// Falls back to English when no Option instance exists, so descriptions can still be built.
LanguageType CurrentLanguage() { return Option::Instance() ? Option::Instance()->Language() : LanguageType::English; }

}  // namespace

// Keeps the order of the other effects and collapses repeated totems. For example A, Totem, B,
// Totem becomes A, B, then the fire, water, air and earth totems.
std::vector<ItemEffect> SpellDescriptionView::CheckForTotem(const std::vector<ItemEffect>& effects) {
  std::vector<ItemEffect> out;
  bool totem = false;
  for (const ItemEffect& effect : effects) {
    if (effect.N == static_cast<int32_t>(EffectName::Totem)) {
      totem = true;
      continue;
    }
    out.push_back(effect);
  }
  if (totem)
    for (EffectName element : {EffectName::Totem_Fire, EffectName::Totem_Water, EffectName::Totem_Air, EffectName::Totem_Earth})
      out.push_back({static_cast<int32_t>(element), 100});
  return out;
}

// A flat amount needs no fighter; any non-zero multiplier does. With damage 10, multiplier 0.5 and
// a stat total of 40, the amount is 10 + 40 x 0.5 = 30, and the grey bracket after the sentence
// shows the base, the stat name and the factor.
std::string SpellDescriptionView::CreateDamageDealt(uint8_t damageType, float damage, float multiplier, int32_t stat) {
  try {
    if (damage == 0 && multiplier == 0) return {};
    std::string text;
    if (damage != 0 && multiplier == 0) {
      text = DamageSentence(damageType, damage);
    } else {
      const PlayerData* store = PlayerData::Instance();
      const CharacterDataExpanded* character = store ? store->Character() : nullptr;
      // Thrown only to reach the handler below, which logs it and returns an empty string, so the
      // caller leaves out the damage line.
      if (!character) throw std::runtime_error("no current fighter");
      const CharacterCombinedData& data = character->CombinedData;
      double amount = damage;
      // Level is read from the fighter's Lvl field, while other stats are looked up in the totals
      // by their number written as text. If the totals have no such entry, the amount stays at the
      // base damage.
      if (stat == static_cast<int32_t>(StatName::Level)) {
        amount = damage + static_cast<double>(multiplier) * data.Lvl;
      } else if (data.TotalStats.StatValues) {
        if (const StatFloat* total = data.TotalStats.StatValues->Find(std::to_string(stat)))
          amount = damage + static_cast<double>(total->A) * multiplier;
      }
      // The bracket leaves out parts that add nothing: no base when damage is 0, and no factor
      // when the multiplier is within 0.0001 of 1. The tolerance allows for float rounding.
      const std::string base = damage != 0 ? OneDecimal(damage) + " + " : "";
      const std::string times = std::fabs(multiplier - 1.f) < 1e-4f ? "" : " x " + OneDecimal(multiplier);
      text = FormatText("<color={5}>{4}</color> <color={0}>({1}{2}{3:0.#})</color>",
                        {"#808080ff", base, GameStringPool::GetStatName(stat), times, DamageSentence(damageType, amount),
                         "#c851d6"});
    }
    return text.empty() ? text : FormatText("<size={1}>{0}</size>", {text, "42"});
  } catch (const std::exception& e) {
    Log::Debug(std::string("Error caught ") + e.what());
    return {};
  }
}

// Makes one block per effect: name with chance or aura, description, damage, stat changes, then
// duration and stacks. Each optional part brings its own line break and tab, so a skipped part
// leaves no gap.
std::string SpellDescriptionView::GetEffectsString(const std::vector<ItemEffect>& listed) {
  const std::vector<ItemEffect> effects = CheckForTotem(listed);
  if (effects.empty()) return {};
  std::vector<std::string> blocks;
  const LanguageType language = CurrentLanguage();
  for (const ItemEffect& effect : effects) {
    const EffectData* data =
        LobbyContent::TitleEffectCatalog ? LobbyContent::TitleEffectCatalog->Find(std::to_string(effect.N)) : nullptr;
    // An effect that the catalogue doesn't hold is skipped without a placeholder, as are all
    // effects while no catalogue is loaded.
    if (!data) continue;
    std::string block;
    const std::string name = LanguageInfo::GetLanguageFromDict(language, data->DisplayNames);
    const auto kind = static_cast<EffectType>(data->effectType);
    // Auras show the aura word in place of a percentage.
    const std::string qualifier =
        kind == EffectType::Positive_Aura || kind == EffectType::Negative_Aura
            ? Str(StringValueType::AURA)
            : FormatText(Str(StringValueType::PERCENT_SENTENCE), {OneDecimal(effect.C)});
    block += qualifier.empty() ? FormatText(" · {0}", {name}) : FormatText(" · {0} ({1})", {name, qualifier});
    std::string description = LanguageInfo::GetLanguageFromDict(language, data->Descriptions);
    std::string lower;
    // The cast to unsigned char is required: std::tolower is undefined for negative values, which
    // bytes of non-English UTF-8 text can be where char is signed.
    for (char c : description) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The catalogue may hold the word "null" in any letter case as a description; it counts as no
    // text.
    if (!description.empty() && lower != "null") block += "\n\t" + description;
    const std::string damage =
        CreateDamageDealt(data->damageType, static_cast<float>(data->effectValue), data->effectAttributeValue,
                          data->effectAttribute);
    if (!damage.empty()) block += "\n\t" + damage;
    ::Stats stats = data->Stats;
    const std::string statText = GetStatsDescription(stats, true);
    if (!statText.empty()) block += "\n\t" + statText;
    const std::string lasts =
        data->effectLength > 0 ? FormatText(Str(StringValueType::LASTS_SENTENCE), {std::to_string(data->effectLength)}) : "";
    const int32_t maxStack = EffectInfo::MaxEffectStack(static_cast<EffectName>(effect.N));
    // Stacks are mentioned only from 2 upwards, as a limit of 1 means the effect doesn't stack.
    const std::string stacks =
        maxStack > 1 ? FormatText("  /  {0}: {1}", {Str(StringValueType::STACKS), std::to_string(maxStack)}) : "";
    if (!lasts.empty() || !stacks.empty()) block += FormatText("\n\t{0}{1}", {lasts, stacks});
    blocks.push_back(block);
  }
  std::string text = "\n";
  for (size_t i = 0; i < blocks.size(); ++i) text += (i ? "\n\n" : "") + blocks[i];
  // The size and colour tags close out of order, as the window always wrote them.
  return FormatText("<size={2}><color={0}>{1}</size></color>", {"#c851d6", text, "42"});
}

// A cost of 0 gives no line. Costs of 0, 15 and 30 give an SP line and an MP line with one line
// break between them.
std::string SpellDescriptionView::CreateCost(int32_t hp, int32_t sp, int32_t mp) {
  std::vector<std::string> lines;
  if (hp != 0) lines.push_back(FormatText("<color={1}>{0}: {2}</color>", {Str(StringValueType::HP), "#ff0000ff", std::to_string(hp)}));
  if (sp != 0) lines.push_back(FormatText("<color={1}>{0}: {2}</color>", {Str(StringValueType::SP), "#00ff00ff", std::to_string(sp)}));
  if (mp != 0) lines.push_back(FormatText("<color={1}>{0}: {2}</color>", {Str(StringValueType::MP), "#0091e4ff", std::to_string(mp)}));
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
  return text;
}

// Does more than return text: it also fills the cost label and shows or hides that label's parent.
// Without spell data, a catalogue item or its spell record it hides the costs and returns the
// literal word "null".
std::string SpellDescriptionView::GetItemDescription() {
  const auto hideCosts = [this] {
    if (_SpellCostText && _SpellCostText->Object()->Parent()) _SpellCostText->Object()->Parent()->SetActive(false);
  };
  if (!SpellDataExpanded || !SpellDataExpanded->CatalogItemExpanded ||
      !SpellDataExpanded->CatalogItemExpanded->CustomCatalogSpellData) {
    hideCosts();
    return "null";
  }
  const CatalogItemExpanded& entry = *SpellDataExpanded->CatalogItemExpanded;
  const CustomCatalogSpellData& spell = *entry.CustomCatalogSpellData;
  // A line break at size 1, used as a thin gap between sections.
  const std::string spacer = "<size=1>\n</size>";
  const std::string name = FormatText("<color={1}><size={2}><align=center>{0}</align></size></color>",
                                      {entry.DisplayName(), "#ff9c00ff", "64"});
  const auto spellType = static_cast<SpellType>(spell.type);
  std::string cooldownText;
  // The aura test comes before the cooldown test, so an aura reads as an aura whatever positive or
  // zero cooldown it carries.
  if (spellType == SpellType::Aura_Friendly || spellType == SpellType::Aura_Enemy)
    cooldownText = Str(StringValueType::AURA);
  else if (spell.cooldown != 0)
    cooldownText = FormatText(Str(StringValueType::COOLDOWN_SENTENCE), {std::to_string(spell.cooldown)});
  else
    cooldownText = Str(StringValueType::NO_COOLDOWN);
  // A negative cooldown overrides the text chosen above, for auras too, and leaves a bare dash.
  const std::string cooldown =
      spell.cooldown < 0 ? "-" : FormatText("<color={1}>\n<size={2}>{0}</size></color>", {cooldownText, "#808080ff", "42"});
  const auto targetKey = static_cast<StringValueType>(TargetInfo::GetTarget(static_cast<SpellTarget>(spell.target)));
  const std::string target = FormatText("<color={2}><size={3}>\n{1}: {0}</size></color>",
                                        {GameStringPool::GetString(targetKey), Str(StringValueType::TARGET), "#808080ff", "42"});
  const int32_t charges = ActionSubEventCreator::ActivationTurnCount(static_cast<ActionEventName>(spell.actionName));
  const std::string activation =
      charges > 0 ? FormatText("<color={1}><size={2}>\n{0}</size></color>",
                               {FormatText(Str(StringValueType::ACTIVATION), {std::to_string(charges)}), "#808080ff", "42"})
                  : "";
  const std::string damage = CreateDamageDealt(spell.damage_type, spell.damage, spell.damagePerAttribute, spell.governingAttribute);
  const std::string description =
      FormatText("<color={1}><size={2}>\n{0}</size></color>", {entry.Description(), "#ffffffff", "42"});
  const std::string statText = GetStats(spell.Stats);
  // Blankness is tested before wrapping, because the colour and size tags would make even blank
  // text look filled.
  const std::string stats =
      IsBlank(statText) ? "" : FormatText("<color={1}><size={2}>\n{0}</size></color>", {statText, "#00ff00ff", "42"});
  const std::string effectText = GetEffectsString(spell.Effects.Effects);
  const std::string effects = IsBlank(effectText) ? "" : effectText;

  // Target and activation start with a line break inside their own tags, so they are joined here
  // without separators and an absent activation leaves no empty line.
  std::string text = name + spacer + cooldown + target + activation + spacer;
  text += "\n" + description;
  text += "\n" + spacer;
  if (!IsBlank(damage)) text += "\n" + damage;
  if (!stats.empty()) text += "\n" + stats;
  if (!effects.empty()) text += "\n" + effects;

  const std::string cost = CreateCost(spell.hp_cost, spell.sp_cost, spell.mp_cost);
  if (_SpellCostText) {
    _SpellCostText->SetText(cost);
    // The parent is switched both ways, so a spell with costs brings back the panel that a free
    // spell had hidden.
    if (SceneObject* parent = _SpellCostText->Object()->Parent()) parent->SetActive(!cost.empty());
  }
  return text;
}

void SpellDescriptionView::LearnSpell() {
  if (SpellDataExpanded) Dispatch<LearnSpellSignal>(SpellDataExpanded->SpellData);
}

void SpellDescriptionView::UnlearnSpell() {
  if (SpellDataExpanded) Dispatch<UnlearnSpellSignal>(SpellDataExpanded->SpellData);
}

// Unlike learning and unlearning, choosing dispatches even without a catalogue item, and the
// signal then carries an empty id.
void SpellDescriptionView::ChooseSpell() {
  const bool known = SpellDataExpanded && SpellDataExpanded->CatalogItemExpanded;
  Dispatch<SelectSpellSignal>(known ? SpellDataExpanded->CatalogItemExpanded->ItemId() : std::string());
}

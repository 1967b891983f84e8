/*
 * Writes the character sheet: stat lines, bars, name, class images and the preview of attribute
 * points not yet confirmed. Store and language events reach the mediator, which has the view
 * reread the current fighter and pass it to the allocator and the hunger and effect managers.
 * UpdateCharacterStats is the one place that writes the stat lines, for real totals and for
 * estimates alike, and it keeps a copy of what it showed for GetStatValue.
 * CharacterStatsView::Init must have given each line its stat before any of this; it runs once and
 * is called from every entry that may come first.
 */
#include "arena/client/hub/characters/CharacterStatsView.h"

#include <cmath>

#include <fmt/format.h>

#include "arena/client/data/LobbyData.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/cinematics/SequentialObjectManager.h"
#include "foundation/core/Updater.h"
#include "arena/client/hub/characters/AttributeAllocator.h"
#include "arena/client/hub/characters/ClassSlot.h"
#include "arena/client/hub/characters/LobbyEffectManager.h"
#include "arena/client/hub/characters/LobbyHungerManager.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/hub/characters/SpellManagerView.h"
#include "arena/rules/CharacterSpecs.h"
#include "arena/rules/StatBuilder.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/ColorText.h"
#include "platform/base/Log.h"
#include "platform/render/RichText.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "arena/client/kit/menu/MenuTexts.h"

using namespace platform;

namespace {

// Damaged numbers read as 0 rather than printing "nan".
float Sane(float v) { return std::isfinite(v) ? v : 0.f; }

// "0.#": at most one decimal.
std::string OneDecimal(float v) {
  // Rounds to one decimal, then drops an empty one: 12.34 gives "12.3" and 12 gives "12". A small
  // negative such as -0.04 prints as "-0.0", is cut to "-0" and needs the last test to become "0".
  std::string s = fmt::format("{:.1f}", Sane(v));
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  if (s == "-0") s = "0";
  return s;
}

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t RoundHalfEven(float v) { return static_cast<int32_t>(std::nearbyint(static_cast<double>(Sane(v)))); }

// Null stands for no stats, no table or no such stat alike, so callers need one test. The pointer
// leads into the table itself and is good only while the table stays unchanged.
const StatFloat* Entry(const ::Stats* stats, StatName stat) {
  if (!stats || !stats->StatValues) return nullptr;
  return stats->StatValues->Find(StatBuilder::Key(stat));
}

std::string ClassDisplayName(int32_t classId) {
  for (const CatalogItemExpanded::Ptr& entry : LobbyContent::Characters())
    if (entry && entry->CustomCatalogCharacterData && entry->CustomCatalogCharacterData->class_name == classId)
      return entry->DisplayName();
  return std::string();
}

int32_t CurrentLanguage() {
  Option* option = Option::Instance();
  return option ? static_cast<int32_t>(option->Language()) : 0;
}

}  // namespace

// ---- stat line

bool TextSlotSpecifier::IsException() const {
  return statName == StatName::Level || statName == StatName::HP_Current || statName == StatName::MP_Current ||
         statName == StatName::SP_Current || statName == StatName::Experience_Required;
}

void TextSlotSpecifier::Init() {
  // The labels are told apart by position alone: the first found is the title, the second the
  // amount. Inactive ones count too, so a new label in front of them would shift both.
  std::vector<Label*> labels = Object()->GetComponentsInChildren<Label>(true);
  if (!labels.empty()) {
    TitleTxt = labels[0];
    TitleTxt->SetColor(ParseHtmlColor("#ffd200ff").value_or(Color::White()));
  }
  if (labels.size() > 1) AmountTxt = labels[1];
  if (!IsException()) {
    if (TitleTxt) TitleTxt->SetFontSize(32);
    if (AmountTxt) AmountTxt->SetFontSize(32);
  }
}

void TextSlotSpecifier::SetStatName(StatName stat) {
  // -1 marks the title as not yet written, so the next OnShown writes it for the new stat.
  LanguageIndex = -1;
  // Size serves as the mark for a surplus line in the stats window, which is hidden rather than
  // removed.
  if (stat == StatName::Size) Object()->SetActive(false);
  statName = stat;
}

void TextSlotSpecifier::RefreshTexts() {
  if (!IsException() && TitleTxt) TitleTxt->SetText(GameStringPool::GetStatName(statName) + ":");
}

void TextSlotSpecifier::OnShown() {
  const int32_t language = CurrentLanguage();
  // The title is rewritten only when the language has changed since the last time the line was
  // shown, or after SetStatName.
  if (LanguageIndex == -1 || LanguageIndex != language) {
    RefreshTexts();
    LanguageIndex = language;
  }
}

// Shows the base A and, in colour, the difference from it to the total M. With A 10 and M 12.5 the
// text is "10", then "+ 2.5" in green; with M 8 it is "10", then "- 2" in red. Equal values give
// the plain number. A stat missing from the table reads as 0.
std::string TextSlotSpecifier::AmountText(StatName stat, const ::Stats* stats) {
  float v = 0, d = 0;
  if (const StatFloat* entry = Entry(stats, stat)) {
    v = Sane(entry->A);
    d = Sane(entry->M) - v;
    // The 100 is added after the difference is taken, so it shifts only the base: A 20 and M 35
    // show 120 and + 15. Without an entry the line still reads 100.
    if (stat == StatName::Bonus_Critical_Dmg) v += 100;
  } else if (stat == StatName::Bonus_Critical_Dmg) {
    v = 100;
  }
  std::string sign, colour = "#ffffffff";
  std::string up = "#00ff00ff", down = "#ff0000ff";
  // More missed attacks are bad for the fighter, so for this stat an increase is red and a
  // decrease green.
  if (stat == StatName::Miss_Chance) std::swap(up, down);
  if (d > 0) {
    sign = "+";
    colour = up;
  } else if (d < 0) {
    sign = "-";
    colour = down;
    // The sign is printed as a text of its own, so the number itself must be positive.
    d = -d;
  }
  const bool percent = StatNameInfo::IsPercent(stat);
  // "0.#": the numbers come formatted, the texts take them as they are.
  if (d == 0) return FormatText(percent ? "{0:0.#} %" : "{0:0.#}", {OneDecimal(v)});
  return FormatText(percent ? "{0:0.#}<color={3}> {1} {2:0.#} %</color>" : "{0:0.#}<color={3}> {1} {2:0.#}</color>",
                    {OneDecimal(v), sign, OneDecimal(d), colour});
}

void TextSlotSpecifier::UpdateTextSlot(const ::Stats* stats) {
  if (IsException()) return;
  if (!stats || !stats->StatValues) {
    if (TitleTxt) TitleTxt->SetText("0");
    return;
  }
  if (TitleTxt) TitleTxt->SetText(GameStringPool::GetStatName(statName) + ":");
  if (AmountTxt) AmountTxt->SetText(AmountText(statName, stats));
}

// The level passed in is not printed. This line carries the experience caption that belongs to the
// bar above it.
void TextSlotSpecifier::UpdateLevelTextSlot(int32_t) {
  if (TitleTxt) TitleTxt->SetText(GameStringPool::GetString(StringValueType::EXP));
}

void TextSlotSpecifier::UpdateExpTextSlot(float current, float maximum) {
  // A bar's own caption names it (the experience bar has its caption on the line below).
  if (AmountTxt && _ExpBar_Optional)
    AmountTxt->SetText(statName == StatName::Experience_Required ? std::string() : GameStringPool::GetStatName(statName));
  if (TitleTxt)
    TitleTxt->SetText(FormatText("<color=white>{0}/{1}</color>", {OneDecimal(current), OneDecimal(maximum)}));
  // A maximum of 0 is replaced by 1 to avoid dividing by zero: 50 of 200 fills 0.25, and 0 of 0
  // gives an empty bar.
  if (_ExpBar_Optional) _ExpBar_Optional->SetFillAmount(Sane(current) / (Sane(maximum) == 0 ? 1.f : Sane(maximum)));
}

// ---- tabs

void StatWindow::Initialize() {
  if (_buttonObject) buttonImage = _buttonObject->GetComponent<Image>();
}

// Greys the tab's button and hides its content, while the window object itself stays active.
// BringFront is the counterpart.
void StatWindow::PushBack() {
  if (_content && _content->ActiveSelf()) _content->SetActive(false);
  if (buttonImage) buttonImage->SetColor({0.5f, 0.5f, 0.5f, 1});
}

void StatWindow::BringFront() {
  if (_content && !_content->ActiveSelf()) _content->SetActive(true);
  if (buttonImage) buttonImage->SetColor({1, 1, 1, 1});
  Object()->SetAsFirstSibling();
}

// The order in which the windows are found matters: the first starts in front, and
// CharacterStatsView::Init takes index 0 as the attributes and index 1 as the stats.
void StatWindowToggler::Init() {
  StatsWindows.clear();
  for (StatWindow* w : Object()->GetComponentsInChildren<StatWindow>(true)) StatsWindows.emplace_back(w);
  for (size_t i = 0; i < StatsWindows.size(); ++i) {
    StatsWindows[i]->Initialize();
    if (i == 0)
      StatsWindows[i]->BringFront();
    else
      StatsWindows[i]->PushBack();
  }
}

// The pressed button is compared by identity with each window's own. A button that belongs to no
// window pushes all of them back, without a click sound.
void StatWindowToggler::Select(SceneObject* buttonObject) {
  for (const auto& w : StatsWindows) {
    if (!w) continue;
    if (w->ButtonObject() == buttonObject) {
      if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->PlayOneShot("click");
      w->BringFront();
    } else {
      w->PushBack();
    }
  }
}

// ---- attribute help

void AttributeDescription::OnFirstFrame() {
  if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->PlayOneShot("click", 1);
  std::vector<Label*> fields = Object()->GetComponentsInChildren<Label>(true);
  // The texts are assigned by position, so with any other number of labels nothing is written
  // rather than putting a text in the wrong field.
  if (fields.size() != 6) {
    Log::Debug("AttributeDescription expects six text fields, found " + std::to_string(fields.size()));
    return;
  }
  // The keys go in pairs, a description followed by the name of its attribute, and must match the
  // order of the labels.
  const StringValueType keys[] = {StringValueType::DESCRIPTION_STR, StringValueType::STRENGHT,
                                  StringValueType::DESCRIPTION_AGI, StringValueType::AGILITY,
                                  StringValueType::DESCRIPTION_INT, StringValueType::INTELLECT};
  for (size_t i = 0; i < 6; ++i) fields[i]->SetText(GameStringPool::GetString(keys[i]));
}

void AttributeDescription::Close() {
  if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->PlayOneShot("click", 1);
  // Hides the parent, not just this object, so whatever else sits under that parent goes with it.
  if (SceneObject* parent = Object()->Parent()) parent->SetActive(false);
}

// ---- sheet

const std::vector<StatName>& CharacterStatsView::StatsWindowOrder() {
  using S = StatName;
  // A stat's place here decides which line shows it, as Init pairs lines and stats by index.
  // Adding or moving an entry shifts the lines after it.
  static const std::vector<StatName> order{
      S::HP_Max, S::MP_Max, S::SP_Max, S::Damage, S::Magic_Damage, S::Dmg_Reduction, S::Armor_Penetration,
      S::Damage_Return, S::Life_Steal, S::Critical_Chance, S::Bonus_Critical_Dmg, S::Stun_Chance, S::Evasion_Chance,
      S::Bounce_Missile_Chance, S::Block_Attack_Chance, S::HP_Regen, S::MP_Regen, S::SP_Regen, S::Armor,
      S::Magic_Armor, S::Magic_Dmg_Reduction, S::Magic_Penetration, S::Magic_Damage_Return, S::Mana_Burn,
      S::Resist_Effect_Chance, S::Miss_Chance, S::Bleed_Chance, S::CounterAttack_Chance, S::Destabilize_Chance,
      S::Splash};
  return order;
}

const std::vector<StatName>& CharacterStatsView::AttributeWindowOrder() {
  using S = StatName;
  // The order has to match the lines laid out in the attributes window. Level comes right after
  // Experience_Required because its line is the caption of that bar.
  static const std::vector<StatName> order{S::Experience_Required, S::Level, S::HP_Current, S::MP_Current,
                                           S::SP_Current, S::Strength, S::Agility, S::Intellect};
  return order;
}

void CharacterStatsView::OnShown() {
  RegisterWithContext();
  Init();
  // An allocator that passed its turn while the sheet was out of view takes it once the sheet
  // has settled in view (a page shown for a frame while the menus are built does not count).
  Updater::InvokeOnDelay(
      [this] {
        // The conditions are checked when the delay ends, not when it starts, since the sheet may
        // have been hidden or the allocator may still be unregistered by then.
        if (!Object()->ActiveInHierarchy() || !AttributeAllocator || !AttributeAllocator->IsRegistered()) return;
        if (SequentialObjectManager* sequence = SequentialObjectManager::Instance()) sequence->Refresh();
      },
      0.1f, this);
}

void CharacterStatsView::Init() {
  // Makes repeated calls harmless: OnShown, the mediator and each stats update all call this. A
  // second pass would add template lines and reset the titles.
  if (_init) return;
  _init = true;
  if (auto* allocator = Object()->GetComponentInChildren<::AttributeAllocator>(true)) {
    AttributeAllocator = allocator;
    allocator->Init();
  }
  if (auto* toggler = Object()->GetComponentInChildren<StatWindowToggler>(true)) {
    toggler->Init();
    // With fewer than two tabs neither window is set, and both blocks of line setup below are
    // skipped.
    if (toggler->StatsWindows.size() > 1) {
      AttributesWnd = toggler->StatsWindows[0];
      StatsWnd = toggler->StatsWindows[1];
    }
  }
  if ((LobbyHungerManager = Object()->GetComponentInChildren<::LobbyHungerManager>(true))) LobbyHungerManager->Init();
  if ((LobbyEffectManager = Object()->GetComponentInChildren<::LobbyEffectManager>(true))) LobbyEffectManager->Init();
  if (!_nextClassSelectionManager) _nextClassSelectionManager = Object()->GetComponentInChildren<NextClassSelectionManager>(true);
  if (_nextClassSelectionManager) _nextClassSelectionManager->Init();

  TextSlots.clear();
  // The two windows' orders are fixed; a window that comes without its lines is left empty.
  if (StatsWnd) {
    std::vector<TextSlotSpecifier*> lines = StatsWnd->Object()->GetComponentsInChildren<TextSlotSpecifier>(true);
    const std::vector<StatName>& order = StatsWindowOrder();
    // Too few lines are completed in pairs: one more beside the first line, one beside the last.
    if (!lines.empty() && lines.size() + 1 < order.size()) {
      SceneObject* firstParent = lines.front()->Object()->Parent();
      SceneObject* lastParent = lines.back()->Object()->Parent();
      const size_t rounds = (order.size() - lines.size()) / 2;
      for (size_t i = 0; i < rounds; ++i) {
        if (!Templates::Instantiate(StatLineTemplate, firstParent) || !Templates::Instantiate(StatLineTemplate, lastParent)) {
          Log::Warning("The stats window's line template is missing; the window shows the lines it has");
          break;
        }
      }
      // Collected again so that the new lines take their place in the hierarchy's order, which is
      // what the stats are matched to.
      lines = StatsWnd->Object()->GetComponentsInChildren<TextSlotSpecifier>(true);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
      lines[i]->SetStatName(i < order.size() ? order[i] : StatName::Size);
      TextSlots.emplace_back(lines[i]);
    }
  }
  if (AttributesWnd) {
    std::vector<TextSlotSpecifier*> lines = AttributesWnd->Object()->GetComponentsInChildren<TextSlotSpecifier>(true);
    if (lines.size() != 8) Log::Debug("Error TextSlots count:" + std::to_string(lines.size()));
    const std::vector<StatName>& order = AttributeWindowOrder();
    for (size_t i = 0; i < lines.size(); ++i) {
      lines[i]->SetStatName(i < order.size() ? order[i] : StatName::Strength);
      TextSlots.emplace_back(lines[i]);
    }
  }
  // Runs only after every line has its stat, because TextSlotSpecifier::Init picks the font size
  // by asking IsException.
  for (const auto& line : TextSlots)
    if (line) line->Init();
}

void CharacterStatsView::OnCharacterStatsUpdated() {
  Init();
  RefreshStats();
  const PlayerData* store = PlayerData::Instance();
  const CharacterDataExpanded* fighter = store ? store->Character() : nullptr;
  if (AttributeAllocator) AttributeAllocator->OnCharacterUpdated(fighter, true);
  if (LobbyHungerManager) LobbyHungerManager->OnCharacterUpdated(fighter);
  if (LobbyEffectManager) LobbyEffectManager->OnCharacterUpdated(fighter);
  RefreshNameText(fighter);
}

// Writes the store's real totals back to the lines without informing the allocator or the
// managers, which is what RevertStats needs to drop an estimate.
void CharacterStatsView::RefreshStats() {
  const PlayerData* store = PlayerData::Instance();
  const CharacterDataExpanded* fighter = store ? store->Character() : nullptr;
  UpdateCharacterStats(fighter ? &fighter->CombinedData : nullptr, false);
}

// Null clears the kept copy, so GetStatValue gives 0, but leaves the texts on the lines as they
// are. ignoreLevel leaves the level and experience lines untouched, for a summary that has no such
// values.
void CharacterStatsView::UpdateCharacterStats(const ::CharacterCombinedData* summary, bool ignoreLevel) {
  if (summary)
    CharacterCombinedData = *summary;
  else
    CharacterCombinedData.reset();
  // An estimate passes here as well, so the number of spell slots follows the points being tried
  // out.
  if (summary)
    if (SpellManagerMediator* spells = SpellManagerMediator::Instance()) spells->UpdateSlotCount(summary->SpellSlotCount);
  if (summary) {
    const ::Stats* totals = &summary->TotalStats;
    auto maxOf = [totals](StatName stat) {
      const StatFloat* entry = Entry(totals, stat);
      return entry ? Sane(entry->M) : 0.f;
    };
    for (const auto& line : TextSlots) {
      if (!line) continue;
      switch (line->statName) {
        case StatName::Level:
          if (!ignoreLevel) line->UpdateLevelTextSlot(summary->Lvl);
          break;
        case StatName::Experience_Required:
          if (!ignoreLevel) line->UpdateExpTextSlot(static_cast<float>(summary->Exp), static_cast<float>(summary->ExpReq));
          break;
        case StatName::HP_Current: {
          const float max = maxOf(StatName::HP_Max);
          // The current value is worked out from a ratio and both numbers are rounded: a maximum
          // of 101 at ratio 0.5 gives 50.5, shown as 50/101.
          line->UpdateExpTextSlot(static_cast<float>(RoundHalfEven(max * summary->HPRatio)), static_cast<float>(RoundHalfEven(max)));
          break;
        }
        case StatName::MP_Current: {
          const float max = maxOf(StatName::MP_Max);
          line->UpdateExpTextSlot(static_cast<float>(RoundHalfEven(max * summary->MPRatio)), static_cast<float>(RoundHalfEven(max)));
          break;
        }
        case StatName::SP_Current: {
          const float max = maxOf(StatName::SP_Max);
          line->UpdateExpTextSlot(static_cast<float>(RoundHalfEven(max * summary->SPRatio)), static_cast<float>(RoundHalfEven(max)));
          break;
        }
        default: line->UpdateTextSlot(totals); break;
      }
    }
  }
  const PlayerData* store = PlayerData::Instance();
  // The class is taken from the store's fighter and not from the summary, since an estimate
  // carries no class id.
  if (const CharacterDataExpanded* fighter = store ? store->Character() : nullptr) {
    for (const CatalogItemExpanded::Ptr& entry : LobbyContent::Characters()) {
      if (!entry || !entry->CustomCatalogCharacterData ||
          entry->CustomCatalogCharacterData->class_name != fighter->CombinedData.ClassId)
        continue;
      const std::optional<std::string> sprite = entry->SpriteId();
      for (const auto& image : _classImages)
        if (image) image->SetSprite(SpritePool::GetRpgIconSprite(sprite ? *sprite : std::string()));
      break;
    }
  }
}

// Previews the totals for the wanted stats. The fighter's current totals become the base, only the
// differences go through StatBuilder, and what comes out is added on top. The store is not
// changed, so RefreshStats can undo the preview.
void CharacterStatsView::EstimateStats(const ::Stats* copyOfStats) {
  Log::Debug("<color=aqua>EstimatingStats</color>");
  const PlayerData* store = PlayerData::Instance();
  const CharacterDataExpanded* fighter = store ? store->Character() : nullptr;
  const ::Stats source = StatBuilder::CopyStats(fighter ? &fighter->CombinedData.TotalStats : nullptr);
  const auto classType = static_cast<ClassType>(fighter ? fighter->CombinedData.ClassId : 0);
  ::Stats totals, deltas;
  totals.StatValues.emplace();
  deltas.StatValues.emplace();
  if (source.StatValues)
    for (const auto& [key, value] : *source.StatValues) {
      if (!totals.StatValues->ContainsKey(key)) totals.StatValues->Set(key, StatFloat{});
      StatFloat& total = *totals.StatValues->Find(key);
      // Both fields start from the current total, so an unchanged stat shows no difference and a
      // changed one shows its gain against today's value.
      total.A += value.M;
      total.M += value.M;
      const StatFloat* wanted = copyOfStats && copyOfStats->StatValues ? copyOfStats->StatValues->Find(key) : nullptr;
      // Only real differences are collected: a current 10 and a wanted 12 put 2 into the deltas.
      // Stats are compared by walking the current totals, so a wanted stat they lack adds nothing.
      if (wanted && wanted->M - total.A != 0) {
        if (!deltas.StatValues->ContainsKey(key)) deltas.StatValues->Set(key, StatFloat{});
        deltas.StatValues->Find(key)->A += wanted->M - total.A;
        Log::Debug(FormatText("Added {0} value: {1}", {key, OneDecimal(wanted->M - total.A)}));
      }
    }
  // Works on the differences alone, because the current totals already hold the effects of the
  // points spent before.
  const ::Stats derived = StatBuilder::CalculateStatsTotal(deltas, classType);
  if (derived.StatValues)
    for (const auto& [key, value] : *derived.StatValues) {
      if (!totals.StatValues->ContainsKey(key)) totals.StatValues->Set(key, StatFloat{});
      StatFloat& total = *totals.StatValues->Find(key);
      int32_t stat = 0;
      try {
        // The table's keys are stat numbers written as text. One that isn't a number throws here,
        // and its total is left without the addition.
        stat = std::stoi(key);
      } catch (...) {
        continue;
      }
      // Only M moves, and within the stat's cap; A keeps the old total. A stat at 40 with a
      // derived 3 becomes 43 if the cap allows, and its line reads 40 with + 3 beside it.
      total.M = CharacterSpecs::GetStatCap(stat, value.A + total.M);
    }
  ::CharacterCombinedData estimate;
  estimate.TotalStats = totals;
  estimate.SpellSlotCount = CharacterSpecs::GetSpellSlotCount(&totals);
  // True because the estimate was never given a level or experience, so those lines must keep the
  // fighter's real ones.
  UpdateCharacterStats(&estimate, true);
}

void CharacterStatsView::RefreshNameText(const CharacterDataExpanded* fighter) {
  if (!fighter || !_characterNameText) return;
  // The name is the player's own text: escaped before it meets the tags around it.
  _characterNameText->SetText(RichText::Escape(fighter->CombinedData.CharacterName) + "\n" +
                              FormatText("<size=24><color=white>{0}\t\t{1}</color></size>",
                                         {RichText::Escape(ClassDisplayName(fighter->CombinedData.ClassId)),
                                          kit::LevelText(fighter->CombinedData.Lvl)}));
}

// Reads the copy of what was last shown, so during a preview it returns the estimated total.
// Without a summary or an entry it returns 0.
float CharacterStatsView::GetStatValue(StatName stat) const {
  if (!CharacterCombinedData) return 0;
  const StatFloat* entry = Entry(&CharacterCombinedData->TotalStats, stat);
  return entry ? entry->M : 0;
}

// ---- mediator

void CharacterStatsMediator::OnRegister() {
  s_instance.Claim(this);
  if (CharacterStatsView* view = GetView()) view->Init();
  PlayerData::CharacterListChanged.Add(this, [this] { OnCharacterStatsUpdated(); });
  PlayerData::CharacterChanged.Add(this, [this] { OnCharacterStatsUpdated(); });
  // The class's name and the level line come from the tables: a new language writes them again.
  Option::LanguageChanged.Add(this, [this] { OnCharacterStatsUpdated(); });
  // Draws the sheet once at registration, as a fighter that was already loaded raises no further
  // event.
  OnCharacterStatsUpdated();
}

void CharacterStatsMediator::OnRemove() { s_instance.Release(this); }

void CharacterStatsMediator::OnCharacterStatsUpdated() {
  if (CharacterStatsView* view = GetView()) view->OnCharacterStatsUpdated();
}

void CharacterStatsMediator::EstimateStats(const ::Stats* copyOfStats) {
  if (CharacterStatsView* view = GetView()) view->EstimateStats(copyOfStats);
}

// Ends a preview by showing the store's totals again; experience and level are written too.
void CharacterStatsMediator::RevertStats() {
  if (CharacterStatsView* view = GetView()) view->RefreshStats();
}

// Static, so callers need no mediator at hand. It returns 0 while none is registered or it has no
// view, which can't be told from a real 0.
float CharacterStatsMediator::GetStatValue(StatName stat) {
  CharacterStatsMediator* mediator = Instance();
  CharacterStatsView* view = mediator ? mediator->GetView() : nullptr;
  return view ? view->GetStatValue(stat) : 0;
}

/*
 * Fills a page with one icon per trophy and opens a description when an icon is tapped.
 * SetTrophies drives it: it clears the old icons, creates a slot for each non-medal entry of the
 * title data, then lays the viewed player's progress records over them. Slots, keyed by the trophy
 * number as text, joins the two sources and also supplies the next grid position. A tap goes from
 * the slot to its room and on to the description window, so a slot needs its trophy and room set
 * first.
 */
#include "arena/client/accounts/rankings/TrophyRoom.h"

#include <charconv>

#include "arena/client/accounts/rankings/PlayerStatisticsManager.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/kit/widgets/Content.h"
#include "arena/client/kit/menu/SubMenu.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/TrophyInfo.h"
#include "foundation/LanguageInfo.h"
#include "foundation/Option.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/RecordSerializer.h"
#include "platform/render/RichText.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace accounts {

namespace {

LanguageType CurrentLanguage() {
  // English stands in while no Option exists, so texts and dates can still be produced.
  Option* option = Option::Instance();
  return option ? option->Language() : LanguageType::English;
}

// A whole decimal number, nothing else.
std::optional<int32_t> WholeNumber(const std::string& text) {
  int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The parse must consume the whole text: "12" passes, while "12a", " 7", "+5" and numbers too
  // large for 32 bits give nothing. A leading minus is accepted.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::string TrophyDateText(const std::string& stamp) {
  std::optional<DateTime> utc = ParseStamp(stamp);
  if (!utc) return {};
  return FormatGeneralDateTime(ToLocal(*utc), LanguageInfo::GetLanguageCode(CurrentLanguage()));
}

void TrophySlot::SetTrophyData(const ::TrophyData& trophy, accounts::TrophyRoom* room) {
  // The same trophy in the same room changes nothing, so the sprite and the button are left as
  // they are.
  if (TrophyData && *TrophyData == trophy && TrophyRoom.Get() == room) return;
  TrophyData = trophy;
  TrophyRoom = room;
  // Sprite ids come from the title data: anything but [A-Za-z0-9_-] shows the question mark.
  if (_image) _image->SetSprite(SpritePool::GetSpellSprite(trophy.SpriteId));
  if (auto* button = Object()->GetComponentInChildren<Button>(true)) {
    // Cleared first, so a slot given another trophy still opens one description per tap.
    button->onClick.Clear();
    button->onClick.Add(this, [this] { OnClick(); });
  }
}

void TrophySlot::SetProgress(const TrophyProgessData* progress) {
  // Keeps its own copy of the record, so OnClick can hand it on after the caller's pointer is
  // gone. Null means the player has no record for this trophy.
  Progress = progress ? std::optional(*progress) : std::nullopt;
  if (progress && progress->IsAchieved) {
    // Activated explicitly, because SetTrophies first calls this with null, which hides a hidden
    // trophy; an achieved record has to undo that.
    Object()->SetActive(true);
    SetAchieved(true);
    return;
  }
  IsAchieved = false;
  if (_image) _image->SetColor({1, 1, 1, 0.25f});
  Object()->SetActive(!(TrophyData && TrophyData->Hidden));
}

void TrophySlot::SetAchieved(bool achieved) {
  IsAchieved = achieved;
  if (_image) _image->SetColor({1, 1, 1, achieved ? 1.f : 0.25f});
}

void TrophySlot::OnClick() {
  if (TrophyRoom && TrophyData) TrophyRoom->ShowDescription(*TrophyData, Progress ? &*Progress : nullptr);
}

void TrophyDescriptionWindow::ShowDescription(const ::TrophyData& trophy, const TrophyProgessData* progress) {
  if (_trophyImage) _trophyImage->SetSprite(SpritePool::GetSpellSprite(trophy.SpriteId));
  const std::string text = CreateDescription(trophy, progress);
  if (_descriptionTxt) _descriptionTxt->SetText(text);
  Object()->SetActive(true);
}

// Besides building the text, this tints the large image and plays the click sound, so calling it
// has visible and audible effects. A date that cannot be read is logged and left out, and the rest
// of the description still appears.
std::string TrophyDescriptionWindow::CreateDescription(const ::TrophyData& trophy, const TrophyProgessData* progress) {
  const bool achieved = progress && progress->IsAchieved;
  std::string date;
  if (progress && !progress->Date.empty()) {
    const std::string when = TrophyDateText(progress->Date);
    if (!when.empty()) date = FormatText("\n\n<color=green>{0}", {when});
    else Log::Warning("A trophy date could not be read; it is left out: " + progress->Date);
  }
  if (_trophyImage) _trophyImage->SetColor({1, 1, 1, achieved ? 1.f : 0.3f});
  const LanguageType language = CurrentLanguage();
  const std::string name = LanguageInfo::GetLanguageFromDict(language, trophy.DisplayNames);
  const std::string description = LanguageInfo::GetLanguageFromDict(language, trophy.Descriptions);
  PlayRankingsSound("click");
  return FormatText("<color={1}><size=78>{0}</size></color>\n\n<align=center><color={3}>{2}</color><color=green>{4}</color>",
                    {RichText::Escape(name), achieved ? "#c851d6" : "#808080ff", RichText::Escape(description),
                     achieved ? "#ffffffff" : "#464646ff", date});
}

void TrophyDescriptionWindow::CloseDescription() {
  PlayRankingsSound("click");
  Object()->SetActive(false);
}

void TrophyRoom::Init(::PlayerStatisticsManager* screen) {
  PlayerStatisticsManager = screen;
  if (auto* content = Object()->GetComponentInChildren<::Content>(true)) Content = content->Object();
  TrophyDescriptionWindow = Object()->GetComponentInChildren<accounts::TrophyDescriptionWindow>(true);
  if (TrophyDescriptionWindow) TrophyDescriptionWindow->CloseDescription();
  if (!Content) return;
  // These slots are destroyed after a short delay, so the search below can still come across them.
  for (SceneObject* child : Content->Children())
    if (child->GetComponent<TrophySlot>()) SceneObject::Destroy(child, 0.05f);
  // Looks for a template slot nested deeper than the content's direct children. The parent test
  // passes over the old slots just marked for destruction. A template that is already assigned is
  // kept.
  if (!TrophySlotTemplate)
    for (TrophySlot* slot : Content->GetComponentsInChildren<TrophySlot>(false))
      if (slot->Object()->Parent() != Content.Get()) {
        TrophySlotTemplate = slot;
        break;
      }
  if (TrophySlotTemplate && TrophySlotTemplate->Object()->Parent())
    TrophySlotTemplate->Object()->Parent()->SetActive(false);
}

void TrophyRoom::ClearTrophies() {
  for (auto& [key, slot] : Slots)
    if (slot) SceneObject::Destroy(slot->Object());
  // Emptying the map also restarts the grid, since CreateSlot takes its position from the map's
  // size.
  Slots.clear();
}

TrophySlot* TrophyRoom::CreateSlot(const ::TrophyData& trophy) {
  if (!Content) return nullptr;
  SceneObject* copy = Templates::Instantiate(SlotTemplate, Content.Get());
  auto* slot = copy ? copy->GetComponent<TrophySlot>() : nullptr;
  if (!slot) return nullptr;
  // The number of slots so far is the new slot's place, filled row by row and centred across. With
  // 14 columns of 120, index 0 lands at x -780, index 13 at 780, and index 15 at x -660, one row
  // down at y -120.
  const int index = static_cast<int>(Slots.size());
  if (auto* rect = RectTransform::Get(copy))
    rect->SetAnchoredPosition({(static_cast<float>(index % Columns) - (Columns - 1) / 2.f) * Cell,
                               -static_cast<float>(index / Columns) * Cell});
  slot->SetTrophyData(trophy, this);
  Slots[std::to_string(trophy.TrophyName)] = slot;
  return slot;
}

void TrophyRoom::SetTrophies() {
  ::PlayerStatisticsManager* screen = PlayerStatisticsManager.Get();
  if (screen && screen->PlayerStatsData)
    Log::Debug("PlayerStatisticsManager.PlayerStatsData: " +
               RecordSerializer::Serialize(*screen->PlayerStatsData).value_or(""));
  ClearTrophies();
  if (LobbyContent::TrophiesData)
    for (const auto& [key, trophy] : *LobbyContent::TrophiesData) {
      const std::optional<int32_t> number = WholeNumber(key);
      // Keys that are not whole numbers are skipped, as are medals, which have no place in this
      // room.
      if (!number || TrophyInfo::IsMedal(*number)) continue;
      // A repeated trophy number is skipped and the first one stays. Creating it again would
      // replace the map entry without growing the map, leaving the old icon untracked and the next
      // one on the same spot.
      if (Slots.count(std::to_string(trophy.TrophyName))) continue;
      // Each slot starts as not achieved; the records below then correct those the player has.
      // Records without a slot, such as those of medals, are ignored.
      if (TrophySlot* slot = CreateSlot(trophy)) slot->SetProgress(nullptr);
    }
  if (screen && screen->PlayerStatsData)
    for (const TrophyProgessData& record : screen->PlayerStatsData->Trophies) {
      auto it = Slots.find(std::to_string(record.TrophyId));
      if (it != Slots.end() && it->second) it->second->SetProgress(&record);
    }
  if (auto* page = Object()->GetComponent<SubMenu>()) page->GoToSubMenu(page);
}

void TrophyRoom::ShowDescription(const ::TrophyData& trophy, const TrophyProgessData* progress) {
  if (TrophyDescriptionWindow) TrophyDescriptionWindow->ShowDescription(trophy, progress);
}

}  // namespace accounts

/*
 * Fills the slots from the saved progress of one arena and turns a slot press into a request to
 * join its stage. Init gathers the slots and wires the listeners, and UpdateProgressData then
 * hands each live slot one stage record. SetData must follow Init, because Init looks up the child
 * objects that SetData shows, hides and tints. The slot keeps its last record, and OnPressed
 * decides from that copy alone.
 */
#include "arena/client/accounts/online/SurvivalManager.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <algorithm>

#include <string>

#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/ports/WorldSeams.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/GameType.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

// Walks two levels down by child index, so the result depends on the order of children in the
// slot's layout. A missing child on the way gives null, and the callers check for that.
Image* ImageOfChild(SceneObject* o, size_t first, size_t second) {
  SceneObject* a = o->GetChild(first);
  SceneObject* b = a ? a->GetChild(second) : nullptr;
  return b ? b->GetComponent<Image>() : nullptr;
}

}  // namespace

void SurvivalSlot::Init(int32_t id) {
  Id = id;
  // Init may run again on the same slot; without this flag a second listener would make one press
  // ask for the stage twice.
  if (!_bound) {
    for (Button* button : Object()->GetComponentsInChildren<Button>(false)) {
      button->onClick.Add(this, [this] { OnPressed(); });
      break;
    }
    _bound = true;
  }
  // Expected layout: child 0 holds the unit picture at 0 and the lock at 1, and child 1 holds the
  // medal at 0. Reordering the children breaks these lookups without an error.
  UnitImg = ImageOfChild(Object(), 0, 0);
  if (SceneObject* first = Object()->GetChild(0)) LockGO = first->GetChild(1);
  MedalImg = ImageOfChild(Object(), 1, 0);
  SetLocked(true);
  if (Image* medal = MedalImg.Get()) medal->Object()->SetActive(false);
}

void SurvivalSlot::SetLocked(bool value) {
  if (SceneObject* lock = LockGO.Get()) lock->SetActive(value);
  // The tint multiplies the picture, so black leaves only its silhouette and white shows its own
  // colours.
  if (Image* unit = UnitImg.Get()) unit->SetColor(value ? Color{0, 0, 0, 1} : Color{1, 1, 1, 1});
}

void SurvivalSlot::SetData(const Gen_StageData& stage) {
  StageData = stage;
  StageLockType_ = static_cast<StageLockType>(stage.StageLockType);
  Image* medal = MedalImg.Get();
  Image* unit = UnitImg.Get();
  switch (StageLockType_) {
    case StageLockType::Locked:
      if (medal) medal->Object()->SetActive(false);
      if (unit) unit->Object()->SetActive(false);
      SetLocked(true);
      break;
    case StageLockType::Unlocked:
      if (medal) medal->Object()->SetActive(false);
      SetLocked(false);
      if (unit) unit->Object()->SetActive(true);
      break;
    case StageLockType::Completed:
      if (medal) medal->Object()->SetActive(true);
      SetLocked(false);
      if (unit) {
        // Must come after SetLocked(false), which sets the tint to white and would wipe out this
        // dark grey.
        unit->SetColor({0.2f, 0.2f, 0.2f, 1});
        unit->Object()->SetActive(true);
      }
      break;
    // Unreachable lands here: the visuals stay as they were, and OnPressed still refuses the slot.
    default: break;
  }
}

void SurvivalSlot::OnPressed() {
  if (!StageData) return;
  // Only Unlocked may be entered, so a Completed stage answers with the error sound too.
  if (StageLockType_ != StageLockType::Unlocked) {
    if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot("error_sound", 1);
    return;
  }
  ShellPort::Get().JoinArenaStage(static_cast<int32_t>(ArenaName::Survival_0), StageData->StageID);
}

void SurvivalManager::Init() {
  if (SceneObject* bg = _bg.Get()) InitialBGLocalPosition = RectTransform::Get(bg)->AnchoredPosition();
  ScrollView = Object()->GetComponentInChildren<ScrollRect>(true);
  SurvivalSlots.clear();
  for (SurvivalSlot* slot : Object()->GetComponentsInChildren<SurvivalSlot>(true)) SurvivalSlots.emplace_back(slot);
  if (Button* back = _returnBtn.Get()) back->onClick.Add(this, [this] { OnReturnPressed(); });
  if (ScrollRect* scroll = ScrollView.Get())
    scroll->onValueChanged.Add(this, [this](Vector2 p) { OnScrollViewValueChanged(p.x, p.y); });
  for (size_t i = 0; i < SurvivalSlots.size(); ++i)
    if (SurvivalSlot* slot = SurvivalSlots[i].Get()) slot->Init(static_cast<int32_t>(i));
}

void SurvivalManager::UpdateProgressData() {
  const std::optional<ArenaProgress> progress = PlayerData::GetArenaProgress(static_cast<int32_t>(ArenaName::Survival_0));
  // The slots show the arena's stages in their order; slots past the last stage stay locked.
  std::vector<StageProgress> stages;
  if (progress)
    for (const auto& [key, stage] : progress->Stages) stages.push_back(stage);
  // Slots are matched by position, not by id: stages 7, 3 and 5 fill slots 0, 1 and 2 as 3, 5 and
  // 7.
  std::sort(stages.begin(), stages.end(), [](const StageProgress& a, const StageProgress& b) { return a.StageID < b.StageID; });
  for (size_t i = 0; i < SurvivalSlots.size(); ++i) {
    SurvivalSlot* slot = SurvivalSlots[i].Get();
    if (!slot) continue;
    const StageProgress* stage = i < stages.size() ? &stages[i] : nullptr;
    Gen_StageData data;
    data.ArenaID = static_cast<int32_t>(ArenaName::Survival_0);
    data.StageID = stage ? stage->StageID : static_cast<int32_t>(i);
    data.StageLockType = stage ? stage->StageLockType : static_cast<int32_t>(SurvivalSlot::StageLockType::Locked);
    data.CompletionValue = stage ? stage->CompletionValue : 0;
    slot->SetData(data);
  }
  // A completed stage counts as open as well. With no progress the list is empty, any_of gives
  // false and the note is shown.
  const bool anyOpen = std::any_of(stages.begin(), stages.end(), [](const StageProgress& s) {
    return s.StageLockType != static_cast<int32_t>(SurvivalSlot::StageLockType::Locked);
  });
  if (SceneObject* note = _note.Get()) note->SetActive(!anyOpen);
}

// The drift is 50 units per unit of scroll, held within 200 either way: 1 gives 50, while 5 would
// give 250 and is cut to 200.
float SurvivalManager::OffsetFor(float x) { return std::clamp(x * 100.f * 0.5f, -200.f, 200.f); }

void SurvivalManager::OnScrollViewValueChanged(float x, float) {
  // The offset is added to the position stored by Init, not to the current one, so repeated scroll
  // events do not add up.
  if (SceneObject* bg = _bg.Get())
    RectTransform::Get(bg)->SetAnchoredPosition({InitialBGLocalPosition.x + OffsetFor(x), InitialBGLocalPosition.y});
}

void SurvivalManager::OnReturnPressed() { ShellPort::Get().GoToPreviousMenu(); }

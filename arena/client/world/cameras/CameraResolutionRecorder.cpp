/*
 * Turns the main camera's present framing into a record of the loaded table and writes that table
 * out as text. A press on a row, or on a single button of type Save, ends in SavePosition, which
 * edits the shared CameraRatioObjects::Loaded in place and then calls Save to sort it, serialise
 * it and hand it to WriteSetupFile. Look-ups therefore see the new position even when the writing
 * fails. RefreshLabel builds its text from _currentTarget and _lastError, so both are settled
 * before it runs.
 */
#include "arena/client/world/cameras/CameraResolutionRecorder.h"

#include <algorithm>
#include <string>

#include "arena/client/world/WorldTexts.h"
#include "arena/client/world/CameraRatioObjects.h"
#include "arena/client/world/cameras/CameraMediator.h"
#include "arena/client/world/cameras/CameraRatioFinder.h"
#include "platform/base/Log.h"
#include "platform/base/RecordSerializer.h"
#include "platform/render/Camera.h"
#include "platform/render/RichText.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using namespace platform;

// The click handlers read Target and Recorder at the moment of the press, so the fields decide
// what a click does, not the arguments given here. The title and both buttons are optional.
void CameraResolutionSlot::Set(BackgroundTarget target, CameraResolutionRecorder* recorder) {
  Target = target;
  Recorder = recorder;
  if (_title) _title->SetText(EnumToString(target));
  if (_btn_Save) _btn_Save->onClick.Add(this, [this] { Save(); });
  if (_btn_GoTo) _btn_GoTo->onClick.Add(this, [this] { GoTo(); });
}

void CameraResolutionSlot::Save() {
  if (Recorder) Recorder->SavePosition(Target);
}
void CameraResolutionSlot::GoTo() {
  if (Recorder) Recorder->GoTo(Target);
}

void CameraRecorderButton::OnFirstFrame() {
  if (Label* text = Object()->GetComponentInChildren<Label>(true)) text->SetText(EnumToString(ButtonType));
}

void CameraRecorderButton::ClickButton() {
  switch (ButtonType) {
    case CameraRecorderButtonType::Save:
      Log::Debug("Saving");
      if (CameraResolutionRecorder* recorder = CameraResolutionRecorder::Instance()) recorder->SavePosition(Target);
      break;
    case CameraRecorderButtonType::GoTo: break;
    default: Log::Debug("Button problem"); break;
  }
}

// The order here is the order of the rows, since Initialise walks this list. A battle has the one
// place, and the hub's list leaves that place out.
std::vector<BackgroundTarget> CameraResolutionRecorder::Places() const {
  using T = BackgroundTarget;
  if (_isBattle) return {T::BattleInitial};
  return {T::MainBase, T::Sky, T::FarInSky, T::Shop, T::Forge, T::Spells, T::Leaders, T::Character, T::Online};
}

// A row whose template gives no object or no CameraResolutionSlot is passed over, so Slots can be
// shorter than Places() and an index into one is no index into the other.
void CameraResolutionRecorder::Initialise() {
  s_instance.Claim(this);
  SceneObject* rows = _rows ? _rows.Get() : Object();
  for (BackgroundTarget place : Places()) {
    SceneObject* copy = Templates::Instantiate(RowTemplate, rows);
    auto* slot = copy ? copy->GetComponent<CameraResolutionSlot>() : nullptr;
    if (!slot) continue;
    slot->Set(place, this);
    Slots.emplace_back(slot);
  }
  RefreshLabel();
}

// Replaces or adds one record: first the shape is looked up, then the place within it. At aspect
// 1.7786 a recorded 1.7777 entry is the one updated, and it keeps its own ratio.
void CameraResolutionRecorder::SavePosition(BackgroundTarget target) {
  _currentTarget = target;
  CameraRatioObjects* table = CameraRatioObjects::Loaded.get();
  Camera* main = Camera::Main();
  if (!table || !main) {
    Log::Error("Error - No Camera Objects found");
    return;
  }
  const Vector3 at = main->Object()->Position();
  // The place is stored in one byte, so a BackgroundTarget value has to lie in 0 to 255 to be
  // found again. The camera's z is not recorded.
  const CameraPosition position{static_cast<uint8_t>(target), at.x, at.y, main->OrthographicSize()};
  const int index = CameraRatioFinder::ExactShapeIndex(*table, main->Aspect());
  Log::Debug("Index = " + std::to_string(index));
  if (index >= 0) {
    // A reference, so the edit lands in the live table. GetCoordinates hands out pointers into
    // these lists, and adding or sorting can move the records; such a pointer is to be read at
    // once, not kept.
    std::vector<CameraPosition>& list = table->Ratios[index].CameraPositions;
    auto it = std::find_if(list.begin(), list.end(), [&](const CameraPosition& p) { return p.background_target == position.background_target; });
    Log::Debug("Target index : " + std::to_string(it == list.end() ? -1 : static_cast<int>(it - list.begin())));
    Log::Debug("\tUpdating " + EnumToString(target) + " x: " + std::to_string(at.x) + " y: " + std::to_string(at.y) +
               " size: " + std::to_string(position.camera_size));
    if (it != list.end())
      *it = position;
    else
      list.push_back(position);
  } else {
    // A new shape starts with this single place. Its other places are still answered by the
    // nearest shape that has them.
    table->Ratios.push_back({main->Aspect(), {position}});
  }
  Save();
}

bool CameraResolutionRecorder::Save() {
  CameraRatioObjects* table = CameraRatioObjects::Loaded.get();
  if (!table) return false;
  // Order matters beyond tidiness: between two equally near shapes the finder takes the first
  // listed, so after this sort a tie goes to the smaller ratio.
  std::stable_sort(table->Ratios.begin(), table->Ratios.end(),
                   [](const CameraRatioObject& a, const CameraRatioObject& b) { return a.ratio < b.ratio; });
  for (CameraRatioObject& entry : table->Ratios)
    std::stable_sort(entry.CameraPositions.begin(), entry.CameraPositions.end(),
                     [](const CameraPosition& a, const CameraPosition& b) { return a.background_target < b.background_target; });
  const std::optional<std::string> text = RecordSerializer::Serialize(*table);
  bool written = false;
  // Cleared before the attempt, so a successful save also removes an earlier failure from the
  // label.
  _lastError.clear();
  if (!text) {
    _lastError = "the table could not be written as text";
  } else {
    Log::Debug("UPDATING OutputFile: " + *text);
    std::string error;
    written = WriteSetupFile(OutputPath, *text + "\n", error);
    // A failure without a reason is read as WriteSetupFile not being installed.
    if (!written) _lastError = error.empty() ? "no folder for authored files is set" : error;
  }
  if (!written) Log::Warning(std::string("The camera positions were not saved: ") + _lastError);
  RefreshLabel();
  return written;
}

// In battle only the label changes; the camera is left where it stands.
void CameraResolutionRecorder::GoTo(BackgroundTarget target) {
  _currentTarget = target;
  if (!_isBattle)
    if (CameraMediator* camera = CameraMediator::Instance()) camera->MoveTo(target);
  RefreshLabel();
}

void CameraResolutionRecorder::RefreshLabel() {
  if (!_label) return;
  Camera* main = Camera::Main();
  const int w = main ? static_cast<int>(main->PixelWidth()) : 0, h = main ? static_cast<int>(main->PixelHeight()) : 0;
  std::string text = "Ratio: " + std::to_string(h > 0 ? w / h : 0) + "\nTarget:" + EnumToString(_currentTarget) + " (" +
                     std::to_string(static_cast<int>(_currentTarget)) + ")";
  // The reason is free text inside rich text, so it is escaped; otherwise a "<" in it could be
  // read as markup.
  if (!_lastError.empty()) text += "\n<color=#ff6060>" + WorldText("CAMERA_RECORDER_NOT_SAVED") + " " + RichText::Escape(_lastError) + "</color>";
  _label->SetText(text);
}

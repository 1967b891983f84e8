#include "arena/client/world/story/StageNodeMap.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <algorithm>
#include <string>

#include "arena/client/kit/WorldSeams.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/map/NodeType.h"

using namespace platform;

namespace {
constexpr Color kLocked{0.32f, 0.3f, 0.3f, 1}, kOpen{0.93f, 0.69f, 0.16f, 1}, kDone{0.36f, 0.62f, 0.36f, 1};
constexpr float kStep = 250;
}  // namespace

void StageNodeMap::Clear() {
  for (Node& node : _nodes)
    if (node.button) SceneObject::Destroy(node.button->Object());
  _nodes.clear();
  _arenaId = -1;
}

void StageNodeMap::LoadNodeMap(const ArenaProgress* arena) {
  Clear();
  if (!arena) {
    Log::Debug("The stage page has no stages to show");
    return;
  }
  _arenaId = arena->ArenaID;
  std::vector<StageProgress> stages;
  for (const auto& [key, stage] : arena->Stages) stages.push_back(stage);
  std::sort(stages.begin(), stages.end(), [](const StageProgress& a, const StageProgress& b) { return a.StageID < b.StageID; });
  const float left = -kStep * (static_cast<float>(stages.size()) - 1) / 2;
  for (size_t i = 0; i < stages.size(); ++i) {
    const StageProgress& stage = stages[i];
    Button* button = DefaultControls::CreateButton(Object(), "Stage " + std::to_string(stage.StageID), "", {170, 170});
    const auto lock = static_cast<StageLockType>(stage.StageLockType);
    button->TargetGraphic()->SetColor(lock == StageLockType::Unlocked ? kOpen : lock == StageLockType::Completed ? kDone : kLocked);
    // The path zigzags so the stages read as a road.
    RectTransform::Get(button->Object())->SetAnchoredPosition({left + kStep * static_cast<float>(i), i % 2 ? 60.f : -60.f});
    if (Label* caption = button->Object()->GetComponentInChildren<Label>(true)) {
      caption->SetText(std::to_string(stage.StageID + 1));
      caption->SetFontSize(64);
      caption->SetColor({1, 1, 1, 1});
    }
    const int32_t id = stage.StageID;
    button->onClick.Add(this, [this, id] { OnNodePressed(id); });
    _nodes.push_back({id, stage.StageLockType, button});
  }
}

void StageNodeMap::OnNodePressed(int32_t stageId) {
  auto it = std::find_if(_nodes.begin(), _nodes.end(), [stageId](const Node& n) { return n.stageId == stageId; });
  if (it == _nodes.end()) return;
  const auto lock = static_cast<StageLockType>(it->lockType);
  if (lock != StageLockType::Unlocked && lock != StageLockType::Completed) {
    if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlayOneShot("error_sound");
    return;
  }
  Log::Debug("Joining arena " + std::to_string(_arenaId) + " stage " + std::to_string(stageId));
  ShellPort::Get().JoinArenaStage(_arenaId, stageId);
}

/*
 * Builds the stage page from one arena's progress and sends a tap on an open stage to the shell as
 * a request to join. Each load clears the old objects, sorts the stages, places them in a centred
 * zigzag, lays the stones and then puts the buttons on top. The nodes keep the lock each stage had
 * at load time, and OnNodePressed decides by that copy, so changed progress takes effect only
 * after another load.
 */
#include "arena/client/world/story/StageNodeMap.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "arena/client/kit/ports/WorldSeams.h"
#include "arena/data/LobbyContent.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/Texture.h"
#include "platform/ui/Selectable.h"
#include "zorv/map/NodeType.h"

using namespace platform;

namespace {
constexpr Color kLocked{0.42f, 0.4f, 0.42f, 1}, kOpen{0.98f, 0.74f, 0.2f, 1}, kDone{0.42f, 0.72f, 0.4f, 1};
// kWidth limits the distance between the first and last medallion centres, and kMaxStep the
// distance between neighbours, so short maps do not spread over the whole width.
constexpr float kMaxStep = 250, kWidth = 1500, kRise = 70, kNode = 170, kStoneGap = 34;
// Unit kinds from here on are bosses.
constexpr int32_t kFirstBossKind = 500;

Image* Picture(SceneObject* parent, const std::string& name, const char* sprite, Vector2 size, Vector2 at) {
  Image* image = DefaultControls::CreateImage(parent, name, size, {1, 1, 1, 1});
  // Stones and boss marks must not catch taps: the mark overlaps the upper edge of its medallion
  // and would otherwise block part of the button.
  image->SetSprite(Sprite::Load(sprite));
  image->SetRaycastTarget(false);
  RectTransform::Get(image->Object())->SetAnchoredPosition(at);
  return image;
}
}  // namespace

// One enemy of a boss kind in any group is enough; a stage without data counts as having no boss.
bool StageNodeMap::HasBoss(int32_t arenaId, int32_t stageId) {
  const StageData* stage = LobbyContent::GetStageData(arenaId, stageId);
  if (!stage) return false;
  for (const StageEnemies& group : stage->Groups)
    for (const StageEnemy& enemy : group.Enemies)
      if (enemy.UnitType >= kFirstBossKind) return true;
  return false;
}

void StageNodeMap::Clear() {
  // The references are checked because an object may already have been destroyed along with its
  // parent.
  for (Node& node : _nodes)
    if (node.button) SceneObject::Destroy(node.button->Object());
  _nodes.clear();
  for (Ref<SceneObject>& stone : _path)
    if (stone) SceneObject::Destroy(stone.Get());
  _path.clear();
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
  // The layout and the road rely on ascending stage ids, so the container's own order is not used.
  std::sort(stages.begin(), stages.end(), [](const StageProgress& a, const StageProgress& b) { return a.StageID < b.StageID; });
  // At least one gap is assumed, which avoids dividing by zero for a single stage. Five stages
  // would get 1500 / 4 = 375, capped to 250, and start at -500; eleven get 150 and start at -750.
  const float gaps = std::max(1.f, static_cast<float>(stages.size()) - 1);
  const float step = std::min(kMaxStep, kWidth / gaps);
  const float left = -step * (static_cast<float>(stages.size()) - 1) / 2;
  std::vector<Vector2> at;
  for (size_t i = 0; i < stages.size(); ++i) at.push_back({left + step * static_cast<float>(i), i % 2 ? kRise : -kRise});
  // The road first, so the stages stand on it: stepping stones from each stage to the next.
  for (size_t i = 1; i < at.size(); ++i) {
    const Vector2 from = at[i - 1], to = at[i];
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    // Half a medallion is left clear at each end. At a step of 250 the centres are about 286
    // apart, which leaves about 116 and room for three stones. From 17 stages on the medallions
    // are too close, and no stones are laid.
    const float free = length - kNode;
    if (free <= 0) continue;
    const int stones = std::max(1, static_cast<int>(free / kStoneGap));
    for (int k = 0; k < stones; ++k) {
      // Each stone sits in the middle of its equal share of the free stretch. With three stones at
      // that step, t is about 0.36, 0.5 and 0.64.
      const float t = (kNode / 2 + free * (static_cast<float>(k) + 0.5f) / static_cast<float>(stones)) / length;
      Image* stone = Picture(Object(), "Path " + std::to_string(i) + "." + std::to_string(k), "Sprites/Arena/World/Stages/PathStone",
                             {28, 20}, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      // A stone takes its look from the stage it leads to, so the road turns grey just before the
      // first locked stage.
      const bool walked = static_cast<StageLockType>(stages[i].StageLockType) != StageLockType::Locked;
      stone->SetColor(walked ? Color{1, 1, 1, 1} : Color{0.5f, 0.5f, 0.5f, 0.8f});
      _path.emplace_back(stone->Object());
    }
  }
  for (size_t i = 0; i < stages.size(); ++i) {
    const StageProgress& stage = stages[i];
    const bool boss = HasBoss(_arenaId, stage.StageID);
    const float size = boss ? kNode + 30 : kNode;
    Button* button = DefaultControls::CreateButton(Object(), "Stage " + std::to_string(stage.StageID), "", {size, size});
    const auto lock = static_cast<StageLockType>(stage.StageLockType);
    if (auto* face = dynamic_cast<Image*>(button->TargetGraphic())) face->SetSprite(Sprite::Load("Sprites/Arena/World/Stages/Medallion"));
    // Any value other than unlocked or completed gets the locked colour, matching the test in
    // OnNodePressed.
    button->TargetGraphic()->SetColor(lock == StageLockType::Unlocked ? kOpen : lock == StageLockType::Completed ? kDone : kLocked);
    RectTransform::Get(button->Object())->SetAnchoredPosition(at[i]);
    if (Label* caption = button->Object()->GetComponentInChildren<Label>(true)) {
      // Stage ids start at 0 but players count from 1, so stage 0 is captioned 1.
      caption->SetText(std::to_string(stage.StageID + 1));
      caption->SetFontSize(64);
      caption->SetColor({0.1f, 0.08f, 0.1f, 1});
    }
    if (boss) {
      // The boss's stage wears its mark over its top edge.
      Image* mark = Picture(button->Object(), "Boss", "Sprites/Arena/World/Stages/Boss", {96, 96}, {0, size / 2 + 20});
      if (lock == StageLockType::Locked) mark->SetColor({0.6f, 0.6f, 0.6f, 1});
    }
    // Copied so that the click handler owns the number; the stage reference points into a local
    // list that is gone by the time of a tap.
    const int32_t id = stage.StageID;
    button->onClick.Add(this, [this, id] { OnNodePressed(id); });
    _nodes.push_back({id, stage.StageLockType, button, boss});
  }
}

void StageNodeMap::OnNodePressed(int32_t stageId) {
  auto it = std::find_if(_nodes.begin(), _nodes.end(), [stageId](const Node& n) { return n.stageId == stageId; });
  if (it == _nodes.end()) return;
  const auto lock = static_cast<StageLockType>(it->lockType);
  // Completed stages can be joined again, so only the remaining values are refused.
  if (lock != StageLockType::Unlocked && lock != StageLockType::Completed) {
    if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlayOneShot("error_sound");
    return;
  }
  Log::Debug("Joining arena " + std::to_string(_arenaId) + " stage " + std::to_string(stageId));
  ShellPort::Get().JoinArenaStage(_arenaId, stageId);
}

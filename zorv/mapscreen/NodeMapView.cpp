/*
 * Turns the saved map of a chapter into node views and link lines, and gives the nodes their look,
 * sound and pointer behaviour. LoadLevel picks the map, LoadNodeMap copies its data and creates
 * the views, and DrawLinks, put off to the end of the frame, places everything, measures the
 * bounds and tells the navigator. Views and links share the same node data, so a node's place is
 * read from one source. Clear runs before each load and keeps one hidden line for the next
 * drawing. A click that counts leads through a short delay to EnterNode.
 */
#include "zorv/mapscreen/NodeMapView.h"

#include <algorithm>
#include <limits>
#include <map>

#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/GameMath.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/scene/Templates.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "zorv/mapscreen/NodeMapMinigame.h"
#include "zorv/mapscreen/NodeNavigator.h"
#include "zorv/play/MiniGameCamera.h"
#include "zorv/play/ZorvSpritePool.h"
#include "zorv/run/MiniGameManager.h"

using namespace platform;

namespace {
// The generated columns may lie closer than a node is wide: each row is spread to at least the
// node gap, in its order and about its own centre. Only the view's copies move; the saved map keeps
// its places.
void SpreadRows(const std::vector<std::shared_ptr<NodeData>>& nodes) {
  // Nodes are grouped by row, and null entries are skipped. The lists hold plain pointers into the
  // shared data, so the moves below change the nodes themselves.
  std::map<int32_t, std::vector<NodeData*>> rows;
  for (const auto& n : nodes)
    if (n) rows[n->Row].push_back(n.get());
  for (auto& [row, list] : rows) {
    if (list.size() < 2) continue;
    // The stable sort keeps nodes with equal X in their saved order, so the same map is spread the
    // same way on each load.
    std::stable_sort(list.begin(), list.end(), [](const NodeData* a, const NodeData* b) { return a->X < b->X; });
    float before = 0, after = 0;
    for (const NodeData* n : list) before += n->X;
    // Each node is measured against its left neighbour after that one has moved, so a push carries
    // on along the row. Were the gap 2, places 0, 0, 0 would become 0, 2, 4.
    for (size_t i = 1; i < list.size(); ++i) list[i]->X = std::max(list[i]->X, list[i - 1]->X + NodeMapView::NodeGap);
    for (const NodeData* n : list) after += n->X;
    // The shift restores the row's mean. With a gap of 2, places 0 and 1 become 0 and 2; the sums
    // are 1 and 3 - 1 = 2, so both move by -0.5 to -0.5 and 1.5, and the mean stays 0.5.
    const float shift = (before - after) / static_cast<float>(list.size());
    for (NodeData* n : list) n->X += shift;
  }
}

float Now() { return Time::GameTime(); }
bool IsOwnTypeOrOther(StageLockType t) { return !NodeMapView::IsLockedType(t); }
}  // namespace

void NodeLinkLine::SetSolid(StageLockType lockType, LineRenderer* line) const {
  if (!line) return;
  const Material* m = nullptr;
  switch (lockType) {
    case StageLockType::Locked: m = &_locked; break;
    case StageLockType::Unlocked: m = &_unlocked; break;
    case StageLockType::Completed: m = &_completed; break;
    case StageLockType::Unreachable: m = &_unreachable; break;
    // Another lock value leaves the line's material, colour and width as they were.
    default: return;
  }
  line->SetMaterial(*m);
  line->SetColor(m->tint);
  // Links that can be taken now stand out by being 1.4 times as wide.
  line->SetWidth(lockType == StageLockType::Unlocked ? Width * 1.4f : Width);
}

// ---- Node ----

StageLockType Node::LockType() const { return NodeData ? NodeData->GetLockType() : StageLockType::Locked; }

void Node::SetAnimatorBool(const char* name, bool value) {
  if (Animator) Animator->SetBool(name, value);
}

void Node::SetData(std::shared_ptr<::NodeData> data, NodeMapView* map) {
  Animator = GetComponent<platform::Animator>();
  // A random offset keeps the nodes from moving in step.
  if (Animator) Animator->SetFloat("Offest", Random::Range(0.0f, 1.0f));
  NodeMap = map;
  // The data is only stored here. The view gets its place and picture when DrawLinks calls
  // RefreshNode.
  NodeData = std::move(data);
  Object()->SetName(ToString());
  Object()->SetLocalScale({1.5f, 1.5f});
}

void Node::RefreshNode() {
  if (!NodeData) return;
  SceneObject* self = Object();
  self->SetActive(true);
  const Vector3 origin = NodeMap ? NodeMap->Object()->Position() : Vector3{};
  // X and Y are relative to the map object, so its world place is added.
  self->SetPosition(origin + Vector3{NodeData->X, NodeData->Y, 0});
  Vector3 local = self->LocalPosition();
  local.z = 0;
  self->SetLocalPosition(local);
  const Vector3 world = self->Position();
  // The world place is kept for CheckDistance, click effects and the marker. If the map object
  // moves, this copy is out of date until the next refresh.
  position = {world.x, world.y};

  auto renderers = self->GetComponentsInChildren<SpriteRenderer>(true);
  // The order of the children decides the roles: the first renderer is the mark and the second the
  // icon. A new sprite put before them in the template would swap the pictures.
  completedSprite = renderers.size() > 0 ? renderers[0] : nullptr;
  iconSprite = renderers.size() > 1 ? renderers[1] : nullptr;
  if (completedSprite) completedSprite->SetColor(Color::White());

  const NodeType type = NodeData->GetNodeType();
  float iconScale = 1;
  if (iconSprite) iconSprite->SetSprite(ZorvSpritePool::GetZorvIcon(type));
  if (type == NodeType::Boss) {
    iconScale = 1.25f;
    SceneObject* mapObject = NodeMap ? NodeMap->Object() : nullptr;
    // The map's own source moves to the first Boss view; a later refresh, or a map that never had
    // one, gives the view a fresh source.
    if (!AudioSource) {
      auto* mapSource = mapObject ? mapObject->GetComponent<platform::AudioSource>() : nullptr;
      auto* own = self->AddComponent<platform::AudioSource>();
      if (mapSource) {
        own->volume = mapSource->volume;
        own->pitch = mapSource->pitch;
        own->mute = mapSource->mute;
        SceneObject::Destroy(mapSource);
      }
      AudioSource = own;
    }
    auto* screen = dynamic_cast<NodeMapMinigame*>(MiniGameManager::MiniGame());
    // Without a run the voice of chapter 0 is used.
    const int chapter = ZorvGameManager::GameData ? ZorvGameManager::GameData->StoryId : 0;
    auto clip = screen ? screen->GetClipById(chapter) : nullptr;
    if (clip && AudioSource) {
      Option* option = Option::Instance();
      AudioSource->clip = clip;
      AudioSource->loop = true;
      AudioSource->pitch = 1.08f;
      AudioSource->SetVolume(option ? option->SoundVolume() : 1);
      AudioSource->SetEnabled(option ? option->HasSound() : true);
      // The start point follows the game clock, so a rebuilt view does not start the clip from its
      // beginning. With a start time of 7, a clock of 20 and a clip of 12 seconds it begins at 27
      // mod 12 = 3. The length check avoids a remainder by zero.
      if (clip->Length() > 0) AudioSource->SetTime(std::fmod(ZorvGameManager::RandomStartTime + Now(), clip->Length()));
      AudioSource->Play();
      Log::Debug(self->Name() + " audioSource " + clip->Name());
    }
  } else if (AudioSource) {
    // A view that no longer shows a Boss gives up its sound source.
    SceneObject::Destroy(AudioSource.Get());
    AudioSource = nullptr;
  }

  if (completedSprite) completedSprite->SetSprite(nullptr);
  const StageLockType lock = LockType();
  Color colour = Color::White();
  SpritePtr mark;
  float markScale = 1;
  Vector3 markAt{0, 0, 0};
  bool glow = true;
  // The lock state sets the colour, the mark and a factor on the icon's scale. The factor
  // multiplies the Boss's 1.25: a locked Boss gets 1.25 * 0.85 = 1.0625, an unlocked one 1.25 *
  // 1.2 = 1.5.
  switch (lock) {
    case StageLockType::Locked:
      colour = {0.85f, 0.85f, 0.85f, 1};
      if (NodeData->IsHidden && iconSprite) iconSprite->SetSprite(ZorvSpritePool::GetZorvIcon(NodeType::Unknown));
      // A small badge at the lower left corner: the node's kind stays in view. A hidden node
      // shows no kind, and no badge either.
      mark = NodeMap && !NodeData->IsHidden ? NodeMap->_locked : nullptr;
      // With the factor 4 applied below, the lock is drawn at 0.36 and the check mark at 0.8.
      markScale = 0.09f;
      markAt = {-0.3f, -0.3f, 0};
      iconScale *= 0.85f;
      break;
    case StageLockType::Completed:
      colour = {0.4f, 0.4f, 0.4f, 1};
      mark = NodeMap ? NodeMap->_checkmark : nullptr;
      markScale = 0.2f;
      iconScale *= 0.85f;
      break;
    case StageLockType::Unreachable:
      colour = {0.4f, 0.4f, 0.4f, 0.64f};
      glow = false;
      iconScale *= 0.85f;
      break;
    default:
      iconScale *= 1.2f;
      // A hidden node that can be entered keeps the Unknown icon until a click reveals it.
      if (NodeData->IsHidden && iconSprite) iconSprite->SetSprite(ZorvSpritePool::GetZorvIcon(NodeType::Unknown));
      break;
  }
  // In a debug build red replaces the lock state's colour for nodes whose Value is 255.
  if (NodeData->Value == 255 && Log::IsDebugBuild()) colour = {1, 0, 0, 1};
  if (iconSprite) {
    iconSprite->SetColor(colour);
    iconSprite->Object()->SetLocalScale({iconScale, iconScale});
  }
  if (_glow) _glow->SetActive(glow);
  if (completedSprite) {
    completedSprite->SetSprite(mark);
    // The mark pictures are drawn large; the scales of the table fit them on the icon.
    completedSprite->Object()->SetLocalScale({markScale * 4, markScale * 4});
    completedSprite->Object()->SetLocalPosition(markAt);
    // A refresh brings back a mark that PlaceArrowOnNode had switched off, if the state has one.
    completedSprite->Object()->SetActive(mark != nullptr);
  }
  SetAnimatorBool(LOCKED, NodeMapView::IsLockedType(lock));
  // This must follow the choice of icon, because its first frame replaces the icon's sprite.
  AnimateNode();
  RefreshLoot();
  RefreshCherryCost();
}

void Node::AnimateNode() {
  // The flag is cleared first, so a node that has become locked stops moving.
  isAnimating = false;
  if (!NodeData || !IsOwnTypeOrOther(LockType())) return;
  // A hidden node plays the frames of Unknown, so the animation does not give its kind away.
  const int kind = static_cast<int>(NodeData->IsHidden ? NodeType::Unknown : NodeData->GetNodeType());
  AnimatedSprite = NodeMap ? NodeMap->GetAnimatedSprites(kind) : std::vector<SpritePtr>{};
  if (AnimatedSprite.size() < 3) return;
  isAnimating = true;
  // Start frame and direction are drawn at random, so neighbours of the same kind do not run
  // alike.
  animIndex = Random::Range(0, 3);
  animUp = Random::Range(0, 2) == 0;
  animTimer = 0;
  ShowFrame();
}

void Node::ShowFrame() {
  if (iconSprite && animIndex >= 0 && animIndex < static_cast<int>(AnimatedSprite.size()))
    iconSprite->SetSprite(AnimatedSprite[animIndex]);
}

void Node::Tick() {
  if (!isAnimating) return;
  animTimer += Time::DeltaTime();
  if (animTimer < anim_length) return;
  // The frame length is subtracted instead of setting the timer to zero, so time left over counts
  // towards the next frame. One call moves on by at most one frame.
  animTimer -= anim_length;
  // The frames swing to and fro: 0, 1, 2, 1, 0, 1 and so on. At either end the direction turns and
  // the index goes to 1, so the end frames are not shown twice in a row.
  if (animUp) {
    if (animIndex >= 2) animUp = false, animIndex = 1;
    else ++animIndex;
  } else {
    if (animIndex <= 0) animUp = true, animIndex = 1;
    else --animIndex;
  }
  ShowFrame();
}

void Node::RefreshLoot() {
  if (!_bonus) return;
  const StageLockType lock = LockType();
  // The loot shows on nodes still ahead of the player. A hidden node shows none, as it would tell
  // what waits there.
  const bool show = NodeData && lock != StageLockType::Completed && lock != StageLockType::Unreachable &&
                    !NodeData->IsHidden && NodeData->Loot && NodeData->Loot->Items && !NodeData->Loot->Items->empty();
  _bonus->SetActive(show);
  if (!show) return;
  Log::Debug("NODE Has LOOT");
  // The first item alone stands for the whole loot. The check for an empty list above makes
  // front() valid.
  const ZorvItemData& item = NodeData->Loot->Items->front();
  SceneObject* spriteObject = _bonus->GetChild(0);
  SceneObject* textObject = _bonus->GetChild(1);
  auto* sprite = spriteObject ? spriteObject->GetComponent<SpriteRenderer>() : nullptr;
  auto* text = textObject ? textObject->GetComponent<WorldText>() : nullptr;
  // Gold and gems show an attribute icon with the amount, such as "+25" for a Value of 25; other
  // items show their picture without a number.
  if (item.Name == ZorvItemName::Gold || item.Name == ZorvItemName::Gems) {
    if (textObject) textObject->SetActive(true);
    if (text) text->SetText("+" + std::to_string(item.Value));
    if (sprite)
      sprite->SetSprite(ZorvSpritePool::GetAttribute(item.Name == ZorvItemName::Gold ? ZorvAttribute::Gold : ZorvAttribute::Gem));
  } else {
    if (textObject) textObject->SetActive(false);
    if (sprite) sprite->SetSprite(ZorvSpritePool::GetZorvItemSprite(item.Name));
  }
}

void Node::RefreshCherryCost() {
  if (_cherryCost) _cherryCost->SetActive(false);
}

bool Node::CheckDistance(float x, float y) {
  if (!NodeData || NodeMapView::IsLockedType(LockType())) return false;
  // The test also stores its answer, which OnPointerClicked reads later. A locked node returns
  // before this and leaves the stored value as it was.
  _hasPointer = GameMath::IsWithinDistance2D({x, y}, position, NodeMapView::Reach);
  return _hasPointer;
}

void Node::OnPointerEnter() {
  // Highlight and sound run only on the change from outside to inside, so repeated calls do not
  // replay them.
  if (!_hasPointer) {
    SetAnimatorBool(ISON, true);
    if (NodeMap) NodeMap->PlayNodeSound();
  }
  _hasPointer = true;
}

void Node::OnPointerExit() {
  if (_hasPointer) {
    SetAnimatorBool(ISON, false);
    // Leaving the node also ends a press, so it does not stay drawn as pressed.
    OnPointerDown(false);
  }
  _hasPointer = false;
}

void Node::OnPointerDown(bool pressed) {
  SetAnimatorBool(ISPRESSED, pressed);
  pointerTime = Now();
}

bool Node::OnPointerClicked() {
  Log::Debug(std::to_string(Now()) + "    pointerDown: " + std::to_string(pointerTime));
  // Only a short press over the node counts. Pressed at 10.0 and released at 10.3 it is a click;
  // released at 10.5 it is not.
  if (!_hasPointer || Now() - pointerTime >= 0.4f) return false;
  if (NodeData && NodeData->IsHidden) {
    // This clears the flag on the copy LoadNodeMap made, which the links share.
    NodeData->IsHidden = false;
    AnimateNode();
    if (auto* screen = MiniGameManager::MiniGame()) screen->PlayEffect(MiniGameEffectType::Hit, position.x, position.y);
    // The still icon is set only when no animation runs; otherwise AnimateNode has already shown a
    // frame of the revealed kind.
    if (iconSprite && !isAnimating) iconSprite->SetSprite(ZorvSpritePool::GetZorvIcon(NodeData->GetNodeType()));
    if (Animator) Animator->SetTrigger("Enter");
  }
  Log::Debug("Node ... OnPointerClicked: " + ToString() + " nodeType: " +
             (NodeData ? EnumToString(NodeData->GetNodeType()) : std::string("Null")));
  // The wait of 0.2 seconds lets the reveal and the camera zoom be seen before the node is
  // entered.
  Updater::InvokeOnDelay([this] { EnterNode(); }, 0.2f, this);
  OnPointerDown(false);
  MiniGameCamera::ZoomCamera(0.8f, 10);
  return true;
}

void Node::EnterNode() {
  if (!NodeData) return;
  Log::Debug("EnterNode " + EnumToString(NodeData->GetNodeType()));
  ZorvGameManager::GoToNode(NodeData);
}

void Node::PlaceArrowOnNode(SceneObject* marker) {
  if (!marker) return;
  marker->SetPosition({position.x, position.y, 0});
  if (completedSprite) completedSprite->Object()->SetActive(false);
  // The marker is placed in the world first and keeps that place when it becomes a child. Its
  // scale is set afterwards, so 0.6 is relative to the node.
  marker->SetParent(Object(), true);
  marker->SetActive(true);
  marker->SetLocalScale({0.6f, 0.6f});
  Log::Debug("Placing arrows on node: " + ToString());
}

bool Node::Compare(const ::NodeData* data) const {
  // Row and column identify a node, so separate copies of the same node match, and the sideways
  // spreading has no effect on the result.
  return data && NodeData && NodeData->Row == data->Row && NodeData->Col == data->Col;
}

bool Node::IsLocked() const { return NodeMapView::IsLockedType(LockType()); }

std::string Node::ToString() const { return NodeData ? NodeData->ToString() : std::string(); }

void Node::SetQuest(float x, float y) {
  IsQuest = true;
  Object()->SetActive(true);
  Object()->SetName("QuestNode " + std::to_string(x) + "," + std::to_string(y));
  auto renderers = Object()->GetComponentsInChildren<SpriteRenderer>(true);
  // The renderers have the same order as in RefreshNode: 1 is the icon and 0 the mark, which a
  // quest node does not show.
  if (renderers.size() > 1) {
    renderers[1]->SetSprite(ZorvSpritePool::GetZorvIcon(ZorvIconName::QuestIcon));
    renderers[1]->Object()->SetLocalScale({0.55f, 0.55f});
    renderers[1]->SetColor(Color::White());
  }
  if (!renderers.empty()) {
    renderers[0]->SetColor(Color::White());
    renderers[0]->Object()->SetActive(false);
  }
  if (_bonus) _bonus->SetActive(false);
  if (_cherryCost) _cherryCost->SetActive(false);
  if (_glow) _glow->SetActive(false);
  Object()->SetPosition({x, y, 0});
}

void Node::RemoveNode() {
  // The object disappears at once but exists for another 0.1 seconds, so searches through the
  // children can still meet it.
  Object()->SetActive(false);
  SceneObject::Destroy(Object(), 0.1f);
}

// ---- NodeMapView ----

void NodeMapView::OnShown() {
  Updater::InvokeAtEndOfFrame([this] { LoadLevel(); }, this);
}

void NodeMapView::LoadLevel() {
  auto& run = ZorvGameManager::GameData;
  // Without a Zorv run (the arena's chapter selection) the map shows what its owner loads.
  if (!run) return;
  Clear();
  Log::Debug("Loading Level: " + std::to_string(run->StoryId));
  // StoryId is an index into the maps: with three maps 0 to 2 are valid. For other values the
  // screen stays empty, since Clear has already run.
  if (!run->Story || run->StoryId < 0 || run->StoryId >= static_cast<int32_t>(run->Story->Maps.size())) {
    Log::Error(" MAP NOT FOUND!!!");
    return;
  }
  LoadNodeMap(&run->Story->Maps[run->StoryId]);
}

void NodeMapView::LoadLevel1() {
  Clear();
  auto& run = ZorvGameManager::GameData;
  if (!run || !run->Story || run->Story->Maps.empty()) {
    Log::Error(" MAP NOT FOUND!!!");
    return;
  }
  // Takes the first map whatever StoryId says.
  LoadNodeMap(&run->Story->Maps.front());
}

void NodeMapView::LoadNodeMap(const NodeMapData* data) {
  Clear();
  Log::Debug(" LOADING Node Map!");
  if (!data) return;
  NodeList.clear();
  for (const auto& saved : data->Nodes)
    if (saved) NodeDataList.push_back(std::make_shared<::NodeData>(::NodeData::FromSaved(*saved)));
  // The spreading must come before DrawLinks, which reads X both for the node places and for the
  // ends of the lines.
  SpreadRows(NodeDataList);
  for (const auto& saved : data->Links) {
    if (!saved) continue;
    auto link = std::make_shared<NodeLink>(saved.get(), NodeDataList);
    // A link with a missing end is dropped here, so the loops over Links can use both ends without
    // a check.
    if (!link->NodeA || !link->NodeB) {
      Log::Warning("A saved link names a node the map does not hold; it is not drawn");
      continue;
    }
    Links.push_back(link);
  }
  // Views are made from the ends of the links, so a node without a link gets none. FindView
  // prevents doubles: links A-B and B-C give three views, not four.
  for (const auto& link : Links)
    for (const auto& end : {link->NodeA, link->NodeB})
      if (!FindView(end.get()))
        if (Node* view = CreateNode()) view->SetData(end, this);
  Updater::InvokeAtEndOfFrame([this] { DrawLinks(); }, this);
}

Node* NodeMapView::FindView(const ::NodeData* data) const {
  for (const auto& view : NodeList)
    if (view && view->Compare(data)) return view.Get();
  return nullptr;
}

std::vector<Ref<LineRenderer>> NodeMapView::Lines() const {
  std::vector<Ref<LineRenderer>> out;
  // Clear destroys lines with a delay, so a load soon afterwards would still find them. Leaving
  // out those on their way out keeps DrawLinks from picking one as its template.
  for (LineRenderer* line : Object()->GetComponentsInChildren<LineRenderer>(true))
    if (!line->IsDestroying() && !line->Object()->IsDestroying()) out.emplace_back(line);
  return out;
}

void NodeMapView::Clear() {
  for (auto& view : NodeList)
    if (view) view->RemoveNode();
  NodeList.clear();
  Links.clear();
  NodeDataList.clear();
  auto lines = Lines();
  for (size_t i = 0; i < lines.size(); ++i) {
    lines[i]->Object()->SetActive(false);
    // The first line is only hidden, because DrawLinks needs it as the line for the first link.
    if (i > 0) SceneObject::Destroy(lines[i]->Object(), 0.1f);
  }
  if (auto* navigator = Object()->GetComponent<::NodeNavigator>()) navigator->RemoveAll();
  if (_nodeTemplate) _nodeTemplate->Object()->SetActive(false);
  z = Object()->Position().z;
}

Node* NodeMapView::CreateNode() {
  if (_nodeTemplatePath.empty() || !Templates::Exists(_nodeTemplatePath)) return nullptr;
  SceneObject* copy = Templates::Instantiate(_nodeTemplatePath, Object());
  if (!copy) return nullptr;
  copy->SetActive(true);
  Node* view = copy->GetComponent<Node>();
  // The view joins the list before it has data, and FindView can match it once SetData has run.
  if (view) NodeList.emplace_back(view);
  return view;
}

void NodeMapView::DrawLinks() {
  for (auto& view : NodeList) {
    if (!view) continue;
    view->RefreshNode();
    if (_speechBubble && view->NodeData && view->NodeData->GetNodeType() == NodeType::Boss) {
      _speechBubble->SetActive(true);
      _speechBubble->SetParent(view->Object(), false);
      _speechBubble->SetLocalPosition({0, 0, 0});
      _speechBubble->SetLocalScale({1, 1});
      Updater::InvokeAtEndOfFrame([this] { ActivateSpeechBuble(); }, this);
    }
  }
  auto lines = Lines();
  const Vector3 centre = Object()->Position();
  if (!lines.empty()) {
    LineRenderer* lineTemplate = lines.front().Get();
    for (size_t i = 0; i < Links.size(); ++i) {
      LineRenderer* line = lineTemplate;
      // The first link uses the existing line and the others get copies. If the template is
      // missing, line is null and DrawLink skips that link.
      if (i > 0) {
        SceneObject* copy = Templates::Exists(_lineTemplatePath) ? Templates::Instantiate(_lineTemplatePath, Object()) : nullptr;
        line = copy ? copy->GetComponent<LineRenderer>() : nullptr;
      }
      DrawLink(*Links[i], centre, line);
    }
  }
  // The limits start at opposite extremes, so the first node replaces them all.
  constexpr float big = std::numeric_limits<float>::max();
  float minX = big, minY = big, maxX = -big, maxY = -big;
  for (const auto& link : Links)
    for (const auto& end : {link->NodeA, link->NodeB}) {
      const float x = centre.x + end->X, y = centre.y + end->Y;
      minX = std::min(minX, x), minY = std::min(minY, y), maxX = std::max(maxX, x), maxY = std::max(maxY, y);
    }
  // Without links the extremes would remain, so the bounds shrink to the origin.
  if (Links.empty()) minX = minY = maxX = maxY = 0;
  if (_camera) _camera->UpdateCameraBounds({{minX, minY}, {maxX, maxY}});
  // The camera gets the tight bounds, while these limits add a margin of 1 and the shift. Nodes
  // from (0, -24) to (2, 0) with no shift give (-1, -25) and (3, 1).
  MinPosition = {minX - 1, minY - 1 - yShift, 0};
  MaxPosition = {maxX + 1, maxY + 1 - yShift, 0};
  // The navigator is told last, when views, lines and limits are all in place.
  if (NodeNavigator) NodeNavigator->OnMapDrawn();
}

void NodeMapView::DrawLink(NodeLink& link, Vector3 /*centre*/, LineRenderer* line) {
  if (!line || !link.NodeA || !link.NodeB) return;
  // Offset and scale are reset, so the points below are measured from the map object itself.
  line->Object()->SetLocalPosition({0, 0, 0});
  line->Object()->SetLocalScale({1, 1});
  line->SetUseWorldSpace(false);
  // Points are local to the map; the map's own place is added by the transform.
  line->SetPositions({{link.NodeA->X, link.NodeA->Y, 0}, {link.NodeB->X, link.NodeB->Y, 0}});
  line->Object()->SetActive(true);
  SetLinkSolid(link, line);
}

void NodeMapView::SetLinkSolid(const NodeLink& link, LineRenderer* line) {
  if (!line) return;
  // Lines without this component keep the look they have.
  if (auto* look = line->Object()->GetComponent<NodeLinkLine>())
    look->SetSolid(static_cast<StageLockType>(link.LockType), line);
}

void NodeMapView::ActivateSpeechBuble() {
  if (!_speechBubble) return;
  if (auto* animator = _speechBubble->GetComponentInChildren<platform::Animator>(true)) animator->SetEnabled(true);
}

std::vector<SpritePtr> NodeMapView::GetAnimatedSprites(int kind) const {
  int first = -1;
  switch (static_cast<NodeType>(kind)) {
    case NodeType::ArmWrestling: first = 0; break;
    case NodeType::Dummy: first = 3; break;
    case NodeType::Chest: first = 6; break;
    case NodeType::Hogwhirl: first = 9; break;
    case NodeType::Varrin: first = 12; break;
    case NodeType::TableGame: first = 15; break;
    case NodeType::Fire: first = 18; break;
    case NodeType::Boss: first = 21; break;
    case NodeType::Piano: first = 24; break;
    case NodeType::Shop: first = 27; break;
    case NodeType::Unknown: first = 30; break;
    case NodeType::Varrin_Elite: first = 33; break;
    case NodeType::Quest: first = 36; break;
    default: return {};
  }
  // A sheet that is too short gives no frames for the kinds beyond its end. Quest starts at 36 and
  // needs 39 sprites.
  if (first + 3 > static_cast<int>(_animatedSprites.size())) return {};
  return {_animatedSprites.begin() + first, _animatedSprites.begin() + first + 3};
}

void NodeMapView::PlayNodeSound() {
  if (_nodeSound) SoundPlayer::PlayClip(_nodeSound);
}

void NodeMapView::RepositionCenter() {
  // Limits of (-1, -25) and (3, 1) give the middle (1, -12).
  const Vector3 mid = (MinPosition + MaxPosition) * 0.5f;
  Object()->SetPosition({mid.x, mid.y, 0});
}

void NodeMapView::SetNodeNavigator(::NodeNavigator* navigator) { NodeNavigator = navigator; }

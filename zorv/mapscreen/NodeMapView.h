#pragma once
// The view of one chapter's saved map: a tappable view per node that ends a link, a line per link
// coloured by its lock state, the Boss's voice, loot badges; the drawn map goes to its navigator,
// which scrolls it and routes taps here. Also used by the arena's chapter selection, without a
// navigator and without a Zorv run.
#include <memory>
#include <string>
#include <vector>

#include "foundation/records/CatalogRecords.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "zorv/map/NodeMap.h"

namespace platform {
class Animator;
class AudioSource;
class AudioClip;
class LineRenderer;
class SpriteRenderer;
class WorldText;
}  // namespace platform
class NodeMapView;
class NodeNavigator;
class MapCamera;

// The look of a link line per lock state.
class NodeLinkLine : public platform::Component {
 public:
  platform::Material _locked = platform::Material::Tinted({0.35f, 0.33f, 0.3f, 0.9f});
  platform::Material _unlocked = platform::Material::Tinted({1, 0.86f, 0.3f, 1});
  platform::Material _completed = platform::Material::Tinted({0.55f, 0.55f, 0.55f, 1});
  platform::Material _unreachable = platform::Material::Tinted({0.3f, 0.3f, 0.3f, 0.35f});
  static constexpr float Width = 0.09f;

  void SetSolid(StageLockType lockType, platform::LineRenderer* line) const;
};

class Node : public platform::Component {
 public:
  static constexpr const char* ISPRESSED = "IsPressed";
  static constexpr const char* ISON = "IsOn";
  static constexpr const char* LOCKED = "IsLocked";
  static constexpr float anim_length = 0.16f;
  enum class NodeState : int32_t { Null = 0, Locked = 1, Unlocked = 2, Completed = 3, Open = 4 };

  std::shared_ptr<::NodeData> NodeData;
  platform::Ref<NodeMapView> NodeMap;
  bool _hasPointer = false;
  float pointerTime = 0;
  platform::Ref<platform::Animator> Animator;
  platform::Vector2 position{};
  std::vector<platform::SpritePtr> AnimatedSprite;
  platform::Ref<platform::SceneObject> _bonus, _cherryCost, _glow;
  platform::Ref<platform::SpriteRenderer> iconSprite, completedSprite;
  platform::Ref<platform::AudioSource> AudioSource;
  NodeState State = NodeState::Null;
  bool IsQuest = false;
  bool isAnimating = false;
  int animIndex = 0;
  float animTimer = 0;
  bool animUp = true;

  void SetData(std::shared_ptr<::NodeData> data, NodeMapView* map);
  void RefreshNode();
  void AnimateNode();
  void RefreshLoot();
  void RefreshCherryCost();
  bool CheckDistance(float x, float y);
  void OnPointerEnter();
  void OnPointerExit();
  void OnPointerDown(bool pressed);
  // A tap: accepted only when the pointer is over the node and the press began under 0.4 s ago.
  bool OnPointerClicked();
  void EnterNode();
  void PlaceArrowOnNode(platform::SceneObject* marker);
  platform::Vector2 GetPosition() const { return position; }
  bool Compare(const ::NodeData* data) const;
  bool IsLocked() const;
  std::string ToString() const;
  void OnNodeMapMoved(platform::Vector2 delta) { position = position + delta; }
  void SetQuest(float x, float y);
  void RemoveNode();
  StageLockType LockType() const;

 protected:
  void Tick() override;

 private:
  void SetAnimatorBool(const char* name, bool value);
  void ShowFrame();
};

class NodeMapView : public platform::Component {
 public:
  using NodeLink = NodeMapLink;
  static constexpr float yShift = 4.0f;
  // How near a release must be to a node's centre to reach it.
  static constexpr float Reach = 0.7f;
  // The least distance between the centres of two nodes of a row: a node, its halo and its coin
  // label stand clear of the next one.
  static constexpr float NodeGap = 1.6f;

  // Template values.
  // The node view template (kept inactive under the map) and the template path its copies come from;
  // the first line under the map is the line template, further lines come from the line path.
  platform::Ref<Node> _nodeTemplate;
  std::string _nodeTemplatePath, _lineTemplatePath;
  platform::Ref<MapCamera> _camera;
  platform::Ref<platform::SceneObject> _speechBubble;
  std::shared_ptr<platform::AudioClip> _nodeSound;
  platform::SpritePtr _locked, _checkmark;
  const platform::SpritePtr& LockedSprite() const { return _locked; }
  const platform::SpritePtr& CheckMarkSprite() const { return _checkmark; }
  std::vector<platform::SpritePtr> _animatedSprites;

  std::vector<platform::Ref<Node>> NodeList;
  std::vector<std::shared_ptr<::NodeData>> NodeDataList;
  std::vector<std::shared_ptr<NodeLink>> Links;
  platform::Vector3 MinPosition{}, MaxPosition{};
  platform::Ref<::NodeNavigator> NodeNavigator;
  float z = 0;

  void LoadLevel();
  void LoadLevel1();
  void LoadNodeMap(const NodeMapData* data);
  void Clear();
  Node* CreateNode();
  void DrawLinks();
  void ActivateSpeechBuble();
  std::vector<platform::SpritePtr> GetAnimatedSprites(int kind) const;
  void PlayNodeSound();
  void RepositionCenter();
  void SetNodeNavigator(::NodeNavigator* navigator);
  // The view showing a node (same row and column), or null.
  Node* FindView(const ::NodeData* data) const;
  static void DrawLink(NodeLink& link, platform::Vector3 centre, platform::LineRenderer* line);
  static void SetLinkSolid(const NodeLink& link, platform::LineRenderer* line);
  static bool IsLockedType(StageLockType t) {
    return t == StageLockType::Locked || t == StageLockType::Completed || t == StageLockType::Unreachable;
  }

 protected:
  void OnShown() override;

 private:
  std::vector<platform::Ref<platform::LineRenderer>> Lines() const;
};

#pragma once
// Small behaviours that screen templates carry: pulsing images, flashing sprites, paths and spawn
// points of the lane game, drop shadows, an object switch, slot listing and the hook that ends a
// cutscene when its last animation state is left.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"
#include "zorv/run/MiniGameType.h"

namespace platform {
class Image;
class SpriteRenderer;
}  // namespace platform

// A child at `at` drawing `sprite` at a uniform scale and the given sorting order.
platform::SpriteRenderer* AddScaledSprite(platform::SceneObject* parent, const std::string& name,
                                          platform::SpritePtr sprite, platform::Vector2 at, float scale,
                                          int order = 0);

class FlickerImageEffect : public platform::Component {
 public:
  std::vector<platform::Ref<platform::Image>> spriteRenderers;
  float minFlickerSpeed = 5, maxFlickerSpeed = 20;
  float minScale = 0.8f, maxScale = 1.2f;
  float minAlpha = 0.5f, maxAlpha = 1;
  const std::vector<float>& Speeds() const { return _speeds; }
  // 0 → 1 → 0 with period 2 / speed.
  static float Pulse(float time, float speed);

 protected:
  void OnFirstFrame() override;
  void Tick() override;

 private:
  std::vector<float> _speeds;
};

class SpriteFlickerer : public platform::Component {
 public:
  static constexpr float BlinkTime = 0.15f;
  platform::Ref<platform::SpriteRenderer> SpriteRenderer;
  void Blink();

 protected:
  void OnFirstFrame() override;

 private:
  platform::RoutineHandle _flash;
};

class MiniGamePath : public platform::Component {
 public:
  enum class PathState : int32_t { Null = 0, Selected = 1, Default = 2 };
  platform::Color _selected{1, 0.85f, 0.3f, 1}, _default{1, 1, 1, 1};
  PathState State() const { return _state; }
  void SetPathState(PathState state);

 private:
  PathState _state = PathState::Null;
};

// The sprites of a spawn point's looks.
struct SpawnPointScriptable {
  platform::SpritePtr _selectedSprite, _unSelectedSprite, _locked;
};

class MiniGameSpawnPoint : public platform::Component {
 public:
  enum class SpawnPointState : int32_t { Null = 0, Default = 1, Selected = 2, Locked = 3 };
  std::shared_ptr<const SpawnPointScriptable> _spawnPoint;
  platform::Ref<MiniGamePath> _path;
  platform::Vector2 Position{};

  SpawnPointState State() const { return _state; }
  void Init();
  void SetState(SpawnPointState state);
  // Applied at the end of the frame; the latest call of the frame wins.
  void SetStateEndFrame(SpawnPointState state);

 protected:
  void OnHidden() override { _state = SpawnPointState::Null; }

 private:
  SpawnPointState _state = SpawnPointState::Null;
  std::optional<SpawnPointState> _pending;
};

// A list of screen templates.
struct MiniGameScriptable {
  struct Entry {
    std::string path;
    MiniGameType type = MiniGameType::Null;
  };
  std::vector<Entry> MiniGames;
  // The first listed template of the type, or nothing.
  std::optional<std::string> GetMiniGame(MiniGameType type) const;
};

class SlotMaker {
 public:
  template <class T>
  struct SlotMakerData {
    T* Slot = nullptr;
    bool IsFresh = true;
  };

  // One entry per direct child, in child order.
  template <class T>
  static std::vector<SlotMakerData<T>> GetSlots(const platform::SceneObject* parent) {
    std::vector<SlotMakerData<T>> out;
    if (!parent) return out;
    for (platform::SceneObject* child : parent->Children()) out.push_back({child->GetComponent<T>(), true});
    return out;
  }

  // Lists the slots; the list is not kept and the callback is not called.
  template <class T>
  static void CreateSlot(const platform::SceneObject* parent, const std::function<void(T*)>& callback) {
    if (!parent || !callback) {
      ReportNullParameter();
      return;
    }
    (void)GetSlots<T>(parent);
  }

 private:
  static void ReportNullParameter();
};

class ZorvShadow : public platform::Component {
 public:
  static constexpr const char* SHADE = "shade_";
  static constexpr int CounterLimit = 1000000;
  platform::Vector2 _offset{6, -6};
  static int Counter() { return s_counter; }
  static void SetCounter(int value) { s_counter = value; }
  platform::SceneObject* Shade() const { return _shade.Get(); }

 protected:
  void OnFirstFrame() override;

 private:
  platform::Ref<platform::SceneObject> _shade;
  static inline int s_counter = 0;
};

class ObjectActivator : public platform::Component {
 public:
  bool _startsActive = true;
  void Activate();
  void Deactivate();

 protected:
  void Initialise() override { Object()->SetActive(_startsActive); }
};

// On the last state of a cutscene's animator: leaving it ends the cutscene.
class OnCutsceneCompleted : public platform::StateBehaviour {
 public:
  void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& info) override;
};

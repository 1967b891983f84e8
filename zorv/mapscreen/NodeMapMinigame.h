#pragma once
// The run's map screen: owns the navigator and through it the chapter map, forwards pointer and
// drag input to it, plays the map's music and wind, asks for a rating when the time has come, and
// gives the Boss its voice per chapter. Its overlay holds a cover until the map is drawn, the
// legend of node kinds and the options button.
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "zorv/map/NodeType.h"
#include "zorv/run/MiniGame.h"
#include "zorv/run/MiniGameUI.h"

namespace platform {
class Image;
class Label;
}  // namespace platform
class NodeNavigator;

class NodeMapMinigame : public MiniGame {
 public:
  static constexpr const char* TemplatePath = "MiniGamePrefabs/NodeMap";
  platform::Ref<platform::SceneObject> _debugTarget;
  std::vector<ClipPtr> _speech_new;
  platform::Ref<::NodeNavigator> NodeNavigator;

  void OnGameStart() override;
  void OnPointerDown(platform::Vector2 position) override;
  void OnPointerUp(platform::Vector2 position) override;
  void OnPointerClick(platform::Vector2 position) override;
  void OnBeginDrag(platform::Vector2 position) override;
  void OnDrag(platform::Vector2 position) override;
  void OnEndDrag(platform::Vector2 position) override;
  void OnPointerEnter(platform::Vector2 position) override;
  // The index of the Boss voice of a chapter (a draw for chapter 0 and past chapter 1).
  static int ClipIndex(int chapter);
  ClipPtr GetClipById(int chapter) const;

 protected:
  void Initialise() override;
  void OnHidden() override;
};

class NodeMapLegendSlot : public platform::Component {
 public:
  platform::Ref<platform::Image> _icon;
  platform::Ref<platform::Label> _text;
  ::NodeType NodeType = ::NodeType::Null;

  // The legend text of a kind in the current language; empty hides the row.
  static std::string LegendText(::NodeType kind);
  void InitSlot(::NodeType kind);
};

class UI_Lobby_MiniGame : public MiniGameUI {
 public:
  platform::Ref<platform::SceneObject> _hideScreen;
  platform::Ref<platform::SceneObject> _legend;
  std::vector<platform::Ref<NodeMapLegendSlot>> Slots;

  void OnFinishedLoadingMap();
  void OnOptionPressed();
  void AddLegend(::NodeType kind);

 protected:
  void Initialise() override;
  void OnFirstFrame() override;

 private:
  bool _slotsTaken = false;
};

// The map screen's and overlay's templates (and the pieces the map copies).
void RegisterMapScreens();

#pragma once
// The avatar screen: the player's figure in the current chapter's setting, and its overlay with the
// character sheet. Plus and minus place stat points as pending amounts; submit makes them
// permanent; leaving the screen without submitting gives them back.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/render/Texture.h"
#include "zorv/run/MiniGame.h"
#include "zorv/run/MiniGameUI.h"
#include "zorv/run/records/ZorvAttribute.h"

namespace platform {
class Button;
class Image;
class Label;
class SpriteRenderer;
}  // namespace platform
class PlayerBody;
class UI_Avatar;
class ZorvItemSlotArtifact;

class AvatarMiniGame : public MiniGame {
 public:
  static constexpr const char* TemplatePath = "MiniGamePrefabs/Avatar";
  platform::Ref<::PlayerBody> PlayerBody;
  std::vector<platform::SpritePtr> bg_level_0, bg_level_1, bg_level_2;
  std::vector<platform::SpritePtr> _bgFloor;
  platform::Ref<platform::SpriteRenderer> _background, _floor;
  platform::Ref<platform::SceneObject> _snowParticles, _lavaParticles;

  void OnHealthUpdated();
  void MoveCameraUp();
  void OnGameStart() override;
  // Chooses the chapter's background, floor and weather.
  void PlaceSetting(int32_t storyId, int32_t lastRow);

 protected:
  void Initialise() override;
  void OnFirstFrame() override;
};

// One attribute row: name, value (green while points are pending), minus and plus.
class ZorvAttributeSlot : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> _buttonObj1, _buttonObj2;
  platform::Ref<platform::Label> _qty, _title;
  ZorvAttributeData* Data = nullptr;
  ::UI_Avatar* UI_Avatar = nullptr;
  bool isInitialized = false;

  ::ZorvAttribute ZorvAttribute() const { return _attribute; }
  void Init(::ZorvAttribute attribute, ::UI_Avatar* avatar);
  // False for a row bound to no attribute (or one the sheet lacks).
  bool RefreshData();
  void OnUpStat();
  void OnDownStat();
  // The row's name in the current language.
  static std::string Title(::ZorvAttribute attribute);

 private:
  ::ZorvAttribute _attribute = ::ZorvAttribute::Null;
};

class UI_Avatar : public MiniGameUI {
 public:
  platform::Ref<platform::Label> _lvl, _exp;
  platform::Ref<platform::Image> _expBar;
  std::vector<platform::Ref<ZorvAttributeSlot>> Slots;
  platform::Ref<platform::SceneObject> _statPoint;
  platform::Ref<platform::Label> _statPointText;
  platform::Ref<platform::SceneObject> _submitButton;
  platform::Ref<platform::Label> _leftColumn, _rightColumn;
  platform::Ref<platform::SceneObject> _leftPanel, _rightPanel;
  bool previousNewLevel = false;
  std::vector<platform::Ref<ZorvItemSlotArtifact>> ArtifactSlots;
  // How often the woosh played (tests).
  int Wooshes = 0;

  void RefreshUI();
  void TrySubmitStats();
  void RefreshSlots();
  void RefreshAttributes();
  void RefreshEquipedArtifacts();
  void MakeWooshSound();
  void OpenInventory() {}
  void OnInventoryClosed() {}

  // The derived-stat columns for a dictionary: the left names and the right values.
  struct Columns {
    std::string left, right;
  };
  static Columns BuildColumns(const std::vector<ZorvAttributeData>& attributes);
  // One right-hand text of the table; empty for an attribute the table does not show.
  static std::string ValueText(const ZorvAttributeData& entry);
  // The table's order of an attribute, or -1 when it is not shown.
  static int32_t Order(::ZorvAttribute attribute);

 protected:
  void Initialise() override;
  void OnFirstFrame() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  bool _initialised = false;
};

// "Shortest general" number text: 7.5 -> "7.5", 100 -> "100".
std::string GeneralNumber(float value);
// A number with a fixed count of decimals; `dropLeadingZero` writes 0.35 as ".35".
std::string FixedNumber(float value, int decimals, bool dropLeadingZero = false);

// A row of the attribute list and an artifact slot, the n-th under `parent` (the overlay's pieces).
ZorvAttributeSlot* BuildAttributeRow(platform::SceneObject* parent, size_t index);
ZorvItemSlotArtifact* BuildArtifactSlot(platform::SceneObject* parent, size_t index);
// The avatar screen's and overlay's templates.
void RegisterAvatarScreens();

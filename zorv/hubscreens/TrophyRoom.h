/*
 * Declares the room, its icons and its description window, which work as a chain: the room fills
 * the icons, an icon reports a press back through its Room reference, and the room opens a window
 * for that trophy. Icons and windows keep their own optional copy of the trophy, empty until they
 * are given one.
 */
#pragma once
// The trophy room: one icon per trophy of the table, earned or locked, a description window for a
// pressed icon, and the time played.
#include <string>

#include "platform/audio/Audio.h"
#include "platform/base/Dictionary.h"
#include "zorv/run/MiniGameUI.h"
#include "zorv/run/ZorvTrophyData.h"
#include "zorv/screens/ZorvWindow.h"

namespace platform {
class Image;
class Label;
}  // namespace platform
class UI_TrophyRoom;

class ZorvTrophyIcon : public platform::Component {
 public:
  platform::Ref<platform::Image> _image;
  std::optional<ZorvTrophyData> Trophy;
  platform::Ref<UI_TrophyRoom> Room;
  // Result of the last RefreshTrophy; it does not follow later changes in the run by itself.
  bool Earned = false;

  void Init(const ZorvTrophyData& trophy, UI_TrophyRoom* room);
  void RefreshTrophy();
};

class ZorvTrophyDescription : public ZorvWindow {
 public:
  // Seconds between the window being hidden and its object being destroyed.
  static constexpr float DestroyDelay = 0.1f;
  platform::Ref<platform::Image> _locked, _unlocked;
  platform::Ref<platform::Label> _title;
  std::optional<ZorvTrophyData> Trophy;

  void RefreshTrophy(const std::optional<ZorvTrophyData>& trophy);
  void CheckParent();

 protected:
  void OnFirstFrame() override { CheckParent(); }
  void OnHidden() override;
};

class UI_TrophyRoom : public MiniGameUI {
 public:
  static constexpr const char* DescriptionTemplate = "ZorvWindows/TrophyDescription";
  static constexpr const char* IconTemplate = "ZorvWindows/TrophyIcon";
  static constexpr float OfficeDelay = 0.1f;

  // Emptied and filled again by RefreshTrophies, with one entry per trophy name.
  platform::Dictionary<ZorvTrophyName, platform::Ref<ZorvTrophyIcon>> Trophies;
  // Shows the first trophy itself; its parent also receives the copies.
  platform::Ref<ZorvTrophyIcon> _iconTemplate;
  platform::Ref<platform::Label> _timePlayed;
  platform::Ref<platform::SceneObject> _debugText;
  std::shared_ptr<platform::AudioClip> _chairNoise, _myOffice;

  void RefreshTrophies();
  void OnTrophyPressed(const std::optional<ZorvTrophyData>& trophy);
  static std::string FormatSeconds(float seconds);
  void PlayChairNoise();
  void MyOffice();

 protected:
  void Initialise() override;
  void OnShown() override;
};

void RegisterTrophyRoomScreens();

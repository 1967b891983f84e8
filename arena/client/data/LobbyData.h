#pragma once
// The arena content as the client's screens hold it: a component over LobbyContent's class-wide
// tables, which also lists the battle scene's unit templates and gives the content its language
// and texts from the string tables.
#include <string>
#include <string_view>
#include <vector>

#include "arena/data/LobbyContent.h"
#include "platform/base/CurrentInstance.h"
#include "platform/core/SceneObject.h"

class LobbyData : public platform::Component, public LobbyContent {
 public:
  static constexpr std::string_view UNIT_TEMPLATE_FOLDER = "Prefabs/Units/Rev1";

  static LobbyData* Instance() { return s_instance.Get(); }
  // Paths of the unit templates of the battle scene.
  static inline std::vector<std::string> UnitTemplates;

  void ForceLoad() { s_instance.Claim(this); }
  // The content reads the current language and the localised texts from the game's string tables.
  static void InstallTexts();

 protected:
  void Initialise() override;
  void OnDestroyed() override;

 private:
  static inline platform::SingleInstance<LobbyData> s_instance;
};

#pragma once
// The trophy room page of the statistics screen: an icon for every trophy of the title data's
// table but the medals, full colour when the viewed player achieved it, faded when not, hidden
// trophies shown only once achieved; a tapped icon opens its description with the date achieved.
#include <map>
#include <optional>
#include <string>

#include "foundation/records/PlayerRecords.h"
#include "foundation/records/TitleRecords.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiForward.h"

class PlayerStatisticsManager;

namespace accounts {

class TrophyRoom;

class TrophySlot : public platform::Component {
 public:
  std::optional<::TrophyData> TrophyData;
  platform::Ref<platform::Image> _image;
  platform::Ref<accounts::TrophyRoom> TrophyRoom;
  std::optional<TrophyProgessData> Progress;
  bool IsAchieved = false;

  void SetTrophyData(const ::TrophyData& trophy, accounts::TrophyRoom* room);
  void SetProgress(const TrophyProgessData* progress);
  void SetAchieved(bool achieved);
  void OnClick();
};

class TrophyDescriptionWindow : public platform::Component {
 public:
  platform::Ref<platform::Image> _trophyImage;
  platform::Ref<platform::Label> _descriptionTxt;

  void ShowDescription(const ::TrophyData& trophy, const TrophyProgessData* progress);
  std::string CreateDescription(const ::TrophyData& trophy, const TrophyProgessData* progress);
  void CloseDescription();
};

class TrophyRoom : public platform::Component {
 public:
  static constexpr const char* SlotTemplate = "Prefabs/Rankings/TrophySlot";
  static constexpr int Columns = 14;
  static constexpr float Cell = 120;

  platform::Ref<::PlayerStatisticsManager> PlayerStatisticsManager;
  platform::Ref<platform::SceneObject> Content;
  platform::Ref<::accounts::TrophySlot> TrophySlotTemplate;
  std::map<std::string, platform::Ref<TrophySlot>> Slots;
  platform::Ref<::accounts::TrophyDescriptionWindow> TrophyDescriptionWindow;

  void Init(::PlayerStatisticsManager* screen);
  void SetTrophies();
  void ClearTrophies();
  TrophySlot* CreateSlot(const ::TrophyData& trophy);
  void ShowDescription(const ::TrophyData& trophy, const TrophyProgessData* progress);

 protected:
  void OnHidden() override { ClearTrophies(); }
};

// The description's date line: the stamp in local time as the language writes a general date and
// time; empty when it does not read.
std::string TrophyDateText(const std::string& stamp);

}  // namespace accounts

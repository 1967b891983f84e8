#pragma once
// A drop-down filled with the member names of one enumeration, in number order, from the
// enumeration's own name table. Options stand at member positions, not numbers: where an
// enumeration has gaps the editors go between option and number by the name.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiForward.h"

class AssetMakerData;

class ItemDropDown : public platform::Component {
 public:
  enum class DropDownType : int32_t {
    ItemType = 0,
    ItemSubType = 1,
    Stat = 2,
    StatType = 3,
    Rarity = 4,
    Purchasability = 5,
    Language = 6,
    SpellType = 7,
    SpellDamageType = 8,
    SpellTargetType = 9,
    ClassType = 10,
    EffectName = 11,
    EffectType = 12,
    ActionName = 13,
    CinematicSpeaker = 14,
    SpeakerLocation = 15,
    CinematicName = 16,
    SpeakerMode = 17,
    TrophyName = 18,
  };

  platform::Ref<platform::Dropdown> _dropDown;
  // Read by a cinematic list for the set's cinematics that have no name.
  platform::Ref<::AssetMakerData> AssetMakerData;
  DropDownType dropType = DropDownType::ItemType;
  bool isInitialized = false;

  // Fills the drop-down once.
  void Init();

  // The option texts of a list type: names of the numbers 0 to 9999 that have a member, up to
  // "Size" or "EnumLength".
  static std::vector<std::string> Names(DropDownType type);

  // Cinematics: the last id a list offers; a list shows a cinematic by its name, or as "#<id>"
  // when the set holds one whose number has no name, so every stored cinematic can be picked.
  static constexpr int32_t kLastCinematic = 2702;
  static std::string CinematicLabel(int32_t id);
  // The id a cinematic option names (a name from 0 to the last id, or "#<id>"), or nothing.
  static std::optional<int32_t> CinematicOf(const std::string& text);
  // Every named cinematic (Null first when asked) and the set's unnamed ones, in number order.
  static std::vector<std::string> CinematicOptions(const ::AssetMakerData* data, bool withNull);
  // The option position of a text among a drop-down's options, or -1.
  static int OptionOf(const platform::Dropdown& dropDown, const std::string& text);
  static std::string OptionText(const platform::Dropdown& dropDown);

 protected:
  // The builder sets the list type and calls Init; a drop-down left uninitialised fills itself here.
  void OnFirstFrame() override { Init(); }
};

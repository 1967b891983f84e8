#pragma once
// The hub story characters' lines for the current language, taken from the title data's cinematics:
// the conversations (ids 2500 to 2699, by chapter and number of speakers) and each character's tap
// lines (2700 to 2702), with a run of special lines from the tenth tap on.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/CinematicRecords.h"
#include "platform/base/Record.h"

namespace world {

#define STORY_CHARACTER_TYPE(X) X(Morphus, 0) X(Granoldus, 1) X(Iglius, 2)
NAMED_ENUM(StoryCharacterType, int32_t, STORY_CHARACTER_TYPE)

struct StoryCharacterDialog {
  StoryCharacterType SpeakerType = StoryCharacterType::Morphus;
  std::string Msg;
};

struct StoryDialog {
  std::vector<StoryCharacterDialog> Dialogs;
  int32_t SpeakerCount = 0;
  int32_t Chance = 0;
  int32_t Chapter = -1;  // -1: any chapter
};

class StoryCharacterDialogGenerator {
 public:
  static constexpr int32_t kTalksFirst = 2500, kTalksLast = 2699, kTapsFirst = 2700;
  static constexpr int32_t kBlacksmither = 2, kOldMageShop = 3;

  std::vector<StoryDialog> StoryDialogs;
  std::map<StoryCharacterType, std::vector<StoryCharacterDialog>> TapDictionary;
  std::map<StoryCharacterType, int32_t> TapCounter;
  int32_t ChanceToPlay = 0;
  int32_t specialCount = 10;
  std::string languageCached;

  // From the title data's cinematics in the current language.
  StoryCharacterDialogGenerator();
  // From these cinematics (none: empty tables) in a language code ("ENG").
  StoryCharacterDialogGenerator(const BattleCinematicData* cinematics, std::string language);

  void RefreshDialogs();
  void RefreshDialogs(const BattleCinematicData* cinematics, const std::string& language);
  // A conversation for the chapter that needs at most that many speakers; none without one.
  std::optional<std::vector<StoryCharacterDialog>> GetDialogs(int32_t chapter, int32_t speakerCount) const;
  // The line of the character's next tap; none when it has no lines.
  std::optional<std::string> GetTap(StoryCharacterType type);

  static StoryCharacterType GetSpeaker(int32_t speakerId);
  static int32_t GetDialogChapter(int32_t cinematicId);
};

}  // namespace world

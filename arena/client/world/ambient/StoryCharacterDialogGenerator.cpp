/*
 * Sorts the cinematics by numeric id into conversations and per-character tap lines, then serves
 * both on request. RefreshDialogs rebuilds all tables from scratch and has to run again when the
 * language changes, because the lines are stored as plain text in one language. GetDialogs picks
 * at random and changes nothing, whereas GetTap advances a per-character counter that decides
 * which line comes next.
 */
#include "arena/client/world/ambient/StoryCharacterDialogGenerator.h"

#include <charconv>
#include <set>

#include "arena/data/LobbyContent.h"
#include "foundation/Option.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace world {

namespace {

// Falls back to English when the language is missing, and to null when that is missing too;
// callers then skip the speaker's lines. The pointer refers into the speaker's own record.
const std::vector<std::string>* LinesOf(const CinematicSpeaker& speaker, const std::string& language) {
  if (const Dialog* d = speaker.Dialogs.Find(language)) return &d->Lines;
  platform::Log::Debug("Not found language: " + language);
  if (const Dialog* d = speaker.Dialogs.Find("ENG")) return &d->Lines;
  return nullptr;
}

}  // namespace

StoryCharacterDialogGenerator::StoryCharacterDialogGenerator() { RefreshDialogs(); }

StoryCharacterDialogGenerator::StoryCharacterDialogGenerator(const BattleCinematicData* cinematics, std::string language) {
  RefreshDialogs(cinematics, language);
}

void StoryCharacterDialogGenerator::RefreshDialogs() {
  const auto& data = LobbyContent::BattleCinematicData;
  RefreshDialogs(data ? &*data : nullptr, Option::CurrentLanguage());
}

StoryCharacterType StoryCharacterDialogGenerator::GetSpeaker(int32_t speakerId) {
  if (speakerId == kBlacksmither) return StoryCharacterType::Iglius;
  if (speakerId == kOldMageShop) return StoryCharacterType::Granoldus;
  return StoryCharacterType::Morphus;
}

// Ids below 2600 fit any chapter. From there each chapter spans 15 ids: 2600 to 2614 give 0, 2689
// gives 89 / 15 = 5, and 2690 upwards give 6.
int32_t StoryCharacterDialogGenerator::GetDialogChapter(int32_t id) {
  if (id < 2600) return -1;
  if (id >= 2690) return 6;
  return (id - 2600) / 15;
}

void StoryCharacterDialogGenerator::RefreshDialogs(const BattleCinematicData* cinematics, const std::string& language) {
  StoryDialogs.clear();
  // A refresh also restarts the tap counts, so the special lines must be reached anew.
  TapCounter = {{StoryCharacterType::Morphus, 0}, {StoryCharacterType::Iglius, 0}, {StoryCharacterType::Granoldus, 0}};
  TapDictionary = {{StoryCharacterType::Morphus, {}}, {StoryCharacterType::Iglius, {}}, {StoryCharacterType::Granoldus, {}}};
  if (!cinematics || cinematics->Data.empty()) {
    platform::Log::Debug("<color=red>BattleCinematics NULL</color>");
    return;
  }
  // Indexed by id - kTapsFirst. The order differs from the enum's values, so 2701 belongs to
  // Iglius and a cast would pick the wrong owner.
  static const StoryCharacterType kTapOwners[] = {StoryCharacterType::Morphus, StoryCharacterType::Iglius,
                                                  StoryCharacterType::Granoldus};
  for (const auto& [key, cinematic] : cinematics->Data) {
    int32_t id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    // The whole key must be a number: "2700a" stops early and is rejected. Id 0 lies outside both
    // ranges, so the entry is skipped.
    if (error != std::errc() || end != key.data() + key.size()) {
      platform::Log::Debug("ERROR parsing");
      id = 0;
    }
    if (id >= kTapsFirst && id <= kTapsFirst + 2) {
      const StoryCharacterType owner = kTapOwners[id - kTapsFirst];
      for (const CinematicSpeaker& speaker : cinematic.Speakers)
        if (const auto* lines = LinesOf(speaker, language))
          for (const std::string& line : *lines) TapDictionary[owner].push_back({owner, line});
      continue;
    }
    if (id < kTalksFirst || id > kTalksLast) continue;
    StoryDialog talk;
    std::set<int32_t> speakers;
    for (const CinematicSpeaker& speaker : cinematic.Speakers) {
      speakers.insert(speaker.SpeakerId);
      if (const auto* lines = LinesOf(speaker, language))
        for (const std::string& line : *lines) talk.Dialogs.push_back({GetSpeaker(speaker.SpeakerId), line});
    }
    // Counts distinct ids, so speakers 2, 3, 2 need two characters.
    talk.SpeakerCount = static_cast<int32_t>(speakers.size());
    talk.Chapter = GetDialogChapter(id);
    StoryDialogs.push_back(std::move(talk));
  }
}

std::optional<std::vector<StoryCharacterDialog>> StoryCharacterDialogGenerator::GetDialogs(int32_t chapter,
                                                                                           int32_t speakerCount) const {
  std::vector<const StoryDialog*> candidates;
  for (const StoryDialog& d : StoryDialogs)
    if ((d.Chapter == -1 || d.Chapter == chapter) && d.SpeakerCount <= speakerCount) candidates.push_back(&d);
  if (candidates.empty()) return std::nullopt;
  return candidates[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(candidates.size())))]->Dialogs;
}

std::optional<std::string> StoryCharacterDialogGenerator::GetTap(StoryCharacterType type) {
  const int32_t n = ++TapCounter[type];
  const auto found = TapDictionary.find(type);
  if (found == TapDictionary.end()) {
    platform::Log::Debug("NO TAPS FOUND FOR: " + EnumToString(type));
    return std::nullopt;
  }
  const std::vector<StoryCharacterDialog>& taps = found->second;
  if (taps.empty()) return std::nullopt;
  // With eight lines, taps 10, 11 and 12 give indexes 5, 6 and 7; tap 13 is past the end and
  // returns to a random pick among the first five. Below tap 5 the cast wraps to a huge value,
  // which is why n is tested first.
  const size_t special = static_cast<size_t>(n - 5);
  if (n >= specialCount && special < taps.size()) return taps[special].Msg;
  const int32_t pool = std::min<int32_t>(5, static_cast<int32_t>(taps.size()));
  return taps[static_cast<size_t>(platform::Random::Range(0, pool))].Msg;
}

}  // namespace world

#pragma once
// The kinds of Zorv screens (stored by member name in the run's cutscene queue) and the end
// result a screen hands back.
#include <cstdint>

#include "platform/base/Record.h"
#include "zorv/run/records/ZorvAttribute.h"

#define MINI_GAME_TYPE_MEMBERS(X)                                                                             \
  X(Null, 0) X(TapTap, 1) X(BlobWars, 2) X(ArmWrestling, 3) X(CastleDefense, 4) X(GuessTheHand, 5)           \
  X(FlappyBat, 6) X(Puzzle, 7) X(MemoryGame, 8) X(Piano, 9) X(Boxing, 10) X(Quest, 11) X(TapScreen, 12)       \
  X(Lobby, 13) X(Shop, 14) X(NodeMap, 15) X(Avatar, 16) X(GameOver, 17) X(Sleep, 18) X(Cutscene_0_Intro, 19) \
  X(Cutscene_1_Monkey, 20) X(Cutscene_2_Ration, 21) X(Cutscene_3_Eating, 22) X(Cutscene_4_Trailer, 23)       \
  X(Cutscene_5_TextRoles, 24) X(Cutscene_6_Warning, 25) X(Cutscene_7_Drop_0, 26) X(Cutscene_8_Drop_1, 27)    \
  X(Cutscene_9_Drop_2, 28) X(Cutscene_Hot_Lady, 29) X(Cutscene_First_Battle, 30) X(Cutscene_10_TakeCare, 31) \
  X(Cutscene_11_TakeCare2, 32) X(Cutscene_Credits, 33) X(Cutscene_12_Final, 34) X(Cutscene_13_Bulkhart, 35)  \
  X(Cutscene_14_Trailer_2, 36) X(Space_Ship, 37) X(CutsceneScreen, 60) X(TrophyRoom, 100)                    \
  X(AdScreenInterstitial, 101) X(AdScreenReward, 102)
// The screen base class takes this as MiniGame::MiniGameType.
NAMED_ENUM(MiniGameType, int32_t, MINI_GAME_TYPE_MEMBERS)

// One end result of a screen: what was gained and how much.
struct MiniGameEndData {
  ZorvAttribute Attribute = ZorvAttribute::Null;
  int32_t Value = 0;
  bool operator==(const MiniGameEndData&) const = default;
};
RECORD(MiniGameEndData, Attribute, Value)

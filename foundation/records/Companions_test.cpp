// The small companions of the rule book: sound kinds, response texts, client settings, names.
#include <gtest/gtest.h>

#include <set>

#include "foundation/records/EnumExtension.h"
#include "foundation/records/ServerClientSettings.h"
#include "foundation/records/SoundInfo.h"
#include "foundation/records/VarrinNameGenerator.h"
#include "platform/base/BuildSettings.h"

namespace {

TEST(SoundInfo, WeaponSoundsAreSwordToStrongHit) {
  // Walking the whole enumeration checks both edges of the range: 31 and 61 count as weapon
  // sounds, while a member numbered 30 or 62 must not.
  for (const auto& e : EnumEntries(SoundType{})) {
    const int v = static_cast<int>(e.value);
    EXPECT_EQ(SoundInfo::IsWeaponSound(e.value), v >= 31 && v <= 61) << e.name;
  }
  EXPECT_TRUE(SoundInfo::IsWeaponSound(SoundType::Strong_Hit));
  EXPECT_TRUE(SoundInfo::IsWeaponSound(SoundType::Sword));
  // Despite its name, Weapon lies outside the range.
  EXPECT_FALSE(SoundInfo::IsWeaponSound(SoundType::Weapon));
  EXPECT_FALSE(SoundInfo::IsWeaponSound(SoundType::Explosion));
}

TEST(EnumExtension, DescriptionTexts) {
  EXPECT_EQ(EnumExtension::ToDescriptionString(ServerResponse::INVENTORY_FULL), "Your inventory seems to be full...");
  // Texts are compared character by character, colour markup and blank line included, so rewording
  // one in EnumExtension.cpp means changing it here too.
  EXPECT_EQ(EnumExtension::ToDescriptionString(ServerResponse::SERVER_AUTHENTICATION_ERROR),
            "<color=red>Authentication Error</color>\n\nServer regected your request...");
  EXPECT_EQ(EnumExtension::ToDescriptionString(ServerResponse::ERROR), "Error...");
  // 99 names no member, so it matches no case and reaches the empty return after the switch.
  EXPECT_EQ(EnumExtension::ToDescriptionString(static_cast<ServerResponse>(99)), "");
  EXPECT_EQ(EnumExtension::ToDescriptionString(ReturnCode::InvalidUserPass), "Invalid username or password");
  EXPECT_EQ(EnumExtension::ToDescriptionString(ReturnCode::OperationDenied), "Operation Denied");
  EXPECT_EQ(EnumExtension::ToDescriptionString(ReturnCode::OK), "");
  EXPECT_EQ(EnumExtension::ToDescriptionString(ReturnCode::WrongGameVersion), "");
}

TEST(ServerClientSettings, TitleIdComesFromTheBuildSettings) {
  EXPECT_EQ(ServerClientSettings::BuildVersion, "1.1");
  EXPECT_EQ(ServerClientSettings::GameMode, "Lobby");
  EXPECT_EQ(static_cast<int>(GameMode::Game), 1);
  // The settings are shared by the process; an ASSERT ends the test here if the text does not
  // load, before the title id is compared.
  ASSERT_TRUE(platform::BuildSettings::LoadFromText(R"({"Backend":{"TitleId":"ABC12"}})"));
  EXPECT_EQ(ServerClientSettings::TitleId(), "ABC12");
  platform::BuildSettings::Reload();
}

TEST(VarrinNameGenerator, ReadsTrimmedNonEmptyLines) {
  // CR LF, a lone LF and a lone CR each end a line; the blanks around Borin go, and the empty
  // lines after it add no entry.
  EXPECT_EQ(VarrinNameGenerator::ReadFileLines("Aldric\r\n  Borin \n\n\rCael\rDorn"),
            (std::vector<std::string>{"Aldric", "Borin", "Cael", "Dorn"}));
  EXPECT_TRUE(VarrinNameGenerator::ReadFileLines("").empty());
  EXPECT_TRUE(VarrinNameGenerator::ReadFileLines(" \r\n\t\n").empty());
}

TEST(VarrinNameGenerator, TheNameListHas512DistinctNames) {
  std::vector<std::string> names = VarrinNameGenerator::GenerateMaleNames();
  ASSERT_EQ(names.size(), 512u);
  // A set drops duplicates, so it keeps 512 entries only if no name repeats.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 512u);
  // A second call must give the same names in the same order.
  EXPECT_EQ(VarrinNameGenerator::GenerateMaleNames(), names);
}

}  // namespace

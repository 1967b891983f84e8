// The map screen of the first and the third chapter at 1920x1080 in every language, for a person to
// look at; each picture must be written and hold more than a flat background.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "zorv/mapscreen/MapFixture.h"

using namespace platform;

namespace {

size_t Colours(const std::string& path) {
  SDL_Surface* png = IMG_Load(path.c_str());
  if (!png) return 0;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(png);
  std::set<uint32_t> all;
  for (int y = 0; y < s->h; y += 3)
    for (int x = 0; x < s->w; x += 3) all.insert(static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xffffff);
  SDL_FreeSurface(s);
  return all.size();
}

TEST(MapScreenShots, FirstAndThirdChapterInEveryLanguage) {
  struct Language {
    LanguageType type;
    const char* name;
  };
  const std::string dir = platform::testing::OutputDir();
  for (Language l : {Language{LanguageType::English, "en"}, Language{LanguageType::Portuguese, "pt"},
                     Language{LanguageType::Russian, "ru"}, Language{LanguageType::Spanish, "es"}}) {
    for (int chapter : {0, 2}) {
      SCOPED_TRACE(std::string(l.name) + " chapter " + std::to_string(chapter));
      MapArea area;
      area.option->SetLanguage(l.type);
      ZorvGameManager::GameData->StoryId = chapter;
      ASSERT_TRUE(area.OpenMap());
      area.app->Step(3);
      const std::string path = dir + "/zorv-map-chapter" + std::to_string(chapter + 1) + "-" + l.name + ".png";
      std::remove(path.c_str());
      EXPECT_TRUE(area.app->Screenshot(path));
      area.app->Step();
      EXPECT_GT(Colours(path), 16u) << path;
    }
  }
}

}  // namespace

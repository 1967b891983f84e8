#include "platform/render/Tilemap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

#include "platform/render/RenderTestSupport.h"

namespace platform {
namespace {

using testsupport::FlatSprite;
using testsupport::RenderFixture;
using N = RuleTile::Neighbor;

class Tilemaps : public RenderFixture {
 protected:
  Tilemap* MakeMap(Vector2 cellSize = {1, 1}, Vector3 at = {}) {
    SceneObject* grid = SceneObject::Create("Grid");
    grid->AddComponent<Grid>()->SetCellSize(cellSize);
    grid->SetPosition(at);
    return SceneObject::Create("Ground", grid)->AddComponent<Tilemap>();
  }
};

TEST_F(Tilemaps, WorldToCellFloorsAtNegativeCoordinates) {
  Tilemap* map = MakeMap({0.5f, 2}, {10, 0, 0});
  struct Case {
    Vector3 world;
    Vector3Int cell;
  } cases[] = {
      {{10, 0, 0}, {0, 0}},       {{10.49f, 1.99f, 0}, {0, 0}}, {{9.99f, -0.01f, 0}, {-1, -1}},
      {{9.5f, -2, 0}, {-1, -1}},  {{9.49f, -2.01f, 0}, {-2, -2}}, {{7.75f, -5, 0}, {-5, -3}},
  };
  for (auto& c : cases) {
    Vector3Int got = map->WorldToCell(c.world);
    EXPECT_EQ(got, c.cell) << c.world.x << "," << c.world.y << " gave " << got.x << "," << got.y;
    // The cell's corner and centre map back into the same cell.
    EXPECT_EQ(map->WorldToCell(map->CellToWorld(c.cell)), c.cell);
    EXPECT_EQ(map->WorldToCell(map->GetCellCenterWorld(c.cell)), c.cell);
  }
  EXPECT_EQ(map->CellToWorld({-2, -1}), (Vector3{9, -2, 0}));
}

// Ground with one rule per shape: a corner rule (turned for all four corners), an edge rule, a centre.
struct Ground {
  std::shared_ptr<Sprite> corner = FlatSprite({1, 0, 0, 1}, {1, 0, 0, 1}, 10, "corner");
  std::shared_ptr<Sprite> edge = FlatSprite({0, 1, 0, 1}, {0, 1, 0, 1}, 10, "edge");
  std::shared_ptr<Sprite> centre = FlatSprite({0, 0, 1, 1}, {0, 0, 1, 1}, 10, "centre");
  std::shared_ptr<Sprite> lone = FlatSprite({1, 1, 1, 1}, {1, 1, 1, 1}, 10, "lone");
  std::shared_ptr<RuleTile> tile = std::make_shared<RuleTile>();
  Ground() {
    tile->defaultSprite = lone;
    // Order TL, T, TR, L, R, BL, B, BR. Bottom-left corner: ground above and to the right, none left or below.
    tile->rules.push_back({1, {N::DontCare, N::This, N::DontCare, N::NotThis, N::This, N::DontCare, N::NotThis, N::DontCare},
                           {corner}, RuleTile::Output::Single, RuleTile::Transform::Rotated});
    // Bottom edge: ground left, right and above, none below.
    tile->rules.push_back({2, {N::DontCare, N::This, N::DontCare, N::This, N::This, N::DontCare, N::NotThis, N::DontCare},
                           {edge}, RuleTile::Output::Single, RuleTile::Transform::Rotated});
    tile->rules.push_back({3, {N::This, N::This, N::This, N::This, N::This, N::This, N::This, N::This}, {centre}});
  }
};

TEST_F(Tilemaps, RuleTilePicksTheCornerEdgeAndCentreVariants) {
  Tilemap* map = MakeMap();
  Ground g;
  // A 3 × 3 block from (-1, -1) to (1, 1), placed in one batch.
  std::vector<Vector3Int> cells;
  for (int y = -1; y <= 1; ++y)
    for (int x = -1; x <= 1; ++x) cells.push_back({x, y});
  map->SetTiles(cells, std::vector<std::shared_ptr<TileBase>>(cells.size(), g.tile));
  EXPECT_EQ(map->TileCount(), 9);
  struct Case {
    Vector3Int cell;
    SpritePtr sprite;
    int turns;
  } cases[] = {
      {{-1, -1}, g.corner, 0}, {{1, -1}, g.corner, 1}, {{1, 1}, g.corner, 2}, {{-1, 1}, g.corner, 3},
      {{0, -1}, g.edge, 0},    {{1, 0}, g.edge, 1},    {{0, 1}, g.edge, 2},   {{-1, 0}, g.edge, 3},
      {{0, 0}, g.centre, 0},
  };
  for (auto& c : cases) {
    TileData d = map->GetTileData(c.cell);
    EXPECT_EQ(d.sprite, c.sprite) << c.cell.x << "," << c.cell.y << " shows " << (d.sprite ? d.sprite->Name() : "none");
    EXPECT_EQ(d.rotation, c.turns) << c.cell.x << "," << c.cell.y;
  }
  // Removing the centre turns nothing else into a corner, but the neighbours are re-evaluated:
  // the bottom edge no longer has ground above it.
  map->SetTile({0, 0}, nullptr);
  EXPECT_FALSE(map->HasTile({0, 0}));
  EXPECT_EQ(map->GetTileData({0, -1}).sprite, g.lone);
  // A lone tile matches no rule and shows the default sprite.
  map->SetTile({10, 10}, g.tile);
  EXPECT_EQ(map->GetTileData({10, 10}).sprite, g.lone);
}

TEST_F(Tilemaps, RandomOutputIsFixedPerCellAndStartUpRunsPerPlacedCell) {
  struct CountingTile : RuleTile {
    mutable int started = 0;
    void StartUp(Vector3Int, Tilemap&) override { ++started; }
  };
  auto tile = std::make_shared<CountingTile>();
  std::vector<SpritePtr> variants;
  for (int i = 0; i < 4; ++i) variants.push_back(FlatSprite({1, 1, 1, 1}, {1, 1, 1, 1}, 4, "v" + std::to_string(i)));
  RuleTile::Rule any;
  any.sprites = variants;
  any.output = RuleTile::Output::Random;
  tile->rules.push_back(any);
  Tilemap* map = MakeMap();
  std::vector<Vector3Int> cells;
  for (int i = 0; i < 40; ++i) cells.push_back({i - 20, 3});
  map->SetTiles(cells, std::vector<std::shared_ptr<TileBase>>(cells.size(), tile));
  EXPECT_EQ(tile->started, 40);
  std::vector<SpritePtr> first;
  for (auto c : cells) first.push_back(map->GetTileData(c).sprite);
  map->RefreshAllTiles();
  std::set<const Sprite*> used;
  for (size_t i = 0; i < cells.size(); ++i) {
    EXPECT_EQ(map->GetTileData(cells[i]).sprite, first[i]);
    used.insert(first[i].get());
  }
  EXPECT_GT(used.size(), 1u) << "the variants are used";
  map->ClearAllTiles();
  EXPECT_EQ(map->TileCount(), 0);
}

TEST_F(Tilemaps, TheRenderSystemDrawsVisibleCellsWithTheMapTint) {
  MakeCamera({0, 0, 0, 1});
  Tilemap* map = MakeMap();
  auto tile = std::make_shared<Tile>(FlatSprite({1, 1, 1, 1}, {1, 1, 1, 1}, 100, "white"));
  map->SetTile({-1, -1}, tile);
  map->SetTile({0, 0}, tile);
  map->SetTile({500, 500}, tile);  // far outside the view
  map->SetColor({0, 1, 0, 1});
  app->Step();
  EXPECT_EQ(Green(PixelAt(160 - 9, 90 + 9)), 255) << "cell -1,-1 covers x -1..0, y -1..0";
  EXPECT_EQ(Red(PixelAt(160 - 9, 90 + 9)), 0) << "tinted";
  EXPECT_EQ(Green(PixelAt(160 + 9, 90 - 9)), 255);
  EXPECT_EQ(Green(PixelAt(160 + 9, 90 + 9)), 0) << "empty cell";

  // A quarter turn counter-clockwise puts the picture's left half at the bottom.
  struct Turned : TileBase {
    SpritePtr sprite = FlatSprite({1, 0, 0, 1}, {0, 0, 1, 1}, 100, "halves");
    TileData GetTileData(Vector3Int, const Tilemap&) const override { return {sprite, Color::White(), 1}; }
  };
  map->SetColor(Color::White());
  map->SetTile({2, 0}, std::make_shared<Turned>());
  app->Step();
  uint32_t bottom = PixelAt(160 + 45, 90 - 4), top = PixelAt(160 + 45, 90 - 14);
  EXPECT_EQ(Red(bottom), 255);
  EXPECT_EQ(Blue(top), 255);
}

// Cells under a covering map's tiles are left out; the rest, and all of them once the cover is
// hidden, are drawn. The cover here is see-through only so the test can tell what lies under it.
TEST_F(Tilemaps, CellsUnderACoveringMapAreNotDrawn) {
  MakeCamera({0, 0, 0, 1});
  Tilemap* under = MakeMap();
  Tilemap* cover = SceneObject::Create("Cover", under->Object()->Parent())->AddComponent<Tilemap>();
  cover->SetSortingOrder(1);
  under->SetTile({0, 0}, std::make_shared<Tile>(FlatSprite({1, 0, 0, 1}, {1, 0, 0, 1}, 100, "red")));
  under->SetTile({1, 0}, std::make_shared<Tile>(FlatSprite({1, 0, 0, 1}, {1, 0, 0, 1}, 100, "red")));
  cover->SetTile({0, 0}, std::make_shared<Tile>(FlatSprite({0, 1, 0, 0.5f}, {0, 1, 0, 0.5f}, 100, "green")));
  under->SetCoveredBy(cover);
  app->Step();
  EXPECT_EQ(Red(PixelAt(160 + 9, 90 - 9)), 0) << "the covered cell is not drawn";
  EXPECT_GT(Green(PixelAt(160 + 9, 90 - 9)), 100) << "the cover is";
  EXPECT_EQ(Red(PixelAt(160 + 27, 90 - 9)), 255) << "a cell the cover leaves open is drawn";
  cover->Object()->SetActive(false);
  app->Step();
  EXPECT_EQ(Red(PixelAt(160 + 9, 90 - 9)), 255) << "a hidden cover hides nothing";
}

// Ground that, with the darkness over it, hides the whole view spares the camera its clear from the
// next frame on; in the frame it stops doing so (a hole, see-through darkness, the view past its
// edge) the clear shows there again, never the frame before.
TEST_F(Tilemaps, GroundHidingTheViewShowsTheClearTheFrameItOpens) {
  MakeCamera({0, 0, 1, 1});
  Tilemap* ground = MakeMap({2, 2});  // 36 pixels a cell: drawn cell by cell
  Tilemap* dark = SceneObject::Create("Darkness", ground->Object()->Parent())->AddComponent<Tilemap>();
  dark->SetSortingOrder(1);
  ground->SetCoveredBy(dark);
  auto green = std::make_shared<Tile>(FlatSprite({0, 1, 0, 1}, {0, 1, 0, 1}, 100, "green"));
  auto black = std::make_shared<Tile>(FlatSprite({0, 0, 0, 1}, {0, 0, 0, 1}, 100, "black"));
  for (int y = -6; y <= 5; ++y)
    for (int x = -8; x <= 7; ++x) {
      ground->SetTile({x, y}, green);
      if (x <= -2) dark->SetTile({x, y}, black);
    }
  constexpr uint32_t kBlue = 0xff0000ff, kGreen = 0xff00ff00, kBlack = 0xff000000;
  const int openX = 160 + 36 + 18, darkX = 160 - 3 * 36 + 18, y = 90 - 18;
  Frames(3);
  EXPECT_EQ(PixelAt(openX, y), kGreen);
  EXPECT_EQ(PixelAt(darkX, y), kBlack);
  ground->SetTile({1, 0}, nullptr);
  app->Step();
  EXPECT_EQ(PixelAt(openX, y), kBlue) << "a hole shows the clear";
  ground->SetTile({1, 0}, green);
  Frames(3);
  EXPECT_EQ(PixelAt(openX, y), kGreen);
  dark->SetColor({1, 1, 1, 0.5f});
  app->Step();
  EXPECT_NEAR(Blue(PixelAt(darkX, y)), 128, 3) << "see-through darkness over the clear, the ground under it left out";
  EXPECT_EQ(Green(PixelAt(darkX, y)), 0);
  dark->SetColor(Color::White());
  Frames(3);
  EXPECT_EQ(PixelAt(darkX, y), kBlack);
  ground->Object()->Parent()->SetPosition({10, 0, 0});
  app->Step();
  EXPECT_EQ(PixelAt(4, 90), kBlue) << "the view past the ground's edge";
  EXPECT_EQ(PixelAt(160, 90), kBlack);
}

// Small cells are drawn from kept chunk pictures: every frame must show exactly what drawing each
// cell on its own shows, also after cells change, a covering map opens up or the tint changes.
TEST_F(Tilemaps, ChunkPicturesDrawWhatEachCellDrawnAloneWould) {
  Camera* camera = MakeCamera({0.1f, 0.1f, 0.1f, 1});
  Tilemap* map = MakeMap();
  Tilemap* cover = SceneObject::Create("Cover", map->Object()->Parent())->AddComponent<Tilemap>();
  cover->SetSortingOrder(1);
  auto solid = std::make_shared<Tile>(FlatSprite({0.9f, 0.2f, 0.1f, 1}, {0.1f, 0.8f, 0.3f, 1}, 100, "solid"));
  auto clear = std::make_shared<Tile>(FlatSprite({0.2f, 0.3f, 1, 0.5f}, {1, 1, 0, 0.25f}, 100, "clear"));
  auto tinted = std::make_shared<Tile>(FlatSprite({1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}, 18, "exact"), Color{0.4f, 1, 0.6f, 0.8f});
  auto dark = std::make_shared<Tile>(FlatSprite({0, 0, 0, 1}, {0, 0, 0, 1}, 100, "dark"));
  for (int y = -9; y <= 9; ++y)
    for (int x = -12; x <= 12; ++x) {
      const int pick = (x * 7 + y * 3 + 40) % 5;
      if (pick < 3) map->SetTile({x, y}, pick == 0 ? solid : pick == 1 ? clear : tinted);
      if ((x + y) % 4 == 0 && x > 2) cover->SetTile({x, y}, dark);
    }
  map->SetCoveredBy(cover);

  SDL_Renderer* r = app->GetBackend().Renderer();
  auto frame = [&](bool chunks) {
    Tilemap::SetChunkPictures(chunks);
    app->Step();
    std::vector<uint32_t> px(320 * 180);
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), 320 * 4);
    Tilemap::SetChunkPictures(true);
    return px;
  };
  struct Case {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"first frame", [] {}},
      {"the camera a fraction of a pixel along", [&] { camera->Object()->SetPosition({0.31f, -0.72f, -10}); }},
      {"a cell replaced and one cleared", [&] {
         map->SetTile({1, 1}, clear);
         map->SetTile({-3, 2}, nullptr);
       }},
      {"the cover opened", [&] {
         for (int y = -9; y <= 9; ++y)
           for (int x = 0; x <= 6; ++x) cover->SetTile({x, y}, nullptr);
       }},
      {"the cover hidden", [&] { cover->Object()->SetActive(false); }},
      {"the map tinted", [&] { map->SetColor({1, 0.5f, 0.5f, 0.7f}); }},
      {"the camera far along", [&] { camera->Object()->SetPosition({-6.55f, 4.1f, -10}); }},
  };
  for (const Case& c : cases) {
    c.change();
    const std::vector<uint32_t> kept = frame(true), alone = frame(false);
    // SDL's blenders round differently on some processors (by up to 2 on arm64); a cell drawn wrong
    // or not at all differs by far more.
    int differ = 0;
    for (size_t i = 0; i < kept.size(); ++i)
      for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(static_cast<int>((kept[i] >> shift) & 255) - static_cast<int>((alone[i] >> shift) & 255)) > 2) {
          ++differ;
          break;
        }
    EXPECT_EQ(differ, 0) << c.what;
  }
}

}  // namespace
}  // namespace platform

/*
 * Assembles the hub's ambient scene in two stages: templates are registered by path as callbacks
 * that fill in a root object, then BuildHubAmbientLife creates the lasting objects and hands the
 * managers their paths, bounds and texture names. Managers copy templates by path, so a path must
 * read the same where it is registered and where it is listed or instantiated. Street and yard are
 * built before the chests, whose manager receives the other managers' instances. A preview
 * component can later push the finished scene into its rarer states.
 */
#include "arena/client/world/ambient/HubAmbientLife.h"

#include <string>

#include "arena/client/kit/effects/SplashEffects.h"
#include "arena/client/world/ambient/BirdPositioner.h"
#include "arena/client/world/ambient/ChickenManager.h"
#include "arena/client/world/ambient/DailyChestManager.h"
#include "arena/client/world/ambient/FlyerManager.h"
#include "arena/client/world/ambient/PasserByManager.h"
#include "arena/client/world/ambient/PasserManager.h"
#include "arena/client/world/ambient/StoryCharacterManager.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"

using namespace platform;

namespace world {

namespace {

constexpr const char* kArt = "Sprites/Arena/World/Ambient/";
// Drawing orders: the street's figures behind the flyers, the chickens (by their height) in front.
constexpr int kPasserByOrder = -9, kPasserOrder = -8, kChestOrder = 2;

SpriteRenderer* Picture(SceneObject* o, const std::string& sprite, int order) {
  auto* r = o->AddComponent<SpriteRenderer>(Sprite::Load(kArt + sprite));
  r->SetSortingOrder(order);
  return r;
}

// Figures that meet on the street need a body that follows their object and overlaps without pushing.
void Body(SceneObject* o, Vector2 size, Vector2 offset = {}) {
  auto* body = o->AddComponent<Rigidbody2D>();
  // Gravity would pull a figure off the street's line between its own position updates.
  body->gravityScale = 0;
  body->SetGravityScale(0);
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = size;
  box->offset = offset;
  box->isTrigger = true;
}

// The path lies under PasserManager::kTemplates because PasserManager::Init finds its figures by
// listing that folder and makes several copies of each entry.
void RegisterPasser(const std::string& name, bool plumbo) {
  Templates::Register(std::string(PasserManager::kTemplates) + "/" + name, [plumbo](SceneObject& root) {
    SceneObject* sprite = SceneObject::Create("Sprite", &root);
    sprite->AddComponent<SpriteRenderer>()->SetSortingOrder(kPasserOrder);
    Body(&root, {0.4f, 0.8f});
    auto* passer = root.AddComponent<Passer>();
    passer->_isPlumbo = plumbo;
    if (plumbo) {
      // The cart hangs on the sprite, not on the root, so Passer::FaceTo mirrors both together: it
      // sits at x -0.42 while the figure faces left (scale 1) and lands at +0.42 when the scale
      // turns to -1, which keeps it on the leading side.
      SceneObject* cart = SceneObject::Create("Cart", sprite);
      cart->SetLocalPosition({-0.42f, -0.2f, 0});
      passer->_cartSpriteRenderer = cart->AddComponent<SpriteRenderer>();
      passer->_cartSpriteRenderer->SetSortingOrder(kPasserOrder);
      passer->_cartAnimator = cart->AddComponent<Animator>();
      passer->_cartAnimator->SetController("ArenaPlumboCart");
    }
  });
}

// The rarity weighs the draw in PasserByManager::FillPool. A template picked there passes when its
// rarity is at least a roll from 0 to 99, so 90, 60 and 15 pass 91, 61 and 16 rolls in 100, and
// the pool tends towards 54, 36 and 10 percent of the three looks.
void RegisterPasserBy(const std::string& name, const std::string& sheet, int32_t rarity, int32_t look) {
  const std::string path = "Prefabs/PasserBys/" + name;
  Templates::Register(path, [=](SceneObject& root) {
    root.SetTag(PasserBy::kTag);
    // The shrink belongs on the root: PasserBy::SetDirection overwrites the x scale of the child
    // that carries the sprite, and would wipe it out there.
    root.SetLocalScale({0.8f, 0.8f});
    SceneObject* sprite = SceneObject::Create("Sprite", &root);
    sprite->AddComponent<SpriteRenderer>()->SetSortingOrder(kPasserByOrder);
    Body(&root, {0.3f, 0.7f});
    auto* figure = root.AddComponent<PasserBy>();
    figure->_texture = sheet;
    figure->_rarityPercentage = rarity;
    figure->_passerId = look;
    // FillPool instantiates from this path, not from the template object, so it has to be exactly
    // the path registered above.
    figure->_templatePath = path;
  });
}

struct FlyerKind {
  Flyer::FlyerName type;
  float chance, speed;
  bool unique, male, female;
};

// The enum name serves as both the template's path and the end of its sprite's name, so renaming a
// FlyerName value also calls for renamed art. The row is captured by value, since the callback can
// run long after this call has returned.
void RegisterFlyer(const FlyerKind& k) {
  const std::string name(EnumName(k.type));
  Templates::Register("Prefabs/Hub/Flyers/" + name, [k, name](SceneObject& root) {
    Picture(&root, "Flyer_" + name, 4);
    root.AddComponent<BoxCollider2D>()->size = {0.7f, 0.45f};
    auto* flyer = root.AddComponent<Flyer>();
    flyer->_flyerType = k.type;
    flyer->_chance = k.chance;
    flyer->_flyerSpeed = k.speed;
    flyer->_isUnique = k.unique;
    flyer->_maleSoundOnDeath = k.male;
    flyer->_femaleSoundOnDeath = k.female;
  });
}

}  // namespace

// Covers the whole subtree, children of children included, with a list of pending objects in place
// of recursion. If either pointer is null, nothing changes.
void TakeLayerOf(SceneObject* copy, const SceneObject* parent) {
  if (!copy || !parent) return;
  std::vector<SceneObject*> pending{copy};
  while (!pending.empty()) {
    SceneObject* o = pending.back();
    pending.pop_back();
    o->SetLayer(parent->Layer());
    for (SceneObject* child : o->Children()) pending.push_back(child);
  }
}

void RegisterHubAmbientTemplates() {
  // The chest template is registered last, so finding it means that the whole set is already in
  // place. A template added below that registration would weaken this test.
  if (Templates::Exists(DailyChestManager::kChestTemplate)) return;
  RegisterPasser("Passer_0", false);
  RegisterPasser("Passer_1", false);
  RegisterPasser("Plumbo", true);
  RegisterPasserBy("Walker_A", "Walker_A", 90, 0);
  RegisterPasserBy("Walker_B", "Walker_B", 60, 1);
  RegisterPasserBy("Walker_C", "Walker_C", 15, 2);
  // Kinds 0 to 11: how often each is drawn, how fast it flies, whose voice it has.
  static const FlyerKind kinds[] = {
      {Flyer::FlyerName::Bird, 90, 1.2f, false, false, false},    {Flyer::FlyerName::Zip_0, 50, 0.8f, false, true, false},
      {Flyer::FlyerName::Zip_1, 40, 0.9f, false, false, true},    {Flyer::FlyerName::Zip_2, 30, 1.0f, false, true, true},
      {Flyer::FlyerName::Ship_0, 20, 0.5f, true, true, false},    {Flyer::FlyerName::Balloon, 40, 0.3f, false, false, false},
      {Flyer::FlyerName::Dragon, 8, 0.9f, true, true, false},     {Flyer::FlyerName::Airship, 10, 0.35f, true, true, true},
      {Flyer::FlyerName::Kite, 35, 0.6f, false, false, false},    {Flyer::FlyerName::Wyvern, 8, 1.1f, true, false, true},
      {Flyer::FlyerName::Bat, 60, 1.4f, false, false, false},     {Flyer::FlyerName::UFO, 5, 1.6f, true, true, true}};
  for (const FlyerKind& k : kinds) RegisterFlyer(k);
  Templates::Register("Prefabs/Hub/Explosion", [](SceneObject& root) {
    // Order 12 puts the burst in front of the flyers, which draw at 4.
    Picture(&root, "Explosion", 12);
    root.AddComponent<kit::SplashEffect>();
  });
  Templates::Register(DailyChestManager::kChestTemplate, [](SceneObject& root) {
    SceneObject* picture = SceneObject::Create("Picture", &root);
    Picture(picture, "DailyChest", kChestOrder);
    root.AddComponent<BoxCollider2D>()->size = {0.7f, 0.6f};
    root.AddComponent<Animator>()->SetController("ArenaDailyChest");
    SceneObject* dust = SceneObject::Create("Dust", &root);
    dust->SetLocalPosition({0, -0.22f, 0});
    Picture(dust, "Dust", kChestOrder + 1);
    dust->AddComponent<kit::SplashEffect>();
    // The dust starts hidden; the chest gets a reference to it below so that it can be shown when
    // needed.
    dust->SetActive(false);
    root.AddComponent<DailyChest>()->_dustEffect = dust;
  });
}

namespace {

// The picture sits on a child of each chicken, so the unit is handed its renderer directly.
// Chicken 0 is the golden one, and it must stay the yard's first child because the lookup after
// the loop hides child 0. The manager is added last, when the chickens and the giant are already
// its children.
void BuildYard(SceneObject& root) {
  SceneObject* yard = SceneObject::Create("Chickens", &root);
  yard->SetLocalPosition({0.6f, -1.33f, 0});
  for (int i = 0; i < 5; ++i) {
    SceneObject* chicken = SceneObject::Create("Chicken " + std::to_string(i), yard);
    SceneObject* sprite = SceneObject::Create("Sprite", chicken);
    auto* picture = Picture(sprite, i == 0 ? "ChickenGold" : "Chicken", 1000);
    chicken->AddComponent<BoxCollider2D>()->size = {0.42f, 0.4f};
    sprite->AddComponent<Animator>()->SetController("ArenaChicken");
    chicken->AddComponent<ChickenUnit>()->_spriteRenderer = picture;
  }
  // The first chicken comes out once the player has rated the game.
  if (SceneObject* first = yard->GetChild(0)) first->SetActive(false);
  SceneObject* giant = SceneObject::Create("ChickenGiant", yard);
  giant->SetLocalPosition({0, 0.75f, 0});
  Picture(giant, "ChickenGiant", 3000);
  giant->AddComponent<Animator>()->SetController("ArenaChickenGiant");
  giant->AddComponent<ChickenGiant>();
  yard->AddComponent<ChickenManager>(Vector2{3.6f, 0.3f});
}

// The index's parity sets both height and pattern: paths 0 and 2 fly at 2.6 with pattern 0, paths
// 1 and 3 at 3.2 with pattern 1. Each bird is a child of its path object, so the path's animation
// and the bird's own run independently of each other.
void BuildBirds(SceneObject& root) {
  SceneObject* birds = SceneObject::Create("Birds", &root);
  const SpritePtr up = Sprite::Load(std::string(kArt) + "BirdUp"), down = Sprite::Load(std::string(kArt) + "BirdDown");
  for (int i = 0; i < 4; ++i) {
    SceneObject* path = SceneObject::Create("BirdPositioner " + std::to_string(i), birds);
    path->SetLocalPosition({0, 2.6f + 0.6f * static_cast<float>(i % 2), 0});
    SceneObject* bird = SceneObject::Create("Bird", path);
    bird->AddComponent<SpriteRenderer>(up)->SetSortingOrder(-12);
    auto* b = bird->AddComponent<Bird>();
    b->_wingsUp = up;
    b->_wingsDown = down;
    bird->AddComponent<Animator>()->SetController("ArenaBird");
    path->AddComponent<Animator>()->SetController("ArenaBirdPath");
    path->AddComponent<BirdPositioner>()->flyingPattern = i % 2;
  }
}

void BuildStreet(SceneObject& root) {
  SceneObject* street = SceneObject::Create("Passers", &root);
  street->SetLocalPosition({0, -1.02f, 0});
  auto* passers = street->AddComponent<PasserManager>();
  passers->_leftLimit = {-9.5f, 0, 0};
  passers->_rightLimit = {9.5f, 0, 0};
  // Order matters: the last special_count sheets form the rare group. With four sheets and a count
  // of 1, Passer::StartWalking takes index 3 on one draw in a hundred and one of 0 to 2 otherwise.
  passers->_textures = {"Passer_A", "Passer_B", "Passer_C", "Passer_Special"};
  passers->special_count = 1;
  passers->_plumbo_textures = {"Plumbo_A", "Plumbo_B"};
  passers->_cart_texture = "Cart";

  SceneObject* crowd = SceneObject::Create("PasserBys", &root);
  crowd->SetLocalPosition({0, -0.86f, 0.1f});
  // Zones are children of the crowd, as the pooled figures are, so a zone's local position can be
  // used directly as a figure's start or goal. As triggers they report a figure's arrival without
  // stopping it.
  auto zone = [&](const char* name, float x) {
    SceneObject* o = SceneObject::Create(name, crowd);
    o->SetLocalPosition({x, 0, 0});
    auto* box = o->AddComponent<BoxCollider2D>();
    box->size = {0.3f, 1};
    box->isTrigger = true;
    return box;
  };
  BoxCollider2D* left = zone("LeftZone", -9.8f);
  BoxCollider2D* right = zone("RightZone", 9.8f);
  SceneObject* templates = SceneObject::Create("Templates", crowd);
  for (const char* name : {"Walker_A", "Walker_B", "Walker_C"})
    if (SceneObject* t = Templates::Instantiate(std::string("Prefabs/PasserBys/") + name, templates)) t->SetActive(false);
  // PasserByManager::Init searches this holder with inactive objects included, so hiding it keeps
  // the models off the street and still lets their kinds be read.
  templates->SetActive(false);
  auto* manager = crowd->AddComponent<PasserByManager>();
  manager->_leftCollider2D = left;
  manager->_rightCollider2D = right;
  manager->PasserBysPrefab = templates;
}

// The two bound objects are opposite corners of the sky's box: the left one carries the bottom
// height and the right one the top. NearSky thus spans x -9.8 to 9.8 and y -1.3 to -0.8.
void BuildSky(SceneObject& root, const char* name, int32_t scale, float bottom, float top) {
  SceneObject* sky = SceneObject::Create(name, &root);
  SceneObject* left = SceneObject::Create("LeftBound", sky);
  left->SetLocalPosition({-9.8f, bottom, 0});
  SceneObject* right = SceneObject::Create("RightBound", sky);
  right->SetLocalPosition({9.8f, top, 0});
  auto* flyers = sky->AddComponent<FlyerManager>();
  flyers->_scale = scale;
  flyers->_leftBound = left;
  flyers->_rightBound = right;
  flyers->_explosionPrefab = "Prefabs/Hub/Explosion";
  // Walks the enum by number, so FlyerName must stay contiguous from 0 to 11; a new kind needs
  // this bound raised as well as a row in the table of kinds.
  for (int k = 0; k < 12; ++k)
    flyers->FlyerPrefabs.push_back("Prefabs/Hub/Flyers/" + std::string(EnumName(static_cast<Flyer::FlyerName>(k))));
}

}  // namespace

SceneObject* BuildHubAmbientLife(SceneObject& lobby) {
  RegisterHubAmbientTemplates();
  SceneObject* root = SceneObject::Create("AmbientLife", &lobby);
  BuildStreet(*root);
  BuildYard(*root);
  BuildBirds(*root);
  // The near sky crosses the base low enough to be tapped; the far one stays out of reach.
  BuildSky(*root, "NearSky", 2, -1.3f, -0.8f);
  BuildSky(*root, "FarSky", 1, 1.2f, 4.6f);
  SceneObject* chests = SceneObject::Create("DailyChests", root);
  chests->SetLocalPosition({0, -1.28f, 0});
  auto* manager = chests->AddComponent<DailyChestManager>(16.f);
  // The yard and street above must exist by now, or there would be no manager of theirs to hand
  // over. Nothing in this function builds the story characters' manager.
  manager->_chickenManager = ChickenManager::Instance();
  manager->_passerManager = PasserManager::Instance();
  manager->_storyCharacterManager = StoryCharacterManager::Instance();
  return root;
}

namespace {

class HubLifePreview : public Component {
 public:
  Ref<SceneObject> world;

 protected:
  void Tick() override {
    // Acts on the third tick alone. The managers fill their lists on their first frame, so an
    // earlier look could find them empty; if the world is gone on that tick, the preview does
    // nothing from then on.
    if (++_frames != 3 || !world) return;
    SceneObject* w = world.Get();
    if (auto* chests = w->GetComponentInChildren<DailyChestManager>(true)) {
      chests->followsPlayerTray = false;
      for (const char* id : {"preview-chest-0", "preview-chest-1"}) {
        InventoryItem item;
        item.Id = id;
        if (DailyChest* chest = chests->CreateDailyChest(item); chest && chest->Animator) chest->Animator->SetTrigger("Jump");
      }
    }
    if (auto* yard = w->GetComponentInChildren<ChickenManager>(true)) {
      if (!yard->Chickens.empty() && yard->Chickens.front()) yard->Chickens.front()->Object()->SetActive(true);
      if (yard->ChickenGiant) yard->ChickenGiant->Scream();
    }
    if (auto* street = w->GetComponentInChildren<PasserManager>(true)) {
      std::vector<Passer*> walking;
      for (const auto& p : street->Passers)
        if (p && p->State() == Passer::PasserState::Walking && !p->_isPlumbo) walking.push_back(p.Get());
      if (walking.size() >= 2) {
        // The two stand 0.45 apart with bodies 0.4 wide, so they do not touch and the bump is
        // called by hand below.
        walking[0]->Object()->SetLocalPosition({1.9f, 0, 0});
        walking[1]->Object()->SetLocalPosition({2.35f, 0, 0});
        // Passer::OnBumped wants a busy caller and a partner who is not busy, so both flags are
        // set to fit.
        walking[0]->isBusy = true;
        walking[1]->isBusy = false;
        // Each bump starts a chat only half the time; 64 tries make a miss practically impossible,
        // and the limit still ends the loop if another condition refuses every bump.
        for (int tries = 0; tries < 64 && walking[0]->State() != Passer::PasserState::Talking; ++tries)
          walking[0]->OnBumped(walking[1]);
      }
    }
    // Scale 2 marks the near sky. The break leaves only the innermost loop, so one flyer falls in
    // each matching sky.
    for (FlyerManager* sky : w->GetComponentsInChildren<FlyerManager>(true))
      if (sky->_scale == 2)
        for (const auto& f : sky->Flyers)
          if (f && f->IsFlying) {
            f->Kill();
            break;
          }
  }

 private:
  int _frames = 0;
};

}  // namespace

void AddHubLifePreview(SceneObject& on, SceneObject* world) { on.AddComponent<HubLifePreview>()->world = world; }

}  // namespace world

/*
 * Builds a still picture of the battle field as a scene template, with dressed fighters on the
 * left, creature portraits on the right and a dotted arc between the acting fighter and its
 * target. Registration hands over the builder function under the template's name. The builder
 * makes sure of the sprite pool and the lobby content first, because portraits and equipment
 * pictures are looked up while the figures are made. Positions in the lists are feet points, which
 * the helpers raise to the middle of each picture. Pieces are created back to front, so the order
 * of the calls matters.
 */
#include "arena/client/battle/BattleFieldScreen.h"

#include <string>
#include <vector>

#include "arena/client/battle/units/Trajectory.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/kit/body/CharacterBodyManager.h"
#include "arena/data/LobbyContent.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

using platform::DefaultControls::CreateImage;
using platform::Image;
using platform::RectTransform;
using platform::SceneObject;
using platform::Sprite;
using platform::Vector2;

namespace {

// FIGURE is the side of a fighter's square picture, and GROUND_Y is the height at which the middle
// row has its feet; other rows are given as offsets from it.
constexpr float FIGURE = 240;
constexpr float GROUND_Y = -120;

// The position is the middle of the picture, so a caller that thinks in feet adds half the height
// itself. Raycasts are turned off so that scenery does not take the pointer.
Image* Place(SceneObject* parent, const std::string& name, Vector2 size, Vector2 at, platform::SpritePtr sprite) {
  Image* image = CreateImage(parent, name, size);
  image->SetSprite(std::move(sprite));
  image->SetRaycastTarget(false);
  RectTransform::Get(image->Object())->SetAnchoredPosition(at);
  return image;
}

void Ring(SceneObject* parent, const char* colour, Vector2 feet) {
  Place(parent, std::string("Ring ") + colour, {200, 75}, {feet.x, feet.y + 10},
        Sprite::Load(std::string("Sprites/Arena/Battle/Selector") + colour));
}

CharacterAppearanceData Look(int sex, int skin, int hair, int beard, const char* sword, const char* armour,
                             const char* helmet, const char* shield) {
  // The equipment list is filled as sword, shield, helmet, armour, while the parameters come as
  // sword, armour, helmet, shield; changing either order alone would dress figures with the wrong
  // pieces.
  CharacterAppearanceData look;
  look.CreationData.Sex = sex;
  look.CreationData.Skin = skin;
  look.CreationData.Hair = hair;
  look.CreationData.Beard = beard;
  look.EquipmentData = {sword, shield, helmet, armour, {}, {}};
  return look;
}

// A fighter's layers, back to front, dressed by the body model.
void Fighter(SceneObject* parent, const std::string& name, Vector2 feet, const CharacterAppearanceData& look) {
  // The root is fully transparent and only carries the layers, so moving it moves the whole
  // figure.
  Image* root = CreateImage(parent, name, {FIGURE, FIGURE}, {0, 0, 0, 0});
  root->SetRaycastTarget(false);
  // Half the figure's height is added to the feet: feet at -120 put the root's middle at -120 +
  // 120 = 0.
  RectTransform::Get(root->Object())->SetAnchoredPosition({feet.x, feet.y + FIGURE / 2});
  using P = CharacterBodyPartType;
  for (P type : {P::Hair, P::Body, P::Armor, P::Eyes, P::Brows, P::Beard, P::Helmet, P::Sword, P::Shield}) {
    // The shield is held in front, smaller than the figure.
    const float size = type == P::Shield ? FIGURE * 0.45f : FIGURE;
    // The shield layer comes to 240 × 0.45 = 108 a side, the others to the full 240. Layers other
    // than the sword and the shield stay centred on the root, so their art has to line up on the
    // same square.
    Image* layer = CreateImage(root->Object(), std::string(EnumToString(type)), {size, size});
    layer->SetRaycastTarget(false);
    layer->Object()->AddComponent<CharacterImageBodyPart>()->type = type;
    if (type == P::Sword) RectTransform::Get(layer->Object())->SetAnchoredPosition({60, 0});
    if (type == P::Shield) RectTransform::Get(layer->Object())->SetAnchoredPosition({-45, -20});
  }
  // The body manager comes last, when every layer exists and carries its type.
  root->Object()->AddComponent<CharacterBodyManager>()->Init(0, &look);
}

void BuildBattleField(SceneObject& root) {
  // A pool is made only when there is neither a live instance nor a filled sword list, so sprites
  // that are already loaded are not loaded again.
  if (!SpritePool::Instance() && SpritePool::Swords.empty())
    SceneObject::Create("SpritePool", &root)->AddComponent<SpritePool>();
  // Before sign-in the content is not loaded yet; load it as the sign-in does (the catalogue joins
  // the title data, which names each item's picture).
  if (!LobbyContent::IsInternalDataLoaded) {
    LobbyContent::LoadInternalData();
    LobbyContent::LoadInternalCatalog();
  }
  Image* sky = CreateImage(&root, "Arena", {3200, 1400}, {0.36f, 0.52f, 0.72f, 1});
  sky->SetRaycastTarget(false);
  // The sand is 420 high with its middle at -330, so its upper edge lies at -330 + 210 = -120,
  // exactly GROUND_Y. Change one of these numbers and the middle row no longer stands on the
  // horizon.
  Image* sand = CreateImage(&root, "Sand", {3200, 420}, {0.78f, 0.66f, 0.45f, 1});
  sand->SetRaycastTarget(false);
  RectTransform::Get(sand->Object())->SetAnchoredPosition({0, -330});

  // The left team: fighters in growing equipment, the acting one in full gear.
  const std::vector<std::pair<Vector2, CharacterAppearanceData>> fighters = {
      {{-780, GROUND_Y}, Look(0, 1, 2, 3, "624", "804", "844", "964")},
      {{-560, GROUND_Y - 180}, Look(1, 0, 4, 0, "685", "825", "855", "")},
      {{-340, GROUND_Y}, Look(0, 3, 1, 0, "616", "816", "", "966")},
      {{-560, GROUND_Y + 150}, Look(1, 2, 0, 0, "", "", "", "")},
  };
  // Rings are placed before the fighters so that the figures stand on top of them. The indices
  // point into the list above: reordering it moves the rings, and the start of the arc, to other
  // fighters.
  Ring(&root, "Blue", fighters[0].first);
  Ring(&root, "Green", fighters[2].first);
  for (size_t i = 0; i < fighters.size(); ++i)
    Fighter(&root, "Fighter " + std::to_string(i), fighters[i].first, fighters[i].second);
  // A fighter whose picture is missing shows the one fallback.
  Place(&root, "Missing", {150, 150}, {-130, GROUND_Y + 210}, SpritePool::GetUnitPortrait("unit_never_drawn"));

  // The right team: creatures by their portraits, the targeted one ringed red.
  const std::vector<std::pair<Vector2, const char*>> creatures = {
      {{320, GROUND_Y}, "unit_rat"},           {{540, GROUND_Y - 180}, "unit_blob"},
      {{540, GROUND_Y + 150}, "unit_goblin_archer"}, {{760, GROUND_Y}, "unit_skeleton_knight"},
      {{180, GROUND_Y - 200}, "unit_bat"},     {{800, GROUND_Y - 220}, "unit_boss_lich"},
  };
  const Vector2 target = creatures[0].first;
  Ring(&root, "Red", target);
  // A creature is 240 × 0.8 = 192 a side and is raised by 240 × 0.4 = 96, half of that, so its
  // lower edge rests on the listed point.
  for (size_t i = 0; i < creatures.size(); ++i)
    Place(&root, std::string("Creature ") + creatures[i].second, {FIGURE * 0.8f, FIGURE * 0.8f},
          {creatures[i].first.x, creatures[i].first.y + FIGURE * 0.4f}, SpritePool::GetUnitPortrait(creatures[i].second));

  // The arc from the acting fighter's chest to its target.
  const Vector2 from = fighters[0].first, to = target;
  // Both ends are lifted 150 above the feet, which gives (-780, 30) and (320, 30). The trajectory
  // decides how many points come back, and one dot is drawn for each.
  const Trajectory::Points arc =
      Trajectory::GetParabolicTrajectory({from.x, from.y + 150, 0}, {to.x, to.y + 150, 0}, 0.5f);
  for (size_t i = 0; i < arc.size(); ++i)
    Place(&root, "Arc " + std::to_string(i), {22, 22}, {arc[i].x, arc[i].y}, Sprite::Load("Sprites/Arena/Battle/ArcDot"));
}

}  // namespace

void RegisterBattleFieldTemplate() { platform::Templates::Register(std::string(BATTLE_FIELD_TEMPLATE), BuildBattleField); }

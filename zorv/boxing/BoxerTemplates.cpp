/*
 * Assembles an opponent's scene objects in code and registers one builder per kind, so that a
 * template path leads to a freshly built tree. The small helpers make pictures, trigger zones and
 * armour pieces; BuildBoxerTemplate hangs them under the root and hands the pointers to the boxer,
 * body and head components. Child order is part of the contract: Boxer_Opponent finds the rig as
 * the root's first child and the glow point as an arm's second child. Sheets are read by position,
 * so the order of the pictures in a sheet matters as much as its name.
 */
#include "zorv/boxing/BoxerTemplates.h"

#include "foundation/SoundPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Templates.h"
#include "zorv/boxing/Boxer_Opponent.h"
#include "zorv/boxing/BoxerRigs.h"
#include "zorv/boxing/ZorvArmor.h"

using namespace platform;

namespace {
// The pictures are drawn at 400 pixels per rig unit; sprites load at 100, so every picture object
// is scaled by a quarter.
constexpr float PictureScale = 0.25f;

std::vector<SpritePtr> Sheet(const std::string& name) {
  std::vector<SpritePtr> out;
  for (auto& s : Sprite::LoadSheet(std::string(BoxingArtFolder) + name)) out.push_back(s);
  return out;
}

// The sprite may be null, as it is for the bosses' crown, which starts with no picture.
SpriteRenderer* Picture(SceneObject* parent, const std::string& name, SpritePtr sprite, Vector3 at, int order) {
  SceneObject* o = SceneObject::Create(name, parent);
  o->SetLocalPosition(at);
  o->SetLocalScale({PictureScale, PictureScale});
  auto* r = o->AddComponent<SpriteRenderer>(std::move(sprite));
  r->SetSortingOrder(order);
  return r;
}

// The zone is a trigger, so it detects overlaps without pushing bodies apart. Offset and size are
// in the object's own units and shrink with its scale.
BoxCollider2D* Zone(SceneObject* o, Vector2 offset, Vector2 size) {
  auto* c = o->AddComponent<BoxCollider2D>();
  c->offset = offset;
  c->size = size;
  c->isTrigger = true;
  return c;
}

// A piece with its bar (holder → frame → fill) and its shards. The bar pictures are drawn at the
// same 400 pixels per unit, so they sit in the piece's own (quarter) scale.
ZorvArmor* ArmorPiece(SceneObject* parent, const std::string& name, ZorvArmor::ZorvArmorType type, SpritePtr look,
                      Vector3 at, int order, const std::vector<SpritePtr>& shards) {
  SceneObject* piece = SceneObject::Create(name, parent);
  piece->SetLocalPosition(at);
  piece->SetLocalScale({PictureScale, PictureScale});
  piece->AddComponent<SpriteRenderer>(std::move(look))->SetSortingOrder(order);
  auto* armor = piece->AddComponent<ZorvArmor>();
  armor->_type = type;
  // The bar sheet must hold at least one picture, since front() needs an element. If there is no
  // second picture, the fill borrows the frame's.
  const auto bars = Sheet("armor_bar");
  SceneObject* bar = SceneObject::Create("Bar", piece);
  bar->AddComponent<ZorvArmorBar>();
  bar->SetLocalPosition({0, 0.95f, 0});
  SceneObject* frame = SceneObject::Create("Frame", bar);
  frame->AddComponent<SpriteRenderer>(bars.front())->SetSortingOrder(order + 2);
  // Scaling the fill's pivot in x empties the bar towards its left end.
  SceneObject* fill = SceneObject::Create("Fill", frame);
  // The pivot's -0.56 and the picture's +0.56 cancel at full scale. At an x scale of 0.5 the
  // picture's centre lies at -0.56 + 0.28 = -0.28, so it shrinks towards the pivot and not towards
  // the middle.
  fill->SetLocalPosition({-0.56f, 0, 0});
  SceneObject* fillPicture = SceneObject::Create("FillPicture", fill);
  fillPicture->SetLocalPosition({0.56f, 0, 0});
  fillPicture->AddComponent<SpriteRenderer>(bars.size() > 1 ? bars[1] : bars.front())->SetSortingOrder(order + 3);

  // The shards hang beside the piece under the same parent, so switching the piece off does not
  // switch them off too. Position and scale are set again because nothing is inherited from the
  // piece.
  SceneObject* pieces = SceneObject::Create(name + "Shards", parent);
  pieces->SetLocalPosition(at);
  auto* shardsComp = pieces->AddComponent<ZorvArmorPieces>();
  shardsComp->_type = type;
  for (size_t i = 0; i < shards.size(); ++i) {
    SceneObject* s = SceneObject::Create("Shard" + std::to_string(i), pieces);
    // Two columns, filled row by row: shard 3 is in column 1 and row 1, which puts it at (0.06,
    // 0.05) from the group's centre.
    s->SetLocalPosition({(static_cast<float>(i % 2) - 0.5f) * 0.12f, (static_cast<float>(i / 2) - 0.5f) * 0.1f, 0});
    s->SetLocalScale({PictureScale, PictureScale});
    s->AddComponent<SpriteRenderer>(shards[i])->SetSortingOrder(order + 4);
    s->AddComponent<Rigidbody2D>()->gravityScale = 2;
  }
  pieces->SetActive(false);
  // The piece needs this pointer to reach its shards, as the group is not among its children.
  armor->_armor = shardsComp;
  return armor;
}
}  // namespace

std::string BoxerTemplatePath(BoxerUnitType kind) { return "Boxers/Boxer_" + EnumToString(kind); }

Boxer_Opponent* BuildBoxerTemplate(SceneObject& root, BoxerUnitType kind) {
  root.SetName("Opponent_" + EnumToString(kind));
  auto* source = root.AddComponent<AudioSource>();
  auto* animator = root.AddComponent<Animator>();
  animator->SetController("BoxerOpponent");
  auto* boxer = root.AddComponent<Boxer_Opponent>();
  boxer->_typeOfUnit = kind;
  boxer->AudioSource = source;
  const bool boss = kind != BoxerUnitType::Default;

  // The rig: its three colliders are the chest, stomach and belt zones, in that order.
  SceneObject* rig = SceneObject::Create("Rig", &root);
  // Boxer_Opponent::Pose writes the rig's scale again from the same constant, so a different value
  // set only here would not last.
  rig->SetLocalScale({Boxer_Opponent::RigScale, Boxer_Opponent::RigScale});
  Zone(rig, {0, 0.74f}, {0.62f, 0.26f});
  Zone(rig, {0, 0.46f}, {0.56f, 0.28f});
  Zone(rig, {0, 0.25f}, {0.6f, 0.12f});

  // Body rig: template set plus the three bosses' sets, matched by sprite name.
  SceneObject* bodyObject = SceneObject::Create("Body", rig);
  bodyObject->AddComponent<Animator>()->SetController("BoxerBody");
  auto* body = bodyObject->AddComponent<BoxerBody>();
  for (int v = 0; v < 4; ++v) body->_bodies.push_back({Sheet("body_" + std::to_string(v))});
  // This reference points into `_bodies`, so no set may be added while `cell` is in use: a growing
  // vector moves its elements.
  const auto& bodyTemplate = body->_bodies.front()._sprites;
  // An index past the end gives the first picture, so a short sheet still builds; an empty one has
  // no picture to fall back on.
  auto cell = [&](size_t i) { return i < bodyTemplate.size() ? bodyTemplate[i] : bodyTemplate.front(); };
  Picture(bodyObject, "Torso", cell(0), {0, 0.5f, 0}, -3);
  body->_shoulders.push_back(Picture(bodyObject, "ShoulderL", cell(5), {-0.4f, 0.8f, 0}, -2));
  body->_shoulders.push_back(Picture(bodyObject, "ShoulderR", cell(5), {0.4f, 0.8f, 0}, -2));
  // at() throws std::out_of_range if the sheet has too few pictures. Index 1 is the chest piece;
  // index 0 is used for the helmet below.
  ArmorPiece(bodyObject, "ChestArmor", ZorvArmor::ZorvArmorType::ChestArmor, Sheet("armor").at(1), {0, 0.66f, 0}, -2,
             Sheet("armor_shards"));

  // Head rig under its own parent, which faces the head.
  SceneObject* headRoot = SceneObject::Create("HeadRoot", rig);
  headRoot->SetLocalPosition({0, 1.13f, 0});
  SceneObject* headObject = SceneObject::Create("Head", headRoot);
  headObject->AddComponent<Animator>()->SetController("BoxerHead");
  BoxerHead* head = nullptr;
  if (boss) {
    auto* zorv = headObject->AddComponent<BoxerHeadZorv>();
    zorv->_headSpriteList = Sheet("boss_heads");
    zorv->_crown = Sheet("crowns");
    SpriteRenderer* face = Picture(headObject, "Face", zorv->_headSpriteList.front(), {0, 0, 0}, 0);
    SceneObject* mouth = SceneObject::Create("Mouth", face->Object());
    mouth->AddComponent<SpriteRenderer>()->SetSortingOrder(0);
    zorv->_crownSpriteRenderer = Picture(headObject, "Crown", nullptr, {0, 0.3f, 0}, 0);
    head = zorv;
  } else {
    head = headObject->AddComponent<BoxerHead>();
    for (int v = 0; v < BoxerHeadVariants; ++v) head->_heads.push_back({Sheet("head_" + std::to_string(v))});
    Picture(headObject, "Face", head->_heads.front()._sprites.front(), {0, 0, 0}, 0);
  }
  (void)head;
  // The zone sits on its own child object, so it follows the head without taking on the face
  // picture's quarter scale.
  Zone(SceneObject::Create("HeadZone", headObject), {0, 0}, {0.36f, 0.44f});
  ArmorPiece(headObject, "Helmet", ZorvArmor::ZorvArmorType::Helmet, Sheet("armor").at(0), {0, 0.1f, 0}, 0,
             Sheet("armor_shards"));

  // Arms: the glove picture is the arm's first child and carries the guard zone; the second child
  // is where the charge glow sits.
  auto arm = [&](const char* name, float x) {
    SceneObject* a = SceneObject::Create(name, rig);
    a->SetLocalPosition({x, 0.9f, 0});
    SpriteRenderer* glove = Picture(a, std::string(name) + "Glove", cell(4), {0, 0, 0}, -1);
    // The size is in the glove's quarter scale: 1.1 by 1.2 comes to 0.275 by 0.3 rig units. It
    // grows with the arm when Pose enlarges a punching glove.
    Zone(glove->Object(), {0, 0}, {1.1f, 1.2f});
    SceneObject::Create("GlowPoint", a);
    body->_fists.push_back(glove);
    return a;
  };
  // The left arm is built first, so `_fists` holds left, then right. The x of 0.36 either side and
  // the height of 0.9 match the rest position in Pose.
  boxer->_leftArm = arm("ArmLeft", -0.36f);
  boxer->_rightArm = arm("ArmRight", 0.36f);

  // Voices from the shared one-shots.
  auto clip = [](const char* n) { return SoundPlayer::GetClip(n); };
  boxer->_hurtSound = {clip("male_on_hit_0"), clip("male_on_hit_1")};
  boxer->_deathSound = {clip("male_on_death_0"), clip("male_on_death_1"), clip("male_on_death_2")};
  boxer->_attackSound = {clip("male_attack_0"), clip("male_attack_1")};
  boxer->_laughSound = {clip("little_laugh")};
  boxer->_fistSound = clip("hit_fist");
  boxer->_missSound = clip("miss");
  boxer->_blockSound = clip("hit_wood");
  return boxer;
}

void RegisterBoxerTemplates() {
  // `kind` is captured by value because the builder can run after the loop variable is gone.
  for (BoxerUnitType kind : {BoxerUnitType::Default, BoxerUnitType::Zorv_0, BoxerUnitType::Zorv_1, BoxerUnitType::Zorv_2})
    Templates::Register(BoxerTemplatePath(kind), [kind](SceneObject& root) { BuildBoxerTemplate(root, kind); });
}

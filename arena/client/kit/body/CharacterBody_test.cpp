// The layered fighter: looks and their indices, equipment, frame animation, the lock, battle
// transformations and the snapshot they return to, the face and the screen fighter's animator.
#include <gtest/gtest.h>

#include <climits>

#include "arena/client/data/SpritePool.h"
#include "arena/client/kit/body/CharacterBodyManager.h"
#include "arena/client/kit/body/CharacterFacialExpressionManager.h"
#include "arena/client/kit/body/CharacterImageAnimator.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/CharacterSpecs.h"
#include "platform/anim/Animator.h"
#include "platform/base/ColorText.h"
#include "platform/base/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace {

using platform::Color;
using platform::SceneObject;
using P = CharacterBodyPartType;
using E = EffectName;
using Face = CharacterFacialExpressionManager::FacialExpression;

// The parsed colour is dereferenced unchecked, so the index must lie inside HAIR_COLOR and the
// entry there must parse. Cases therefore give the index after wrapping, not the raw one from the
// look.
Color Hair(size_t i) { return *platform::ParseHtmlColor(CharacterSpecs::HAIR_COLOR[i]); }
Color Eye(size_t i) { return *platform::ParseHtmlColor(CharacterSpecs::EYE_COLOR[i]); }

// Each channel, alpha included, may differ by less than 0.001, which absorbs rounding from parsing
// and multiplying colours. Exact comparison is left to LayerState.
bool Near(Color a, Color b) {
  return std::fabs(a.r - b.r) < 1e-3f && std::fabs(a.g - b.g) < 1e-3f && std::fabs(a.b - b.b) < 1e-3f &&
         std::fabs(a.a - b.a) < 1e-3f;
}

std::string ColorText(Color c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}

// Shared fixture for the fighter tests. The caches are reset before the catalogue is loaded and
// the SpritePool object is created, and again on teardown, because SpritePool keeps its sprites in
// statics that would otherwise carry over from one test to the next.
class BodyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SpritePool::ResetCaches();
    LobbyContent::LoadInternalData();
    LobbyContent::LoadInternalCatalog();
    _app.BuildScene([](platform::Scene&) { SceneObject::Create("SpritePool")->AddComponent<SpritePool>(); });
  }
  void TearDown() override { SpritePool::ResetCaches(); }

  // A world fighter with every layer, a face, a lock icon and an enchantment glow on each weapon.
  CharacterBodyManager* Make(float offset, const CharacterAppearanceData* look) {
    CharacterBodyManager* body = nullptr;
    _app.BuildScene([&](platform::Scene&) {
      SceneObject* root = SceneObject::Create("Fighter");
      root->AddComponent<CharacterFacialExpressionManager>();
      body = root->AddComponent<CharacterBodyManager>();
      // The loop casts 0 to 10 straight to the layer type, so it relies on those eleven values
      // being the whole set of layers. A new layer type needs the bound raised, or GetPart in
      // these tests has no such layer to find.
      for (int t = 0; t <= 10; ++t) {
        SceneObject* layer = SceneObject::Create(std::string(EnumToString(P(t))), root);
        auto* renderer = layer->AddComponent<platform::SpriteRenderer>();
        // Boots and gloves show what the template gives them.
        if (P(t) == P::Boots || P(t) == P::Gloves) renderer->SetSprite(SpritePool::Armors.at(1));
        // A new part starts as type Body, so the type has to be set here, before Init below works
        // with the layers.
        layer->AddComponent<CharacterBodyPart>()->type = P(t);
        if (P(t) == P::Sword || P(t) == P::Shield) {
          SceneObject* glow = SceneObject::Create("Fire", layer);
          glow->AddComponent<EnchantmentVisual>()->EffectName = E::Burn;
        }
      }
      body->LockIcon = SceneObject::Create("Lock", root);
      body->LockIcon->SetActive(false);
    });
    // Init runs once the scene holds every layer, glow and the lock icon. The look may be null,
    // which stands for a fighter without a record.
    body->Init(offset, look);
    return body;
  }

  platform::testing::HeadlessApp _app;
};

// Gives the sprite name of a layer, or an empty string when the layer is hidden or has no frame;
// the two are not told apart. The layer itself must exist, since the part is used unchecked.
std::string Shown(CharacterBodyManager* body, P type) {
  CharacterBodyPart* part = body->GetPart(type);
  if (!part->IsShown() || !part->Shown()) return "";
  return part->Shown()->Name();
}

// The arguments are in reading order, while CreationData takes beard, eyes, skin, hair, hair
// colour and sex after a leading 0. Keep the two orders apart when adding a field: all are plain
// integers, so a swap still compiles.
CharacterAppearanceData Look(int sex, int skin, int hair, int beard, int hairColor, int eyes) {
  CharacterAppearanceData look;
  look.CreationData = {0, beard, eyes, skin, hair, hairColor, sex};
  return look;
}

// Pins how each index is brought into range. Skin and beard are clamped: skin 99 draws 8, beard 40
// draws 11. A hair style out of range means no hair and is stored as -1. Colours wrap by remainder
// with the sign dropped: with 12 hair colours, 12 gives 0, -5 gives 5 and INT_MIN gives 8; with 7
// eye colours, 1000000 gives 1.
TEST_F(BodyTest, LooksDrawInsideTheirSheetsWhateverTheIndices) {
  struct Case {
    const char* what;
    std::optional<CharacterAppearanceData> look;
    const char *body, *hair, *beard;
    int hairAfter;
    size_t hairColour, eyeColour;
  };
  const Case cases[] = {
      {"no record: the default man", std::nullopt, "male_body_0_0", "male_hair_0_front", "beard_0", 0, 0, 0},
      {"a man's last hair", Look(0, 2, 14, 4, 3, 2), "male_body_2_0", "male_hair_14_front", "beard_4", 14, 3, 2},
      {"a man's hair 15 is none", Look(0, 0, 15, 0, 0, 0), "male_body_0_0", "", "beard_0", -1, 0, 0},
      {"a woman's hair 10 is none", Look(1, 1, 10, 0, 0, 0), "female_body_1_0", "", "", -1, 0, 0},
      {"a woman's last hair, no beard", Look(1, 8, 9, 5, 5, 6), "female_body_8_0", "female_hair_9_front", "", 9, 5, 6},
      {"colours wrap", Look(0, 0, 0, 0, 12, 7), "male_body_0_0", "male_hair_0_front", "beard_0", 0, 0, 0},
      // Looks of other players come from outside.
      {"skin -1", Look(0, -1, 0, 0, 0, 0), "male_body_0_0", "male_hair_0_front", "beard_0", 0, 0, 0},
      {"skin 99", Look(0, 99, 0, 0, 0, 0), "male_body_8_0", "male_hair_0_front", "beard_0", 0, 0, 0},
      {"hair -7", Look(0, 0, -7, 0, 0, 0), "male_body_0_0", "", "beard_0", -1, 0, 0},
      {"lowest hair colour", Look(0, 0, 0, 0, INT_MIN, 0), "male_body_0_0", "male_hair_0_front", "beard_0", 0, 8, 0},
      {"eyes 1000000, beard 40", Look(0, 0, 0, 40, -5, 1000000), "male_body_0_0", "male_hair_0_front", "beard_11", 0,
       5, 1},
      {"sex 7 draws a man", Look(7, 0, 0, 2, 0, 0), "male_body_0_0", "male_hair_0_front", "beard_2", 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Each case starts from a new fighter without a record, so nothing a previous look left on the
    // layers can make a case pass.
    CharacterBodyManager* body = Make(0, nullptr);
    body->UpdateAppearance(c.look ? &*c.look : nullptr, true);
    EXPECT_EQ(Shown(body, P::Body), c.body) << c.what;
    // The three frames are the face states that SetNormal, SetSleepy and SetScreaming select as 0,
    // 1 and 2, so every skin has to bring all of them.
    EXPECT_EQ(body->GetPart(P::Body)->Sprites.size(), 3u) << c.what;
    EXPECT_EQ(Shown(body, P::Hair), c.hair) << c.what;
    EXPECT_EQ(Shown(body, P::Beard), c.beard) << c.what;
    EXPECT_EQ(Shown(body, P::Brows), c.body[0] == 'f' ? "brows_female" : "brows_male") << c.what;
    EXPECT_EQ(Shown(body, P::Sword), "") << c.what;
    // Hair can be hidden in these cases, so its colour is read from the initial state: even a bald
    // look is expected to keep it. Brows and eyes are shown in every case and are checked as
    // drawn.
    EXPECT_TRUE(Near(body->GetPart(P::Hair)->InitialColor, Hair(c.hairColour))) << c.what;
    EXPECT_TRUE(Near(body->GetPart(P::Brows)->PresentColor(), Hair(c.hairColour))) << c.what;
    EXPECT_TRUE(Near(body->GetPart(P::Eyes)->PresentColor(), Eye(c.eyeColour))) << c.what;
    EXPECT_TRUE(Near(body->GetPart(P::Body)->PresentColor(), Color::White())) << c.what;
    if (c.look) {
      // The fighter's record holds the corrected style, not the one passed in: 15 for a man
      // becomes -1, while 14 stays 14. Without a look there is no record at all.
      EXPECT_EQ(body->CharacterAppearanceData->CreationData.Hair, c.hairAfter) << c.what;
    } else {
      EXPECT_FALSE(body->CharacterAppearanceData) << c.what;
    }
  }
}

// Follows one fighter through several looks in a row, so each step also checks that the new look
// undoes what the previous one did to hair, mirroring and glow.
TEST_F(BodyTest, EquipmentDressesTheLayersAndMirrorsASecondWeapon) {
  CharacterAppearanceData look = Look(0, 1, 2, 3, 0, 0);
  look.EquipmentData = {"622", "960", "830", "800", {static_cast<int32_t>(E::Burn)}, {}};
  CharacterBodyManager* body = Make(0, &look);
  EXPECT_EQ(Shown(body, P::Sword), "eq_axe_10");
  EXPECT_EQ(Shown(body, P::Shield), "eq_shield_1");
  EXPECT_EQ(Shown(body, P::Armor), "eq_armor_heavy_1");
  // A closed helm hides the hair, a hood does not.
  EXPECT_EQ(Shown(body, P::Helmet), "eq_helmet_heavy_1");
  EXPECT_EQ(Shown(body, P::Hair), "");
  EXPECT_TRUE(body->HasShield);
  EXPECT_GT(body->GetPart(P::Shield)->Object()->LocalScale().x, 0);
  // Make hangs one Burn glow under the sword and one under the shield, giving one entry in each
  // list. Only the primary weapon is enchanted in this look, so only the first glow is lit.
  ASSERT_EQ(body->EnchParticleEffects.size(), 1u);
  EXPECT_TRUE(body->EnchParticleEffects[0]->Object()->ActiveSelf());
  EXPECT_FALSE(body->EnchSecondaryParticleEffects[0]->Object()->ActiveSelf());

  // A second weapon in the off-hand is drawn mirrored, however often it is applied; the shield
  // once drawn is remembered.
  look.EquipmentData.ShieldId = "622";
  look.EquipmentData.HelmetId = "850";
  look.EquipmentData.PrimWeapEnch.clear();
  // Applying the same look three times shows that the mirrored scale is set and not toggled. A
  // plain sign flip would go negative, positive, negative and fail on the second pass.
  for (int i = 0; i < 3; ++i) {
    body->UpdateAppearance(&look, true);
    EXPECT_LT(body->GetPart(P::Shield)->Object()->LocalScale().x, 0) << i;
  }
  // HasShield stays true although the off-hand now holds an axe, so it can't be used to tell what
  // is drawn there at the moment.
  EXPECT_TRUE(body->HasShield);
  EXPECT_EQ(Shown(body, P::Shield), "eq_axe_10");
  EXPECT_EQ(Shown(body, P::Hair), "male_hair_2_front");
  EXPECT_FALSE(body->EnchParticleEffects[0]->Object()->ActiveSelf());
  // Going back to a real shield must also turn the layer forward again; otherwise the mirroring of
  // the second weapon would stay on it.
  look.EquipmentData.ShieldId = "960";
  body->UpdateAppearance(&look, true);
  EXPECT_GT(body->GetPart(P::Shield)->Object()->LocalScale().x, 0);

  // An item the catalogue does not know leaves its layer as it was, and says so; an empty id
  // empties it.
  platform::LogCapture log;
  // The two ids look alike but differ in effect: the unknown sword keeps the axe of the previous
  // look and logs a message, while the empty armour id clears the layer silently.
  look.EquipmentData.SwordId = "no-such-item";
  look.EquipmentData.ArmorId = "";
  body->UpdateAppearance(&look, true);
  EXPECT_EQ(Shown(body, P::Sword), "eq_axe_10");
  EXPECT_EQ(Shown(body, P::Armor), "");
  EXPECT_TRUE(log.Contains("Item ID not found: no-such-item"));
}

TEST_F(BodyTest, ALayerSetToTheInterfaceMaskDrawsOnlyInsideIt) {
  CharacterAppearanceData look = Look(0, 1, 2, 3, 0, 0);
  CharacterBodyManager* body = Make(0, &look);
  CharacterBodyPart* hair = body->GetPart(P::Hair);
  // LayerRenderer is null in a new part, so this checks that it has been filled in by the time
  // Make returns; SetToUIMask and the checks below work on it.
  ASSERT_NE(hair->LayerRenderer, nullptr);
  EXPECT_EQ(hair->LayerRenderer->MaskInteraction(), platform::SpriteMaskInteraction::None);
  hair->SetToUIMask();
  EXPECT_EQ(hair->LayerRenderer->MaskInteraction(), platform::SpriteMaskInteraction::VisibleInsideMask);
  EXPECT_EQ(body->GetPart(P::Body)->LayerRenderer->MaskInteraction(), platform::SpriteMaskInteraction::None)
      << "one layer at a time";
}

TEST_F(BodyTest, MultiFrameLayersStartOutOfStepAndCycle) {
  CharacterBodyManager* still = Make(0, nullptr);
  CharacterBodyManager* shifted = Make(0.0037f, nullptr);
  CharacterBodyPart::Frames frames = SpritePool::MaleHairSprites;
  // This cuts a copy, so the pool keeps its full list. The pool must hold at least five hair
  // sprites, since resize would otherwise pad the copy with null sprites.
  frames.resize(5);
  struct Case {
    CharacterBodyManager* body;
    size_t count;
    int start;
    bool animating;
  };
  const Case cases[] = {{still, 5, 0, true}, {shifted, 5, 3, true}, {shifted, 2, 1, true}, {shifted, 1, 0, false}};
  for (const Case& c : cases) {
    CharacterBodyPart* boots = c.body->GetPart(P::Boots);
    boots->SetSprites(CharacterBodyPart::Frames(frames.begin(), frames.begin() + c.count), true);
    EXPECT_EQ(boots->CurrentSpriteIndex(), c.start) << c.count;
    EXPECT_EQ(boots->IsAnimating(), c.animating) << c.count;
    EXPECT_EQ(boots->Shown(), frames[c.start]);
  }
  // 0.2 s a frame; the body's face frames never cycle.
  CharacterBodyPart* boots = shifted->GetPart(P::Boots);
  // The last case left one frame on these boots, so the five are set again, which restarts them at
  // frame 3. Each step of 0.21 s then just passes the 0.2 s frame time: 3 goes to 4, and 4 wraps
  // to 0.
  boots->SetSprites(frames, true);
  _app.StepSeconds(0.21f);
  EXPECT_EQ(boots->CurrentSpriteIndex(), 4);
  _app.StepSeconds(0.21f);
  EXPECT_EQ(boots->CurrentSpriteIndex(), 0);
  EXPECT_EQ(boots->Shown(), frames[0]);
  // The body has three frames as well, yet it must not cycle: its index belongs to the facial
  // expression, and animation would overwrite the face.
  EXPECT_FALSE(shifted->GetPart(P::Body)->IsAnimating());
  EXPECT_EQ(shifted->GetPart(P::Body)->CurrentSpriteIndex(), 0);
  // An index outside the frames shows the first.
  boots->SetCurrentSpriteIndex(9);
  EXPECT_EQ(boots->CurrentSpriteIndex(), 0);
  boots->SetCurrentSpriteIndex(-2);
  EXPECT_EQ(boots->CurrentSpriteIndex(), 0);
}

// What a layer looks like at one moment. The defaulted comparison is exact, colours included,
// since returning to the snapshot should give back the stored values and not merely close ones.
struct LayerState {
  Color colour;
  CharacterBodyPart::Frames frames;
  bool shown;
  bool operator==(const LayerState&) const = default;
};

std::vector<LayerState> StateOf(CharacterBodyManager* body) {
  std::vector<LayerState> out;
  for (CharacterBodyPart* part : body->BodyParts) out.push_back({part->PresentColor(), part->Sprites, part->IsShown()});
  return out;
}

// Describes the differing layers for a failure message, by their index in BodyParts. Only the
// number of frames is printed, so two layers that differ in which sprites they hold show equal
// counts. Layers beyond the shorter list are not compared.
std::string Differences(const std::vector<LayerState>& a, const std::vector<LayerState>& b) {
  std::string out;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (!(a[i] == b[i]))
      out += std::to_string(i) + ": " + ColorText(a[i].colour) + " " + std::to_string(a[i].frames.size()) +
             (a[i].shown ? " shown" : " hidden") + " / " + ColorText(b[i].colour) + " " +
             std::to_string(b[i].frames.size()) + (b[i].shown ? " shown" : " hidden") + "; ";
  return out;
}

// Checks which effect wins on which layer and that an empty list brings the look back. Priority
// beats list order for DemonForm and Spectral: the spectral colour lies on top although DemonForm
// is listed last, while hair stays hidden by the demon. Etheral and Spectral rank alike, so the
// later one in the list wins.
TEST_F(BodyTest, TransformationsMixByPriorityAndEndOnTheSnapshot) {
  CharacterAppearanceData look = Look(0, 1, 2, 3, 4, 2);
  look.EquipmentData = {"622", "960", "850", "800", {}, {}};
  const Color red{1, 0, 0, 1}, gold = *platform::ParseHtmlColor("#ffe200"), ice{0.4f, 0.69f, 1, 1},
              ether{0, 0.7f, 1, 0.5f}, spectre{0.8f, 0, 0.95f, 0.5f}, grey{0.25f, 0.25f, 0.25f, 1};
  // One layer's expected state. Colour is checked even for hidden layers: under Freeze the helmet
  // is tinted ice but stays hidden, so a tint must not show a layer again.
  struct Expect {
    P layer;
    Color colour;
    bool shown;
  };
  struct Case {
    const char* what;
    std::vector<EffectName> effects;
    std::vector<Expect> expect;
  };
  const Case cases[] = {
      {"berserk and power",
       {E::Power, E::Berserk},
       {{P::Body, red, true}, {P::Eyes, Color::White(), true}, {P::Hair, gold, true}, {P::Beard, gold, true},
        {P::Helmet, Color::Clear(), false}, {P::Sword, Color::White(), true}}},
      {"then freeze",
       {E::Berserk, E::Power, E::Freeze},
       {{P::Body, ice, true}, {P::Eyes, ice, true}, {P::Hair, ice, true}, {P::Helmet, ice, false},
        {P::Sword, ice, true}, {P::Boots, ice, true}}},
      {"etheral first", {E::Etheral, E::Spectral}, {{P::Body, spectre, true}, {P::Sword, spectre, true}}},
      {"etheral last", {E::Spectral, E::Etheral}, {{P::Body, ether, true}, {P::Armor, ether, true}}},
      {"demon form keeps the weapons as saved",
       {E::DemonForm},
       {{P::Body, grey, true}, {P::Eyes, {0, 1, 0, 1}, true}, {P::Hair, grey, false}, {P::Helmet, grey, false},
        {P::Armor, grey, true}, {P::Sword, Color::White(), true}, {P::Shield, Color::White(), true}}},
      {"demon form taken over by spectral",
       {E::Spectral, E::DemonForm},
       {{P::Body, spectre, true}, {P::Hair, spectre, false}, {P::Sword, spectre, true}, {P::Boots, spectre, true}}},
      {"unknown effects change nothing", {E::Burn, E::Null}, {{P::Body, Color::White(), true}, {P::Hair, Hair(4), true}}},
  };
  for (const Case& c : cases) {
    CharacterBodyManager* body = Make(0, &look);
    // Taken after the look is applied and before any effect, so it is the state that the empty
    // list has to restore exactly.
    const std::vector<LayerState> saved = StateOf(body);
    body->UpdateUnitTransformations(c.effects);
    for (const Expect& e : c.expect) {
      CharacterBodyPart* part = body->GetPart(e.layer);
      EXPECT_TRUE(Near(part->PresentColor(), e.colour))
          << c.what << " " << EnumToString(e.layer) << " " << ColorText(part->PresentColor());
      EXPECT_EQ(part->IsShown(), e.shown) << c.what << " " << EnumToString(e.layer);
    }
    // None left: exactly the look as applied.
    body->UpdateUnitTransformations({});
    EXPECT_TRUE(StateOf(body) == saved) << c.what << " " << Differences(StateOf(body), saved);
  }
  // The demon's armour and a second round of the same mix.
  CharacterBodyManager* body = Make(0, &look);
  const std::vector<LayerState> saved = StateOf(body);
  body->UpdateUnitTransformations({E::DemonForm});
  EXPECT_EQ(body->GetPart(P::Armor)->Shown(), SpritePool::DemonSprite);
  // This mix replaces the demon form with no empty list in between and names Freeze twice. Neither
  // the leftover demon sprites nor the repeated effect may find their way into the snapshot.
  body->UpdateUnitTransformations({E::Power, E::Freeze, E::Freeze});
  body->UpdateUnitTransformations({});
  EXPECT_TRUE(StateOf(body) == saved);
}

// Runs with and without the icon. Locking changes what is drawn but not the snapshot, so the look
// can return either by clearing the transformations or by applying the appearance again.
TEST_F(BodyTest, ALockedFighterIsASilhouetteUntilItsLookReturns) {
  CharacterAppearanceData look = Look(1, 2, 3, 0, 1, 1);
  look.EquipmentData = {"622", "960", "850", "800", {static_cast<int32_t>(E::Burn)}, {}};
  for (bool icon : {false, true}) {
    CharacterBodyManager* body = Make(0, &look);
    const std::vector<LayerState> saved = StateOf(body);
    body->SetLocked(icon);
    EXPECT_EQ(body->LockIcon->ActiveSelf(), icon);
    for (CharacterBodyPart* part : body->BodyParts) {
      // Body and eyes both stay shown and black, so the eyes merge into the figure; the other
      // layers are hidden.
      const bool silhouette = part->type == P::Body || part->type == P::Eyes;
      EXPECT_EQ(part->IsShown(), silhouette) << EnumToString(part->type);
      if (silhouette) {
        EXPECT_TRUE(Near(part->PresentColor(), Color::Black()));
      }
    }
    EXPECT_FALSE(body->EnchParticleEffects[0]->Object()->ActiveSelf());
    // The snapshot is the unlocked look.
    body->UpdateUnitTransformations({});
    EXPECT_TRUE(StateOf(body) == saved);
    // Locked a second time to test the other way back. Here the icon and the weapon glow are
    // checked too: applying the look must hide the icon and light the Burn glow again.
    body->SetLocked(icon);
    body->UpdateAppearance(&look, true);
    EXPECT_FALSE(body->LockIcon->ActiveSelf());
    EXPECT_TRUE(StateOf(body) == saved);
    EXPECT_TRUE(body->EnchParticleEffects[0]->Object()->ActiveSelf());
  }
}

TEST_F(BodyTest, TheFaceShowsExpressionsTimedAndAsleep) {
  CharacterBodyManager* body = Make(0, nullptr);
  body->UpdateAppearance(nullptr, true);
  CharacterFacialExpressionManager* face = body->CharacterFacialExpressionManager;
  ASSERT_TRUE(face);
  CharacterBodyPart* brows = body->GetPart(P::Brows);
  // Packs the face into a short text such as "1 shut down": body frame, eyes, brows. The brows
  // move by 0.01, so a limit of 0.001 tells up and down from rest without depending on rounding.
  auto state = [&] {
    return std::to_string(body->GetPart(P::Body)->CurrentSpriteIndex()) + (body->GetPart(P::Eyes)->IsShown() ? " eyes" : " shut") +
           (brows->Object()->LocalPosition().y > 0.001f    ? " up"
            : brows->Object()->LocalPosition().y < -0.001f ? " down"
                                                           : " rest");
  };
  const struct {
    Face face;
    const char* shows;
  } table[] = {{Face::Concentrating, "1 shut down"}, {Face::Screaming, "2 shut down"}, {Face::Hurting, "2 shut up"},
               {Face::Stunned, "1 shut up"},         {Face::Sleeping, "1 shut up"},    {Face::Normal, "0 eyes rest"}};
  // No quick expression is running, so each default shows at once. The row for Normal comes last
  // and leaves the face at rest for the timed part.
  for (const auto& row : table) {
    body->SetDefaultExpression(row.face);
    EXPECT_EQ(state(), row.shows) << static_cast<int>(row.face);
  }
  // A quick expression holds until its time is up, then the default set meanwhile shows.
  body->SetQuickExpression(Face::Concentrating, 0.5f);
  _app.StepSeconds(0.2f);
  body->SetDefaultExpression(Face::Hurting);
  EXPECT_EQ(state(), "1 shut down");
  _app.StepSeconds(0.25f);
  EXPECT_EQ(state(), "1 shut down");
  _app.StepSeconds(0.1f);
  EXPECT_EQ(state(), "2 shut up");
  // Asleep: about three changes a second through frames 2, 2, 1.
  body->SetDefaultExpression(Face::Sleeping);
  std::vector<int> frames;
  // Sixty steps make about one second, and at 3.3 sleep steps a second the counter ends on step 3.
  // The face starts on frame 1, then goes to 2, 1 and 2, so at least three entries are expected
  // once repeats are dropped.
  for (int i = 0; i < 60; ++i) {
    _app.Step();
    const int frame = body->GetPart(P::Body)->CurrentSpriteIndex();
    if (frames.empty() || frames.back() != frame) frames.push_back(frame);
  }
  EXPECT_GE(frames.size(), 3u);
  EXPECT_EQ(face->currentSleepStep, 3);
  // The leading digit is cut off because the body frame changes with the sleep step; closed eyes
  // and raised brows hold throughout.
  EXPECT_EQ(state().substr(1), " shut up");
}

// Covers templates that lack optional pieces: first a single layer with no renderer, face or icon,
// then no layers at all. Calls on them must do nothing and not fail.
TEST_F(BodyTest, AFighterWithoutAFaceIgnoresExpressions) {
  CharacterBodyManager* body = nullptr;
  _app.BuildScene([&](platform::Scene&) {
    SceneObject* root = SceneObject::Create("Plain");
    body = root->AddComponent<CharacterBodyManager>();
    // The type is left alone because a new part is already a Body layer.
    SceneObject::Create("Body", root)->AddComponent<CharacterBodyPart>();
  });
  body->UpdateAppearance(nullptr, true);
  body->SetQuickExpression(Face::Screaming, 1);
  body->SetDefaultExpression(Face::Hurting);
  EXPECT_EQ(body->GetPart(P::Body)->CurrentSpriteIndex(), 0);
  EXPECT_FALSE(body->CharacterImageAnimator());
  body->SetLocked(true);  // no lock icon in this template
  _app.Step();

  // A template without any layer: every call is harmless, and the fault is said once.
  platform::LogCapture log;
  CharacterBodyManager* empty = nullptr;
  _app.BuildScene([&](platform::Scene&) { empty = SceneObject::Create("NoLayers")->AddComponent<CharacterBodyManager>(); });
  CharacterAppearanceData look = Look(1, 99, -7, 40, INT_MIN, 1000000);
  look.EquipmentData = {"622", "no-such-item", "830", "800", {1, 2}, {3}};
  empty->UpdateAppearance(&look, true);
  empty->UpdateUnitTransformations({E::DemonForm, E::Power, E::Spectral});
  empty->SetLocked(true);
  empty->UpdateUnitTransformations({});
  _app.Step();
  EXPECT_TRUE(log.Contains("has no body layers"));
  // With no layers there is nothing to save, and the transformation and lock calls above must not
  // have put entries into the snapshot.
  EXPECT_TRUE(empty->SavedBodyParts.empty());
}

// A fighter on a screen: image layers, spot lights and the consumed item.
class ImageFighterTest : public BodyTest {
 protected:
  // Builds the object tree without calling Init on the body, so each test chooses whether and with
  // what look to do so. The order of children matters: Eat finds the picture as child 0 of the
  // consumed item and the text line as child 0 of the picture.
  void Build() {
    _app.BuildScene([&](platform::Scene&) {
      SceneObject* root = SceneObject::Create("ScreenFighter");
      _animator = root->AddComponent<platform::Animator>();
      _animator->SetController("ArenaFighterImage");
      _image = root->AddComponent<CharacterImageAnimator>();
      _body = root->AddComponent<CharacterBodyManager>();
      for (P type : {P::Body, P::Hair, P::Eyes, P::Sword}) {
        SceneObject* layer = SceneObject::Create(std::string(EnumToString(type)), root);
        layer->AddComponent<platform::Image>();
        layer->AddComponent<CharacterImageBodyPart>()->type = type;
      }
      _image->_bottomSpotLight = SceneObject::Create("LightBottom", root)->AddComponent<platform::Image>();
      _image->_topSpotLight = SceneObject::Create("LightTop", root)->AddComponent<platform::Image>();
      _image->_consumedItem = SceneObject::Create("Consumed", root);
      _image->_consumedItem->AddComponent<platform::Animator>()->SetController("ArenaConsumedItem");
      SceneObject* picture = SceneObject::Create("Picture", _image->_consumedItem);
      picture->AddComponent<platform::Image>();
      SceneObject::Create("Line", picture)->AddComponent<platform::Label>();
    });
  }
  platform::Animator* _animator = nullptr;
  CharacterImageAnimator* _image = nullptr;
  CharacterBodyManager* _body = nullptr;
};

TEST_F(ImageFighterTest, ImageLayersDrawTheLookAndDimKeepingTheirAlpha) {
  Build();
  CharacterAppearanceData look = Look(1, 3, 4, 0, 2, 3);
  look.EquipmentData.SwordId = "622";
  _body->Init(0.5f, &look);
  // Unlike a world layer, an image layer starts at frame 0 even though the offset here is 0.5.
  EXPECT_EQ(_body->GetPart(P::Body)->CurrentSpriteIndex(), 0);
  auto* hair = static_cast<CharacterImageBodyPart*>(_body->GetPart(P::Hair));
  EXPECT_EQ(hair->Image->Sprite()->Name(), "female_hair_4_front");
  EXPECT_EQ(_body->GetPart(P::Sword)->Shown()->Name(), "eq_axe_10");
  // Hidden: the image, not the object.
  _body->GetPart(P::Eyes)->Show(false);
  EXPECT_TRUE(_body->GetPart(P::Eyes)->Object()->ActiveSelf());
  EXPECT_FALSE(_body->GetPart(P::Eyes)->IsShown());
  // The eyes were hidden directly on the layer, not through the look, so the snapshot still has
  // them shown and an empty list of effects brings them back.
  _body->UpdateUnitTransformations({});
  EXPECT_TRUE(_body->GetPart(P::Eyes)->IsShown());

  _app.Step();
  hair->Image->SetColor({0.8f, 0.6f, 0.4f, 0.7f});
  // Makes the colour just set the base for dimming. Four images are expected: the spot lights and
  // the item picture are images too, but they carry no body part and so are not dimmed.
  _image->RefreshColors();
  EXPECT_EQ(_image->Images.size(), 4u);
  _image->SetDim(0.5f);
  EXPECT_TRUE(Near(hair->Image->GetColor(), {0.4f, 0.3f, 0.2f, 0.7f})) << ColorText(hair->Image->GetColor());
  // Full brightness returns because dimming scales the stored base and not the colour on screen:
  // 0.8 becomes 0.4 at factor 0.5, and factor 1 gives 0.8 again. Alpha stays 0.7 throughout.
  _image->SetDim(1);
  EXPECT_TRUE(Near(hair->Image->GetColor(), {0.8f, 0.6f, 0.4f, 0.7f}));
}

TEST_F(ImageFighterTest, IdleJumpsComeEveryFourToSevenSecondsAndEatingShowsTheItem) {
  Build();
  _app.Step();
  EXPECT_FALSE(_image->_bottomSpotLight->Object()->ActiveSelf());
  EXPECT_FALSE(_image->_consumedItem->ActiveSelf());
  // The first jump came on the first frame; then whole seconds from 4 to 7.
  std::vector<float> waits;
  float last = _image->JumpTime;
  for (int i = 0; i < 60 * 40; ++i) {
    _app.Step();
    // On the frame of a jump the timer is back at 0 and JumpTime already holds the next wait, so
    // the finished wait is read from last. The check on i skips the first pass, where the timer is
    // still small from the jump on the very first frame.
    if (_image->JumpTimer < 0.02f && i > 0) waits.push_back(last);
    last = _image->JumpTime;
  }
  // The loop covers about 40 seconds; even if every wait took the full 7 seconds, five jumps would
  // fit.
  ASSERT_GE(waits.size(), 5u);
  for (float w : waits) {
    EXPECT_GE(w, 4.f);
    EXPECT_LE(w, 7.f);
    EXPECT_FLOAT_EQ(w, std::round(w));
  }
  // Equipping restarts the wait.
  _app.StepSeconds(1);
  _image->Equip();
  EXPECT_FLOAT_EQ(_image->JumpTimer, 0);

  _image->SetSpotLight(true);
  EXPECT_TRUE(_image->_topSpotLight->Object()->ActiveSelf());
  // The animator's flag is the inverse of the argument: Animate(false) sets IsFixed.
  _image->Animate(false);
  EXPECT_TRUE(_animator->GetBool("IsFixed"));
  _image->Animate(true);
  EXPECT_FALSE(_animator->GetBool("IsFixed"));

  // Any sprite will do here, as the test only checks that the picture shows the very one passed
  // in.
  const platform::SpritePtr potion = SpritePool::GetItemSprite("weapon_sword_1");
  _image->Eat(potion, false, "+20 HP");
  EXPECT_TRUE(_image->_consumedItem->ActiveSelf());
  EXPECT_FALSE(_image->_consumedItem->GetComponent<platform::Animator>()->GetBool("IsFood"));
  EXPECT_EQ(_image->_consumedItem->GetChild(0)->GetComponent<platform::Image>()->Sprite(), potion);
  EXPECT_EQ(_image->_consumedItem->GetChild(0)->GetChild(0)->GetComponent<platform::Label>()->Text(), "+20 HP");
  // A second item while the first is still showing must replace both the flag and the text; an
  // empty message clears the old line.
  _image->Eat(potion, true, "");
  EXPECT_TRUE(_image->_consumedItem->GetComponent<platform::Animator>()->GetBool("IsFood"));
  EXPECT_EQ(_image->_consumedItem->GetChild(0)->GetChild(0)->GetComponent<platform::Label>()->Text(), "");
}

}  // namespace

#pragma once
// Short celebratory windows over the hub: an item bought, a spell or an ingredient learned, trophies
// and medals earned (queued, one at a time). The pop-up handler is the only caller.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/PlayerRecords.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

class QuickUIAnimation : public platform::Component {
 public:
  enum class QuickUIAnimationType : int32_t { ItemPurchased = 0, SpellLearned = 1, IngredientLearned = 2, TrophyEarned = 3 };

  QuickUIAnimationType _AnimationType = QuickUIAnimationType::ItemPurchased;
  platform::Label* _text = nullptr;
  platform::Image* _Image = nullptr;
  platform::Image* _medalImg = nullptr;
  platform::SceneObject* _particlesGO = nullptr;
  std::optional<std::deque<TrophyProgessData>> Trophies;
  bool IsMedal = false;
  // While false a tap on the backdrop leaves the window open (the window's interactable flag).
  bool IsInteractable = true;

  QuickUIAnimationType AnimationType() const { return _AnimationType; }

  void Show(platform::SpritePtr sprite);
  void ShowTrophies(const std::vector<TrophyProgessData>& trophies);
  void Hide();
  void SetText(const std::string& str);
  void MakeWindowInteractable() { IsInteractable = true; }
  // The backdrop's tap: closes the window once it is interactable.
  void BackdropTapped();
  void ActivateParticles();
  void PlaySound_Book();
  void PlaySound_SpellCollision();
  void PlaySound_Medal();
  // The appearing sound of this kind (the ingredient's caption too).
  void PlayAppearingSound(bool isNew);

 protected:
  void OnHidden() override;

 private:
  // Activates the window, not yet taking taps.
  void BeginShowing();
  void TryShowNextTrophy();
  void HideParticles();
  uint64_t _showCount = 0;  // a timed close belongs to the showing that started it
};

class QuickUIAnimationManager : public platform::Component {
 public:
  // Set at the first animation request, cleared when its object goes.
  static QuickUIAnimationManager* Instance() { return s_instance.Get(); }

  std::vector<QuickUIAnimation*> Animations;
  bool isInit = false;
  // The dimmed backdrop shown while an animation plays (scene content; optional).
  platform::SceneObject* _dimmer = nullptr;

  void Init();
  void ShowAnimation(platform::SpritePtr sprite, const std::string& txt, QuickUIAnimation::QuickUIAnimationType type,
                     bool isNew);
  void ShowTrophyAnimation(const std::vector<TrophyProgessData>& trophies);
  // An ingredient learned, by its catalog picture id (the trophy picture without one) and name.
  void ShowIngredientLearned(const std::string& spriteId, const std::string& name, bool isNew);
  bool IsShowing() const;
  void OnUndimCompleted();
  // Lifts the dimmed backdrop (the last window went).
  void Undim();

 protected:
  void Initialise() override;
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  void Dim();
  platform::Animator* _animator = nullptr;
  static inline platform::SingleInstance<QuickUIAnimationManager> s_instance;
};

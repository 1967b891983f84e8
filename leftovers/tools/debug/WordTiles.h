#pragma once
// The letter tiles of a word game: a tile shows its letter upper-cased and its points with a
// coloured bonus, and looks selected or not; the board shakes, hides and shows again.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/CurrentInstance.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"

namespace platform {
class Animator;
class Image;
class Label;
}  // namespace platform

namespace leftovers::debug {

// A frame drawn behind a text, shown or hidden with the outline.
class Outline : public platform::Component {
 public:
  platform::Ref<platform::Image> Frame;
  void Show(bool on);
  bool Shown() const { return Enabled(); }
};

class Letter : public platform::Component {
 public:
  platform::Ref<platform::Image> image;
  platform::Ref<platform::Label> letterText, letterPointsText;
  platform::Ref<Outline> letterOutline, pointsOutline;
  platform::SpritePtr NormalBackground, SelectedBackground;
  platform::Color NormalColor{0.93f, 0.86f, 0.68f, 1}, SelectedColor{0.98f, 0.75f, 0.25f, 1};

  char32_t LetterChar() const { return _letterChar; }
  void SetLetterChar(char32_t letter);
  bool Select() const { return _isSelected; }
  void SetSelect(bool selected);
  void SetLetterPoints(int32_t points, int32_t adder);

  // "5<color=#00ff00ff>2</color>"; empty when the bonus takes every point away.
  static std::string PointsText(int32_t points, int32_t adder);
  static char32_t Upper(char32_t letter);

 protected:
  void Initialise() override;

 private:
  char32_t _letterChar = U' ';
  bool _isSelected = false;
};

class LetterBoard : public platform::Component {
 public:
  static LetterBoard* Instance() { return s_instance.Get(); }
  platform::Ref<platform::Animator> animator;
  void Shake();
  void Hide();
  void UnHide();

 protected:
  void Initialise() override;
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  static inline platform::SingleInstance<LetterBoard> s_instance;
};

// The letters and their points, kept as given.
class LetterContainer {
 public:
  LetterContainer(std::vector<char32_t>& letters, std::vector<int32_t>& points) : Letters(letters), LetterPoints(points) {}
  std::vector<char32_t>& Letters;
  std::vector<int32_t>& LetterPoints;
};

class LetterPanel : public platform::Component {};
class LetterSlot : public platform::Component {};

void RegisterWordTileScreens();
inline constexpr const char* WordTilesTemplate = "Prefabs/Developer/WordTiles";

}  // namespace leftovers::debug

/*
 * Builds a developer screen with five letter tiles on a board and shows them in different states.
 * MakeTile lays out the objects of a tile, and Letter then finds its labels and outlines by the
 * order of its children, so the two must agree. The showcase component keeps references to the
 * tiles and sets their letters, points and selection on its first frame. The board itself only
 * forwards shake, hide and unhide to animator triggers.
 */
#include "leftovers/tools/debug/WordTiles.h"

#include "arena/client/kit/ArenaScreens.h"
#include "leftovers/tools/ToolTexts.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace leftovers::debug {

// The component's enabled state doubles as the answer of Shown(). The frame is a separate object,
// so it has to be switched along with it.
void Outline::Show(bool on) {
  SetEnabled(on);
  if (Image* frame = Frame.Get()) frame->Object()->SetActive(on);
}

namespace {

// Encodes one code point as one to four UTF-8 bytes: a lead byte holding the length and top bits,
// then six bits per following byte. For U+0436, the top bits 0x10 give 0xD0 and the low bits 0x36
// give 0xB6.
std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace

// Maps by fixed offsets within three alphabets; a character outside these ranges comes back
// unchanged.
char32_t Letter::Upper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  // 0xF7 is the division sign, which the offset would turn into the multiplication sign. 0xFF
  // stays out because its capital lies outside Latin-1.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;  // Latin-1 letters
  if (c >= 0x430 && c <= 0x44F) return c - 32;             // Cyrillic а-я
  // This block sits 0x50 above its capitals, not 0x20: 0x451 becomes 0x401.
  if (c >= 0x450 && c <= 0x45F) return c - 80;             // ѐ-џ
  return c;
}

void Letter::Initialise() {
  image = GetComponent<Image>();
  const std::vector<SceneObject*> children = Object()->Children();
  // Child order is the contract with the tile's layout: the letter comes first, the points second.
  // A missing child leaves its references empty, and the setters then skip them.
  if (children.size() > 0) {
    letterText = children[0]->GetComponentInChildren<Label>(true);
    letterOutline = children[0]->GetComponentInChildren<Outline>(true);
  }
  if (children.size() > 1) {
    letterPointsText = children[1]->GetComponentInChildren<Label>(true);
    pointsOutline = children[1]->GetComponentInChildren<Outline>(true);
  }
}

void Letter::SetLetterChar(char32_t letter) {
  // Moves the tile to its parent's origin, so a caller that wants it elsewhere must place it after
  // this call.
  Object()->SetLocalPosition({0, 0, 0});
  Object()->SetActive(true);
  // The character is kept as given; only the label gets the upper-case form.
  _letterChar = letter;
  if (Label* text = letterText.Get()) text->SetText(Utf8(Upper(letter)));
}

void Letter::SetSelect(bool selected) {
  _isSelected = selected;
  // The outlines mark the unselected state, so they go off when the tile is selected.
  if (Outline* o = letterOutline.Get()) o->Show(!selected);
  if (Outline* o = pointsOutline.Get()) o->Show(!selected);
  // Looked up again here so that selecting works even when the reference has not been filled yet.
  if (!image) image = GetComponent<Image>();
  if (Image* background = image.Get()) {
    // A sprite set for the state wins; without one the background is tinted instead, which is how
    // the tiles built below change.
    const SpritePtr& sprite = selected ? SelectedBackground : NormalBackground;
    if (sprite) background->SetSprite(sprite);
    else background->SetColor(selected ? SelectedColor : NormalColor);
  }
}

std::string Letter::PointsText(int32_t points, int32_t adder) {
  // Points 2 with adder -2 give an empty text, and so do 0 and 0. Points 3 with adder -1 give
  // "3<color=#ff0000ff>-1</color>", while adder 0 leaves the colour tags empty. A positive adder
  // is written without a plus sign.
  if (adder == -points) return {};
  return std::to_string(points) + "<color=" + (adder < 0 ? "#ff0000ff" : "#00ff00ff") + ">" +
         (adder == 0 ? std::string() : std::to_string(adder)) + "</color>";
}

void Letter::SetLetterPoints(int32_t points, int32_t adder) {
  if (Label* text = letterPointsText.Get()) text->SetText(PointsText(points, adder));
}

void LetterBoard::Initialise() {
  // Makes this board the one Instance() returns, until OnDestroyed releases it.
  s_instance.Claim(this);
  animator = GetComponent<Animator>();
}

void LetterBoard::Shake() {
  if (Animator* a = animator.Get()) a->SetTrigger("shake");
}
void LetterBoard::Hide() {
  if (Animator* a = animator.Get()) a->SetTrigger("hide");
}
void LetterBoard::UnHide() {
  if (Animator* a = animator.Get()) a->SetTrigger("unhide");
}

namespace {

// A tile: its background, the letter (with its outline) first, the points (with theirs) second.
Letter* MakeTile(SceneObject* parent, Vector2 at) {
  Image* tile = DefaultControls::CreateImage(parent, "Letter", {180, 180});
  RectTransform::Get(tile->Object())->SetAnchoredPosition(at);
  SceneObject* letter = SceneObject::Create("LetterText", tile->Object());
  RectTransform::Get(letter)->SetSizeDelta({150, 130});
  Image* letterFrame = DefaultControls::CreateImage(letter, "Outline", {130, 120}, {0.3f, 0.2f, 0.1f, 1});
  // Smaller than the frame by 12 each way, so a border 6 wide stays visible around it.
  Image* letterInner = DefaultControls::CreateImage(letterFrame->Object(), "Inner", {118, 108}, {0.93f, 0.86f, 0.68f, 1});
  (void)letterInner;
  Label* text = DefaultControls::CreateLabel(letter, "Text", "", 80, {150, 130});
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetColor({0.15f, 0.1f, 0.05f, 1});
  text->SetBold(true);
  letter->AddComponent<Outline>()->Frame = letterFrame;
  SceneObject* points = SceneObject::Create("PointsText", tile->Object());
  RectTransform::Get(points)->SetSizeDelta({110, 50});
  RectTransform::Get(points)->SetAnchoredPosition({28, -62});
  Image* pointsFrame = DefaultControls::CreateImage(points, "Outline", {104, 46}, {0.3f, 0.2f, 0.1f, 1});
  Label* pointsText = DefaultControls::CreateLabel(points, "Text", "", 34, {104, 46});
  pointsText->SetAlignment(TextAnchor::MiddleCenter);
  points->AddComponent<Outline>()->Frame = pointsFrame;
  // Added last, so that the children Letter's Initialise looks for already exist.
  return tile->Object()->AddComponent<Letter>();
}

// Shows the tiles in their states once they are set up.
class WordTilesShowcase : public Component {
 public:
  std::vector<Ref<Letter>> tiles;

 protected:
  void OnFirstFrame() override {
    const char32_t letters[] = {U'w', U'o', U'r', U'd', U'ж'};
    // Points and adder for each tile: no bonus, a bonus, a penalty, a penalty that cancels the
    // points, and a bonus on a non-Latin letter.
    const int32_t points[][2] = {{4, 0}, {1, 2}, {3, -1}, {2, -2}, {8, 3}};
    for (size_t i = 0; i < tiles.size() && i < std::size(letters); ++i) {
      if (Letter* tile = tiles[i].Get()) {
        tile->SetLetterChar(letters[i]);
        tile->SetLetterPoints(points[i][0], points[i][1]);
        tile->SetSelect(i == 1);
        // The letter goes back where the board put it.
        RectTransform::Get(tile->Object())->SetAnchoredPosition({-480.f + 240.f * static_cast<float>(i), 0});
      }
    }
  }
};

void BuildWordTiles(SceneObject& root) {
  RectTransform::Get(&root)->Stretch();
  DefaultControls::CreatePanel(&root, "Backdrop", {0.08f, 0.12f, 0.1f, 1});
  Label* title = DefaultControls::CreateLabel(&root, "Title", ToolText("TOOL_LETTERS_TITLE"), 52, {900, 80});
  title->SetAlignment(TextAnchor::MiddleCenter);
  RectTransform::Get(title->Object())->SetAnchoredPosition({0, 300});
  Image* board = DefaultControls::CreateImage(&root, "LetterBoard", {1300, 300}, {0.35f, 0.22f, 0.12f, 1});
  board->Object()->AddComponent<LetterBoard>();
  board->Object()->AddComponent<LetterPanel>();
  auto* showcase = board->Object()->AddComponent<WordTilesShowcase>();
  // Five places 240 apart, centred on the board: x runs -480, -240, 0, 240, 480. The showcase
  // repeats this formula when it puts the tiles back, so both must change together.
  for (int i = 0; i < 5; ++i) {
    SceneObject* slot = SceneObject::Create("LetterSlot", board->Object());
    slot->AddComponent<LetterSlot>();
    RectTransform::Get(slot)->SetAnchoredPosition({-480.f + 240.f * static_cast<float>(i), 0});
    showcase->tiles.emplace_back(MakeTile(board->Object(), {-480.f + 240.f * static_cast<float>(i), 0}));
  }
}

}  // namespace

void RegisterWordTileScreens() {
  // The screen entry below refers to the builder by this same template name.
  Templates::Register(WordTilesTemplate, BuildWordTiles);
  ArenaScreens::Add({"developer", "developer-word-tiles", WordTilesTemplate});
}

}  // namespace leftovers::debug

/*
 * Loads the terms text, cuts it into pieces and stacks one label per piece inside the scroll
 * content. Initialise finds the content and the template, and DisplayTerms does nothing without
 * both. OnShown picks the language and builds the pieces, while OnHidden destroys them, so each
 * showing starts from the resource again. No list of pieces is stored: Pieces() reads them back
 * from the content's children.
 */
#include "arena/client/accounts/login/TermsWindow.h"

#include <optional>

#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/LanguageInfo.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"

namespace {

constexpr float kGap = 24;

}  // namespace

std::string TermsWindow::TermsFor(int32_t language) {
  std::optional<TermsAndConditions> terms = GameStringPool::LoadObjectFromSetup<TermsAndConditions>("Terms");
  if (!terms || terms->Terms.empty()) return {};
  // A negative number is replaced before the range check, so a device language outside the list
  // also falls back to entry 0.
  if (language < 0) language = static_cast<int32_t>(LanguageInfo::GetSystemLanguage());
  const size_t index = language >= 0 && static_cast<size_t>(language) < terms->Terms.size() ? static_cast<size_t>(language) : 0;
  return terms->Terms[index].Value;
}

std::vector<std::string> TermsWindow::CutIntoPieces(const std::string& text) {
  std::vector<std::string> pieces;
  std::string piece;
  size_t count = 0;
  for (char c : text) {
    // The count is taken before this character is added, so a cut needs at least 12,001 chars
    // ahead of the carriage return. A line feed after it opens the next piece.
    const bool cut = count > kPieceLength && c == '\r';
    piece += c;
    ++count;
    if (!cut) continue;
    pieces.push_back(std::move(piece));
    piece.clear();
    count = 0;
  }
  // An empty text still gives one empty piece, so callers get at least one.
  if (!piece.empty() || pieces.empty()) pieces.push_back(std::move(piece));
  return pieces;
}

void TermsWindow::Initialise() {
  if (!Content)
    if (auto* scroll = Object()->GetComponentInChildren<platform::ScrollRect>(true)) Content = scroll->Content();
  if (!TextTemplate && Content)
    if (auto* label = Content->Object()->GetComponentInChildren<platform::Label>(true))
      TextTemplate = label->Object()->Parent();
  if (TextTemplate) TextTemplate->SetActive(false);
}

void TermsWindow::OnShown() {
  const int32_t language = Option::Instance() ? static_cast<int32_t>(Option::Instance()->Language()) : -1;
  DisplayTerms(TermsFor(language));
}

void TermsWindow::DisplayTerms(const std::string& text) {
  if (!Content || !TextTemplate) return;
  // Old pieces go first, as Pieces() would otherwise list them along with the new ones.
  for (platform::SceneObject* old : Pieces()) platform::SceneObject::Destroy(old);
  const platform::Label* style = TextTemplate->GetComponentInChildren<platform::Label>(true);
  const float width = Content->LocalRect().width;
  float y = 0;
  int index = 0;
  // Each piece a copy of the template: a holder with one label in the template's style.
  for (const std::string& piece : CutIntoPieces(text)) {
    platform::SceneObject* copy = platform::SceneObject::Create("Piece" + std::to_string(index++), Content->Object());
    platform::Label* label = platform::DefaultControls::CreateLabel(copy, "Text", "", style ? style->FontSize() : 32,
                                                                    {width, 10});
    if (style) label->SetColor(style->GetColor());
    label->SetRichText(false);
    label->SetWordWrap(true);
    label->SetText(piece);
    // The height is measured after width, wrapping and text are set, since it depends on all
    // three.
    const float height = label->TextSize().y + kGap;
    platform::RectTransform* rect = platform::RectTransform::Get(copy);
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, height});
    // Anchored to the top edge, pieces move down as y grows: with heights 500 and 300 they sit at
    // 0 and -500, and the content becomes 800 high.
    rect->SetAnchoredPosition({0, -y});
    platform::RectTransform::Get(label->Object())->Stretch();
    y += height;
  }
  Content->SetSizeDelta({Content->SizeDelta().x, y});
}

std::vector<platform::SceneObject*> TermsWindow::Pieces() const {
  std::vector<platform::SceneObject*> out;
  if (!Content) return out;
  for (size_t i = 0; i < Content->Object()->ChildCount(); ++i) {
    platform::SceneObject* child = Content->Object()->GetChild(i);
    // The template shares this parent and also holds a label, so it has to be left out by
    // identity.
    if (child != TextTemplate.Get() && child->GetComponentInChildren<platform::Label>(true) && !child->IsDestroying())
      out.push_back(child);
  }
  return out;
}

void TermsWindow::OnHidden() {
  std::vector<platform::SceneObject*> pieces = Pieces();
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) platform::SceneObject::Destroy(*it);
}

/*
 * Checks the language fallback and the cutting as plain static calls, then shows the same long
 * text in a headless scene. The scene part compares each label with the piece CutIntoPieces
 * returned, so order, text and position are tested together. A second, short text then shows that
 * old pieces do not linger.
 */
#include "arena/client/accounts/login/TermsWindow.h"

#include <gtest/gtest.h>

#include "foundation/LanguageInfo.h"
#include "foundation/records/LanguageType.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"

namespace {

TEST(TermsWindowTest, ShowsTheLanguagesOwnTermsOrTheFirst) {
  const std::string english = TermsWindow::TermsFor(0);
  EXPECT_NE(english.find("Terms of Use"), std::string::npos);
  EXPECT_NE(TermsWindow::TermsFor(static_cast<int32_t>(LanguageType::Russian)).find("Условия"), std::string::npos);
  EXPECT_NE(TermsWindow::TermsFor(static_cast<int32_t>(LanguageType::Spanish)).find("Términos"), std::string::npos);
  EXPECT_EQ(TermsWindow::TermsFor(static_cast<int32_t>(LanguageType::French)), english);
  // 42 lies past the end of the list, so the first entry answers.
  EXPECT_EQ(TermsWindow::TermsFor(42), english);
  // A stored -1 is the device's language.
  EXPECT_EQ(TermsWindow::TermsFor(-1), TermsWindow::TermsFor(static_cast<int32_t>(LanguageInfo::GetSystemLanguage())));
}

TEST(TermsWindowTest, EveryPieceOfALongTextIsShown) {
  // 30,000 characters, a carriage return ending every line of 100.
  std::string text;
  while (text.size() < 30000) text += std::string(98, 'x') + "\r\n";
  const std::vector<std::string> pieces = TermsWindow::CutIntoPieces(text);
  // The first cut comes at the carriage return with 12,098 chars before it, giving 12,099. The
  // second piece starts with the left-over line feed and reaches 12,100, which leaves 5,801 for
  // the third.
  ASSERT_EQ(pieces.size(), 3u);
  std::string joined;
  for (const std::string& piece : pieces) {
    joined += piece;
  }
  EXPECT_EQ(joined, text) << "nothing is lost or doubled at the cuts";
  EXPECT_EQ(pieces[0].back(), '\r');
  EXPECT_GT(pieces[0].size(), TermsWindow::kPieceLength);
  EXPECT_EQ(TermsWindow::CutIntoPieces(std::string(20000, 'y')).size(), 1u) << "no carriage return, no cut";
  EXPECT_EQ(TermsWindow::CutIntoPieces("").size(), 1u);

  platform::testing::HeadlessApp app;
  TermsWindow* window = nullptr;
  app.BuildScene([&](platform::Scene&) {
    platform::Canvas* canvas = platform::DefaultControls::CreateCanvas("Canvas");
    platform::ScrollRect* scroll = platform::DefaultControls::CreateScrollView(canvas->Object(), "Scroll", {1400, 500});
    // The holder and its label exist before the component is added, so Initialise can find them
    // through the scroll view.
    platform::SceneObject* templ = platform::SceneObject::Create("Template", scroll->Content()->Object());
    platform::DefaultControls::CreateLabel(templ, "Text", "", 30, {1400, 40});
    window = canvas->Object()->AddComponent<TermsWindow>();
  });
  app.Step();
  window->DisplayTerms(text);
  app.Step();
  const std::vector<platform::SceneObject*> shown = window->Pieces();
  ASSERT_EQ(shown.size(), 3u);
  // The first piece sits at 0, so starting from 1 lets it pass the same "lower than the last"
  // check as the others.
  float lastTop = 1;
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_TRUE(shown[i]->ActiveInHierarchy()) << i;
    auto* label = shown[i]->GetComponentInChildren<platform::Label>(true);
    EXPECT_TRUE(label->Object()->ActiveInHierarchy()) << i;
    EXPECT_EQ(label->Text(), pieces[i]);
    const float top = platform::RectTransform::Get(shown[i])->AnchoredPosition().y;
    EXPECT_LT(top, lastTop) << "each piece below the one before";
    lastTop = top;
  }
  // The template lends its style and must itself stay hidden.
  EXPECT_FALSE(window->TextTemplate->ActiveSelf());
  window->DisplayTerms("short");
  app.Step();
  EXPECT_EQ(window->Pieces().size(), 1u) << "a new text replaces the pieces";
}

}  // namespace

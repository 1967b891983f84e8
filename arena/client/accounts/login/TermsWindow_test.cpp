#include "arena/client/accounts/login/TermsWindow.h"

#include <gtest/gtest.h>

namespace {

TEST(TermsWindowTest, ShowsTheLanguagesOwnTermsOrTheFirst) {
  const std::string english = TermsWindow::TermsFor(0);
  EXPECT_NE(english.find("Terms of Use"), std::string::npos);
  EXPECT_NE(TermsWindow::TermsFor(static_cast<int32_t>(LanguageType::Russian)).find("Условия"), std::string::npos);
  EXPECT_NE(TermsWindow::TermsFor(static_cast<int32_t>(LanguageType::Spanish)).find("Términos"), std::string::npos);
  EXPECT_EQ(TermsWindow::TermsFor(static_cast<int32_t>(LanguageType::French)), english);
  EXPECT_EQ(TermsWindow::TermsFor(42), english);
}

}  // namespace

/*
 * Sets up the lobby content when its component starts: it claims the instance, installs the text
 * source, resets the time stamps and lists the unit templates. That list is static, so the
 * component's end leaves it filled; the registered reset callback is what empties it.
 */
#include "arena/client/data/LobbyData.h"

#include <memory>

#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "platform/scene/Templates.h"
#include "platform/core/ResetList.h"

namespace {

class StringPoolTexts : public LobbyTexts {
 public:
  std::string LanguageCode() const override { return Option::CurrentLanguage(); }
  std::string GetString(std::string_view key) const override { return GameStringPool::GetString(key); }
};

}  // namespace

void LobbyData::InstallTexts() { LobbyTexts::Install(std::make_shared<StringPoolTexts>()); }

void LobbyData::Initialise() {
  s_instance.Claim(this);
  InstallTexts();
  ResetTimeStamps();
  UnitTemplates = platform::Templates::ListFolder(UNIT_TEMPLATE_FOLDER);
}

void LobbyData::OnDestroyed() { s_instance.Release(this); }

namespace {
const bool kReset = platform::ResetList::Add("lobby unit templates", [] { LobbyData::UnitTemplates.clear(); });
}  // namespace

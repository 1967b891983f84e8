#include "foundation/TextUpdater.h"

#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/records/StringValueType.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Label.h"

void TextUpdater::Initialise() {
  // A hidden label catches up when it is shown again.
  Option::LanguageChanged.Add(this, [this] {
    if (Object()->ActiveInHierarchy()) Refresh();
  });
}

void TextUpdater::Refresh() {
  if (_code.empty()) return;
  std::string text = GameStringPool::GetString(GameStringPool::ToUpper(_code));
  if (text.empty()) return;
  text = _before + text + _after;
  if (auto* label = GetComponent<platform::Label>()) {
    label->SetText(std::move(text));
  } else if (auto* world = GetComponent<platform::WorldText>()) {
    world->SetText(std::move(text));
  }
}

void FollowLanguage(platform::SceneObject* control, StringValueType key, float minSize) {
  auto* label = control ? control->GetComponentInChildren<platform::Label>(true) : nullptr;
  if (!label) return;
  label->SetAutoSize(true, minSize, label->FontSize());
  auto* updater = label->Object()->AddComponent<TextUpdater>();
  updater->_code = std::string(StringKeyName(key));
  updater->Refresh();
}

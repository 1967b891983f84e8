#pragma once
// A version label: the application's version ("v.1.2"), or the server's, which an offline client
// without server authority leaves empty.
#include <string>

#include "foundation/Option.h"
#include "platform/base/Record.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Device.h"
#include "platform/ui/Label.h"

class GameVersion : public platform::Component {
 public:
#define GAME_VERSION_TYPE(X) X(ClientVersion, 0) X(ServerVersion, 1)
  NAMED_MEMBER_ENUM(TypeOfVersion, int32_t, GAME_VERSION_TYPE)
  TypeOfVersion _type = TypeOfVersion::ClientVersion;

 protected:
  void OnShown() override {
    auto* label = GetComponent<platform::Label>();
    if (!label) return;
    if (_type == TypeOfVersion::ClientVersion) {
      // The version fills the text's one place; it is never read as a format.
      std::string text = "v.{0}";
      text.replace(text.find("{0}"), 3, platform::Device::Instance().ApplicationVersion());
      label->SetText(text);
    }
    else if (!Option::HasServerAuthority)
      label->SetText("");
  }
};

#pragma once
#include <string>

namespace platform {

class Guid {
 public:
  // 36-character hyphenated lower-case text ("xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx").
  static std::string NewGuid();
};

}  // namespace platform

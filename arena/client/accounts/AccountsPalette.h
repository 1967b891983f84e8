#pragma once
// The colours the accounts' screens share: panels, texts and the buttons' blue, green and grey.
#include "platform/base/Math.h"

namespace accounts_palette {

constexpr platform::Color kPanel{0.14f, 0.16f, 0.23f, 1};
constexpr platform::Color kText{0.96f, 0.97f, 1, 1};
constexpr platform::Color kBlue{0.26f, 0.36f, 0.62f, 1};
constexpr platform::Color kGreen{0.22f, 0.52f, 0.32f, 1};
constexpr platform::Color kGrey{0.36f, 0.38f, 0.45f, 1};

}  // namespace accounts_palette

#pragma once
// The battle camera's shakes, by the motions the units' clips ask for.
#include <cstdint>

class CameraShackable {
 public:
  enum class CameraShakingMotions : int32_t {
    Up_Jump = 0,
    Down_Jump = 1,
    Left_Jump = 2,
    Right_Jump = 3,
    Horizontal_Shake = 4,
    Vertical_Shake = 5,
  };
};

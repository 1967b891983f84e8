#pragma once
// The camera framing table by screen aspect ratio ("Setup/CameraRatios").
#include <cstdint>
#include <vector>

#include "platform/base/Record.h"

struct CameraPosition {
  uint8_t background_target = 0;
  float x = 0;
  float y = 0;
  float camera_size = 0;
};
RECORD(CameraPosition, background_target, x, y, camera_size)

struct CameraRatioObject {
  float ratio = 0;
  std::vector<CameraPosition> CameraPositions;
};
RECORD(CameraRatioObject, ratio, CameraPositions)

struct CameraRatioObjects {
  std::vector<CameraRatioObject> Ratios;
};
RECORD(CameraRatioObjects, Ratios)

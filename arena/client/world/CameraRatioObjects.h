#pragma once
// The camera framing table by screen aspect ratio ("Setup/CameraRatios").
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/GameStringPool.h"
#include "platform/base/Log.h"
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

  static constexpr const char* CAMERA_RATIO_OBJECTS = "CameraRatios";
  // The table loaded last; empty when the resource is missing or unreadable.
  static inline std::shared_ptr<CameraRatioObjects> Loaded;
  static void LoadCameraRatios() {
    platform::Log::Debug("Loading camera ratios");
    std::optional<CameraRatioObjects> ratios = GameStringPool::LoadObjectFromSetup<CameraRatioObjects>(CAMERA_RATIO_OBJECTS);
    Loaded = std::make_shared<CameraRatioObjects>(ratios ? std::move(*ratios) : CameraRatioObjects{});
  }
};
RECORD(CameraRatioObjects, Ratios)

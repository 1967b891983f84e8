#pragma once
// The camera framing table by screen aspect ratio ("Setup/CameraRatios").
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <optional>
#include <vector>

#include "arena/client/world/cameras/BackgroundTarget.h"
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
    Loaded->DropUnusable();
  }

  // Drops, each with a warning, the shapes without a usable ratio and the positions that name no
  // place or hold no usable position or size, so a damaged table never puts a camera nowhere.
  void DropUnusable() {
    std::erase_if(Ratios, [](const CameraRatioObject& entry) {
      if (std::isfinite(entry.ratio) && entry.ratio > 0) return false;
      platform::Log::Warning("CameraRatios: a shape without a usable ratio is left out");
      return true;
    });
    for (CameraRatioObject& entry : Ratios)
      std::erase_if(entry.CameraPositions, [&entry](const CameraPosition& p) {
        const bool usable = IsBackgroundTarget(p.background_target) && std::isfinite(p.x) && std::isfinite(p.y) &&
                            std::isfinite(p.camera_size) && p.camera_size > 0;
        if (!usable)
          platform::Log::Warning("CameraRatios: the position of place " + std::to_string(p.background_target) +
                                 " at ratio " + std::to_string(entry.ratio) + " is left out");
        return !usable;
      });
  }
};
RECORD(CameraRatioObjects, Ratios)

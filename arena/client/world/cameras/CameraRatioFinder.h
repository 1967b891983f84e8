#pragma once
// Where a camera stands for a place: the position recorded for the screen's shape, or for the
// nearest recorded shape. Positions are looked up, never computed.
#include "arena/client/world/CameraRatioObjects.h"
#include "arena/client/world/cameras/BackgroundTarget.h"

class CameraRatioFinder {
 public:
  // For the main camera's aspect ratio in the loaded table; none without a table, camera or place.
  // The answer is the table's own record.
  static CameraPosition* GetCoordinates(BackgroundTarget target);
  static CameraPosition* GetCoordinates(CameraRatioObjects* table, BackgroundTarget target, float aspect);
  // The entry recorded at this shape (ratios equal in whole hundredths), or -1.
  static int ExactShapeIndex(const CameraRatioObjects& table, float aspect);
};

#pragma once
#include <cstdint>
#include <vector>

#include "platform/base/Record.h"

// Stand-ins for the node map's own records (they live with the node map); a generated map only
// carries them by reference.
struct NodeLink_Serializable {
  std::vector<int32_t> Nodes;
  int32_t LockType = 0;
  int32_t Row = 0;
  bool HasQuest = false;
};
RECORD(NodeLink_Serializable, Nodes, LockType, Row, HasQuest)

struct NodeData {
  float X = 0;
  float Y = 0;
  bool IsActive = true;
  int32_t Row = 0;
  int32_t Col = 0;
  int32_t EndGameLevel = -1;
};
RECORD(NodeData, X, Y, IsActive, Row, Col, EndGameLevel)

#pragma once
// Which sprite stands for each fighter class ("Setup/ClassData"); the keys are the field names.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Record.h"

struct ClassSprite {
  uint8_t class_name = 0;  // a class type value
  std::string sprite_id;
};
RECORD(ClassSprite, class_name, sprite_id)

struct ClassSprites {
  std::vector<ClassSprite> Sprites;
};
RECORD(ClassSprites, Sprites)

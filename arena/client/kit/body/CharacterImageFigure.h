#pragma once
// A fighter drawn with interface images, as the hub's screens show one: every layer in drawing
// order, the face, the image animator with its spot lights and consumed item, and the lock icon.
#include <string>

#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"

class CharacterBodyManager;

// The figure stands in a `size` x `size` box centred on its object; it is not initialised yet.
CharacterBodyManager* CreateCharacterImageFigure(platform::SceneObject* parent, const std::string& name, float size);

#pragma once
// Marks the content container of a scrolling panel: panels find it among their children.
#include "platform/core/SceneObject.h"

class Content : public platform::Component {};

#pragma once
// Empty markers of a missile's template: the child that holds its sprite renderer, its particles,
// and the pool it belongs to. Only MissileSprite is looked up.
#include "platform/core/SceneObject.h"

class MissileSprite : public platform::Component {};
class MissileParticles : public platform::Component {};
class MissilePool : public platform::Component {};

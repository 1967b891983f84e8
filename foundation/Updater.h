#pragma once
#include "foundation/core/Updater.h"

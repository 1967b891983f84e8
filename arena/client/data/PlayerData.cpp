#include "arena/client/data/PlayerData.h"

#pragma once

#include "engine/core/Component.h"

namespace game {

// Carried by scenes; has no effect on play.
class DownloadObbExample : public engine::Component {};

}  // namespace game

#pragma once

#include "engine/core/Component.h"

namespace game {

// Carried by scenes; does nothing.
class AnalyticsIntegration : public engine::Component {};

}  // namespace game

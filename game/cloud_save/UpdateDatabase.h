#pragma once

#include "engine/core/Component.h"

namespace game {

// Relays the results board's request for a cloud push to the scene's cloud-save runner.
class UpdateDatabase : public engine::Component {
 public:
  virtual void UpdateToDatabase() {}
};

}  // namespace game

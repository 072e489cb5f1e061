#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class UploadDB;

// Relays the results board's request for a cloud push to the scene's cloud-save runner.
class UpdateDatabase : public engine::Component {
 public:
  virtual void UpdateToDatabase();

  engine::Ref<UploadDB> udb;
};

}  // namespace game

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MethodTable;
}

namespace game {

class UploadDB;

// A button's request for a cloud push through the scene's cloud-save runner.
class UploadToDB : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  void UpdateToDatabase();

  engine::Ref<UploadDB> udb;
};

}  // namespace game

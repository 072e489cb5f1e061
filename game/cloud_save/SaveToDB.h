#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MethodTable;
}

namespace game {

class UploadDB;

// The upload-then-continue button: pushes the progress before leaving a screen when
// something changed ("_ChangedData" is 1), and loads the next scene once the push succeeded.
class SaveToDB : public engine::Component {
 public:
  static constexpr const char* ChangedKey = "_ChangedData";

  static void RegisterMethods(engine::MethodTable& table);

  void SaveThenLoadScene(std::string SceneName);
  void SetChangedData();
  void SaveFromTrainGoToScene(std::string SceneName);

  engine::Ref<UploadDB> udb;
};

}  // namespace game

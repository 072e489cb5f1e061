#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

// The icon capture tool of the authoring scene "IconCapture": dresses one model as each roster
// fighter in turn and captures a 512 x 512 picture with a transparent background per fighter,
// "<Name>.png" in `directoryName`. A name that is not a plain file name is skipped.
class ScreenShotScript : public engine::Component {
 public:
  static constexpr int IconSize = 512;
  static constexpr float FirstWaitSeconds = 3.0f;

  void Start() override;

  // The output folder under the content root ("Icons/").
  static std::string DefaultDirectory();

  std::vector<engine::Ref<engine::GameObject>> AllFighters;
  std::vector<engine::Ref<engine::GameObject>> playerFighters;
  engine::Ref<engine::GameObject> fighter;
  std::string directoryName = DefaultDirectory();
  engine::Ref<engine::Text> progressText;
  bool manuelno = false;
  std::vector<std::string> ImePrefabova;
  engine::Ref<engine::Transform> playerPos;
  int playerID = 0;
  bool isDebug = true;
  bool withoutGenerics = false;

 private:
  engine::Routine TakeScreenShot(float waitTime);
  void Dress(engine::GameObject& entry, engine::GameObject* hairEntry);
};

}  // namespace game

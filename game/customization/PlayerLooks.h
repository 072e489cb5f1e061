#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class MethodTable;
class Sprite;
}  // namespace engine

namespace game {

// The creation screen's page switcher between the main page and the looks page.
class PlayerLooks : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  // The looks background; hides Hide_ByStart, then shows Show_ByStart.
  void Start_Looks();
  // The main background; the switched objects stay as they are.
  void Back_MainScene();

  std::shared_ptr<engine::Sprite> Main_Customize_Sprite;
  std::shared_ptr<engine::Sprite> Looks_Sprite;
  engine::Ref<engine::Image> MainImage_BG;
  std::vector<engine::Ref<engine::GameObject>> Hide_ByStart;
  std::vector<engine::Ref<engine::GameObject>> Show_ByStart;
};

}  // namespace game

#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"

namespace engine {
class Sprite;
}

namespace game {

// The flag picker's grid: one button per picture under "Flags", in rows of eight; the grid
// gains `RowHeight` for every row begun.
class FlagIcons : public engine::Component {
 public:
  static constexpr int FlagsPerRow = 8;
  static constexpr float RowHeight = 200.0f;

  void Start() override;

  std::vector<std::shared_ptr<engine::Sprite>> allFlags;
  engine::Ref<engine::GameObject> flagIcon;  // template: an image and a FlagSelect
  engine::Ref<engine::GameObject> flagGrid;
  engine::Vector2 startSize{1600.0f, 0.0f};

 private:
  engine::Routine FillGrid(float waitTime);
};

}  // namespace game

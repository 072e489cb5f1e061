#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class MethodTable;
}  // namespace engine

namespace game {

// A button's click: plays `BtnSound` on the object's own audio source.
class ButtonSound : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  void PressedBtnSound();

  std::shared_ptr<engine::AudioClip> BtnSound;
};

}  // namespace game

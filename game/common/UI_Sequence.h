#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Image;
class Sprite;
}  // namespace engine

namespace game {

// A frame-by-frame sprite animation on the image of its object; BlizzardFunc plays the flash
// shown when something is bought, unlocked or boosted.
class UI_Sequence : public engine::Component {
 public:
  // Frames of a loaded sequence change every 0.045 s, frames set in the scene every 0.1 s.
  static constexpr float LoadedFrameInterval = 0.045f;
  static constexpr float SceneFrameInterval = 0.1f;
  static constexpr int MaxFrames = 1000;

  static void RegisterMethods(engine::MethodTable& table);

  void Awake() override;
  void Update() override;
  // Starts or restarts the sequence.
  void BlizzardFunc();
  void PlayLightingBoltSound();

  bool SequenceOnStart = false;
  std::vector<std::shared_ptr<engine::Sprite>> Sprite_List;
  std::shared_ptr<engine::AudioClip> LightningBoltSound;
  std::int32_t CounterInt = 0;
  float Timer = 0.0f;
  bool Do_Not_Disable_It = false;
  std::string SequenceFolder;
  bool LoopBool = false;
  bool DontLoadResources = false;
  engine::Ref<engine::Image> ThisImg;
};

}  // namespace game

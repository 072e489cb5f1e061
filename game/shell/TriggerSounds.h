#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

// A sound for an animation event, played over whatever its source already plays.
class TriggerSounds : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);
  void Start() override;
  void PlayAhSound2();

  std::shared_ptr<engine::AudioClip> AhSound;
  engine::Ref<engine::AudioSource> AudioSourceThis;
};

}  // namespace game

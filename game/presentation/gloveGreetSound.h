#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class MethodTable;
}  // namespace engine

namespace game {

// The glove touch of the greeting, called from its animation.
class gloveGreetSound : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);
  void PlayGreetGloveGround();

  engine::Ref<engine::AudioSource> ThisAudioSource;
  std::shared_ptr<engine::AudioClip> GloveGreetSound;
};

}  // namespace game

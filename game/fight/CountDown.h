#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class Text;
}  // namespace engine

namespace game {

// The referee's count over a fallen fighter.
class CountDown : public engine::Component {
 public:
  void StartCountDown() {}

  engine::Ref<engine::Text> CountDownText;
  engine::Ref<engine::AudioSource> AudioS;
  std::shared_ptr<engine::AudioClip> HandsUp;
  std::shared_ptr<engine::AudioClip> Out;
  bool PlayerLayDownBool = false;
  bool GettingUPStop = false;
  std::int32_t GettingUPInt = 11;
};

}  // namespace game

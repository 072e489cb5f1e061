#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Text;
}  // namespace engine

namespace game {

class HealthScript;

// The referee's count over a fallen fighter: 1 to 10 with a voice clip each, stopped when the
// fighter gets up, "OUT" after 10.
class CountDown : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  void StartCountDown();
  engine::Routine StartCounting();

  engine::Ref<engine::Text> CountDownText;
  engine::Ref<engine::AudioSource> AudioS;
  // The spoken numbers One to Ten.
  std::array<std::shared_ptr<engine::AudioClip>, 10> Numbers;
  std::shared_ptr<engine::AudioClip> HandsUp;
  std::shared_ptr<engine::AudioClip> Out;
  engine::Ref<engine::Animator> CountTextAnimC;
  engine::Ref<engine::AudioSource> BackGroundBeep;
  std::shared_ptr<engine::AudioClip> Beep;
  bool PlayerLayDownBool = false;
  bool GettingUPStop = false;
  std::int32_t GettingUPInt = 11;
  bool endGettingUpP1 = false;
  engine::Ref<HealthScript> Player1HealthScript;
  engine::Ref<HealthScript> Player2HealthScript;
};

}  // namespace game

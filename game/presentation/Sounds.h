#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

namespace game {

// Fight sounds and the commentary.
class Sounds : public engine::Component {
 public:
  void StartingSoundFunc() {}
  void IntroComFunc() {}
  void BoxingBell2() {}
  void MusicBetweenRounds2() {}
  void BetweenTheRoundsComFunc() {}
  void NextRoundComFunc() {}
  void RoundEndsTappingFunc() {}
  void PunchComFunc() {}
  void SpecialComFunc() {}
  void BlockComFunc() {}
  void KDComFunc() {}
  void TryingToGetUpFromKOComFunc() {}
  void GetUpFromKOComFunc() {}

  engine::Ref<engine::GameObject> comSource;
  // The bell of the first round and of the next ones; a gym clears both.
  std::shared_ptr<engine::AudioClip> StartingSound;
  std::shared_ptr<engine::AudioClip> NewRoundSound;
};

}  // namespace game

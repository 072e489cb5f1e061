#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
class MethodTable;
}  // namespace engine

namespace game {

class StartScript;

// The ring announcer: the welcome a second after the fight scene starts (none in a brawling
// fight) and the result calls of the ending. Each call plays over anything else on the
// announcer's own source, without cutting it.
class Announcer : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  static void RegisterMethods(engine::MethodTable& table);

  void Start() override;
  void WelcomeSound();
  void WelcomeSound1();
  void TKOSound();
  void KO_Sound();
  void Winner_By_DecissionF();
  void Winner_By_SubmissionF();

  engine::Ref<StartScript> SS;
  Clip welcomeBrawling;
  Clip WelcomeSound_Clip;
  Clip WelcomeSound1_Clip;
  Clip TKO_Sound_Clip;
  Clip KO_Sound_Clip;
  Clip Winner_By_Decission;
  Clip Winner_By_Submission;

 private:
  engine::Routine WelcomeAfterASecond();
  void Call(const Clip& clip);
};

}  // namespace game

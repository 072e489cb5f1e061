#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

// The older scripted replay and celebration, started by `WinScript.Win` on the same object;
// its later steps are scene bindings.
class ReplayScript : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);
  // flag: player 1 was knocked out; the replay cameras then aim at player 1's head.
  void FirsCamStart(bool flag);
  void SecondCam();
  void ThirdCam();
  engine::Routine StartNextFight();
  engine::Routine StartCelebration();

  engine::Ref<engine::GameObject> Player1;
  engine::Ref<engine::GameObject> Player2;
  engine::Ref<engine::GameObject> ReplayCam1;
  engine::Ref<engine::GameObject> ReplayCam2;
  engine::Ref<engine::GameObject> ReplayCam3;
  engine::Ref<engine::GameObject> MainCamera;
  engine::Ref<engine::GameObject> CelebrationCamPlayerWin;
  engine::Ref<engine::GameObject> CelebrationCamPlayer1Loose;
  engine::Ref<engine::GameObject> WinCamera1;
  engine::Ref<engine::GameObject> BoxingLogo;
  engine::Ref<engine::GameObject> SoundsGO;
  engine::Ref<engine::GameObject> WhooshSoundsGO;
  engine::Ref<engine::GameObject> ParticlePapersGO;
  bool Playerbool = false;
  std::int32_t CamCounter = 0;
  bool CelebrateOnce = false;

 private:
  engine::Routine FirstCamWait(float waitTime);
  // The fighters frozen for the re-run: animators reset, attacks on, the computer off.
  void FreezeFighters();
  void StopComputer();
  void WhooshAndLogo();
  void LastCam();
};

}  // namespace game

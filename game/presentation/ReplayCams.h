#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace game {

// A camera of the knock-out replay: it aims at one fighter's head every frame and, when set,
// glides slowly forward while it is shown.
class ReplayCams : public engine::Component {
 public:
  // Finds both fighters' heads ("mixamorig:Head") each time the camera is switched on.
  void OnEnable() override;
  void Update() override;

  engine::Ref<engine::GameObject> Player1;
  engine::Ref<engine::GameObject> Player2;
  engine::Ref<engine::GameObject> Player1Head;
  engine::Ref<engine::GameObject> Player2Head;
  // True: aim at player 1's head; false: at player 2's.
  bool Player1WinsBool = false;
  engine::Vector3 OffsetPlayer;  // added to the head's position
  bool ReplayCamBool = false;    // glide forward
  float SpeedOfCam = 1.0f;       // the glide's smoothing time, in seconds
  engine::Vector3 velocity;
};

}  // namespace game

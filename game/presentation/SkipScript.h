#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class StartScript;

// The intro skip: step buttons that jump the fight's presentation one step ahead (the red
// intro, the blue intro, the announcement, the corner walk-ons), the skip to the greeting the
// director itself uses in multiplayer, and the skip straight to the fight (single player only).
// It sits on the controller object beside the director and the set-up.
class SkipScript : public engine::Component {
 public:
  // One step ahead; each marks its step.
  void SkipToRedIntro();
  void SkipToBlueIntro();
  // Moves its buttons only: the director has no announcement routine to start.
  void SkipToNajava();
  void SkipToRC();
  void SkipToBC();
  // The whole presentation, to the greeting (survival: to the fight at once).
  void SkipIntro();
  // Everything, greeting included, to the fight; nothing in multiplayer.
  void SkipIntroSP();
  void SkipToFight() { SkipIntroSP(); }

  engine::Ref<engine::GameObject> StartCam;  // the place's start camera (the arena dressing sets it)
  engine::Ref<engine::GameObject> CornerRedStartCam;
  engine::Ref<engine::GameObject> CornerBlueStartCam;
  engine::Ref<engine::GameObject> CornerRedCam;
  engine::Ref<engine::GameObject> CornerBlueCam;
  engine::Ref<engine::GameObject> BtnGO;             // the skip-everything button
  engine::Ref<engine::GameObject> LogoTransitionGO;  // the logo wipe ("BoxingLogoAnim")
  // The step buttons in chain order: 0 the red intro, 1 the blue intro, 2 the announcement (in
  // places without intros the red corner walk-on), 3 the blue corner walk-on.
  std::vector<engine::Ref<engine::GameObject>> skipBtns;
  engine::Ref<engine::GameObject> SkipToFightBtn;  // optional
  bool SkipToBlueIntrob = false;
  bool SkipToRedIntrob = false;
  bool SkipToNajavab = false;
  bool SkipToRedCornerb = false;
  bool SkipToBlueCornerb = false;

 private:
  StartScript* Director() const;
  void ShowButton(std::size_t index, bool shown);
  void HideCornerCameras();
  void LogoWipe();
  // Hides the step button and restarts the director's walk-on routine at once.
  void RestartWalkOn(std::size_t button, const char* routine);
  // The corner cameras, the last step button and the start camera off; the steps marked.
  void LeavePresentation();
};

}  // namespace game

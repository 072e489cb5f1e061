#pragma once

#include "engine/core/Component.h"

namespace game {

// The tutorial controller of the scene "Tutorial". The fight reports to it through these calls.
class TutorialScript : public engine::Component {
 public:
  virtual void TutorialHooks() {}
  virtual void Tutorial_UpperCut() {}
  virtual void TutorialBodyPunches() {}
  virtual void Tutorial_Jab() {}
  virtual void RecieveResult_Moevemnt_Backward_1() {}
  virtual void RecieveResult_Moevemnt_Backward_1_BIG() {}
  virtual void SendEndOfDodingEvent() {}
  virtual void RecievesBlocks() {}
  virtual void CriticalEventEnd2() {}
  virtual void FreezeTutorial_TakeDown() {}
  virtual void FreezeTutorial_Clinch() {}
  virtual void FreezeGround_bottom_Clinch_Hints() {}
  virtual void FreezeTutorial_Ground_PunchesHints() {}
  virtual void EndOf_Clinch_Event_Tutorial() {}
  virtual void END_Ground() {}
  virtual void Reset_Rage_Event() {}
};

}  // namespace game

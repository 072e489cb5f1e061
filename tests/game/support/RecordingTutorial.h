/*
 * Stands in for the tutorial so a test can check which reports a fight sent and in what order.
 */
#pragma once

#include <string>
#include <vector>

#include "game/modes/TutorialScript.h"

namespace gametest {

// The tutorial controller with every report the fight sends it recorded by name, in order, and
// nothing else done.
class RecordingTutorial : public game::TutorialScript {
 public:
  // The overrides do not call the base class, so no tutorial behaviour runs. Each name is a
  // separate literal and has to follow its method if that is renamed.
  void FreezeTutorial_TakeDown() override { calls.push_back("FreezeTutorial_TakeDown"); }
  void FreezeTutorial_Clinch() override { calls.push_back("FreezeTutorial_Clinch"); }
  void FreezeGround_bottom_Clinch_Hints() override { calls.push_back("FreezeGround_bottom_Clinch_Hints"); }
  void FreezeTutorial_Ground_PunchesHints() override { calls.push_back("FreezeTutorial_Ground_PunchesHints"); }
  void EndOf_Clinch_Event_Tutorial() override { calls.push_back("EndOf_Clinch_Event_Tutorial"); }
  void END_Ground() override { calls.push_back("END_Ground"); }
  void SendEndOfDodingEvent() override { calls.push_back("SendEndOfDodingEvent"); }
  void RecievesBlocks() override { calls.push_back("RecievesBlocks"); }
  void CriticalEventEnd2() override { calls.push_back("CriticalEventEnd2"); }
  void Reset_Rage_Event() override { calls.push_back("Reset_Rage_Event"); }

  // Matches the whole name; a misspelt one gives 0, just like a report that never came.
  int Count(const std::string& name) const {
    int n = 0;
    for (const std::string& call : calls) n += call == name ? 1 : 0;
    return n;
  }

  // Repeats are kept, and nothing here empties the list between steps.
  std::vector<std::string> calls;
};

}  // namespace gametest

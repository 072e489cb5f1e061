#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {
class Arena_Script;
class MegaArenaEmissionControl;
class RoundTimer;
}  // namespace game

namespace runner {

// Watches the fight scene once per frame and writes to the transcript what a player sees there
// that the fight's own components do not announce: the fighters, corners and arena with its dressing (stored place,
// start camera, fog, ring), the bells and rounds with the clock and both fighters' health and stamina, the judges'
// running totals, the critical events, the referee's count and the get-ups, the fight camera's modes and shakes, the
// walking referee and each point he picks, the mega arena's light show and crowd, the options panel, the intro skips,
// the replay's cameras and where the ending puts the fighters. How many steps and blows the computer took each round
// goes to the debug log.
class FightObserver {
 public:
  void Frame();

 private:
  void CountComputerSteps(engine::GameObject& logic);
  void AnnounceFight(engine::GameObject& logic);
  void ReportStaging(engine::GameObject& logic, const game::Arena_Script& arena);
  std::string BellState(engine::GameObject& logic, const std::string& clock) const;
  static std::string ClockShown(const game::RoundTimer& clock);
  void ReportCriticalEvents(engine::GameObject& logic);
  void ReportCount();
  void ReportCamera(engine::GameObject& logic);
  void ReportShakes();
  void ReportVoices();
  void ReportSkips(engine::GameObject& logic);
  void ReportReplay(engine::GameObject& logic);
  void ReportEndingPlaces(engine::GameObject& logic);
  void ReportReferee(engine::GameObject& logic);
  void ReportLightShow(engine::GameObject& logic);
  static void ReportCrowd(engine::GameObject& place);
  static int ComputerBlows(engine::GameObject& logic);
  static engine::GameObject* FightCamera(engine::GameObject& logic);
  static bool KnockedDown(engine::GameObject& logic);

  bool announced_ = false;
  std::string names_[2];  // the player's and the opponent's shown names
  bool clockOn_ = false;
  std::string lastClock_;      // the round clock as it read in the last frame it ran
  bool countStopped_ = false;  // the clock stands for a knock-down's count
  int round_ = 0;
  std::int32_t points1_ = 0;
  std::int32_t points2_ = 0;
  bool counting_ = false;
  std::string countText_;
  // The count's last number and whom it counts; each fighter's critical flag last frame.
  std::string lastCount_;
  bool countedPlayer_ = false;
  bool critical_[2] = {false, false};
  bool optionsShown_ = false;
  // The fight camera's mode last reported, and the shakes since the last report.
  const char* cameraMode_ = nullptr;
  int shakes_ = 0;
  bool shaking_ = false;
  float shakeTime_ = 0.0f;
  bool gettingUpShown_ = false;
  std::size_t heard_ = 0;  // entries of the audio play log already read
  // The intro skips' marks last frame; the replay camera shown; the ending's cameras shown.
  unsigned skips_ = 0;
  const engine::GameObject* replayCam_ = nullptr;
  bool ropesShown_ = false;
  bool lastCamShown_ = false;
  // The walking referee shown last frame, and the picks of his walk already reported.
  engine::Ref<engine::GameObject> walker_;
  int walkerPicks_ = 0;
  // The mega arena's light show: its banks' colours and whether its lasers were on last frame.
  engine::Ref<game::MegaArenaEmissionControl> lights_;
  bool lightsLooked_ = false;
  float banks_[4][3] = {};
  bool lasersOn_ = false;
  // The computer's step bools last frame, and the steps begun this round.
  std::uint32_t computerSteps_ = 0;
  int stepsThisRound_ = 0;
  // The computer's blows started by the round's bell.
  int blowsAtBell_ = 0;
  // The watched objects, kept once found (a search by name walks the whole scene).
  engine::Ref<engine::GameObject> options_;
  engine::Ref<engine::GameObject> logic_;
  engine::Ref<engine::GameObject> count_;
  engine::Ref<engine::GameObject> computer_;
  int frame_ = 0;
};

}  // namespace runner

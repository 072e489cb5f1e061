#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class AI_Options;

// The end-of-fight director: freezes the fight, plays the knock-out moment, the ropes scene,
// the replay, the arena view, the celebration and verdict, and switches the results board on.
// A decision skips straight to the arena view; survival waves chain into the next wave.
class Ending : public engine::Component {
 public:
  // Starts the ending; the outcome flags are written before. lastPunch is the finishing blow's
  // attack id (0 for a decision).
  void StartEndScene(std::int32_t LastPunchInt2);
  void SkipEnding();
  engine::Routine Ending1();
  engine::Routine Ending2();
  engine::Routine Ending6();
  engine::Routine Ending7();
  engine::Routine ShowEndFightAd(float waitTime);
  engine::Routine TrippleBellEndSound(float waitTime);
  engine::Routine StartRagdoll(float waitTime, bool player1Wins);
  engine::Routine RagdollColliders(float waitTime, bool flag);
  engine::Routine RelaxRagdoll(float waitTime, bool flag);
  engine::Routine DisableRagdoll(float waitTime, bool player1Wins);
  engine::Routine BetweenWaveCinematic(float waitTime);
  engine::Routine NextWave(float waitTime);
  engine::Routine ShowWinboardZ(float waitTime);
  // Freezes the controls and the computer opponent.
  void ResetAgain();
  // Rebinds both fighters' animators.
  void ResetCompleteController();
  void ResetBothPlayers();
  // The ending's sounds: the knock-out sting on the controller's own source, the others on
  // `KO_Sound_Source`, the crowd ambience through its single-sound player.
  void PlayKO_Sound();
  void PlayKO_Sound2();
  void PlayLogoTransitionSound();
  void EndingThemeSoundF();
  void CrowdSound();
  // Mode bookkeeping at the start of the celebration: a won final of a road, a tree or the
  // play-offs, or a milestone career stage, stages the big celebration and raises the flags the
  // board and the celebration scenes read; a league fight saves its result. Reads stages only.
  void CheckGameMode();
  // The career's milestone stages (n = the stage after this win).
  void CheckCelebration(std::int32_t Career_Stage_Counter);
  // The props of a big celebration (not in a brawling fight) and "FinalStageMatch".
  void StartBigCelebration();
  // The career's variant: the championship camera move and both fighters at their spots.
  void StartBigCelebration_Career();
  // Saves the league result of this fight, at most once.
  void SaveLeagueFight(bool playerWon);

  // The knock-out replay: played through the scene's replay recorder and ended only by the
  // scene control bound to SkipRecording, after which the arena view follows.
  engine::Routine EndingPlayBack();
  void SkipRecording();
  void SwitchReplayRight();
  void SwitchReplayLeft();
  void ReplayCam1();
  // Only the second or the third fixed camera of the re-enactment.
  void ReplayCam2();
  void ReplayCam3();
  // The re-enactment of the finishing blow from three fixed angles, 2.5 s each (no shipped
  // control starts it).
  engine::Routine Ending3();
  engine::Routine Ending4();
  engine::Routine Ending5();

  // Outcome, written by the damage code, the points decision, the set-up and the arena.
  bool Player1WinsBool = false;
  // The league result of this fight has been saved.
  bool leagueFightSaved = false;
  // The won run's stage, raised by one when the fight was its selected stage.
  std::int32_t YourStageInt = 0;
  // Set at the career's belt stages.
  bool isBelt = false;
  std::vector<engine::Ref<engine::GameObject>> BigCelebrationShow;
  std::vector<engine::Ref<engine::GameObject>> BigCelebrationHide;
  engine::Ref<engine::GameObject> BigCelebrationPosition;
  engine::Ref<engine::GameObject> BigCelebration_130;
  bool KO_Bool = false;
  bool TKO_Bool = false;
  bool WinnerBySubmission = false;
  bool WinnerByDecissionBool = false;
  bool EndingOnGroundBool = false;
  bool useRagdollOnKO = false;
  bool BigCelebrationBool = false;
  bool GymBool = false;
  bool SmalArenaBool = false;
  bool MediumArenaBool = false;
  bool BigArenaBool = false;
  bool SkipBool = false;

  engine::Ref<engine::GameObject> Player1GO;
  engine::Ref<engine::GameObject> Player2GO;
  engine::Ref<engine::GameObject> WinnerPlayer;
  engine::Ref<engine::GameObject> LooserPlayer;
  std::int32_t LastPunchInt = 0;

  engine::Ref<engine::GameObject> MainCamGO;
  engine::Ref<engine::GameObject> EndingCam1GO;
  engine::Ref<engine::GameObject> EndingCamArenaView;
  engine::Ref<engine::GameObject> LastCamGO;
  engine::Ref<engine::GameObject> VeryLastCamAngle;
  engine::Ref<engine::GameObject> victoryRopes;
  engine::Ref<engine::GameObject> PosLooser;
  engine::Ref<engine::GameObject> LooserPlaceEndGO;
  engine::Ref<engine::GameObject> WinnerPlaceEndGO;
  engine::Ref<engine::GameObject> refEndPos;

  engine::Ref<engine::GameObject> EndingFlashingUI;
  engine::Ref<engine::GameObject> UI_BtnsGO;
  engine::Ref<engine::GameObject> JoyStickGO;
  engine::Ref<engine::GameObject> SkipGO;
  engine::Ref<engine::GameObject> WinboardGO;
  std::vector<engine::Ref<engine::GameObject>> ResetGOs;
  engine::Ref<engine::GameObject> LogoTransitionGO;
  engine::Ref<engine::GameObject> fenceSequence;
  engine::Ref<engine::GameObject> LaserLightsGO;
  engine::Ref<engine::GameObject> Crowd3D;
  engine::Ref<engine::GameObject> Crowd2D;
  engine::Ref<engine::GameObject> replayDisclaimerText;
  engine::Ref<engine::AudioSource> trippleBellEnd;
  engine::Ref<engine::GameObject> AnnouncerGO;
  std::shared_ptr<engine::AudioClip> KO_Sound;
  std::shared_ptr<engine::AudioClip> KO_Sound2;
  std::shared_ptr<engine::AudioClip> LogoTransitionSound;
  std::shared_ptr<engine::AudioClip> EndingThemeSound;
  engine::Ref<engine::GameObject> KO_Sound_Source;
  engine::Ref<engine::GameObject> AmbientSoundGO;
  engine::Ref<engine::GameObject> AdsGO;
  engine::Ref<AI_Options> optionsScript;

  // Replay: the recorder's object, the overlay shown during playback and the replay cameras.
  engine::Ref<engine::GameObject> recordScript;
  engine::Ref<engine::GameObject> recordingPanel;
  std::vector<engine::Ref<engine::GameObject>> replayCams;
  std::int32_t replayCamCounter = 0;
  engine::Ref<engine::GameObject> ReplayCamGO1;
  engine::Ref<engine::GameObject> ReplayCamGO2;
  engine::Ref<engine::GameObject> ReplayCamGO3;
  engine::Ref<engine::GameObject> ReplayCamGO1_SubCam;
  engine::Ref<engine::GameObject> ReplayCamGO2_SubCam;
  engine::Ref<engine::GameObject> ReplayCamGO3_SubCam;
  // Slowed-down punch sounds the fighters' sources get for the playback.
  std::vector<std::shared_ptr<engine::AudioClip>> pitchedReplayPunch;
  // The poses from which the re-enactment repeats the finishing blow.
  engine::Ref<engine::GameObject> KO_Winner_Transform;
  engine::Ref<engine::GameObject> KO_Looser_Transform;

  // The results board was switched on.
  bool WinboardShown() const { return winboardShown_; }

 private:
  engine::GameObject* Winner() const { return Player1WinsBool ? Player1GO.Get() : Player2GO.Get(); }
  engine::GameObject* Loser() const { return Player1WinsBool ? Player2GO.Get() : Player1GO.Get(); }
  engine::GameObject* Opponent() const { return Player2GO.Get(); }
  bool Brawling() const;
  bool Survival() const;
  // The championship celebration of a won road or tree, with its once-key (empty: none).
  void ChampionshipCelebration(std::string_view onceKey);
  void PlayFinalEndCam();
  void ShowWinboard();
  void HideWalkingReferees();
  // The walking referee of the replay, shown exactly when the referee option is on.
  void ShowReplayReferee();
  void PlayFlash();
  // One step of the re-enactment: the fighters back at the finishing blow's poses.
  void ReEnactBlow();
  void ShowReplayCam(engine::GameObject* shown);
  void SetKO(int value);
  bool winboardShown_ = false;
};

}  // namespace game

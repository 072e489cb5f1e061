#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color32.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/common/ResultBoard.h"

namespace engine {
class AudioClip;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class UpdateDatabase;
struct ModeWords;
class MissionPrefab;

// The results board: decides WINNER or LOSER when it first shows, picks its exit buttons by
// game mode, and reveals the rewards, the statistics and the buttons step by step.
class WinBoard : public engine::Component, public ResultBoard {
 public:
  // Sets the text shown by a board label object.
  static void SetText(engine::GameObject& label, const std::string& text);

  // The reward points of a fight (single precision, in this order of operations): s1 and s2 the
  // player's and the opponent's strengths, kicks and punches the player's landed strikes. A
  // strength of 0 or less (bad content) counts as 1.
  static float RewardPoints(float s1, float s2, std::int32_t kicks, std::int32_t punches, bool lost, bool quickFight);
  // The gold table's step for a player's strength: trunc(s1 / 384.6154), at most the last entry.
  static std::int32_t GoldStep(float s1);
  // A percentage text: landed / started x 100 rounded half away from zero, then "%"; "-" when
  // nothing was started.
  static std::string Percentage(std::int32_t landed, std::int32_t started);

  static constexpr std::int32_t GoldEntries = 40;

  void Start() override;
  // The board started with a lost fight (its exits throw the lost run away first).
  bool LostBoard() const { return started_ && !won_; }
  // The board of the first-launch fight: its reward finished the flow (the state 2 is written in
  // the reward's own save, so a kill on the board neither replays nor pays the fight again).
  bool FinishedFirstFight() const override { return firstFight_; }
  const std::vector<std::int32_t>& GoldPrizes() const override { return Gold_Prices_Int; }
  // The reveal: the ping and cloud push, the reward, three statistics rows, the reward line and
  // the exit buttons.
  engine::Routine ShowWinBoard();
  void CalcGoldPrice();
  void GiveGoldReward(std::int32_t Amount);
  // Plays CashSound once on the board's own audio source.
  void CashSoundFunc();
  // The missions: loads every mission under "Missions", sorts them by category and checks each
  // category whose done count is below its number of missions. The reveal runs it once, after
  // the first statistics row has counted the landed strikes.
  void MissionSystem_Zintel();
  // Checks one category's missions, first to last, against this fight: writes each met
  // mission's progress and pays every mission completed (the reward before the progress).
  void MissionCheck(std::vector<engine::Ref<MissionPrefab>>& missions, std::int32_t MaxCount);
  // Hides the mission reward frame 1.5 s later.
  engine::Routine DelayHide();
  // Multiplayer bookkeeping (nothing outside multiplayer): the win with its prize, streak and
  // belt, the loss, and their result posts 0.2 s later.
  void WonMultiplayer();
  void LooseMultiplayer();
  void RewardOFMultiplayer();
  // Gold banked on a challenge road per won stage: a sixth of the gold table's entry at the
  // player's strength, integer division.
  static std::int32_t StageBank(float s1);

  // Mode progress: moves the run of the fight's game mode on (the career ladder and its
  // counters, the tournament trees, the challenge roads with their banks and the play-offs),
  // pays a won final and deletes a finished run's files. Each branch acts only when the run's
  // stored stage is the fight's selected stage, and the board runs it at most once (a won
  // decision asks twice: at a final the first run has already deleted the stage).
  void CheckGameMode();
  // The after-loss operation of a lost board's exits: throws the lost run away.
  void HandleLooseAfterFight();
  void ChallengeHandleLoose();

  engine::Ref<engine::GameObject> doubleAdBtn;
  engine::Ref<engine::GameObject> silverIcon;
  engine::Ref<engine::Text> totalXP;
  engine::Ref<engine::Text> totalGoldMP;
  engine::Ref<engine::GameObject> Player1;
  engine::Ref<engine::GameObject> Player2;
  engine::Ref<engine::GameObject> GameLogicGO;
  engine::Ref<engine::Text> VictoryLooseText;
  engine::Ref<engine::Text> NamePlayer1;
  engine::Ref<engine::Text> NamePlayer2;
  // The three statistics rows: landed, started and percentage per fighter.
  engine::Ref<engine::Text> TotalPunchesPlayer1, TotalPunchesPlayer2, TotalPunchesStartedPlayer1,
      TotalPunchesStartedPlayer2, PunchPercentagePlayer1, PunchPercentagePlayer2;
  engine::Ref<engine::Text> TotalKicksPlayer1, TotalKicksPlayer2, TotalKicksStartedPlayer1, TotalKicksStartedPlayer2,
      KicksPercentagePlayer1, KicksPercentagePlayer2;
  engine::Ref<engine::Text> TotalStrikesPlayer1, TotalStrikesPlayer2, TotalStrikesStartedPlayer1,
      TotalStrikesStartedPlayer2, TotalStrikesPercentagePlayer1, TotalStrikesPercentagePlayer2;
  engine::Ref<engine::Text> TotalPointsText;
  float TotalPointsF = 0.0f;
  engine::Ref<engine::Text> TotalGoldText;
  bool WinningByPointsBool = false;
  std::int32_t Player1_WinningByPoints = 0;
  std::int32_t Player2_WinningByPoints = 0;
  engine::Ref<engine::GameObject> celebrateButtonMP, celebrateButton, celebrateButtonPrison, celebrateWZ, RematchGO,
      QuitGO, ChallengeBorderGO;
  engine::Ref<engine::Text> GoldText;
  engine::Ref<engine::GameObject> SP_XPIcon;
  engine::Ref<engine::GameObject> MP_XPIcon;
  bool MultiplayerBool = false;
  std::vector<engine::Ref<engine::GameObject>> winboardButtons;
  // Gold and multiplayer ability points prize per multiplayer event; filled from the events
  // content when the scene leaves them empty.
  std::vector<std::int32_t> Gold_Prices_Int;
  std::vector<std::int32_t> Abillity_Int;
  bool YouWonByPointsBool = false;
  bool YouWonBySubmissionBool = false;
  bool YouWonByKOBool = false;
  engine::Color32 mpXPColor{255, 200, 0, 255};
  engine::Color32 spXPColor{255, 255, 255, 255};
  engine::Ref<engine::GameObject> ControllerGO;
  std::int32_t Player1TotalPunches = 0;
  std::int32_t Player2TotalPunches = 0;
  engine::Ref<UpdateDatabase> updateToDB;
  std::int32_t YourStageInt = 0;
  std::vector<std::int32_t> Gold;
  float TotalStrengF = 0.0f;
  bool You_Won_Gold = false;
  engine::Ref<engine::GameObject> GoldIcon;
  bool TournamentGoldBool = false;
  bool ChallangeGoldBool = false;
  bool WonFinalFight_OF_Event_Bool = false;
  std::shared_ptr<engine::AudioClip> CashSound;
  // Mission check state.
  std::vector<engine::Ref<MissionPrefab>> MissionList, QuickFightList, TournamentList, ChallangeList, SpecialList,
      MultiplayerList;
  std::int32_t CondtionsInMissionInt = 0;
  std::int32_t MissionConditionsInt = 0;
  bool CalcIt = false;
  std::int32_t Get_Wins_Of_This_Mission_Int2 = 0;
  // The mission reward frame.
  engine::Ref<engine::GameObject> MissionBorderGO;
  engine::Ref<engine::Text> GoldMIssionText, BoostMissionText, AbilityText;
  // The board's own picture in multiplayer.
  std::shared_ptr<engine::Sprite> multiplayerWinboard;
  // Multiplayer shows both country flags in place of the two old images.
  engine::Ref<engine::Image> Player1Flag, Player2Flag, OldImage1, OldImage2;
  engine::Ref<engine::GameObject> ContinueLeagueBTN, ContinueLeaguePlayOffBTN, FinalCareerCelebration130,
      FinalGrandCelebration;

 private:
  void ChooseExitButtons(const std::string& mode, bool won);
  // Multiplayer: hides the old images and shows both fighters' country flags.
  void ShowFlags();
  void ShowMultiplayerPicture();
  // The rows of CheckGameMode.
  void CareerProgress(bool won);
  void TournamentProgress(const ModeWords& words, bool won);
  void ChallengeProgress(const ModeWords& words);
  void PlayOffProgress();
  // Moves a road's or tree's stage: a missing stage becomes 1, the selected stage one more.
  // Returns the stage saved, or -1 for a stale selection (nothing saved).
  std::int32_t MoveStage(const ModeWords& words);
  // Adds one stage's bank to a road's stored gold.
  void BankStage(const ModeWords& words);
  // Deletes a road's or tree's files: after a won final (its stored gold is paid apart) or a
  // lost fight (its stored gold goes too).
  static void DeleteRun(const ModeWords& words, bool wonFinal);
  // The player's fighter save file, "<name>.txt" (the multiplayer fighter's in multiplayer).
  std::string PlayerFighterFile() const;
  void PayReward(const std::string& mode);
  // The first-launch fight's reward and missions with its finished state, in one write of the
  // preferences, and the missions' progress after it: a kill before that write finds the fight
  // unfinished and unpaid (it is played again), a kill after it everything paid and finished, at
  // worst a mission's progress open again.
  void PayFirstFight(const std::string& mode);
  // A mission's progress tag: saved at once, or kept for after the pay's write.
  void SaveProgress(const std::string& address, std::int32_t value);
  void ShowStatistics(int row);
  void Reveal(engine::GameObject* object, bool immediate);
  // The scene's controller object (the set-up and the ending).
  engine::GameObject* Logic() const { return ControllerGO ? ControllerGO.Get() : GameLogicGO.Get(); }
  bool started_ = false;
  bool modeProgressRan_ = false;
  bool won_ = false;
  bool missionsChecked_ = false;
  bool firstFight_ = false;  // the reveal began during the first-launch fight
  std::vector<std::pair<std::string, std::int32_t>>* deferredProgress_ = nullptr;
  // Pays a completed mission and shows its frame.
  void PayMission(const MissionPrefab& mission);
};

}  // namespace game

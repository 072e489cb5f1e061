#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/sync/ReplyRecords.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class UploadDB;

// The lobby of "Multiplayer": marks the game mode, gives the first-visit gift, then asks for
// registration, logs in by device identifier or greets a player already logged in this run. A
// login fills the profile and the keys the game reads and runs the ladder-reward schedule;
// rewards are checked per ladder, shown as item grids, and claimed, after which the local
// progress is pushed and the row pulled back so the rewards reach the device.
class MultiplayerOnlineStats : public engine::Component {
 public:
  static constexpr float GridRowHeight = 300.0f;
  static constexpr const char* NoRewardsAnswer = "device id not found or user has 0 rewards to claim";
  static constexpr const char* BannedAnswer = "You have been banned!";
  static constexpr const char* NoAccountAnswer = "device cant be empty";
  static constexpr const char* ClaimErrorText = "There was an error, check your internet connection.";

  // Button handlers.
  void ReSync();
  void CheckForRewards();
  void ClaimRewards(const std::string& type);

  // The reward schedule of one login (UTC dates).
  void CheckTime();
  void LogPanel(const std::string& logMessage, bool isCloseable);
  // Wins / fights x 100 with two decimals and "%", or "-" with no fights.
  static std::string WinRate(int wins, int losses);

  void Awake() override;

  engine::Ref<engine::GameObject> firstTimeMP;
  engine::Ref<UploadDB> udb;
  engine::Ref<engine::Text> username;
  engine::Ref<engine::Text> train_Username;
  engine::Ref<engine::Text> globalRank;
  engine::Ref<engine::Text> totalXP;
  engine::Ref<engine::Text> matchesTotal;
  engine::Ref<engine::Text> matchesWon;
  engine::Ref<engine::Text> matchesLost;
  engine::Ref<engine::Text> winPCT;
  engine::Ref<engine::GameObject> firstTimePanel;
  engine::Ref<engine::GameObject> logPanel;
  engine::Ref<engine::Text> log;
  engine::Ref<engine::Button> logPanelButton;  // closes the message panel when closeable
  std::string android_id;
  engine::Ref<engine::GameObject> rewardPanelBG;
  std::vector<engine::Ref<engine::GameObject>> rewardPanels;  // 0 daily, 1 weekly, 2 monthly
  std::vector<Rank> rank;
  std::vector<UserInfo> database_json;
  std::vector<std::string> djson;
  std::vector<Rewards> RewardsListDaily;
  std::vector<Rewards> RewardsListWeekly;
  std::vector<Rewards> RewardsListMonthly;
  std::vector<Rewards> RewardsListAll;
  std::string reward_id_daily;
  std::string reward_id_weekly;
  std::string reward_id_monthly;
  engine::Ref<engine::GameObject> rewardGridDaily;
  engine::Ref<engine::GameObject> rewardGridWeekly;
  engine::Ref<engine::GameObject> rewardGridMonthly;
  std::vector<engine::Ref<engine::GameObject>> rewardType;  // item templates per ladder
  std::vector<engine::Ref<engine::GameObject>> allCreatedRewards;

 private:
  engine::Routine CheckData(float waitTime);
  engine::Routine CheckForRewards(float waitTime, std::string type);
  engine::Routine ClaimLRewards(float waitTime, std::string type);
  // The claim's failure: the ladder's panel again and the connection message.
  void ShowClaimError(const std::string& type);
  engine::Routine CheckStages(float waitTime);
  engine::Routine BackToMenu(float waitTime, std::string levelName);
  void CheckRewards(const std::string& type);
  void CreateItem(int ladder, const Rewards& row);
  void GrowGrid(int ladder);
  engine::GameObject* Grid(int ladder) const;
  std::string* RewardIds(int ladder);
};

}  // namespace game

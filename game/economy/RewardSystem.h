#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/UtcClock.h"

namespace engine {
class Button;
class MethodTable;
}  // namespace engine

namespace game {

class PlaySingleAudio;

// The daily reward: a run of days claimed one a day. A day is claimable on the calendar day
// after the last claim; days 1 to 4 pay Gold, day 5 the reward box (drawn and paid at the
// claim, then revealed); a day missed, or a claim past the last day, starts the run again. The
// run's count and last-claim time live in "DailyRewardFile2.txt".
class RewardSystem : public engine::Component {
 public:
  static constexpr const char* File = "DailyRewardFile2.txt";
  static constexpr const char* MarkerTag = "RewardSystem";
  static constexpr const char* Marker = "Created";
  static constexpr const char* CountTag = "ClaimedRewardsCount";
  static constexpr const char* LastClaimTag = "Last_ClaimedRewardDateTimeString";
  static constexpr std::int32_t BoxDay = 4;
  static constexpr float BoxDelay = 0.75f;

  // The patterns a stored last-claim text is read back with, in order; the first also writes it.
  static const std::vector<std::string>& DateFormats();
  // Gold of a 0-based day: 50, 100, 150, 200; none from the fifth day on.
  static std::int32_t GoldOfDay(std::int32_t day);

  static void RegisterMethods(engine::MethodTable& table);

  // The panel's opening: loads the file, takes today from the clock in local time, checks.
  void OpenPanel();
  void ClaimReward(std::int32_t DayNumber);
  void CheckForAvailableReward();
  void ResetRewards();
  void SaveRSData();
  void LoadRSData();
  // Development builds only: moves the active date to the next day.
  void AddOneDay();

  engine::Ref<engine::GameObject> ShowBannerGO;
  std::vector<engine::Ref<engine::GameObject>> DummyBtnsGOs;
  std::vector<engine::Ref<engine::GameObject>> Gold_text;
  engine::Ref<engine::GameObject> GlobalGoldGO;
  bool UseDebugOutput = false;
  std::int32_t MaxRewardsCount = 5;
  std::vector<engine::Ref<engine::Button>> Claim_RewardButtons;
  engine::Ref<engine::GameObject> UnboxingGO;
  // Sounds a failed write.
  engine::Ref<PlaySingleAudio> BeepSound;

  engine::UtcClock::Ticks ActiveDateTime = 0;
  engine::UtcClock::Ticks LastClaimedRewardDateTime = 0;
  std::string Last_ClaimedRewardDateTimeString = "NoValue";
  std::int32_t ClaimedRewardsCount = 0;
  std::vector<std::string> dateFmt = DateFormats();

 private:
  engine::Routine CloseClaim(std::int32_t day, std::int32_t gold, std::int32_t abillityPoints, std::int32_t boosts);
  void Unlock(std::int32_t day);
  void SetButtonText(std::size_t day, const std::string& text, bool interactable);
  // The last-claim time read back; the earliest instant when no pattern reads it.
  engine::UtcClock::Ticks ReadBack(const std::string& text) const;
  bool Save();
  void Beep();
};

}  // namespace game

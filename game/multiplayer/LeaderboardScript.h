#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color32.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectOffset.h"
#include "game/multiplayer/LadderReplies.h"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace game {

// The lobby's leaderboard screen: the daily, weekly, monthly and all-time ladders as tabs, the
// player's own row, a recycled list that makes only the row objects that fit the viewport, the
// countdown to the end of the ladder period and the ladder reward table.
class LeaderboardScript : public engine::Component {
 public:
  using Rank = ladder::Rank;
  using PersonalLeaderboard = ladder::PersonalLeaderboard;
  using Leaderboard = ladder::Leaderboard;
  using LeaderboardGlobal = ladder::LeaderboardGlobal;
  using LeaderboardRewards = ladder::LeaderboardRewards;

  // One shown row.
  struct LeaderboardRow {
    std::string username;
    std::int32_t belts_won = 0;
    std::int32_t won = 0;
    std::int32_t lost = 0;
    std::int32_t total_mxp = 0;
  };

  // One row object of the list.
  struct LeaderboardSlotView {
    engine::Ref<engine::GameObject> gameObject;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> pos, username, beltsWon, won, lost, winRate, mxp;
    engine::Ref<engine::GameObject> firstPlace, secondPlace, thirdPlace, otherPlaces, general;
    std::int32_t boundIndex = -1;
  };

  // One countdown form, written by the countdown component.
  struct DateTimeForm {
    std::string type;
    std::int32_t day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
  };

  static constexpr engine::Color32 Highlight{255, 235, 4, 255};
  static constexpr engine::Color32 White{255, 255, 255, 255};
  static constexpr engine::Color32 TopThree{53, 117, 142, 255};
  static constexpr engine::Color32 TopTen{21, 91, 116, 255};
  static constexpr engine::Color32 Others{4, 72, 95, 255};
  // Each reward slot after the first grows the reward grid by this much.
  static constexpr float RewardSlotHeight = 227.61f;

  static void RegisterMethods(engine::MethodTable& table);

  // "66.67%": won / (won + lost) x 100 with two decimals; "0.00%" without fights.
  static std::string WinRate(std::int32_t won, std::int32_t lost);
  // The countdown text of a tab from its form: "hh:mm:ss" daily, "dd:hh:mm:ss" weekly and
  // monthly; empty for any other tab (the text is then left alone).
  static std::string CountdownText(const std::string& tab, const DateTimeForm& form);
  // The background of a list row by its index.
  static engine::Color32 RowColor(std::int32_t index);

  void Start() override;
  void FixedUpdate() override;

  void ChooseDaily();
  void ChooseWeekly();
  void ChooseMonthly();
  void ChooseAllTime();
  void CheckRewards();
  void LogPanel(const std::string& logMessage, bool isCloseable);
  void OnLeaderboardScrolled();

  engine::Routine TabRoutine(ladder::Ladder which);
  engine::Routine RewardRoutine();

  void ShowLeaderboardRows(std::vector<LeaderboardRow> shown);
  void RefreshVisibleLeaderboardRows();

  engine::Ref<engine::Text> leaderboardTimer;
  std::vector<engine::Ref<engine::GameObject>> buttons;
  std::vector<Rank> rank;
  std::vector<PersonalLeaderboard> personalLeaderboard;
  std::vector<Leaderboard> leaderboardDaily, leaderboardWeekly, leaderboardMonthly;
  std::vector<LeaderboardGlobal> leaderboardAllTime;
  std::vector<LeaderboardRewards> leaderboardRewards, leaderboardRDaily, leaderboardRWeekly, leaderboardRMonthly;
  engine::Ref<engine::GameObject> leaderboardSlot;
  engine::Ref<engine::Transform> leaderboardGrid;
  engine::Ref<engine::GameObject> ourLeaderboardSlot;
  engine::Ref<engine::GameObject> leaderboardRewardView;
  engine::Ref<engine::GameObject> rewardLeaderboardBG;
  engine::Ref<engine::GameObject> rewardLeaderboardSlot;
  engine::Ref<engine::Transform> leaderboardRewardGrid;
  std::vector<engine::Ref<engine::GameObject>> slotsRewards;
  engine::Ref<engine::GameObject> logPanel;
  engine::Ref<engine::Text> log;
  std::vector<DateTimeForm> NextDailyCountDown{1}, NextWeeklyCountDown{1}, NextMonthlyCountDown{1};
  std::vector<std::string> jsonSet, jsonRewardSet;
  engine::Vector2 resetSize;
  // The reward grid's height before the first slot: set back before each rebuild.
  engine::Vector2 resetSizeReward;
  std::vector<LeaderboardRow> rows;
  std::vector<LeaderboardSlotView> slotPool;
  engine::Ref<engine::ScrollRect> leaderboardScroll;
  engine::Ref<engine::RectTransform> leaderboardContent;
  engine::Vector2 slotSize;
  float slotPitch = 0.0f;
  float slotSpacing = 0.0f;
  engine::RectOffset gridPadding;

 private:
  void ResetOurLeaderboardSlot();
  void WriteOurRow(const std::string& pos, const PersonalLeaderboard& own);
  void ColourTabs(int highlighted);
  void InitLeaderboardRecycler();
  void CreateLeaderboardSlot();
  void BindLeaderboardSlot(LeaderboardSlotView& view, std::int32_t index);
  engine::GameObject* MakeRewardSlot();
  void StartTab(ladder::Ladder which);
};

}  // namespace game

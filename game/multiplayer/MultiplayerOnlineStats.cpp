/*
 * Chooses between registration, login and greeting when the lobby starts, and turns server replies
 * into texts, stored keys and reward items. Awake sets android_id before anything else can send a
 * request, since the requests identify the player by it. CheckData handles a login and hands over
 * to CheckTime, which starts CheckForRewards for the ladders that are due. CheckForRewards fills
 * the grids and collects ids in the reward_id_ strings; ClaimLRewards sends those strings, so a
 * claim relies on an earlier check. The server work runs in routines that suspend while they wait.
 */
#include "game/multiplayer/MultiplayerOnlineStats.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/UtcClock.h"
#include "engine/core/Wait.h"
#include "engine/data/NumberFormat.h"
#include "engine/net/HttpForm.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cloud_save/UploadDB.h"
#include "game/common/GameContent.h"
#include "game/common/Stores.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/common/Wallets.h"
#include "game/multiplayer/MultiplayerStats.h"
#include "game/sync/GameVersion.h"
#include "game/sync/ServerCall.h"
#include "game/sync/ServerReply.h"

namespace game {

namespace {

// CheckData stores the record here. MultiplayerStats reads wins and losses from the same name
// unless the fighter template's record names another file.
constexpr const char* FighterFile = "My_Multiplayer_Fighter.txt";

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// The index is shared by Grid, RewardIds, rewardPanels, rewardType and the list array in
// CheckForRewards. Any other code, "all" included, gives -1, which must be tested before it is
// used as a subscript.
int LadderIndex(const std::string& type) {
  if (type == "d") return 0;
  if (type == "w") return 1;
  if (type == "m") return 2;
  return -1;
}

}  // namespace

// Adds in 64 bits so that two large counts cannot overflow an int, and returns before the division
// when there are no fights. WinRate(2, 1) has 3 fights: 2 / 3 x 100 is shown as "66.67%".
std::string MultiplayerOnlineStats::WinRate(int wins, int losses) {
  const long long fights = static_cast<long long>(wins) + losses;
  if (fights == 0) return "-";
  const float rate = static_cast<float>(wins) / static_cast<float>(fights) * 100.0f;
  return engine::NumberFormat::Format(rate, "0.00") + "%";
}

void MultiplayerOnlineStats::Awake() {
  engine::PreferenceStore& prefs = Stores::Prefs();
  engine::SaveFileStore& saves = Stores::Saves();
  // The mode is written only where the save already holds that entry.
  if (saves.Exists("Current_GameMode.txt?tag=Name")) saves.Save("Current_GameMode.txt?tag=Name", "Multiplayer");
  if (!prefs.HasKey("!MP_FIRSTTIME")) {
    SetActive(firstTimeMP, true);
    prefs.SetInt("!MP_FIRSTTIME", 1);
  }
  // The key marks the gift as given, so later visits skip the 100 points.
  if (!prefs.HasKey("!MP_MAPGIFT")) {
    Wallets::Add("MultiplayerAbillityPoints", 100);
    prefs.SetInt("!MP_MAPGIFT", 1);
  }
  android_id = engine::Stores::IsOpen() ? engine::Stores::Device().Value() : std::string();
  // A stored user name stands for a registered player. Without it no login is sent;
  // MultiplayerUsernameCreator stores the key once a registration or login succeeds.
  if (!prefs.HasKey("!MP_USERNAME")) {
    SetActive(firstTimePanel, true);
    return;
  }
  // Any value but 1 means that no login has been applied yet, so CheckData fills the profile and
  // the lines below are left out.
  if (prefs.GetInt("!MP_Connected") != 1) {
    StartRoutine(CheckData(0.0f));
    return;
  }
  const std::string name = prefs.GetString("!MP_USERNAME");
  // The greeting is shown once and stays away for as long as this key remains 1.
  if (prefs.GetInt("!MP_WelcomeBack") != 1) {
    LogPanel("Welcome back, " + name + "!", true);
    prefs.SetInt("!MP_WelcomeBack", 1);
  }
  SetText(username, name);
  SetText(train_Username, name);
}

void MultiplayerOnlineStats::ReSync() {
  StartRoutine(CheckData(0.0f));
}

void MultiplayerOnlineStats::CheckForRewards() {
  StartRoutine(CheckForRewards(0.0f, "all"));
}

void MultiplayerOnlineStats::ClaimRewards(const std::string& type) {
  StartRoutine(ClaimLRewards(0.1f, type));
}

// With isCloseable false the player cannot dismiss the message; this suits steps that go on by
// themselves, such as the return to the menu after a ban.
void MultiplayerOnlineStats::LogPanel(const std::string& logMessage, bool isCloseable) {
  SetActive(logPanel, true);
  SetText(log, logMessage);
  if (engine::Button* close = logPanelButton.Get()) close->SetInteractable(isCloseable);
}

// Logs in and applies the reply in one go after the last wait. Each early exit leaves
// "!MP_Connected" unset, so the next Awake tries again.
engine::Routine MultiplayerOnlineStats::CheckData(float waitTime) {
  if (waitTime > 0.0f) co_await engine::WaitForSeconds(waitTime);
  engine::HttpForm form;
  form.AddField("boxing_device_id", android_id);
  form.AddField("login", "login");
  // The callback holds a Ref and tests it, because the lobby may be gone by the time it is called.
  engine::Ref<MultiplayerOnlineStats> self = this;
  auto call = ServerCall::Load(this, "mp_sign.php", form, true, ServerCall::Guard(this, [self] {
                                 if (MultiplayerOnlineStats* lobby = self.Get()) lobby->ReSync();
                               }));
  co_await call;
  if (!call->ok() || call->text().empty()) co_return;
  const std::string answer = call->text();
  // The known refusals are plain sentences, so they are compared before the text is parsed as a
  // login record.
  if (answer == NoAccountAnswer) {
    LogPanel("Login Key invalid - Register an account first.", true);
    co_return;
  }
  if (answer == BannedAnswer) {
    LogPanel(answer, false);
    StartRoutine(BackToMenu(2.0f, "MainMenu"));
    co_return;
  }
  // Read whole, then apply: a reply that fails changes nothing.
  ServerReply::Login login;
  std::string error;
  if (!ServerReply::ReadLogin(answer, login, error)) {
    engine::Log::Warning("mp_sign.php: login reply refused: {0}", error);
    co_return;
  }
  djson = ServerReply::Frame(answer);
  rank = {login.rank};
  database_json = {login.user};
  const UserInfo& user = login.user;
  engine::PreferenceStore& prefs = Stores::Prefs();
  // Widened before adding: both totals are ints and their sum may not fit in one.
  const long long fights = static_cast<long long>(user.total_wins) + user.total_lost;
  prefs.SetInt("!MP_USERID", user.id);
  SetText(username, user.username);
  SetText(matchesTotal, std::to_string(fights));
  SetText(matchesWon, std::to_string(user.total_wins));
  SetText(matchesLost, std::to_string(user.total_lost));
  SetText(globalRank, login.rank.rank);
  // CheckWinStreakSlots shows this number from the key when the panel starts; the line below
  // updates a panel that is already on screen.
  prefs.SetInt("Multiplayer_WonBelts", login.beltsWon);
  if (auto* panel = GetGameObject().GetComponent<MultiplayerStats>()) SetText(panel->wonBeltsText, user.belts_won);
  SetText(winPCT, WinRate(user.total_wins, user.total_lost));
  engine::SaveFileStore& saves = Stores::Saves();
  // Only an existing fighter file is updated; a login does not create one.
  if (saves.Exists(FighterFile)) {
    saves.Save(Stores::Address(FighterFile, "Multiplayer_Wins"), user.total_wins);
    saves.Save(Stores::Address(FighterFile, "Multiplayer_Loses"), user.total_lost);
    saves.Save(Stores::Address(FighterFile, "Multiplayer_Experience"), user.total_mxp);
    // The save takes a 32-bit number. Two totals of 2,000,000,000 add up to 4,000,000,000, which
    // is stored as 2,147,483,647 instead of wrapping to a negative count.
    saves.Save(Stores::Address(FighterFile, "Multiplayer_TotalFights"),
               static_cast<std::int32_t>(std::clamp<long long>(fights, INT32_MIN, INT32_MAX)));
  }
  prefs.SetInt("Multiplayer_Experience", user.total_mxp);
  SetText(totalXP, std::to_string(user.total_mxp));
  prefs.SetString("CurrentGameVersion", GameVersion::Current());
  CheckTime();
  StartRoutine(CheckStages(0.1f));
  // Set last, after the reply has been applied, because Awake takes 1 as leave to skip the login.
  prefs.SetInt("!MP_Connected", 1);
}

// Each period has a date key and a Reset flag, where 0 means the rewards are still to be checked.
// A changed date only stores the new date and clears the flag; a later call in that period starts
// the check and sets the flag. With day 4 stored, the first login on the 5th stores 5, the second
// checks "d", and further logins that day do nothing.
void MultiplayerOnlineStats::CheckTime() {
  engine::PreferenceStore& prefs = Stores::Prefs();
  const engine::UtcClock::Ticks now = engine::UtcClock::NowTicks();
  const engine::UtcClock::Civil today = engine::UtcClock::Split(now);
  const std::string weekday = engine::UtcClock::DayName(engine::UtcClock::DayOfWeek(now));
  // Day.
  if (!prefs.HasKey("!MP_TimeDayDate")) {
    prefs.SetInt("!MP_TimeDayDate", today.day);
    prefs.SetInt("!MP_TimeDayDateReset", 0);
  } else if (prefs.GetInt("!MP_TimeDayDate") != today.day) {
    prefs.SetInt("!MP_TimeDayDateReset", 0);
    prefs.SetInt("!MP_TimeDayDate", today.day);
  } else if (prefs.GetInt("!MP_TimeDayDateReset") == 0) {
    CheckRewards("d");
    prefs.SetInt("!MP_TimeDayDateReset", 1);
  }
  // Week: the stored weekday name moves with every weekday.
  if (!prefs.HasKey("!MP_TimeWeekDate")) {
    prefs.SetString("!MP_TimeWeekDate", "Monday");
    prefs.SetInt("!MP_TimeWeekDateReset", 0);
  } else if (prefs.GetString("!MP_TimeWeekDate") == weekday) {
    if (prefs.GetInt("!MP_TimeWeekDateReset") == 0) {
      CheckRewards("w");
      prefs.SetInt("!MP_TimeWeekDateReset", 1);
    }
  } else {
    prefs.SetInt("!MP_TimeWeekDateReset", 0);
    prefs.SetString("!MP_TimeWeekDate", weekday);
  }
  // Month.
  if (!prefs.HasKey("!MP_TimeMonthDate")) {
    prefs.SetInt("!MP_TimeMonthDate", today.month);
    prefs.SetInt("!MP_TimeMonthDateReset", 0);
  } else if (prefs.GetInt("!MP_TimeMonthDate") != today.month) {
    prefs.SetInt("!MP_TimeMonthDateReset", 0);
    prefs.SetInt("!MP_TimeMonthDate", today.month);
  } else if (prefs.GetInt("!MP_TimeMonthDateReset") == 0) {
    CheckRewards("m");
    prefs.SetInt("!MP_TimeMonthDateReset", 1);
  }
}

// Also the retry entry for CheckForRewards, so it must accept "all" as well as the three ladder
// codes.
void MultiplayerOnlineStats::CheckRewards(const std::string& type) {
  StartRoutine(CheckForRewards(0.0f, type));
}

engine::GameObject* MultiplayerOnlineStats::Grid(int ladder) const {
  switch (ladder) {
    case 0:
      return rewardGridDaily.Get();
    case 1:
      return rewardGridWeekly.Get();
    case 2:
      return rewardGridMonthly.Get();
    default:
      return nullptr;
  }
}

// Returns a pointer into this object so that CreateItem can append to the string; null for an
// index outside 0 to 2.
std::string* MultiplayerOnlineStats::RewardIds(int ladder) {
  switch (ladder) {
    case 0:
      return &reward_id_daily;
    case 1:
      return &reward_id_weekly;
    case 2:
      return &reward_id_monthly;
    default:
      return nullptr;
  }
}

// Adds one row, 300 units, to the grid's height and leaves the width alone. A missing grid or rect
// is skipped.
void MultiplayerOnlineStats::GrowGrid(int ladder) {
  engine::GameObject* grid = Grid(ladder);
  if (grid == nullptr) return;
  if (auto* rect = grid->GetComponent<engine::RectTransform>()) {
    engine::Vector2 size = rect->SizeDelta();
    size.y += GridRowHeight;
    rect->SetSizeDelta(size);
  }
}

// Records the reward's id first, before the template is looked up, so a reward that has no item to
// show is still part of the claim. Ids 12 and 15 give "12,15,".
void MultiplayerOnlineStats::CreateItem(int ladder, const Rewards& row) {
  std::string* ids = RewardIds(ladder);
  if (ids == nullptr) return;
  *ids += std::to_string(row.mpb_rewards_won_id) + ",";
  engine::GameObject* holder = ladder < static_cast<int>(rewardType.size()) ? rewardType[ladder].Get() : nullptr;
  engine::GameObject* grid = Grid(ladder);
  // Templates are found by name: the reward "EQ" needs a descendant called "EQReward" in this
  // ladder's holder.
  engine::Transform* item =
      holder != nullptr ? TransformDeepChildExtension::FindDeepChild(holder->GetTransform(), row.reward_name + "Reward")
                        : nullptr;
  if (item == nullptr || grid == nullptr) {
    engine::Log::Warning("mp_get_rewards.php: no item for the reward \"{0}\"", row.reward_name);
    return;
  }
  engine::GameObject* copy = engine::Object::Instantiate(&item->GetGameObject(), &grid->GetTransform());
  // amount_name has two uses: for "EQ" it names a sprite under IconsEQ/, for other rewards it is
  // the text of the amount label.
  if (row.reward_name != "EQ") {
    if (engine::Transform* amount =
            TransformDeepChildExtension::FindDeepChild(copy->GetTransform(), row.reward_name + "Amount")) {
      if (auto* text = amount->GetGameObject().GetComponent<engine::Text>()) text->SetText(row.amount_name);
    }
  } else if (engine::Transform* icon = TransformDeepChildExtension::FindDeepChild(copy->GetTransform(), "EQIcon")) {
    if (auto* image = icon->GetGameObject().GetComponent<engine::Image>()) {
      image->SetSprite(GameContent::LoadSprite("IconsEQ/" + row.amount_name));
    }
  }
  // Activated after it has been filled in, whatever the template's own state was.
  copy->SetActive(true);
  allCreatedRewards.push_back(copy);
}

// Takes type by value because the routine suspends: a reference to the caller's string could
// dangle by the time it resumes.
engine::Routine MultiplayerOnlineStats::CheckForRewards(float waitTime, std::string type) {
  const int ladder = LadderIndex(type);
  // "all" has no index of its own but is a valid request; other unknown codes end here, before
  // anything is sent.
  if (ladder < 0 && type != "all") co_return;
  if (waitTime > 0.0f) co_await engine::WaitForSeconds(waitTime);
  engine::HttpForm form;
  form.AddField("boxing_device_id", android_id);
  form.AddField("ladder", type);
  engine::Ref<MultiplayerOnlineStats> self = this;
  auto call = ServerCall::Load(this, "mp_get_rewards.php", form, false, ServerCall::Guard(this, [self, type] {
                                 if (MultiplayerOnlineStats* lobby = self.Get()) lobby->CheckRewards(type);
                               }));
  co_await call;
  if (!call->ok()) co_return;
  if (call->text() == NoRewardsAnswer) {
    LogPanel("No Rewards to be claimed, keep trying!", true);
    co_return;
  }
  std::vector<Rewards> rows;
  std::string error;
  if (!ServerReply::ReadRewards(call->text(), rows, error)) {
    engine::Log::Warning("mp_get_rewards.php: reward reply refused: {0}", error);
    co_return;
  }
  if (ladder >= 0) {
    // The first row's height is added before any item, and every fourth item adds another. Nine
    // rewards grow the grid at the start, after the 4th and after the 8th: 3 x 300 = 900.
    GrowGrid(ladder);
    // The order must match LadderIndex: daily, weekly, monthly.
    std::vector<Rewards>* lists[] = {&RewardsListDaily, &RewardsListWeekly, &RewardsListMonthly};
    *lists[ladder] = rows;
    int counter = 0;
    for (const Rewards& row : rows) {
      CreateItem(ladder, row);
      if (++counter == 4) {
        GrowGrid(ladder);
        counter = 0;
      }
    }
    SetActive(rewardPanelBG, true);
    if (ladder < static_cast<int>(rewardPanels.size())) SetActive(rewardPanels[ladder], true);
    co_return;
  }
  // In the joint view a row is counted as three items, so seven daily rewards also grow their grid
  // three times. Each ladder has its own counter because the reply may mix the ladders.
  for (int k = 0; k < 3; ++k) GrowGrid(k);
  RewardsListAll = rows;
  int counters[3] = {0, 0, 0};
  for (const Rewards& row : rows) {
    // Here the ladder comes from the row, not from the request. A row with an unknown code is
    // skipped, so its id is not collected either.
    const int k = LadderIndex(row.ladder);
    if (k < 0) continue;
    CreateItem(k, row);
    if (++counters[k] == 3) {
      GrowGrid(k);
      counters[k] = 0;
    }
    // Inside the loop, so only ladders that have a reward open their panel.
    SetActive(rewardPanelBG, true);
    if (k < static_cast<int>(rewardPanels.size())) SetActive(rewardPanels[k], true);
  }
}

void MultiplayerOnlineStats::ShowClaimError(const std::string& type) {
  const int k = LadderIndex(type);
  if (k >= 0 && k < static_cast<int>(rewardPanels.size())) SetActive(rewardPanels[k], true);
  LogPanel(ClaimErrorText, true);
}

// Runs push, claim and pull strictly in that order. A failed push or claim ends in ShowClaimError
// before any pull has started.
engine::Routine MultiplayerOnlineStats::ClaimLRewards(float waitTime, std::string type) {
  co_await engine::WaitForSeconds(waitTime);
  std::string* ids = RewardIds(LadderIndex(type));
  if (ids == nullptr) co_return;
  // Copied before the waits, so ids that a check adds in the meantime do not slip into this claim.
  const std::string rewardIds = *ids;
  // Push the local progress first and let it end: the pull after the claim overwrites the
  // device with the row, so the row must hold everything the device has (lobby purchases, an
  // unpushed fight). Unless that push ended "Ok", nothing is claimed or pulled.
  engine::Ref<UploadDB> runnerRef = udb;
  bool pushed = false;
  if (UploadDB* runner = runnerRef.Get()) {
    runner->UpdateDB();
    // A queued push counts as unfinished too, or the wait could end before it has begun. If the
    // runner disappears the wait also ends, and pushed stays false.
    co_await engine::WaitWhile([runnerRef] {
      const UploadDB* r = runnerRef.Get();
      return r != nullptr && (r->syncRunning || r->syncQueued);
    });
    const UploadDB* r = runnerRef.Get();
    pushed = r != nullptr && r->lastResult == SyncStatus::Result::Ok;
  }
  if (!pushed) {
    ShowClaimError(type);
    co_return;
  }
  engine::HttpForm form;
  form.AddField("boxing_device_id", android_id);
  form.AddField("reward_ids", rewardIds);
  auto call = ServerCall::Save(this, "mp_claim_reward.php", form,
                               [](const std::string& answer) { return answer == "claimed"; });
  co_await call;
  // The call may succeed and still bring a refusal, so the text must be exactly "claimed" as well.
  if (!call->ok() || call->text() != "claimed") {
    ShowClaimError(type);
    co_return;
  }
  // Shown locked at first; the same message is made closeable at the end, once the pull has been
  // requested.
  LogPanel("Rewards granted!", false);
  int hidden = 0;
  // Counts the ladder panels that exist and are inactive. The shared background goes away only
  // with three or more of them; with the weekly panel still open the count is 2 and it stays.
  for (const auto& panel : rewardPanels) {
    if (panel.Get() != nullptr && !panel.Get()->ActiveSelf()) ++hidden;
  }
  co_await engine::WaitForSeconds(0.3f);
  if (UploadDB* runner = runnerRef.Get()) runner->UpdateDB_Multiplayer();
  if (hidden > 2) SetActive(rewardPanelBG, false);
  LogPanel("Rewards granted!", true);
}

// Deletes the stage file once. The key is set only together with a deletion, so while there is no
// file the check is repeated at each login.
engine::Routine MultiplayerOnlineStats::CheckStages(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  engine::PreferenceStore& prefs = Stores::Prefs();
  engine::SaveFileStore& saves = Stores::Saves();
  if (!prefs.HasKey("!MP_RefreshStages") && saves.Exists("Multiplayer_Unlocked_Stages.txt")) {
    saves.DeleteFile("Multiplayer_Unlocked_Stages.txt");
    prefs.SetInt("!MP_RefreshStages", 1);
  }
}

engine::Routine MultiplayerOnlineStats::BackToMenu(float waitTime, std::string levelName) {
  co_await engine::WaitForSeconds(waitTime);
  engine::SceneManager::LoadScene(levelName);
}

}  // namespace game

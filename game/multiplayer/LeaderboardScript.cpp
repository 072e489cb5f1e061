/*
 * Runs the ladder screen. Choosing a tab starts TabRoutine, which stores the tab's name in the
 * preferences, requests that ladder and passes the parsed rows to ShowLeaderboardRows. The stored
 * name links the otherwise separate parts: FixedUpdate picks its countdown by it, and
 * RewardRoutine picks the ladder whose rewards it lays out. The list is a pool of row objects that
 * RefreshVisibleLeaderboardRows rebinds as the view scrolls, so its cost follows the viewport and
 * not the ladder's length. A reply that fails to parse ends the tab's routine with the list still
 * empty.
 */
#include "game/multiplayer/LeaderboardScript.h"

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/data/NumberFormat.h"
#include "engine/net/HttpForm.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/common/Stores.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/sync/ServerCall.h"
#include "game/sync/ServerReply.h"

namespace game {

namespace {

constexpr const char* kTabKey = "!MP_LEADERBOARD";

// A null root or an unknown name gives null, so lookups can be nested and end in SetText or Show,
// which ignore null; a prefab lacking one child loses only that child's text or badge.
engine::GameObject* Deep(const engine::GameObject* root, std::string_view name) {
  if (root == nullptr) return nullptr;
  engine::Transform* found = TransformDeepChildExtension::FindDeepChild(root->GetTransform(), name);
  return found ? &found->GetGameObject() : nullptr;
}

engine::Text* DeepText(const engine::GameObject* root, std::string_view name) {
  engine::GameObject* go = Deep(root, name);
  return go ? go->GetComponent<engine::Text>() : nullptr;
}

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

// Compares the object's own flag, not its parents', and skips the call when nothing would change;
// rows are rebound during scrolling, where most badges keep their state.
void Show(engine::GameObject* go, bool shown) {
  if (go != nullptr && go->ActiveSelf() != shown) go->SetActive(shown);
}

// Pads to two characters without cutting longer values: 7 gives "07", 12 stays "12" and 123 stays
// "123". Negative values are left unpadded.
std::string TwoDigits(std::int32_t value) {
  std::string text = std::to_string(value);
  if (value >= 0 && text.size() < 2) text.insert(0, 1, '0');
  return text;
}

// FixedUpdate, CountdownText and RewardRoutine compare against these exact strings, so a changed
// name must be changed there too.
const char* TabName(ladder::Ladder which) {
  switch (which) {
    case ladder::Ladder::Daily:
      return "DAILY";
    case ladder::Ladder::Weekly:
      return "WEEKLY";
    case ladder::Ladder::Monthly:
      return "MONTHLY";
    case ladder::Ladder::AllTime:
      break;
  }
  return "ALLTIME";
}

// The reply's own win_rate is dropped here; BindLeaderboardSlot computes the percentage from wins
// and losses. The two overloads bring both record types to one row form, so the list code needs no
// case for the all-time ladder.
LeaderboardScript::LeaderboardRow ToRow(const ladder::Leaderboard& row) {
  return {row.username, row.belts_won, row.total_fights_won, row.total_fights_lost, row.total_mxp};
}

LeaderboardScript::LeaderboardRow ToRow(const ladder::LeaderboardGlobal& row) {
  return {row.username, row.belts_won, row.total_wins, row.total_lost, row.total_mxp};
}

}  // namespace

// Makes these methods callable by name; renaming an entry breaks whatever looks it up by the old
// string.
void LeaderboardScript::RegisterMethods(engine::MethodTable& table) {
  table.Add("ChooseDaily", &LeaderboardScript::ChooseDaily);
  table.Add("ChooseWeekly", &LeaderboardScript::ChooseWeekly);
  table.Add("ChooseMonthly", &LeaderboardScript::ChooseMonthly);
  table.Add("ChooseAllTime", &LeaderboardScript::ChooseAllTime);
  table.Add("CheckRewards", &LeaderboardScript::CheckRewards);
}

std::string LeaderboardScript::WinRate(std::int32_t won, std::int32_t lost) {
  // Summed in 64 bits because two large 32-bit counts could overflow. With 3 won and 5 lost, 3 / 8
  // x 100 gives "37.50%"; a sum of zero or less takes the early return and avoids the division.
  const std::int64_t fights = static_cast<std::int64_t>(won) + lost;
  if (fights <= 0) return engine::NumberFormat::Format(0.0, "0.00") + "%";
  const float rate = static_cast<float>(won) / static_cast<float>(fights) * 100.0f;
  return engine::NumberFormat::Format(rate, "0.00") + "%";
}

std::string LeaderboardScript::CountdownText(const std::string& tab, const DateTimeForm& form) {
  if (tab == "DAILY") return TwoDigits(form.hour) + ":" + TwoDigits(form.minute) + ":" + TwoDigits(form.second);
  if (tab == "WEEKLY" || tab == "MONTHLY") {
    return TwoDigits(form.day) + ":" + TwoDigits(form.hour) + ":" + TwoDigits(form.minute) + ":" +
           TwoDigits(form.second);
  }
  return {};
}

// The index counts from zero: 0 to 2 are places 1 to 3, 3 to 9 are places 4 to 10, and the rest
// share one colour. BindLeaderboardSlot switches its place badges at the same limits, so change
// them together.
engine::Color32 LeaderboardScript::RowColor(std::int32_t index) {
  if (index < 3) return TopThree;
  return index <= 9 ? TopTen : Others;
}

void LeaderboardScript::Start() {
  StartTab(ladder::Ladder::Daily);
}

void LeaderboardScript::FixedUpdate() {
  const std::string tab = Stores::Prefs().GetString(kTabKey);
  const std::vector<DateTimeForm>* forms = tab == "DAILY"     ? &NextDailyCountDown
                                           : tab == "WEEKLY"  ? &NextWeeklyCountDown
                                           : tab == "MONTHLY" ? &NextMonthlyCountDown
                                                              : nullptr;
  // The all-time tab, or a key not yet written, has no form and leaves the timer's text alone.
  // Only the first form of a list is read, so an emptied list must be caught before front().
  if (forms == nullptr || forms->empty() || !leaderboardTimer) return;
  leaderboardTimer->SetText(CountdownText(tab, forms->front()));
}

void LeaderboardScript::StartTab(ladder::Ladder which) {
  StartRoutine(TabRoutine(which));
}

void LeaderboardScript::ChooseDaily() {
  StartTab(ladder::Ladder::Daily);
}

void LeaderboardScript::ChooseWeekly() {
  StartTab(ladder::Ladder::Weekly);
}

void LeaderboardScript::ChooseMonthly() {
  StartTab(ladder::Ladder::Monthly);
}

void LeaderboardScript::ChooseAllTime() {
  StartTab(ladder::Ladder::AllTime);
}

void LeaderboardScript::CheckRewards() {
  StartRoutine(RewardRoutine());
}

// The child named "Button" is switched before the panel appears, so the panel never shows with the
// wrong closing state. The text is written even when no panel is set.
void LeaderboardScript::LogPanel(const std::string& logMessage, bool isCloseable) {
  if (logPanel) {
    if (auto* button = Deep(logPanel.Get(), "Button")) button->SetActive(isCloseable);
    logPanel->SetActive(true);
  }
  SetText(log.Get(), logMessage);
}

// Puts the own row into its "no data" form: the stored user name with dashes for the numbers.
// TabRoutine does this before the request, so the figures of the previous tab don't stand beside
// the new one while it loads.
void LeaderboardScript::ResetOurLeaderboardSlot() {
  const engine::GameObject* own = ourLeaderboardSlot.Get();
  SetText(DeepText(own, "POS"), "-");
  SetText(DeepText(own, "USERNAME"), Stores::Prefs().GetString("!MP_USERNAME"));
  for (const char* name : {"BELTS_WON", "WON", "LOST", "MXP"}) SetText(DeepText(own, name), "-");
  SetText(DeepText(own, "WIN_RATE"), "-%");
}

void LeaderboardScript::WriteOurRow(const std::string& pos, const PersonalLeaderboard& own) {
  const engine::GameObject* slot = ourLeaderboardSlot.Get();
  SetText(DeepText(slot, "POS"), pos);
  SetText(DeepText(slot, "USERNAME"), own.username);
  SetText(DeepText(slot, "BELTS_WON"), std::to_string(own.belts_won));
  SetText(DeepText(slot, "WON"), std::to_string(own.total_fights_won));
  SetText(DeepText(slot, "LOST"), std::to_string(own.total_fights_lost));
  SetText(DeepText(slot, "MXP"), std::to_string(own.total_mxp));
  SetText(DeepText(slot, "WIN_RATE"), WinRate(own.total_fights_won, own.total_fights_lost));
}

// Indices 0 to 3 follow the order of the Ladder enum, which TabRoutine casts straight to this
// argument; reordering the enum or the scene's button list would highlight the wrong tab. Index 4
// is the rewards button, tinted through its Image instead of a "Text" child.
void LeaderboardScript::ColourTabs(int highlighted) {
  for (int i = 0; i < 4 && i < static_cast<int>(buttons.size()); ++i) {
    if (engine::Text* text = DeepText(buttons[static_cast<std::size_t>(i)].Get(), "Text")) {
      text->SetColor((i == highlighted ? Highlight : White).ToColor());
    }
  }
  if (buttons.size() > 4 && buttons[4]) {
    if (auto* image = buttons[4]->GetComponent<engine::Image>()) {
      image->SetColor((highlighted == 4 ? Highlight : White).ToColor());
    }
  }
}

engine::Routine LeaderboardScript::TabRoutine(ladder::Ladder which) {
  ResetOurLeaderboardSlot();
  Show(leaderboardRewardView.Get(), false);
  // Must be stored before the wait below: FixedUpdate can run in between and would otherwise keep
  // writing the previous tab's countdown.
  Stores::Prefs().SetString(kTabKey, TabName(which));
  if (leaderboardTimer) Show(&leaderboardTimer->GetGameObject(), which != ladder::Ladder::AllTime);
  co_await engine::NextFrame();

  ColourTabs(static_cast<int>(which));
  // Clears the list before the request, so a failed call or an unreadable reply leaves no rows
  // from another ladder on screen.
  ShowLeaderboardRows({});
  jsonSet.clear();

  const bool allTime = which == ladder::Ladder::AllTime;
  const std::string file = allTime ? "mp_get_all_time.php" : "mp_get.php";
  engine::HttpForm form;
  form.AddField("username", Stores::Prefs().GetString("!MP_USERNAME"));
  if (!allTime) form.AddField("ladder", std::string(ladder::LadderCode(which)));
  // The callback captures the tab by value and starts the whole routine again, so a repeat also
  // resets the own row and the list.
  std::shared_ptr<ServerCall> call = ServerCall::Load(this, file, form, true, [this, which] { StartTab(which); });
  co_await call;
  if (!call->ok()) co_return;

  ladder::LadderReply reply;
  std::string error;
  if (!ladder::ReadLadder(call->text(), which, reply, error)) {
    engine::Log::Warning("Leaderboard: {0}: the reply is not a ladder ({1})", file, error);
    co_return;
  }
  jsonSet = ServerReply::Frame(call->text());

  // For the all-time ladder this falls through to the monthly list, but that pointer is then
  // unused: both places that follow it are guarded by allTime.
  std::vector<Leaderboard>* list = which == ladder::Ladder::Daily    ? &leaderboardDaily
                                   : which == ladder::Ladder::Weekly ? &leaderboardWeekly
                                                                     : &leaderboardMonthly;
  if (reply.emptyLadderMessage) LogPanel("No matches recorded. Return later.", true);
  if (reply.noMatches) {
    ResetOurLeaderboardSlot();
  } else {
    rank = {reply.rank};
    personalLeaderboard = {reply.own};
    WriteOurRow(std::to_string(reply.rank.rank) + ".", reply.own);
  }
  // When the flag is unset, the rows kept from an earlier visit to this tab stay in the member and
  // are shown again below.
  if (reply.replacesRows) {
    if (allTime) {
      leaderboardAllTime = std::move(reply.globalRows);
    } else {
      *list = std::move(reply.rows);
    }
  }
  std::vector<LeaderboardRow> shown;
  if (allTime) {
    for (const auto& row : leaderboardAllTime) shown.push_back(ToRow(row));
  } else {
    for (const auto& row : *list) shown.push_back(ToRow(row));
  }
  ShowLeaderboardRows(std::move(shown));
}

void LeaderboardScript::InitLeaderboardRecycler() {
  // Once a ScrollRect is found, later calls stop here, which keeps the listener from being added
  // twice. Without one, setup is repeated on the next call.
  if (leaderboardScroll || !leaderboardGrid) return;
  engine::GameObject& grid = leaderboardGrid->GetGameObject();
  leaderboardContent = grid.GetComponent<engine::RectTransform>();
  if (auto* layout = grid.GetComponent<engine::GridLayoutGroup>()) {
    slotSize = layout->CellSize();
    slotSpacing = layout->Spacing().y;
    gridPadding = layout->Padding();
    // The layout group's measures are taken first, then it is switched off; left on, it would
    // arrange the children itself and override the positions set by BindLeaderboardSlot.
    layout->SetEnabled(false);
  }
  // Distance between the tops of neighbouring rows: a height of 100 with spacing 10 gives 110.
  slotPitch = slotSize.y + slotSpacing;
  engine::ScrollRect* scroll = grid.GetComponent<engine::ScrollRect>();
  if (scroll == nullptr) scroll = grid.GetComponentInParent<engine::ScrollRect>(true);
  leaderboardScroll = scroll;
  if (scroll != nullptr) {
    // The listener captures a Ref and tests it on each event instead of relying on a raw pointer
    // to this component.
    engine::Ref<LeaderboardScript> self(this);
    scroll->OnValueChanged().AddListener([self](engine::Vector2) {
      if (self) self->OnLeaderboardScrolled();
    });
  }
}

void LeaderboardScript::OnLeaderboardScrolled() {
  RefreshVisibleLeaderboardRows();
}

void LeaderboardScript::ShowLeaderboardRows(std::vector<LeaderboardRow> shown) {
  InitLeaderboardRecycler();
  rows = std::move(shown);
  const float n = static_cast<float>(rows.size());
  // A pitch includes the gap below its row, and the last row has none, so one spacing is taken
  // off. Ten rows at pitch 110, spacing 10 and padding 5 above and below give 1100 + 5 - 10 + 5 =
  // 1100.
  const float height = rows.empty() ? 0.0f : n * slotPitch + gridPadding.top - slotSpacing + gridPadding.bottom;
  if (leaderboardContent) leaderboardContent->SetSizeDelta({resetSize.x, height});
  // Forgets the bindings, since row 0 of the new ladder has the same index as row 0 of the old one
  // and would otherwise keep its old text. The rows are already replaced here, so a refresh set
  // off by the scroll reset below reads the new data.
  for (LeaderboardSlotView& view : slotPool) view.boundIndex = -1;
  if (leaderboardScroll) {
    leaderboardScroll->StopMovement();
    leaderboardScroll->SetVerticalNormalizedPosition(1.0f);
  }
  RefreshVisibleLeaderboardRows();
}

// Finds the range of rows that touches the viewport, grows the pool to cover it and rebinds only
// slots whose row changed. Without a ScrollRect or a positive pitch the range is the whole list.
void LeaderboardScript::RefreshVisibleLeaderboardRows() {
  const auto n = static_cast<std::int64_t>(rows.size());
  std::int64_t first = 0;
  std::int64_t last = n - 1;
  if (leaderboardScroll && slotPitch > 0.0f) {
    const engine::Rect content = leaderboardScroll->ContentBounds();
    const engine::Rect view = leaderboardScroll->ViewBounds();
    // How far the viewport's top edge lies below the first row's top. With pitch 100, a top of 250
    // and a view height of 430, first is floor(2.5) = 2 and last is floor(6.8) = 6, so five slots
    // are needed.
    const float top = content.YMax() - view.YMax() - gridPadding.top;
    const float firstRow = std::floor(top / slotPitch);
    // Pulling the list past its top makes this negative, which is held at row 0; the finite check
    // keeps a bad bound from reaching the integer cast.
    first = std::isfinite(firstRow) && firstRow > 0.0f ? static_cast<std::int64_t>(firstRow) : 0;
    const float lastRow = std::floor((top + view.height) / slotPitch);
    if (std::isfinite(lastRow) && lastRow < static_cast<float>(n - 1)) last = static_cast<std::int64_t>(lastRow);
  }
  while (last >= first && static_cast<std::int64_t>(slotPool.size()) < last - first + 1) CreateLeaderboardSlot();
  const auto pool = static_cast<std::int64_t>(slotPool.size());
  for (std::int64_t k = 0; k < pool; ++k) {
    LeaderboardSlotView& view = slotPool[static_cast<std::size_t>(k)];
    // Gives slot k the row in the window whose index modulo the pool size is k, so a row keeps its
    // slot while scrolling. With 8 slots and first = 10, slot 2 holds row 10 and slot 1 holds row
    // 17; at first = 11 only slot 2 moves, to row 18. An empty pool never reaches the modulo.
    const std::int64_t row = first + ((pool + k - first % pool) % pool);
    if (last < first || row > last) {
      Show(view.gameObject.Get(), false);
      view.boundIndex = -1;
    } else if (view.boundIndex != row) {
      BindLeaderboardSlot(view, static_cast<std::int32_t>(row));
    }
  }
}

void LeaderboardScript::CreateLeaderboardSlot() {
  LeaderboardSlotView view;
  engine::GameObject* go =
      leaderboardSlot ? engine::Object::Instantiate(leaderboardSlot.Get(), leaderboardGrid.Get(), false) : nullptr;
  if (go == nullptr) {
    // An empty view is still added: the loop in RefreshVisibleLeaderboardRows runs until the pool
    // is large enough and would never end if a failed creation added nothing.
    slotPool.push_back(view);
    return;
  }
  // Stays hidden until BindLeaderboardSlot has filled and placed it.
  go->SetActive(false);
  view.gameObject = go;
  if (auto* rect = go->GetComponent<engine::RectTransform>()) {
    // Both anchors sit at the parent's top left corner, which the position formula in
    // BindLeaderboardSlot depends on.
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({0.0f, 1.0f});
    rect->SetSizeDelta(slotSize);
    view.rect = rect;
  }
  view.background = go->GetComponent<engine::Image>();
  view.pos = DeepText(go, "POS");
  view.username = DeepText(go, "USERNAME");
  view.beltsWon = DeepText(go, "BELTS_WON");
  view.won = DeepText(go, "WON");
  view.lost = DeepText(go, "LOST");
  view.winRate = DeepText(go, "WIN_RATE");
  view.mxp = DeepText(go, "MXP");
  view.firstPlace = Deep(go, "FirstPlace");
  view.secondPlace = Deep(go, "SecondPlace");
  view.thirdPlace = Deep(go, "ThirdPlace");
  view.otherPlaces = Deep(go, "OtherPlaces");
  view.general = Deep(go, "General");
  slotPool.push_back(view);
}

void LeaderboardScript::BindLeaderboardSlot(LeaderboardSlotView& view, std::int32_t index) {
  view.boundIndex = index;
  if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return;
  const LeaderboardRow& row = rows[static_cast<std::size_t>(index)];
  if (view.rect) {
    const engine::Vector2 pivot = view.rect->Pivot();
    // Offsets run from the top left corner, with y negative downwards, and are corrected for the
    // pivot. For index 2, pitch 110, top padding 5, height 100 and a pivot of 0.5, y is -(220 + 5
    // + 50) = -275.
    view.rect->SetAnchoredPosition(
        {pivot.x * slotSize.x + gridPadding.left,
         -(slotPitch * static_cast<float>(index) + gridPadding.top + (1.0f - pivot.y) * slotSize.y)});
  }
  if (view.background) view.background->SetColor(RowColor(index).ToColor());
  Show(view.firstPlace.Get(), index == 0);
  Show(view.secondPlace.Get(), index == 1);
  Show(view.thirdPlace.Get(), index == 2);
  Show(view.otherPlaces.Get(), index >= 3 && index <= 9);
  Show(view.general.Get(), index > 9);
  SetText(view.pos.Get(), std::to_string(index + 1));
  SetText(view.username.Get(), row.username);
  SetText(view.beltsWon.Get(), std::to_string(row.belts_won));
  SetText(view.won.Get(), std::to_string(row.won));
  SetText(view.lost.Get(), std::to_string(row.lost));
  SetText(view.mxp.Get(), std::to_string(row.total_mxp));
  SetText(view.winRate.Get(), WinRate(row.won, row.lost));
  Show(view.gameObject.Get(), true);
}

// Records the new slot in slotsRewards, from which the next RewardRoutine destroys it; a slot made
// elsewhere would survive the rebuild.
engine::GameObject* LeaderboardScript::MakeRewardSlot() {
  engine::GameObject* slot = rewardLeaderboardSlot ? engine::Object::Instantiate(rewardLeaderboardSlot.Get(),
                                                                                 leaderboardRewardGrid.Get(), false)
                                                   : nullptr;
  if (slot == nullptr) return nullptr;
  slotsRewards.emplace_back(slot);
  return slot;
}

engine::Routine LeaderboardScript::RewardRoutine() {
  Show(rewardLeaderboardBG.Get(), true);
  co_await engine::NextFrame();
  ColourTabs(4);
  Show(leaderboardRewardView.Get(), true);

  for (const auto& slot : slotsRewards) {
    if (slot) engine::Object::Destroy(slot.Get());
  }
  slotsRewards.clear();
  leaderboardRDaily.clear();
  leaderboardRWeekly.clear();
  leaderboardRMonthly.clear();
  jsonRewardSet.clear();
  // The grid starts each rebuild at its first height; else each press would grow it further.
  engine::RectTransform* grid =
      leaderboardRewardGrid ? leaderboardRewardGrid->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (grid != nullptr) grid->SetSizeDelta(resetSizeReward);

  std::shared_ptr<ServerCall> call =
      ServerCall::Load(this, "mp_get_ladder_rewards.php", engine::HttpForm(), true, [this] { CheckRewards(); });
  co_await call;
  if (!call->ok()) co_return;

  ladder::RewardTable table;
  std::string error;
  if (!ladder::ReadRewards(call->text(), table, error)) {
    engine::Log::Warning("Leaderboard: mp_get_ladder_rewards.php: the reply is not a reward table ({0})", error);
    co_return;
  }
  jsonRewardSet = {call->text()};
  leaderboardRewards = table.all;
  leaderboardRDaily = table.daily;
  leaderboardRWeekly = table.weekly;
  leaderboardRMonthly = table.monthly;

  // Taken from the first row of the whole reply, before the split by ladder.
  const std::int32_t firstPosition = table.positions.empty() ? 0 : table.positions.front();
  std::array<engine::GameObject*, 3> current{};
  // One slot per ladder is made, but only the open tab's slot is filled below; on the all-time tab
  // the routine ends without filling one.
  for (engine::GameObject*& slot : current) slot = MakeRewardSlot();

  const std::string tab = Stores::Prefs().GetString(kTabKey);
  const int which = tab == "DAILY" ? 0 : tab == "WEEKLY" ? 1 : tab == "MONTHLY" ? 2 : -1;
  if (which < 0) co_return;
  const std::vector<LeaderboardRewards>& ladderRows = which == 0   ? leaderboardRDaily
                                                      : which == 1 ? leaderboardRWeekly
                                                                   : leaderboardRMonthly;
  engine::GameObject* slot = current[static_cast<std::size_t>(which)];
  std::int32_t position = firstPosition;
  for (const LeaderboardRewards& row : ladderRows) {
    // Positions were read as decimals when the table was read.
    const std::int32_t rowPosition = ServerReply::Decimal32(row.position).value_or(0);
    // Neighbouring rows with equal positions share a slot, as one place can earn several rewards.
    // Positions 1, 1, 2 with a start of 1 fill the first slot twice, then open one more and grow
    // the grid once. Only the previous position is compared, so a position that returns later
    // opens another slot.
    if (rowPosition != position) {
      slot = MakeRewardSlot();
      position = rowPosition;
      if (grid != nullptr) {
        grid->SetSizeDelta({grid->SizeDelta().x, grid->SizeDelta().y + RewardSlotHeight});
      }
    }
    if (slot == nullptr) continue;
    // The reward name selects the child to fill, so "EQ" writes to "EQReward", with a fixed amount
    // of 1 whatever the row says. A name without such a child writes nothing, yet the slot is
    // still shown.
    const std::string amount = row.reward_name == "EQ" ? std::string("1") : row.amount_name;
    SetText(DeepText(Deep(slot, row.reward_name + "Reward"), "REWARD_AMOUNT"), amount);
    slot->SetActive(true);
  }
}

}  // namespace game

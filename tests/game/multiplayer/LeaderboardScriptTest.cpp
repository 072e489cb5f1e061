/*
 * Builds a small leaderboard screen by hand, answers its requests from a scripted server and
 * checks what the player would see. Open stores the ladder reply, activates the screen and steps
 * frames until the rows are bound. The list reuses a small pool of row objects, so tests look rows
 * up by their bound index or position text and scroll first when a row is out of view. Other tests
 * cover the reward slots, the placeholders after empty or bad replies, and the fixed text formats.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRuntime.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/multiplayer/LeaderboardScript.h"
#include "tests/game/multiplayer/FolderSnapshot.h"
#include "tests/game/shell/ShellSceneFixture.h"

using engine::GameObject;
using engine::RectTransform;
using game::LeaderboardScript;

namespace {

// Replies are scripted per address, so these must equal what the screen requests.
constexpr const char* kLadderUrl = "http://127.0.0.1:8080/varnok/mp_get.php";
constexpr const char* kRewardsUrl = "http://127.0.0.1:8080/varnok/mp_get_ladder_rewards.php";

// Creates a UI object with its layout set. A null parent leaves it at the scene root, and passing
// false to SetParent keeps the local values instead of preserving the world position.
RectTransform* Rect(const std::string& name, GameObject* parent, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                    engine::Vector2 size, engine::Vector2 pivot) {
  GameObject* go = GameObject::Create(name);
  if (parent != nullptr) go->GetTransform().SetParent(&parent->GetTransform(), false);
  auto* rect = go->AddComponent<RectTransform>();
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetPivot(pivot);
  rect->SetSizeDelta(size);
  return rect;
}

// A small placeholder for objects whose size and place do not matter to a test.
GameObject* Object(const std::string& name, GameObject* parent) {
  return &Rect(name, parent, {0, 0}, {0, 0}, {5, 5}, {0.5f, 0.5f})->GetGameObject();
}

engine::Text* Label(GameObject* parent, const std::string& name) {
  return Rect(name, parent, {0, 0}, {0, 0}, {10, 10}, {0.5f, 0.5f})->GetGameObject().AddComponent<engine::Text>();
}

std::string TextOf(GameObject* root, const std::string& name) {
  if (root == nullptr) return "<none>";
  engine::Transform* found = game::TransformDeepChildExtension::FindDeepChild(root->GetTransform(), name);
  auto* text = found ? found->GetGameObject().GetComponent<engine::Text>() : nullptr;
  return text ? text->GetText() : "<none>";
}

// The row carries no win_rate, so a rate shown on screen has to come from the won and lost counts.
// Experience falls as i grows, which keeps the rows in descending order.
std::string Row(int i, int won, int lost) {
  return R"({"username":"player)" + std::to_string(i) + R"(","belts_won":1,"total_fights_won":)" + std::to_string(won) +
         R"(,"total_fights_lost":)" + std::to_string(lost) + R"(,"total_mxp":)" + std::to_string(1000 - i) + "}";
}

// Builds a full reply with rank 2 and an own row named me. Row 0 has no fights, row 1 has 2 won
// and 1 lost, and later rows have 3 won and none lost, so the first two exercise the zero and the
// rounded win rate. Zero rows give an empty but valid array.
std::string Ladder(int rows) {
  std::string body =
      R"([{"rank":2}][{"username":"me","belts_won":0,"total_fights_won":2,"total_fights_lost":1,"total_mxp":40}][)";
  for (int i = 0; i < rows; ++i) {
    if (i > 0) body += ",";
    body += i == 1 ? Row(i, 2, 1) : Row(i, i == 0 ? 0 : 3, 0);
  }
  return body + "]";
}

// The lobby's leaderboard screen on a 6-row viewport (rows 50 units high), its row and reward
// slot templates, and the scripted server.
class LeaderboardScriptTest : public gametest::ShellSceneTest {
 protected:
  LeaderboardScriptTest() {
    Enter("Multiplayer");
    engine::Screen::SetResolution(1280, 720);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::UiRuntime::Ensure();

    RectTransform* view = Rect("View", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300}, {0.5f, 0.5f});
    scroll = view->GetGameObject().AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    // Without inertia the list stays exactly where a test puts it.
    scroll->SetInertia(false);
    // Stretched across the view and hung from its top edge, so the content grows downwards as its
    // height increases from 0.
    RectTransform* content = Rect("Grid", &view->GetGameObject(), {0, 1}, {1, 1}, {0, 0}, {0.5f, 1.0f});
    scroll->SetContent(content);
    auto* grid = content->GetGameObject().AddComponent<engine::GridLayoutGroup>();
    // A cell of 46 plus a gap of 4 makes the 50 units per row, and 300 / 50 gives the six rows of
    // the view.
    grid->SetCellSize({380, 46});
    grid->SetSpacing({0, 4});

    // The child names are the ones the screen looks up when it binds a row, so they must match its
    // code. The template itself is turned off below so that it never counts as a visible row.
    GameObject* row = &Rect("Slot", canvas, {0, 1}, {0, 1}, {380, 46}, {0.5f, 0.5f})->GetGameObject();
    row->AddComponent<engine::Image>();
    for (const char* name : {"POS", "USERNAME", "BELTS_WON", "WON", "LOST", "WIN_RATE", "MXP"}) Label(row, name);
    for (const char* name : {"FirstPlace", "SecondPlace", "ThirdPlace", "OtherPlaces", "General"}) {
      Rect(name, row, {0, 0}, {0, 0}, {5, 5}, {0.5f, 0.5f});
    }
    row->SetActive(false);

    GameObject* own = Object("Own", canvas);
    for (const char* name : {"POS", "USERNAME", "BELTS_WON", "WON", "LOST", "WIN_RATE", "MXP"}) Label(own, name);

    RectTransform* rewardGrid = Rect("RewardGrid", canvas, {0, 1}, {0, 1}, {300, 240}, {0.5f, 1.0f});
    GameObject* rewardSlot = Object("RewardSlot", canvas);
    for (const char* kind : {"GoldReward", "SilverReward", "APReward", "EQReward"}) {
      GameObject* item = Object(kind, rewardSlot);
      // The question mark makes an amount that was never filled in easy to tell from a real one.
      Label(item, "REWARD_AMOUNT")->SetText("?");
    }
    rewardSlot->SetActive(false);

    GameObject* screenObject = GameObject::Create("Leaderboard");
    // Inactive before the component is added, so that its references can all be assigned before
    // Open lets it run.
    screenObject->SetActive(false);
    screen = screenObject->AddComponent<LeaderboardScript>();
    screen->leaderboardSlot = row;
    screen->leaderboardGrid = &content->GetTransform();
    screen->ourLeaderboardSlot = own;
    screen->rewardLeaderboardSlot = rewardSlot;
    screen->leaderboardRewardGrid = &rewardGrid->GetTransform();
    screen->resetSize = {380, 0};
    screen->resetSizeReward = {300, 240};
    screen->leaderboardTimer = Label(canvas, "Timer");
    screen->leaderboardRewardView = Object("RewardView", canvas);
    // Must be stored before Open: the placeholder row shows this name when no ladder data arrives.
    engine::Stores::Prefs().SetString("!MP_USERNAME", "me");
    rewardGridRect = rewardGrid;
  }

  // The reply is scripted before activation, because opening the screen sends the request. The
  // four frames leave time for the answer and the layout.
  void Open(const std::string& body) {
    Transport().AnswerPost(kLadderUrl, engine::ScriptedReply::Ok(body));
    screen->GetGameObject().SetActive(true);
    StepFrames(4);
  }

  // The list rows shown, by their "POS" text.
  std::set<std::string> ShownPositions() {
    std::set<std::string> shown;
    for (const auto& view : screen->slotPool) {
      if (view.gameObject && view.gameObject->ActiveSelf()) shown.insert(view.pos->GetText());
    }
    return shown;
  }
  // Gives null when the row is not on show. A pooled view may keep an old index while inactive,
  // hence the second condition. The pointer refers into the pool, so fetch it again after
  // scrolling.
  const LeaderboardScript::LeaderboardSlotView* Bound(int index) {
    for (const auto& view : screen->slotPool) {
      if (view.boundIndex == index && view.gameObject->ActiveSelf()) return &view;
    }
    return nullptr;
  }

  LeaderboardScript* screen = nullptr;
  engine::ScrollRect* scroll = nullptr;
  RectTransform* rewardGridRect = nullptr;
};

TEST(LeaderboardFormatsTest, WinRatesAndCountdownTexts) {
  gametest::TempStores stores;
  // 2 of 3 fights won is 66.67 percent; with no fights at all the division by zero must be avoided
  // and the text is 0.00%.
  EXPECT_EQ(LeaderboardScript::WinRate(2, 1), "66.67%");
  EXPECT_EQ(LeaderboardScript::WinRate(0, 0), "0.00%");
  EXPECT_EQ(LeaderboardScript::WinRate(5, 0), "100.00%");
  LeaderboardScript::DateTimeForm form;
  form.day = 3;
  form.hour = 5;
  form.minute = 7;
  form.second = 9;
  // The daily text drops the day even though it is 3 here; the weekly one puts it in front.
  EXPECT_EQ(LeaderboardScript::CountdownText("DAILY", form), "05:07:09");
  EXPECT_EQ(LeaderboardScript::CountdownText("WEEKLY", form), "03:05:07:09");
  EXPECT_EQ(LeaderboardScript::CountdownText("ALLTIME", form), "");
}

TEST_F(LeaderboardScriptTest, TwentyFiveRowsMakeAtMostSevenRowObjectsWhereverTheListScrolls) {
  Open(Ladder(25));
  ASSERT_EQ(screen->rows.size(), 25u);
  EXPECT_GE(screen->slotPool.size(), 6u);
  EXPECT_LE(screen->slotPool.size(), 7u);
  // The viewport's bottom edge touches row 7: it is shown too.
  EXPECT_EQ(ShownPositions(), (std::set<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
  // Position 1 is the top and 0 the bottom. Jumping to the middle, the end and back shows that the
  // pool is rebound and does not grow with the distance scrolled.
  for (float position : {0.5f, 0.0f, 0.37f, 1.0f}) {
    SCOPED_TRACE(position);
    scroll->SetVerticalNormalizedPosition(position);
    StepFrame();
    EXPECT_LE(screen->slotPool.size(), 7u);
    const std::set<std::string> shown = ShownPositions();
    EXPECT_GE(shown.size(), 6u);
    if (position == 0.0f) {
      EXPECT_TRUE(shown.count("25"));
    }
  }
}

TEST_F(LeaderboardScriptTest, BadgesBackgroundsAndRatesFollowThePlace) {
  Open(Ladder(25));
  struct Case {
    int index;
    const char* badge;
    engine::Color32 colour;
  };
  // Indices are zero-based and sit on both sides of the limits: 2 and 3 part the top three from
  // the top ten, 9 and 10 part the top ten from the rest.
  const Case cases[] = {{0, "FirstPlace", LeaderboardScript::TopThree}, {1, "SecondPlace", LeaderboardScript::TopThree},
                        {2, "ThirdPlace", LeaderboardScript::TopThree}, {3, "OtherPlaces", LeaderboardScript::TopTen},
                        {9, "OtherPlaces", LeaderboardScript::TopTen},  {10, "General", LeaderboardScript::Others},
                        {24, "General", LeaderboardScript::Others}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // Maps index 0 to the top and 24 to the bottom, so the wanted row is always inside the view:
    // index 9 gives 0.625.
    scroll->SetVerticalNormalizedPosition(1.0f - static_cast<float>(c.index) / 24.0f);
    StepFrame();
    const auto* view = Bound(c.index);
    ASSERT_NE(view, nullptr);
    // All five badges are checked, so one left on from the row that used this object before would
    // fail.
    for (const auto* badge : {view->firstPlace.Get(), view->secondPlace.Get(), view->thirdPlace.Get(),
                              view->otherPlaces.Get(), view->general.Get()}) {
      EXPECT_EQ(badge->ActiveSelf(), badge->Name() == c.badge) << badge->Name();
    }
    EXPECT_EQ(engine::Color32::FromColor(view->background->GetColor()), c.colour);
    EXPECT_EQ(view->pos->GetText(), std::to_string(c.index + 1));
  }
  // The last case scrolled to the end, so the first rows have to be brought back before Bound can
  // find them.
  scroll->SetVerticalNormalizedPosition(1.0f);
  StepFrame();
  EXPECT_EQ(Bound(1)->winRate->GetText(), "66.67%");
  EXPECT_EQ(Bound(0)->winRate->GetText(), "0.00%");
  GameObject* own = screen->ourLeaderboardSlot.Get();
  // The own row writes its place with a dot, unlike the list rows, and takes the 2 from the
  // reply's rank piece.
  EXPECT_EQ(TextOf(own, "POS"), "2.");
  EXPECT_EQ(TextOf(own, "WIN_RATE"), "66.67%");
  EXPECT_EQ(TextOf(own, "MXP"), "40");
}

// The panel starts hidden and must be opened by the reply. The text shown is the screen's own
// wording and not the server's sentence.
TEST_F(LeaderboardScriptTest, AnEmptyDailyLadderShowsItsMessageAndThePlaceholders) {
  GameObject* panel = GameObject::Create("LogPanel");
  panel->SetActive(false);
  screen->logPanel = panel;
  screen->log = Label(panel, "Log");
  Open("No matches]There are no matches in this ladder");
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_EQ(screen->log->GetText(), "No matches recorded. Return later.");
  GameObject* own = screen->ourLeaderboardSlot.Get();
  EXPECT_EQ(TextOf(own, "POS"), "-");
  EXPECT_EQ(TextOf(own, "USERNAME"), "me");
  EXPECT_EQ(TextOf(own, "WIN_RATE"), "-%");
  EXPECT_TRUE(ShownPositions().empty());
}

// Loads three good rows first, so there is something to lose. Each bad reply then resets the own
// row to its placeholder while the daily rows in memory and the files on disk stay the same.
TEST_F(LeaderboardScriptTest, HostileLadderRepliesChangeNothingStored) {
  Open(Ladder(3));
  for (const char* body :
       {R"([{"rank":2}][{"username":"me","belts_won":"12abc"}][])",
        R"([{"rank":2}][{"username":"me"}][{"username":"x",)", R"([{"rank":"x"}][{"username":"me"}][])"}) {
    SCOPED_TRACE(body);
    // Taken anew for each body, after the good ladder has loaded, so only writes caused by this
    // reply can make a difference.
    const auto before = gametest::FolderSnapshot(DataFolder());
    Transport().AnswerPost(kLadderUrl, engine::ScriptedReply::Ok(body));
    screen->ChooseDaily();
    StepFrames(4);
    EXPECT_EQ(gametest::FolderSnapshot(DataFolder()), before);
    EXPECT_EQ(TextOf(screen->ourLeaderboardSlot.Get(), "POS"), "-");
    EXPECT_TRUE(screen->leaderboardDaily.size() == 3u) << "the tab's last rows stay";
  }
}

TEST_F(LeaderboardScriptTest, RewardRowsOfOnePlaceShareASlotAndTheGridStartsOverEachTime) {
  Open(Ladder(3));
  Transport().AnswerPost(
      kRewardsUrl,
      engine::ScriptedReply::Ok(R"([{"ladder":"d","position":"1","reward_name":"Gold","amount_name":"500"},)"
                                R"({"ladder":"d","position":"1","reward_name":"EQ","amount_name":"Gloves Gold"},)"
                                R"({"ladder":"d","position":"2","reward_name":"Silver","amount_name":"300"},)"
                                R"({"ladder":"w","position":"1","reward_name":"AP","amount_name":"50"},)"
                                R"({"ladder":"d","position":"3","reward_name":"AP","amount_name":"20"}])"));
  // The second press repeats the request on a filled grid. Slots or height added on top of the
  // first result would break the same expectations.
  for (int press = 0; press < 2; ++press) {
    SCOPED_TRACE(press);
    screen->CheckRewards();
    StepFrames(4);
    std::vector<GameObject*> shown;
    // The pool may hold inactive slots, so only active ones are counted. Four daily entries cover
    // three places, and the two for place 1 share a slot.
    for (const auto& slot : screen->slotsRewards) {
      if (slot && slot->ActiveSelf()) shown.push_back(slot.Get());
    }
    ASSERT_EQ(shown.size(), 3u);
    auto amount = [](GameObject* slot, const char* kind) {
      engine::Transform* item = game::TransformDeepChildExtension::FindDeepChild(slot->GetTransform(), kind);
      return TextOf(item ? &item->GetGameObject() : nullptr, "REWARD_AMOUNT");
    };
    EXPECT_EQ(amount(shown[0], "GoldReward"), "500");
    EXPECT_EQ(amount(shown[0], "EQReward"), "1") << "equipment shows one item";
    EXPECT_EQ(amount(shown[1], "SilverReward"), "300");
    EXPECT_EQ(amount(shown[2], "APReward"), "20");
    // Three slots add two slot heights to the reset height of 240, on the second press as well as
    // the first.
    EXPECT_NEAR(rewardGridRect->SizeDelta().y, 240.0f + 2 * LeaderboardScript::RewardSlotHeight, 1e-3f);
  }
  // The weekly entry is sorted into its own list and gets no slot on the daily tab.
  EXPECT_EQ(screen->leaderboardRWeekly.size(), 1u);
}

// The all-time ladder has its own address and no countdown, so the timer is hidden. The reward
// reply holds a daily entry only, which must not show up on this tab.
TEST_F(LeaderboardScriptTest, TheAllTimeTabBuildsNoRewardSlot) {
  Transport().AnswerPost("http://127.0.0.1:8080/varnok/mp_get_all_time.php", engine::ScriptedReply::Ok(Ladder(2)));
  Open(Ladder(3));
  screen->ChooseAllTime();
  StepFrames(4);
  EXPECT_FALSE(screen->leaderboardTimer->GetGameObject().ActiveSelf());
  Transport().AnswerPost(kRewardsUrl, engine::ScriptedReply::Ok(
                                          R"([{"ladder":"d","position":"1","reward_name":"Gold","amount_name":"5"}])"));
  screen->CheckRewards();
  StepFrames(4);
  for (const auto& slot : screen->slotsRewards) EXPECT_FALSE(slot->ActiveSelf());
}

}  // namespace

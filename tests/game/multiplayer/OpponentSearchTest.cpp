/*
 * Runs the opponent search from its waiting time to a written opponent file or a failure panel,
 * against scripted server replies. The delay component draws a time, shows the found text and
 * three seconds later enables the creator, which asks the server for a name and fills in the
 * remaining traits with random draws. On success it saves the opponent, updates the versus screen
 * and spends an energy bar if one is left; on failure it writes nothing and offers to retry or go
 * back. Tests script the reply before starting, because the request leaves as soon as the creator
 * runs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/UtcClock.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/CooldownTimer.h"
#include "game/multiplayer/FakeMultiplayer.h"
#include "game/multiplayer/UploadDBMultiplayer.h"
#include "game/roster/SelectionScene.h"
#include "game/scenes/GameSetup.h"
#include "game/sync/MultiplayerEvents.h"
#include "tests/game/multiplayer/FolderSnapshot.h"
#include "tests/game/shell/ShellSceneFixture.h"

using engine::GameObject;
using game::UploadDBMultiplayer;

namespace {

// Replies are registered under this address, so it has to match the one the creator requests.
constexpr const char* kOpponentUrl = "http://127.0.0.1:8080/varnok/mp_random.php";

// The search scene's object with the delay and the (disabled) creator, the versus screen and
// the failure panel, on the game's content.
class OpponentSearchTest : public gametest::ShellSceneTest {
 protected:
  // Builds the scene by hand. The content root is set before the content is registered, and the
  // search object stays inactive until its references are filled in, so its components do not run
  // half wired.
  OpponentSearchTest() {
    const char* root = std::getenv("PROJECT_SOURCE_DIR");
    engine::Resources::SetContentRoot(std::string(root != nullptr ? root : ".") + "/content");
    game::GameSetup::RegisterContent();
    Enter("MultiPlayerSelection");
    // A known start value: five bars become four after a success and stay five after a failure.
    engine::Stores::Prefs().SetInt(game::CooldownTimer::EnergyKey, 5);
    GameObject* versusObject = GameObject::Create("Versus");
    versusObject->SetActive(false);
    versus = versusObject->AddComponent<game::SelectionScene>();
    versus->SetEnabled(false);
    versus->Player2SurName = GameObject::Create("SurName")->AddComponent<engine::Text>();
    versus->Player2Country = GameObject::Create("Country")->AddComponent<engine::Text>();
    versus->Player2FlagImage = GameObject::Create("Flag")->AddComponent<engine::Image>();

    search = GameObject::Create("Search");
    search->SetActive(false);
    delay = search->AddComponent<game::FakeMultiplayer>();
    delay->opponentFoundText = GameObject::Create("Found");
    delay->opponentFoundText->SetActive(false);
    creator = search->AddComponent<UploadDBMultiplayer>();
    // Left disabled because enabling it is the delay component's job, which is what the first test
    // checks.
    creator->SetEnabled(false);
    creator->FM = delay;
    creator->allColors = {{10, 20, 30, 255}, {200, 100, 50, 255}};
    creator->randomEyes = {"Eyes_Brown", "Eyes_Blue"};
    // Eight entries, as many as there are different style names in the draw test below.
    for (int i = 0; i < 8; ++i) creator->allStyles.emplace_back(GameObject::Create("Style"));
    creator->SearchingPanelGO = GameObject::Create("Searching");
    creator->FightBtnGO = GameObject::Create("Fight");
    creator->FightBtnGO->SetActive(false);
    creator->ActivateMultiplayerGO = versusObject;
    creator->FailurePanelGO = GameObject::Create("Failure");
    creator->FailurePanelGO->SetActive(false);
    creator->SearchingBool = true;
  }

  // Runs the search until the creator has had its first frame.
  void Search() {
    search->SetActive(true);
    // One frame has to pass first, because GetTime is drawn when the component starts and is
    // needed for the next step.
    StepFrame();
    // Covers the drawn wait, the three seconds of found text and a small margin for the creator's
    // first frame. A draw of 4 s, for example, makes 7.1 s.
    StepSeconds(delay->GetTime + 3.1f);
  }
  static std::string Tag(const char* tag) {
    // A missing tag yields a marker instead of an empty text. The number readers use -1 for the
    // same purpose, which lies outside the ranges tested here.
    return engine::Stores::SaveFiles().LoadString(std::string("MultiplayerOpponent.txt?tag=") + tag).ValueOr("<none>");
  }
  static int IntTag(const char* tag) {
    return engine::Stores::SaveFiles().LoadInt(std::string("MultiplayerOpponent.txt?tag=") + tag).ValueOr(-1);
  }
  static float FloatTag(const char* tag) {
    return engine::Stores::SaveFiles().LoadFloat(std::string("MultiplayerOpponent.txt?tag=") + tag).ValueOr(-1.0f);
  }
  static int Energy() { return engine::Stores::Prefs().GetInt(game::CooldownTimer::EnergyKey, -1); }

  game::SelectionScene* versus = nullptr;
  GameObject* search = nullptr;
  game::FakeMultiplayer* delay = nullptr;
  UploadDBMultiplayer* creator = nullptr;
};

TEST_F(OpponentSearchTest, TheDelayShowsTheFoundTextAndEnablesTheCreatorThreeSecondsLater) {
  // A reply that never comes keeps the creator waiting, so this test sees the timing alone.
  Transport().AnswerGet(kOpponentUrl, engine::ScriptedReply::Hang());
  search->SetActive(true);
  StepFrame();
  EXPECT_GE(delay->GetTime, 1.0f);
  EXPECT_LE(delay->GetTime, 10.0f);
  // Stops just after the drawn time: the text must be visible, but the creator still has three
  // seconds to wait.
  StepSeconds(delay->GetTime + 0.05f);
  EXPECT_TRUE(delay->opponentFoundText->ActiveSelf());
  EXPECT_FALSE(creator->Enabled());
  StepSeconds(3.0f);
  EXPECT_TRUE(creator->Enabled());
}

TEST_F(OpponentSearchTest, AnOpponentIsMadeFromTheServersNameOnASeededDraw) {
  Transport().AnswerGet(kOpponentUrl, engine::ScriptedReply::Ok(R"([{"username":"Rival_9"}])"));
  // A fixed seed makes the draws the same on every run.
  engine::Random::InitState(7);
  Search();
  StepSeconds(0.7f);
  EXPECT_EQ(Tag("Surname"), "Rival_9");
  // Writing the tags one by one would leave a half-made opponent if the game stopped in between; a
  // single write avoids that.
  EXPECT_EQ(engine::Stores::SaveFiles().WriteCount("MultiplayerOpponent.txt"), 1u) << "the file in one write";
  EXPECT_EQ(versus->Player2SurName->GetText(), "Rival_9");
  EXPECT_TRUE(versus->MultiplayerBool);
  // The versus screen and the file must name the same country, so both have to come from one draw.
  EXPECT_EQ(Tag("CountryName"), versus->Player2Country->GetText());
  EXPECT_NE(versus->Player2FlagImage->GetSprite(), nullptr);
  EXPECT_EQ(Tag("Name"), "MultiplayerOpponent");
  // Shorts and gloves are a matching set and carry one name.
  EXPECT_EQ(Tag("Shorts_Name"), Tag("Gloves_Name"));
  EXPECT_FALSE(engine::Stores::SaveFiles().Exists("MultiplayerOpponent.txt?tag=Tattoo_Name"));
  EXPECT_EQ(FloatTag("Health"), 160.0f);
  EXPECT_EQ(Tag("weightclass"), "Lightweight") << "the template's class";
  EXPECT_EQ(Energy(), 4);
  EXPECT_FALSE(creator->SearchingPanelGO->ActiveSelf());
  EXPECT_TRUE(creator->FightBtnGO->ActiveSelf());
  EXPECT_FALSE(creator->FailurePanelGO->ActiveSelf());
}

TEST_F(OpponentSearchTest, DrawsStayInTheirRangesAndMasksStayOff) {
  Transport().AnswerGet(kOpponentUrl, engine::ScriptedReply::Ok(R"([{"username":"Rival_9"}])"));
  Search();
  // With an empty list the loop below would pass without checking anything.
  ASSERT_FALSE(creator->allBeards.empty());
  for (const auto& beard : creator->allBeards) EXPECT_EQ(beard->Name().find("Mask"), std::string::npos);
  std::set<std::string> styles;
  // Eighty seeds give the eight styles ample chance to turn up, and because the seeds are fixed
  // the outcome does not vary between runs.
  for (std::uint32_t seed = 1; seed <= 80; ++seed) {
    engine::Random::InitState(seed);
    // Called directly, so each pass draws and writes a new opponent without another request.
    creator->WriteOpponent("Rival_9");
    const int colour = IntTag("ColorEnum");
    EXPECT_GE(colour, 0);
    EXPECT_LE(colour, 13);
    // The beard takes the colour already drawn for the hair instead of a draw of its own.
    EXPECT_EQ(IntTag("ColorEnum_Beard"), colour);
    EXPECT_GE(IntTag("Height"), 170);
    // The upper bound is exclusive: heights run from 170 to 189.
    EXPECT_LT(IntTag("Height"), 190);
    EXPECT_LE(FloatTag("Fat"), 100.0f);
    EXPECT_EQ(Tag("fightingStyle"), UploadDBMultiplayer::StyleName(IntTag("fightingStyleInt")));
    EXPECT_EQ(Tag("Beard_Name").find("Mask"), std::string::npos);
    styles.insert(Tag("fightingStyle"));
  }
  // Comparing whole sets catches a style that is never drawn as well as a name that does not
  // belong.
  EXPECT_EQ(styles, (std::set<std::string>{"CLASSIC", "STANDARD", "FREESTYLE", "BRAWLER", "BRUISER", "STING", "FURY",
                                           "OLD_SCHOOLD"}));
  // Numbers 1 and 8 share the name STANDARD, so a name does not lead back to a single number.
  EXPECT_EQ(UploadDBMultiplayer::StyleName(1), "STANDARD");
  EXPECT_EQ(UploadDBMultiplayer::StyleName(8), "STANDARD");
}

TEST_F(OpponentSearchTest, MasksAreDrawnWhenAllowed) {
  // The flag has to be set before the lists are filled, because masks are left out at that point
  // and not when a beard is drawn.
  creator->allowOpponentMasks = true;
  creator->FillCatalogues();
  bool mask = false;
  for (const auto& beard : creator->allBeards) mask = mask || beard->Name() == "Mask_Luchador";
  EXPECT_TRUE(mask);
}

TEST_F(OpponentSearchTest, WithNoBarLeftTheOpponentIsStillMade) {
  // Having no energy does not stop the search at this stage, and the count must stay at zero
  // rather than drop below it.
  engine::Stores::Prefs().SetInt(game::CooldownTimer::EnergyKey, 0);
  Transport().AnswerGet(kOpponentUrl, engine::ScriptedReply::Ok(R"([{"username":"Rival_9"}])"));
  Search();
  StepSeconds(0.7f);
  EXPECT_EQ(Tag("Surname"), "Rival_9");
  EXPECT_EQ(Energy(), 0);
}

TEST_F(OpponentSearchTest, HostileOrFailedRepliesWriteNothingAndOfferRetryAndBack) {
  struct Case {
    engine::ScriptedReply reply;
    const char* why;
  };
  // The replies fail at different stages: no entry, a well-formed entry with a refused name,
  // broken JSON, an error status, and no connection at all. All of them must end in the same
  // state.
  const Case cases[] = {
      {engine::ScriptedReply::Ok("[]"), "an empty array"},
      {engine::ScriptedReply::Ok(R"([{"username":"../x"}])"), "a path for a name"},
      {engine::ScriptedReply::Ok(R"([{"username":"a/b"}])"), "a separator in the name"},
      {engine::ScriptedReply::Ok(R"([{"username":"Rival)"), "a truncated array"},
      {engine::ScriptedReply::Ok("oops", 500), "a server error"},
      {engine::ScriptedReply::Fail(engine::HttpResult::ConnectionError, "refused"), "no connection"},
  };
  // The first reply is met by the normal search, the later ones by RetrySearch, so the retry path
  // is covered as well.
  Transport().AnswerGet(kOpponentUrl, cases[0].reply, 1);
  Search();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].why);
    if (i > 0) {
      Transport().AnswerGet(kOpponentUrl, cases[i].reply, 1);
      creator->RetrySearch();
    }
    // Compares the whole data folder across the wait, so a stray file would be noticed and not
    // just the opponent's.
    const auto before = gametest::FolderSnapshot(DataFolder());
    StepSeconds(1.0f);
    EXPECT_EQ(gametest::FolderSnapshot(DataFolder()), before);
    EXPECT_TRUE(creator->FailurePanelGO->ActiveSelf());
    // The searching panel stays up behind the failure panel, since the player may still retry.
    EXPECT_TRUE(creator->SearchingPanelGO->ActiveSelf());
    EXPECT_FALSE(creator->FightBtnGO->ActiveSelf());
    EXPECT_FALSE(engine::Stores::SaveFiles().Exists("MultiplayerOpponent.txt?tag=Surname"));
    // An energy bar is spent on a made opponent, so a failed search costs none.
    EXPECT_EQ(Energy(), 5);
  }
}

TEST_F(OpponentSearchTest, ASearchThatHangsEndsAfterFifteenSeconds) {
  // Ties the transport's timeout to the engine's clock; stepping frames then moves the timeout
  // along without real waiting.
  Transport().SetClock([] { return engine::Time::RealtimeSinceStartup(); });
  Transport().AnswerGet(kOpponentUrl, engine::ScriptedReply::Hang());
  Search();
  // About 14 s after the request the 15 s limit is not reached yet; the next 1.5 s carry it past
  // the limit.
  StepSeconds(14.0f);
  EXPECT_FALSE(creator->FailurePanelGO->ActiveSelf());
  StepSeconds(1.5f);
  EXPECT_TRUE(creator->FailurePanelGO->ActiveSelf());
  ASSERT_FALSE(Transport().SentRequests().empty());
  EXPECT_EQ(Transport().SentRequests().back().timeoutSeconds, 15.0);
}

TEST_F(OpponentSearchTest, GoingBackRefundsTheEntryFeeButNotForTheBeltFight) {
  auto& prefs = engine::Stores::Prefs();
  prefs.SetInt("Gold", 0);
  // The event number is also the index into the fee table, so the refund must equal entry 1.
  // Starting from zero gold makes the balance the refund itself.
  prefs.SetInt("MultiplayerEvent", 1);
  Transport().AnswerGet(kOpponentUrl, engine::ScriptedReply::Ok("[]"));
  Search();
  creator->BackToLobby();
  EXPECT_EQ(prefs.GetInt("Gold"), game::MultiplayerEvents::Load().EntyFee_Int[1]);
  EXPECT_EQ(Active(), "Multiplayer");
}

TEST_F(OpponentSearchTest, GoingBackFromABeltFightRefundsNothing) {
  auto& prefs = engine::Stores::Prefs();
  prefs.SetInt("Gold", 0);
  prefs.SetInt("MultiplayerEvent", 7);
  // A streak of ten is the value at which the lobby switches to the belt fight look. With it and
  // event 7 set, going back must leave the gold at zero.
  prefs.SetInt("MultiplayerWinStreak", 10);
  Transport().AnswerGet(kOpponentUrl, engine::ScriptedReply::Ok("[]"));
  Search();
  creator->BackToLobby();
  EXPECT_EQ(prefs.GetInt("Gold"), 0);
}

}  // namespace

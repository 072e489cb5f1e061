#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/GameServices.h"
#include "engine/services/HeadlessGameServices.h"
#include "engine/services/Services.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/GooglePlayLogin.h"
#include "game/shell/LoadLevel.h"
#include "game/shell/MainGui.h"
#include "tests/game/shell/ShellSceneFixture.h"

using engine::GameObject;
using engine::SignInStatus;
using game::MainGui;

namespace {

class PlatformGamesTest : public gametest::ShellSceneTest {
 protected:
  PlatformGamesTest() { Enter("Stand"); }
  engine::HeadlessGameServices& Games() { return *engine::Services::HeadlessGames(); }
  static engine::PreferenceStore& Prefs() { return engine::Stores::Prefs(); }

  game::GooglePlayLogin* Login() {
    auto* login = GameObject::Create("Login")->AddComponent<game::GooglePlayLogin>();
    login->GooglePlayID_TEXT = GameObject::Create("ID Text")->AddComponent<engine::Text>();
    GameObject* button = GameObject::Create("Login Button");
    button->SetActive(false);
    login->LoginBtnGO = button;
    return login;
  }
  MainGui* Gui() {
    auto* gui = GameObject::Create("MainGui")->AddComponent<MainGui>();
    GameObject* picture = GameObject::Create("Picture");
    picture->SetActive(false);
    gui->G_Play_Image = picture->AddComponent<engine::Image>();
    GameObject* router = GameObject::Create("Router");
    router->AddComponent<game::LoadLevel>();
    gui->LoadLeveGO = router;
    return gui;
  }
  int Reports(const std::string& id) {
    int count = 0;
    for (const auto& report : Games().Achievements()) count += report.id == id ? 1 : 0;
    return count;
  }
};

TEST_F(PlatformGamesTest, EverySignInStatusShowsItsTextAndOnlyTwoNeedTheButton) {
  struct Case {
    SignInStatus status;
    const char* text;
    bool button;
  };
  for (const Case& c :
       {Case{SignInStatus::Success, "Success headless-player", false},
        Case{SignInStatus::UiSignInRequired, "UiSignInRequired ", true},
        Case{SignInStatus::DeveloperError, "DeveloperError ", false},
        Case{SignInStatus::NetworkError, "NetworkError ", false},
        Case{SignInStatus::InternalError, "InternalError ", false}, Case{SignInStatus::Canceled, "Canceled ", true},
        Case{SignInStatus::AlreadyInProgress, "AlreadyInProgress ", false},
        Case{SignInStatus::Failed, "Failed ", false},
        Case{SignInStatus::NotAuthenticated, "NotAuthenticated ", false}}) {
    engine::Services::Reset();
    Prefs().DeleteKey("GetGooglePlayID");
    Games().settings.signInStatus = c.status;
    game::GooglePlayLogin* login = Login();
    StepFrames(2);
    EXPECT_TRUE(Games().Activated());
    EXPECT_TRUE(Games().Config().requestIdToken);
    EXPECT_FALSE(Games().DebugLogEnabled());
    EXPECT_EQ(login->GooglePlayID_TEXT->GetText(), c.text);
    EXPECT_EQ(login->LoginBtnGO->ActiveSelf(), c.button) << c.text;
    EXPECT_EQ(Prefs().GetString("GetGooglePlayID"), c.status == SignInStatus::Success ? "headless-player" : "")
        << c.text;
    GameObject::DestroyImmediate(&login->GetGameObject());
  }
}

TEST_F(PlatformGamesTest, ASignInThatNeedsThePlayerSucceedsFromTheButton) {
  Games().settings.scriptedSignIns = {SignInStatus::UiSignInRequired, SignInStatus::Success};
  game::GooglePlayLogin* login = Login();
  StepFrames(2);
  EXPECT_TRUE(login->LoginBtnGO->ActiveSelf());
  EXPECT_EQ(Prefs().GetString("GetGooglePlayID"), "");
  login->RegularLogin();
  StepFrames(2);
  EXPECT_EQ(Prefs().GetString("GetGooglePlayID"), "headless-player");
}

TEST_F(PlatformGamesTest, AchievementsAreCheckedOncePerComponentAndReportedOnceEver) {
  (void)engine::Stores::SaveFiles().Save("My_LW_FighterCareer.txt?tag=CareerStage", 130);
  Prefs().SetInt("MultiplayerWins", 10);
  MainGui* gui = Gui();
  gui->ShowAchivements();
  EXPECT_EQ(Games().AchievementsShown(), 0) << "not signed in: no check, no screen";
  gui->TryLogin();
  StepFrame();
  ASSERT_TRUE(gui->LoggedIN);
  EXPECT_TRUE(gui->LoadLeveGO->GetComponent<game::LoadLevel>()->Connected_Bool);
  gui->ShowAchivements();
  gui->ShowAchivements();
  StepFrame();
  const auto& ids = MainGui::AchievementIds();
  for (int n : {1, 2, 3, 13}) EXPECT_EQ(Reports(ids[n - 1]), 1) << n;
  for (int n : {4, 7, 14}) EXPECT_EQ(Reports(ids[n - 1]), 0) << n;
  EXPECT_EQ(Prefs().GetInt(ids[12]), 1);
  EXPECT_EQ(Games().AchievementsShown(), 2);

  // A new component reports nothing already reported; a failed report is tried again.
  Prefs().SetInt("MultiplayerWins", 25);
  Games().settings.reportsSucceed = false;
  MainGui* second = Gui();
  second->TryLogin();
  StepFrame();
  second->ShowAchivements();
  StepFrame();
  EXPECT_EQ(Reports(ids[12]), 1);
  EXPECT_EQ(Reports(ids[13]), 1);
  EXPECT_EQ(Prefs().GetInt(ids[13]), 0);
  Games().settings.reportsSucceed = true;
  MainGui* third = Gui();
  third->TryLogin();
  StepFrame();
  third->ShowAchivements();
  StepFrame();
  EXPECT_EQ(Reports(ids[13]), 2);
  EXPECT_EQ(Prefs().GetInt(ids[13]), 1);
}

TEST_F(PlatformGamesTest, AFailedSignInHidesThePicture) {
  Games().settings.localUserSignsIn = false;
  MainGui* gui = Gui();
  gui->TryLogin();
  StepFrame();
  EXPECT_FALSE(gui->LoggedIN);
  EXPECT_FLOAT_EQ(gui->G_Play_Image->GetColor().a, 0.0f);
}

TEST(MainGuiScores, LeaderboardScoresOfTheWinsAndEvents) {
  struct Case {
    int w, l, d, n;
    std::int64_t a, b1, b2;
  };
  for (const Case& c : {Case{30, 10, 45, 20, 30, 2250, 1500}, Case{0, 0, 0, 0, 0, 0, 0}, Case{12, 0, 0, 5, 12, 0, 0},
                        Case{50000000, 0, 1, 1, 50000000, 2500000000, 1250000000}}) {
    const MainGui::BoardScores s = MainGui::Scores(c.w, c.l, c.d, c.n);
    EXPECT_EQ(s.a, c.a) << c.w;
    EXPECT_EQ(s.b1, c.b1) << c.w;
    EXPECT_EQ(s.b2, c.b2) << c.w;
  }
}

TEST(MainGuiScores, EveryIdIsDistinct) {
  std::set<std::string> ids(MainGui::AchievementIds().begin(), MainGui::AchievementIds().end());
  ids.insert(MainGui::LeaderboardA);
  ids.insert(MainGui::LeaderboardB);
  EXPECT_EQ(ids.size(), 17u);
}

}  // namespace

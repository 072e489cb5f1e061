/*
 * Connects the menu to the platform's game services. Start fetches a picture from a stored address
 * through a routine, while TryLogin takes one from the service after signing in; both end in
 * ShowPicture, which also marks the scene router as connected. LoggedIN gates the achievements,
 * whose state is worked out afresh from save files and preferences, whereas the leaderboard path
 * computes and reports its scores without looking at it. The service answers through callbacks, so
 * results arrive after the calling method may have returned.
 */
#include "game/shell/MainGui.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Network.h"
#include "engine/render/NetworkImages.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/services/GameServices.h"
#include "engine/services/Services.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Image.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/shell/LoadLevel.h"
#include "game/sync/ServerCall.h"

namespace game {

namespace {

// The career stage of a custom fighter, or -1 without one.
std::int32_t CareerStage(const char* address) {
  auto& saves = Stores::Saves();
  // A missing file gives -1 and a value that cannot be loaded gives 0. Both lie below the lowest
  // threshold of 50, so neither earns a stage achievement.
  return saves.Exists(address) ? saves.LoadInt(address).ValueOr(0) : -1;
}

bool Completed(const char* key) {
  return Stores::Prefs().GetInt(key) == 1;
}

// Whether achievement n (1 to 15) is earned.
bool Earned(int n) {
  const std::int32_t lw = CareerStage("My_LW_FighterCareer.txt?tag=CareerStage");
  const std::int32_t mw = CareerStage("My_MW_FighterCareer.txt?tag=CareerStage");
  const std::int32_t wins = Stores::Prefs().GetInt("MultiplayerWins");
  // The stage and win cases are tiers on the same number: a stage of 100 satisfies cases 1 and 2
  // but not 3, so a single pass can report several achievements.
  switch (n) {
    case 1:
      return lw >= 50;
    case 2:
      return lw >= 100;
    case 3:
      return lw >= 130;
    case 4:
      return mw >= 50;
    case 5:
      return mw >= 100;
    case 6:
      return mw >= 130;
    case 7:
      return Completed("Complete_Tournamnet_LW");
    case 8:
      return Completed("Complete_Tournamnet_MW");
    case 9:
      return Completed("Complete_Tournamnet_Rumble");
    case 10:
      return Completed("Complete_LW_Challenge");
    case 11:
      return Completed("Complete_MW_Challenge");
    case 12:
      return Completed("Complete_Rumble_Challenge");
    case 13:
      return wins >= 10;
    case 14:
      return wins >= 25;
    case 15:
      return wins >= 50;
    default:
      return false;
  }
}

}  // namespace

const std::vector<std::string>& MainGui::AchievementIds() {
  // Built once, on the first call. Entry n - 1 is the id for case n of Earned, so the length and
  // order here must stay in step with that switch.
  static const std::vector<std::string> ids = [] {
    std::vector<std::string> all;
    for (int n = 1; n <= 15; ++n) all.push_back("achievement-" + std::to_string(n));
    return all;
  }();
  return ids;
}

// Example: 30 wins, 10 losses, difficulty 12 over 4 events. The percentage is 75, half is 30 * 75
// / 2 = 1125 and the average is 3, so the result is a = 30, b1 = 3375 and b2 = 3 * 30 * 25 = 2250.
MainGui::BoardScores MainGui::Scores(std::int32_t wins, std::int32_t losses, std::int32_t difficulty,
                                     std::int32_t started) {
  // One operand is widened before the addition, so the sum of two large counts cannot overflow 32
  // bits.
  const std::int64_t played = static_cast<std::int64_t>(wins) + losses;
  // Without fights the division is skipped. The cast drops the fraction: 2 wins in 3 fights count
  // as 66.
  const std::int32_t percent =
      played == 0 ? 0 : static_cast<std::int32_t>(100.0f * static_cast<float>(wins) / static_cast<float>(played));
  // 64 bits: the product of 32-bit wins and percentages would overflow.
  const std::int64_t half = static_cast<std::int64_t>(wins) * percent / 2;
  // Raising both values to at least 1 rules out a division by zero and gives a player without
  // events an average of 1.
  const std::int32_t d = difficulty <= 1 ? 1 : difficulty;
  const std::int32_t n = started <= 1 ? 1 : started;
  const std::int64_t average = d / n;
  return {wins, half * average, average * wins * 25};
}

void MainGui::RegisterMethods(engine::MethodTable& table) {
  table.Add("TryLogin", &MainGui::TryLogin);
  table.Add("ShowAchivements", &MainGui::ShowAchivements);
  table.Add("ShowLeaderBoard", &MainGui::ShowLeaderBoard);
}

void MainGui::Start() {
  const std::string url = Stores::Prefs().GetString("MyUrl");
  if (url.empty()) return;
  (void)Stores::Saves().Save("My_Multiplayer_Fighter.txt?tag=AvatarURL", url);
  StartRoutine(DownloadPicture(url));
}

engine::Routine MainGui::DownloadPicture(std::string url) {
  // Set by a successful sign-in or by an earlier attempt, so a routine that begins afterwards
  // leaves the picture alone.
  if (once) co_return;
  // Only web addresses: the download client would also read local files.
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    engine::Log::Warning("The profile picture's address is not a web address; nothing is downloaded");
    co_return;
  }
  auto request = engine::Network::Http().GetImage(url, engine::HttpRequestOptions::Timeout(ServerCall::TimeoutSeconds));
  co_await request;
  if (request->Succeeded()) {
    if (auto texture = engine::NetworkImages::TextureOf(*request)) {
      ShowPicture(texture);
      Stores::Prefs().SetString("MyUrl", url);
    }
  }
  // Reached after a failed request as well, so a further run stops at the first check until a
  // failed sign-in clears the flag.
  once = true;
}

// A null texture still counts as connected: the image keeps its present sprite but is switched on
// at full opacity, and Connected_Bool is set. TryLogin depends on this when the service returns no
// image bytes.
void MainGui::ShowPicture(std::shared_ptr<engine::Texture2D> texture) {
  MyAvatar = texture;
  if (engine::Image* image = G_Play_Image.Get()) {
    if (texture) image->SetSprite(engine::Sprite::Create(texture));
    image->GetGameObject().SetActive(true);
    image->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
  }
  if (engine::GameObject* router = LoadLeveGO.Get()) {
    if (auto* load = router->GetComponent<LoadLevel>()) load->Connected_Bool = true;
  }
}

void MainGui::TryLogin() {
  // The answer may come after this component is gone, so the callback holds a Ref and tests it
  // instead of capturing this.
  engine::Ref<MainGui> self = this;
  engine::Services::Games().AuthenticateLocalUser([self](bool success) {
    MainGui* gui = self.Get();
    if (gui == nullptr) return;
    if (success) {
      const auto& bytes = engine::Services::Games().LocalUserImage();
      gui->ShowPicture(bytes.empty() ? nullptr : engine::Texture2D::FromImage(bytes));
      gui->LoggedIN = true;
      gui->once = true;
      Transcript::Current().Add("Games: signed in");
    } else {
      gui->once = false;
      // Alpha 0 hides the picture while its object stays active; ShowPicture restores the full
      // colour after a later sign-in.
      if (engine::Image* image = gui->G_Play_Image.Get()) image->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
      Transcript::Current().Add("Games: the sign-in failed");
    }
  });
}

void MainGui::ShowAchivements() {
  CheckAchievements();
  if (!LoggedIN) return;
  engine::Services::Games().ShowAchievementsUI();
  Transcript::Current().Add("Games: the achievements are shown");
}

void MainGui::CheckAchievements() {
  // checkOnce is set only past the login test, so opening the achievements while signed out does
  // not use up the single pass.
  if (!LoggedIN || checkOnce) return;
  checkOnce = true;
  const auto& ids = AchievementIds();
  for (int n = 1; n <= static_cast<int>(ids.size()); ++n) {
    const std::string id = ids[static_cast<std::size_t>(n - 1)];
    if (!Earned(n) || Stores::Prefs().GetInt(id) != 0) continue;
    // id and n are captured by value because the answer can arrive after the loop has moved on.
    // Only a confirmed report stores the preference; a failed one stays 0 and can be reported
    // again by a new component.
    engine::Services::Games().ReportProgress(id, 100.0, [id, n](bool success) {
      if (!success) return;
      Stores::Prefs().SetInt(id, 1);
      Transcript::Current().Add("Games: achievement " + std::to_string(n) + " unlocked");
    });
  }
}

void MainGui::ShowLeaderBoard() {
  auto& prefs = Stores::Prefs();
  const BoardScores scores =
      Scores(prefs.GetInt("MultiplayerWins"), prefs.GetInt("MultiplayerLooses"),
             prefs.GetInt("MultiplayerEvent_diffuculty"), prefs.GetInt("MultiplayerEvent_Started"));
  engine::GameServices& games = engine::Services::Games();
  games.ReportScore(scores.a, LeaderboardA, [](bool) {});
  games.ReportScore(scores.b1, LeaderboardB, [](bool) {});
  games.ReportScore(scores.b2, LeaderboardB, [](bool) {});
  games.ShowLeaderboardUI();
}

}  // namespace game

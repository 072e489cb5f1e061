#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Texture2D;
}  // namespace engine

namespace game {

// The platform's achievements and leaderboards: signs the local user in on request (showing the
// profile picture and opening the multiplayer entry of the scene router), unlocks fifteen
// achievements from the game's progress once per component, reports the multiplayer scores to
// two leaderboards and opens the platform's screens.
class MainGui : public engine::Component {
 public:
  // Settings of the build. Each achievement id is also the preference key of its reported
  // unlock (1 = reported).
  static const std::vector<std::string>& AchievementIds();
  static inline std::string LeaderboardA = "leaderboard-multiplayer-wins";
  static inline std::string LeaderboardB = "leaderboard-multiplayer-rating";

  // The two scores of leaderboard B from the wins, losses, events' difficulty sum and count:
  // (W x P / 2) x R with P the win percentage and R the average event index, then R x W x 25.
  struct BoardScores {
    std::int64_t a = 0, b1 = 0, b2 = 0;
  };
  static BoardScores Scores(std::int32_t wins, std::int32_t losses, std::int32_t difficulty, std::int32_t started);

  static void RegisterMethods(engine::MethodTable& table);
  void Start() override;

  void TryLogin();
  void ShowAchivements();
  void ShowLeaderBoard();
  void SignInt() {}
  void SignOut() {}
  void Authenticate() {}
  void Login2() {}

  engine::Ref<engine::Image> G_Play_Image;
  engine::Ref<engine::GameObject> LoadLeveGO;
  bool LoggedIN = false;
  bool once = false;
  bool checkOnce = false;
  std::shared_ptr<engine::Texture2D> MyAvatar;

 private:
  void CheckAchievements();
  void ShowPicture(std::shared_ptr<engine::Texture2D> texture);
  engine::Routine DownloadPicture(std::string url);
};

}  // namespace game

#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/common/FighterStats.h"
#include "game/common/ShownRecordScreen.h"
#include "game/league/League_Leaderboard.h"

namespace engine {
class Camera;
class Image;
class Light;
class MethodTable;
class RawImage;
class RenderTexture;
class Sprite;
class Text;
class Texture2D;
}  // namespace engine

namespace game {

// The league screen: a local season of 16 fighters (ids 0 to 14 drawn from the roster, 15 the
// player's league fighter) in 15 rounds of a fixed round robin. Opening the screen draws a new
// season or restores the stored one, plays the last round's simulated bouts once, prepares the
// player's next opponent at a strength scaled to the player's, and shows the table; after round
// 15 the season end fixes the play-off entrants and pays a qualified player once.
//
// The static entry points are how the end of a fight and the results board change the league.
class League : public engine::Component, public ShownRecordScreen {
 public:
  FighterStats* ShownFighterRecord() const override;
  static constexpr std::int32_t PlayerId = 15;
  static constexpr std::int32_t Fighters = 16;
  static constexpr std::int32_t Rounds = 15;
  static constexpr std::int32_t BoutsPerRound = 7;
  // The player's opponent id per round.
  static constexpr std::array<std::int32_t, Rounds> StageOpponentIndex{14, 1, 13, 11, 9, 7,  5, 3,
                                                                       0,  2, 4,  6,  8, 10, 12};
  // The seven simulated bouts of each round (first fighter, second fighter; ties go to the second).
  using Bout = std::array<std::int32_t, 2>;
  static const std::array<std::array<Bout, BoutsPerRound>, Rounds>& Schedule();

  // The season's progress (Name, Stage, FightStage, Result<r>, MyOpponent).
  static constexpr const char* SeasonFile = "MY_Cyber_League.txt";
  // The play-off progress (PlayOffStage).
  static constexpr const char* PlayOffFile = "My_Cyber_League.txt";
  // The table: Opponent<id>, OpponentName<id>, WonFights<id>, LostFights<id>, Points<id>,
  // MatchesPlayed<id>. Its existence means a season is in progress.
  static constexpr const char* TableFile = "My_Cyber_League_Opponents.txt";
  static constexpr const char* OpponentCacheFile = "My_Cyber_League_Current_Opponent.txt";
  static constexpr const char* FinalsFile = "My_CyberLeague_PlayOffs_Finals.txt";
  // The reference strength of a custom fighter's opponents.
  static constexpr float CustomReference = 10000.0f;

  // The player's result of the round being fought, once per fight: the first result of a round
  // is stored and the round advanced; a rematch of the same round before the screen reopens
  // can only turn a recorded loss into the new outcome. Then both fighters' table counters.
  static void SavePlayerFight(bool playerWon);
  // Adds `count` bouts (negative to take them back) to one fighter's table counters.
  static void AddFightResult(std::int32_t fighterID, bool won, std::int32_t count);
  // Deletes the league and play-off progress: the next visit starts from the picker.
  static void ClearLeagueSave();

  static void RegisterMethods(engine::MethodTable& table);

  // The opening order: the player's fighter, the roster pool, then the stored season or a new one.
  void Start() override;
  void CheckLeagueCategory();
  // Prepares the player's fight of the current round (or shows the season end).
  void MatchMaker();
  // The simulated bouts of the round the player has just finished, once.
  void MatchMakerAI();
  void AI_FightMatch(FighterStats& f1, FighterStats& f2, std::int32_t f1ID, std::int32_t f2ID);
  // The opponent's fight stats from the player's, cached for the fight.
  void CalcCurrentOpponentStrength(std::int32_t fighterID);
  // Rows from the table file, in id order, then sorted.
  void SyncDataLoad();
  void SortLeaderboard();
  std::int32_t HeadToHeadWithPlayer(const std::string& prefabName);
  void CalcGoldForPosition(std::int32_t pos);
  void ShowSeasonEnd();
  void PlayOffsMode();
  void ResetLeagueF();
  // The player's strength with the permanent boost and the applied boosts.
  float BoostedStrength() const;

  engine::Routine AddPlayerToLeague(float waitTime);
  engine::Routine LoadLeague();
  engine::Routine FindPlayerInLeaderBoard(float waitTime);

  // Presentation (LeagueScreen.cpp). The opening calls, in order: the model's dress, the icon
  // bake, the detail stats; the strip follows every match-making.
  //
  // The identity texts of the player's league fighter, after its save file is read.
  void ShowPlayerIdentity();
  // Dresses the "Mesh" child of `playerFighter` with the player's record, the league's look.
  void ChangeTextures();
  // Each stat with the permanent boost and the applied boosts, and their total.
  void LoadStatsToDetailStats();
  // The strip's slots, from "StageProgress" ("FrameSlot" children by x), once per screen.
  void CacheStageSlots();
  // Each slot up to the current round: its opponent's icon and, once fought, "W" or "L".
  void RefreshStageProgress();
  // A won round's status colour; a lost one is red.
  static constexpr engine::Color StageWinColor{0.12595391f, 1.0f, 0.0f, 1.0f};

  // The player's icon, baked from the dressed model in an off-screen studio over two frames
  // (LeagueIconBake.cpp).
  engine::Routine BakePlayerIcon();
  // The object and its descendants, depth first.
  static void SetLayerRecursively(engine::GameObject* target, std::int32_t layer);
  // Every light that still exists gets its saved culling mask back.
  static void RestoreSceneLightMasks(const std::vector<engine::Ref<engine::Light>>& sceneLights,
                                     const std::vector<std::int32_t>& previousMasks);
  // One render of the studio camera into target on a background, read back into a new texture.
  static std::shared_ptr<engine::Texture2D> RenderStudioPass(engine::Camera& iconCamera,
                                                             const std::shared_ptr<engine::RenderTexture>& target,
                                                             engine::Color background);
  // The renders on black and on white, and the transparency recovered from the two.
  static std::shared_ptr<engine::Texture2D> CaptureStudioIcon(engine::Camera& iconCamera,
                                                              const std::shared_ptr<engine::RenderTexture>& target);

  // Season model.
  std::vector<engine::Ref<engine::GameObject>> activeFighters;
  std::array<League_Leaderboard, Fighters> leaderboard{};
  engine::Ref<engine::GameObject> playerStats;
  engine::Ref<engine::GameObject> playerStatsOriginal;
  // The player's league fighter shown.
  engine::Ref<FighterStats> ourFighterStats;
  std::vector<engine::Ref<engine::GameObject>> removableList;
  std::vector<std::int32_t> assignedNumber;
  bool alreadyClaimed = false;
  std::int32_t playOffsGoldReward = 0;
  std::vector<std::int32_t> goldPerPosition;

  // Scene references.
  std::vector<engine::Ref<engine::Text>> fighterShortList, fighterLongListNames, fighterLongListWon,
      fighterLongListLost, fighterLongListPoints, fighterLongListMatches;
  engine::Ref<engine::Text> matchNumber, currentGoldStageText, nextGoldStageText, lowerGoldStageText,
      positionGoldReward, playOffPosGoldReward;
  engine::Ref<engine::GameObject> playOffsBTN, POFFwinPanel, POFFlosePanel, resetLeague;
  engine::Ref<engine::Text> currentOpponentName, currentOpponentSurname, currentOpponentStrength;
  engine::Ref<engine::Text> player2Health, player2Stamina, player2Defence, player2Power, player2Speed, player2Total;
  engine::Ref<engine::Text> fighterName, fighterSurname, fighterStrength;
  engine::Ref<engine::Image> opponentIcon;
  // The player's fighter on the screen, its identity and detail stats.
  engine::Ref<engine::GameObject> playerFighter;
  engine::Ref<engine::Image> currentFighterIcon;
  engine::Ref<engine::Text> fighterCountry, fighterStyle, ourFighterStrength;
  engine::Ref<engine::RawImage> fighterFlag;
  engine::Ref<engine::Text> player1Power, player1Health, player1Speed, player1Stamina, player1Defence, player1Total,
      player1Total2;
  // The stage strip (an entry of the status list may be empty).
  std::vector<engine::Ref<engine::Image>> stageSlotImages;
  std::vector<engine::Ref<engine::Text>> stageSlotStatus;
  std::shared_ptr<engine::Sprite> lockedFighterSprite;
  // The icon bake: the image the icon goes on ("PlayerIcon" when empty) and the studio
  // (the template "PlayerIconStudio" when empty).
  engine::Ref<engine::Image> playerIcon;
  engine::Ref<engine::GameObject> playerIconStudio;
  // Shown once the round's fight is prepared; hidden from round 15 on.
  engine::Ref<engine::GameObject> fightButton;

 private:
  // The league fighter's Name (empty when none).
  std::string LeagueFighter() const;
  // Stage clamped to 0..15 (a damaged value is logged and written back).
  std::int32_t ReadStage();
  void NewSeason();
  // A stored table naming a fighter that cannot be restored: the season's files go.
  bool RestoreRows();
  void DropDamagedSeason(const std::string& why);
  void ShowTable();
  void Leave(const std::string& scene);

  struct Counters {
    std::int32_t won = 0, lost = 0, points = 0;
  };
  // The bouts of a round are counted here and written in one rewrite.
  std::map<std::int32_t, Counters> pendingBouts_;
  bool inRound_ = false;
  std::string fighter_;
  bool slotsCached_ = false;
};

}  // namespace game

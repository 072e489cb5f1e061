#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
}

namespace game {

class ShownFighters;

// The scene router: every scene change a menu button asks for. Resets the time scale, keeps the
// back target in the plain preference "MenuScene", covers the screen with the input blocker or
// the loading screen, waits where configured and loads the scene asynchronously. Also routes
// the challenge, tournament, league and play-off entries by their save files, owns the
// game-mode file and leads the player out of the fight scene.
class LoadLevel : public engine::Component {
 public:
  // The scene a mode route chose, and the stage tag it deleted (empty when none).
  struct Route {
    std::string scene;
    std::string deletedStageTag;
  };

  static void RegisterMethods(engine::MethodTable& table);

  void LoadLevelFunc(const std::string& LevelName);
  // Enters the multiplayer lobby only after the platform sign-in and only for "Multiplayer".
  void LoadLevelFunc_Multiplayer(const std::string& LevelName);
  // Started by name: waits as configured, then loads the scene and waits until it is active.
  engine::Routine StartLoading(std::string LevelName);

  void LoadLevel_Challenge(const std::string& GameModeCheck);
  void LoadLevel_Tournament(const std::string& GameModeCheck);
  void LoadLevel_League(const std::string& GameModeCheck);

  // The scene each route picks from the save files (updating YourStageInt and deleting a
  // finished stage tag), without loading anything; "MainMenu" for a mode without a route.
  Route ChallengeRoute(const std::string& mode);
  Route TournamentRoute(const std::string& mode);
  static std::string LeagueRoute(const std::string& mode);

  void SaveGameMode(const std::string& GameModeS);
  void SetLocation(const std::string& locName);
  void OpenPanel(const std::string& panelName);
  void AnimationTrigger(const std::string& triggerName);
  // Loads the scene at once: no time-scale reset, no screen, no wait.
  void LoadLevel2(const std::string& LevelName);
  // The ready animation of the selection and versus scenes.
  void Play2Anims();

  // Leaves the fight scene for the scene of the mode being played.
  void Exit_InGame();
  // A quit button: leaving a multiplayer fight then posts its result.
  void QuitExit();
  // Leaving a multiplayer fight through its quit menu: posts the result at once and counts the
  // loss on the multiplayer fighter's file.
  void PostQuitResult();
  // A scene change is under way: waiting to load or loading.
  bool Loading() const { return loading_ > 0; }

  bool Connected_Bool = false;
  bool BackBtn = false;
  bool DelayBool = false;
  engine::Ref<engine::GameObject> UIBlockerGO;
  engine::Ref<engine::GameObject> LoadingScreen;
  bool SelectionSceneBool = false;
  std::string currentLevelName;
  bool DoNotCalcLooseBool = false;
  std::vector<engine::Ref<engine::GameObject>> mmb;
  // The screens whose two shown fighters play the ready animation.
  engine::Ref<ShownFighters> Career_Load_Script;
  engine::Ref<ShownFighters> SelectionScript;
  std::shared_ptr<engine::AudioClip> BoostSound;
  engine::Ref<engine::GameObject> FlashLightsGO;
  engine::Ref<engine::GameObject> PleaseConnectToGoogleplayBorder;
  std::int32_t YourStageInt = 0;
  bool isQuitting = false;

 private:
  // Ready animation when configured, then the blocker or the loading screen.
  void CoverScreen();
  // Reads a stage tag into YourStageInt when it exists; keeps the last value otherwise.
  void ReadStage(const std::string& address);

  int loading_ = 0;
};

}  // namespace game

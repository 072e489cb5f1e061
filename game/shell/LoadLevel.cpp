/*
 * Routes the player between scenes: picks a target from a name, a game mode or saved progress,
 * covers the screen and loads the target asynchronously. The route methods read the save files and
 * can also delete a finished run's stage, so calling one is not a mere query. Most paths end in
 * StartLoading, which falls back to the menu for a scene absent from the build. Leaving a fight
 * additionally settles the first-fight flow or a multiplayer loss before loading.
 */
#include "game/shell/LoadLevel.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/net/HttpForm.h"
#include "engine/net/Network.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "game/common/FirstFight.h"
#include "game/common/GameModeFile.h"
#include "game/common/ModeWords.h"
#include "game/common/MultiplayerVerdict.h"
#include "game/common/ResultBoard.h"
#include "game/common/ShownFighters.h"
#include "game/common/Stores.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/sync/MultiplayerEvents.h"
#include "game/sync/MultiplayerResultPost.h"

namespace game {

namespace {

constexpr const char* kMainMenu = "MainMenu";

// The scenes of a challenge road or tournament tree: its picker, used while the run has no entry
// (from LoadLevel_Challenge), and its tree. The run's files come from its mode words.
const char* PickerScene(const ModeWords& words) {
  return words.tournament ? "TournamentSelection" : "Ch_Fighter_Selection";
}

const char* TreeScene(const ModeWords& words) {
  return words.tournament ? "Tournament_Tree" : "Ch_Tree";
}

// Where leaving the fight scene leads, for the modes with a fixed scene.
struct ExitRoute {
  const char* mode;
  const char* scene;
};

// Exit_InGame consults this table only after the quick fight, the mode words and the play-offs
// have been ruled out.
constexpr std::array<ExitRoute, 5> kExitRoutes{{
    {"Career", "Career"},
    {"Survival", "ZirerSurvival"},
    {"QuickBrawl", "CharacterScene"},
    {"Multiplayer", "Multiplayer"},
    {"CyberLeague", "League"},
}};

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

}  // namespace

void LoadLevel::RegisterMethods(engine::MethodTable& table) {
  table.Add("LoadLevelFunc", &LoadLevel::LoadLevelFunc);
  table.Add("LoadLevelFunc_Multiplayer", &LoadLevel::LoadLevelFunc_Multiplayer);
  table.Add("StartLoading", &LoadLevel::StartLoading);
  table.Add("LoadLevel_Challenge", &LoadLevel::LoadLevel_Challenge);
  table.Add("LoadLevel_Tournament", &LoadLevel::LoadLevel_Tournament);
  table.Add("LoadLevel_League", &LoadLevel::LoadLevel_League);
  table.Add("SaveGameMode", &LoadLevel::SaveGameMode);
  table.Add("SetLocation", &LoadLevel::SetLocation);
  table.Add("OpenPanel", &LoadLevel::OpenPanel);
  table.Add("AnimationTrigger", &LoadLevel::AnimationTrigger);
  table.Add("LoadLevel2", &LoadLevel::LoadLevel2);
  table.Add("Play2Anims", &LoadLevel::Play2Anims);
  table.Add("Exit_InGame", &LoadLevel::Exit_InGame);
  table.Add("QuitExit", &LoadLevel::QuitExit);
}

void LoadLevel::LoadLevelFunc(const std::string& LevelName) {
  // Scaled time has to run again after a pause, because StartLoading may wait in WaitForSeconds
  // before it loads.
  engine::Time::SetTimeScale(1.0f);
  const std::string active = engine::SceneManager::ActiveSceneName();
  currentLevelName = active;
  std::string target = LevelName;
  auto& plain = Stores::PlainPrefs();
  // A back button ignores the name it was given and returns to the remembered menu. Leaving
  // "Career" by a forward button stores "Career", so a later back button leads there; leaving
  // other scenes keeps the stored value.
  if (BackBtn) {
    target = plain.GetString("MenuScene");
  } else if (active == kMainMenu || active == "Career") {
    plain.SetString("MenuScene", active);
  }
  CoverScreen();
  StartRoutine("StartLoading", target);
}

void LoadLevel::LoadLevelFunc_Multiplayer(const std::string& LevelName) {
  // Both conditions must hold: while connected, any name other than "Multiplayer" still ends at
  // the border.
  if (!Connected_Bool || LevelName != "Multiplayer") {
    SetActive(PleaseConnectToGoogleplayBorder, true);
    engine::Log::Info("Connect with the internet");
    return;
  }
  LoadLevelFunc(LevelName);
}

// The name is taken by value because the routine outlives the caller's string and may replace it
// below.
engine::Routine LoadLevel::StartLoading(std::string LevelName) {
  ++loading_;
  if (DelayBool) {
    // With the delay on, loading starts after 1 s, or after 1.75 s on a selection scene.
    co_await engine::WaitForSeconds(1.0f);
    if (SelectionSceneBool) co_await engine::WaitForSeconds(0.75f);
    SetActive(LoadingScreen, true);
  }
  if (!engine::SceneManager::IsSceneInBuild(LevelName)) {
    // A scene this build does not have yet: the menu, rather than a screen covered for good.
    engine::Log::Warning("No scene \"{0}\" in this build; loading \"{1}\"", LevelName, kMainMenu);
    LevelName = kMainMenu;
  }
  auto operation = engine::SceneManager::LoadSceneAsync(LevelName);
  if (operation) co_await operation;
  --loading_;
}

void LoadLevel::CoverScreen() {
  if (SelectionSceneBool) Play2Anims();
  // A delayed load first puts up only the blocker, which leaves the closing animations visible;
  // StartLoading adds the loading screen after the wait.
  SetActive(DelayBool ? UIBlockerGO : LoadingScreen, true);
}

void LoadLevel::ReadStage(const std::string& address) {
  auto& saves = Stores::Saves();
  // A missing or unreadable stage keeps the number already in YourStageInt.
  if (saves.Exists(address)) {
    YourStageInt = saves.LoadInt(address).ValueOr(YourStageInt);
  }
}

// Tests run from least to most progress: an unknown mode goes to the menu, a run without an entry
// to its picker, a run past its last stage to the menu, and any other to its tree. The second part
// of the result names the stage tag that was deleted, and is empty when nothing was.
LoadLevel::Route LoadLevel::ChallengeRoute(const std::string& mode) {
  const ModeWords* words = ModeWords::Find(mode);
  if (!words) return {kMainMenu, {}};
  auto& saves = Stores::Saves();
  if (!saves.Exists(words->EntryNameAddress())) return {PickerScene(*words), {}};
  const std::string stageTag = words->StageAddress();
  ReadStage(stageTag);
  // The last stage itself is still playable: if LastStage() is 3, stage 3 opens the tree, while
  // stage 4 deletes the tag and returns to the menu.
  if (YourStageInt > words->LastStage()) {
    saves.DeleteTag(stageTag);
    return {kMainMenu, stageTag};
  }
  return {TreeScene(*words), {}};
}

LoadLevel::Route LoadLevel::TournamentRoute(const std::string& mode) {
  if (mode == "CyberLeague_PlayOffs") {
    auto& saves = Stores::Saves();
    if (!saves.Exists("My_CyberLeague_PlayOffs_Finals.txt")) return {"Tournament_Fighter", {}};
    const std::string stageTag = "My_Cyber_League.txt?tag=PlayOffStage";
    if (saves.Exists(stageTag)) {
      ReadStage(stageTag);
      // Stages 0 to 2 open the tree; from 3 on the play-offs are over, and the stage is deleted so
      // that the next visit does not find it.
      if (YourStageInt >= 3) {
        saves.DeleteTag(stageTag);
        return {kMainMenu, stageTag};
      }
      return {"Tournament_Tree", {}};
    }
    // No stage is saved yet, so a number left from an earlier read must not carry over.
    YourStageInt = 0;
    return {"Tournament_Tree", {}};
  }
  const ModeWords* words = ModeWords::Find(mode);
  if (!words || !words->tournament) return {kMainMenu, {}};
  // A tournament without an entry goes to the fighter scene here, whereas ChallengeRoute would
  // send it to the tournament picker. Past this check the entry exists, so that picker is not
  // reached.
  if (!Stores::Saves().Exists(words->EntryNameAddress())) return {"Tournament_Fighter", {}};
  return ChallengeRoute(mode);
}

std::string LoadLevel::LeagueRoute(const std::string& mode) {
  if (mode != "CyberLeague") return kMainMenu;
  return Stores::Saves().Exists("MY_Cyber_League.txt?tag=Name") ? "League" : "League_Fighter";
}

void LoadLevel::LoadLevel_Challenge(const std::string& GameModeCheck) {
  engine::Time::SetTimeScale(1.0f);
  if (!ModeWords::Find(GameModeCheck)) engine::Log::Warning("No route for the mode \"{0}\"", GameModeCheck);
  // The route is worked out before the routine starts, so a finished run's stage is deleted even
  // if the load later falls back to another scene.
  StartRoutine("StartLoading", ChallengeRoute(GameModeCheck).scene);
  CoverScreen();
}

void LoadLevel::LoadLevel_Tournament(const std::string& GameModeCheck) {
  engine::Time::SetTimeScale(1.0f);
  StartRoutine("StartLoading", TournamentRoute(GameModeCheck).scene);
  CoverScreen();
}

void LoadLevel::LoadLevel_League(const std::string& GameModeCheck) {
  engine::Time::SetTimeScale(1.0f);
  StartRoutine("StartLoading", LeagueRoute(GameModeCheck));
}

void LoadLevel::SaveGameMode(const std::string& GameModeS) {
  GameModeFile::Write(GameModeS);
}

void LoadLevel::SetLocation(const std::string& locName) {
  Stores::Prefs().SetString("Map", locName);
}

void LoadLevel::OpenPanel(const std::string& panelName) {
  // Only the preference is written; no panel is activated here.
  Stores::Prefs().SetInt(panelName, 1);
}

void LoadLevel::AnimationTrigger(const std::string& triggerName) {
  for (const auto& object : mmb) {
    engine::GameObject* go = object.Get();
    if (!go) continue;
    if (auto* animator = go->GetComponent<engine::Animator>()) animator->SetTrigger(triggerName);
  }
}

void LoadLevel::LoadLevel2(const std::string& LevelName) {
  // Loads directly, without the build check, the cover or the time-scale reset of the other paths.
  engine::SceneManager::LoadScene(LevelName);
}

void LoadLevel::Play2Anims() {
  SetActive(FlashLightsGO, true);
  // Either screen script may be absent, as may its models or their animators; each gap is skipped
  // on its own.
  for (const ShownFighters* screen : {SelectionScript.Get(), Career_Load_Script.Get()}) {
    if (screen == nullptr) continue;
    for (engine::GameObject* model : {screen->ShownModel1(), screen->ShownModel2()}) {
      auto* animator = model != nullptr ? model->GetComponent<engine::Animator>() : nullptr;
      if (animator != nullptr) animator->SetBool("Ready", true);
    }
  }
  if (auto* source = GetComponent<engine::AudioSource>()) {
    source->SetClip(BoostSound);
    source->Play();
  }
}

void LoadLevel::Exit_InGame() {
  engine::Time::SetTimeScale(1.0f);
  const std::string mode = GameModeFile::Read();
  std::string scene;
  // A quick fight splits in two: one belonging to the first-launch flow leads to the main menu,
  // and an ordinary one to "CharacterScene".
  if (mode == "QuickFight") {
    const ResultBoard* board = engine::Object::FindObjectOfType<ResultBoard>(true);
    if (FirstFight::IsRunning() || (board != nullptr && board->FinishedFirstFight())) {
      // Left during the fight, or from the board whose reward finished the flow already.
      if (FirstFight::IsRunning()) FirstFight::Finish();
      scene = kMainMenu;
    } else {
      scene = "CharacterScene";
    }
  } else if (ModeWords::Find(mode)) {
    scene = ChallengeRoute(mode).scene;
  } else if (mode == "CyberLeague_PlayOffs") {
    scene = TournamentRoute(mode).scene;
  } else {
    for (const ExitRoute& route : kExitRoutes) {
      if (mode == route.mode) scene = route.scene;
    }
    if (mode == "Multiplayer") {
      // Posting comes before the load is started, because it reads the active scene and looks up
      // objects of the fight.
      PostQuitResult();
      if (!DoNotCalcLooseBool) {
        auto& prefs = Stores::Prefs();
        // For example, 4 losses become 5 and a stage counter of 3 becomes 2.
        prefs.SetInt("MultiplayerLooses", prefs.GetInt("MultiplayerLooses") + 1);
        prefs.SetInt("StageCounterMultiplayer", prefs.GetInt("StageCounterMultiplayer") - 1);
      }
    }
    if (scene.empty()) {
      // A mode without a scene of its own ("Training", none): back to the menu.
      scene = kMainMenu;
    }
  }
  StartRoutine("StartLoading", scene);
  engine::Log::Info("{0}", mode);
  CoverScreen();
}

void LoadLevel::QuitExit() {
  // Must be called before Exit_InGame, since PostQuitResult does nothing unless this flag is set.
  isQuitting = true;
}

void LoadLevel::PostQuitResult() {
  // Only a fight left through its quit menu posts; the board's own exit has posted already.
  if (engine::SceneManager::ActiveSceneName() != FirstFight::GameScene || !isQuitting) return;
  // The fight's controller object carries the ending's verdict; found by its component, since
  // the fight scene names the object "GameLogic".
  const MultiplayerVerdict* director = engine::Object::FindObjectOfType<MultiplayerVerdict>(true);
  const ResultBoard* board = engine::Object::FindObjectOfType<ResultBoard>(true);
  // Without a verdict object the match counts as lost.
  const bool won = director && director->MultiplayerMatchWon();
  std::int32_t mxp = 0;
  if (won) {
    // A missing board or an empty prize list leaves the amount at 0, but the win is still posted.
    if (board == nullptr || board->GoldPrizes().empty()) {
      engine::Log::Warning("No Gold prize for the multiplayer event {0}", Stores::Prefs().GetInt("MultiplayerEvent"));
    } else {
      // The posted amount is twice the event's gold prize, so a prize of 100 gives 200; a loss
      // posts 0.
      mxp = 2 * MultiplayerEvents::At(board->GoldPrizes(), Stores::Prefs().GetInt("MultiplayerEvent"));
    }
  }
  StartRoutine(MultiplayerResultPost::Send(
      0.0f, won ? MultiplayerResultPost::Kind::Won : MultiplayerResultPost::Kind::Lost, mxp));

  // The multiplayer fighter's own save file holds its multiplayer losses.
  const std::string fighterFile = "My_Multiplayer_Fighter.txt";
  auto& saves = Stores::Saves();
  if (!saves.Exists(fighterFile)) {
    engine::Log::Warning("No save file {0}; the loss is not counted on the fighter", fighterFile);
    return;
  }
  const std::string loses = Stores::Address(fighterFile, "Multiplayer_Loses");
  // A counter that cannot be read starts from 0, so the first loss stores 1.
  saves.Save(loses, saves.LoadInt(loses).ValueOr(0) + 1);
}

}  // namespace game

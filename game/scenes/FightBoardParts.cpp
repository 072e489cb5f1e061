#include "game/scenes/FightBoardParts.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/Ending.h"
#include "game/presentation/WinBoard.h"
#include "game/scenes/SceneUi.h"
#include "game/shell/LoadLevel.h"
#include "game/shell/LoadingScreen.h"

namespace game {

namespace {

using engine::GameObject;

// A hidden board button that loads a scene through its own router.
GameObject* SceneButton(const std::string& name, GameObject* board, engine::Vector2 position, const std::string& label,
                        const char* scene) {
  engine::Button* button = SceneUi::Button(name, board, position, label);
  auto* router = button->GetGameObject().AddComponent<LoadLevel>();
  button->OnClick().AddListener([router = engine::Ref<LoadLevel>(router), scene = std::string(scene)] {
    if (LoadLevel* l = router.Get()) l->LoadLevelFunc(scene);
  });
  button->GetGameObject().SetActive(false);
  return &button->GetGameObject();
}

GameObject* HiddenPanel(const std::string& name, GameObject* parent, engine::Vector2 position, engine::Vector2 size) {
  return SceneUi::Panel(name, parent, position, size, false);
}

// A lost board's exit first throws the lost run away, then leaves through the exit's router:
// the router's choice of scene reads the run's files.
void LeaveThroughLossHandler(WinBoard& board, GameObject* exit, const char* buttonName) {
  if (exit == nullptr) return;
  engine::Transform* child = exit->GetTransform().Find(buttonName);
  auto* router = exit->GetComponent<LoadLevel>();
  engine::Button* button = child ? child->GetGameObject().GetComponent<engine::Button>() : nullptr;
  if (button == nullptr || router == nullptr) return;
  button->OnClick().RemoveAllListeners();
  button->OnClick().AddListener([board = engine::Ref<WinBoard>(&board), router = engine::Ref<LoadLevel>(router)] {
    if (WinBoard* b = board.Get(); b != nullptr && b->LostBoard()) b->HandleLooseAfterFight();
    if (LoadLevel* l = router.Get()) l->Exit_InGame();
  });
}

}  // namespace

void FightBoardParts::BuildBoard(WinBoard& board) {
  GameObject* object = &board.GetGameObject();
  if (object->GetComponent<engine::Image>() == nullptr) object->AddComponent<engine::Image>();
  if (object->GetComponent<engine::AudioSource>() == nullptr) object->AddComponent<engine::AudioSource>();
  board.celebrateButton = SceneButton("celebrateButton", object, {-300, -300}, "CELEBRATE", CelebrationScene);
  board.celebrateButtonMP =
      SceneButton("celebrateButtonMP", object, {-300, -300}, "CELEBRATE", MultiplayerCelebrationScene);
  board.celebrateButtonPrison =
      SceneButton("celebrateButtonPrison", object, {-300, -300}, "CELEBRATE", PrisonCelebrationScene);
  board.celebrateWZ = SceneButton("celebrateWZ", object, {-300, -300}, "CELEBRATE", WarZoneCelebrationScene);
  board.FinalCareerCelebration130 =
      SceneButton("FinalCareerCelebration130", object, {-300, -300}, "CELEBRATE", BrawlingCelebrationScene);
  board.FinalGrandCelebration =
      SceneButton("FinalGrandCelebration", object, {-300, -300}, "CELEBRATE", GrandCelebrationScene);
  // The play-offs' exit: back through the router to the tree, or the menu after the final.
  // Beside the quit button, which a won final shows with it.
  engine::Button* playOffs = SceneUi::Button("ContinueLeaguePlayOffBTN", object, {-150, -310}, "CONTINUE");
  auto* playOffRouter = playOffs->GetGameObject().AddComponent<LoadLevel>();
  playOffs->OnClick().AddListener([router = engine::Ref<LoadLevel>(playOffRouter)] {
    if (LoadLevel* l = router.Get()) l->Exit_InGame();
  });
  playOffs->GetGameObject().SetActive(false);
  board.ContinueLeaguePlayOffBTN = &playOffs->GetGameObject();
  // The gold of a final or a won play-off round.
  board.GoldIcon = HiddenPanel("GoldIcon", object, {-100, -130}, {50, 50});
  board.ChallengeBorderGO = HiddenPanel("ChallengeBorder", object, {0, -130}, {360, 80});
  // The mission reward frame, shown for 1.5 s per completed mission.
  GameObject* frame = HiddenPanel("MissionBorder", object, {0, 250}, {600, 120});
  SceneUi::Label("MissionTitle", frame, {0, 35}, "MISSION COMPLETE");
  board.GoldMIssionText = SceneUi::Label("MissionGold", frame, {-180, -20}, "0");
  board.BoostMissionText = SceneUi::Label("MissionBoosts", frame, {0, -20}, "0");
  board.AbilityText = SceneUi::Label("MissionAbilityPoints", frame, {180, -20}, "0");
  board.MissionBorderGO = frame;
  // The fighters' pictures, and in multiplayer their country flags in their place.
  const struct {
    const char* name;
    float x;
    engine::Ref<engine::Image>* field;
    bool shown;
  } pictures[] = {{"OldImage1", -400, &board.OldImage1, true},
                  {"OldImage2", 400, &board.OldImage2, true},
                  {"Player1Flag", -400, &board.Player1Flag, false},
                  {"Player2Flag", 400, &board.Player2Flag, false}};
  for (const auto& p : pictures) {
    GameObject* picture = SceneUi::Panel(p.name, object, {p.x, 280}, {120, 80}, p.shown);
    *p.field = picture->AddComponent<engine::Image>();
  }
  // The exits stay hidden until the board's start has chosen them: a press in the frame the
  // board comes up would leave before the fight is booked.
  if (board.RematchGO) board.RematchGO->SetActive(false);
  LeaveThroughLossHandler(board, board.QuitGO.Get(), "Quit");
  LeaveThroughLossHandler(board, board.RematchGO.Get(), "Leave");
}

void FightBoardParts::BuildCelebration(Ending& ending) {
  // The celebration camera's championship move.
  if (GameObject* camera = ending.LastCamGO.Get(); camera != nullptr && !camera->GetComponent<engine::Animator>()) {
    camera->AddComponent<engine::Animator>()->LoadController("Animators/EndingLastCam");
  }
  // The props of a big celebration and the ring furniture they replace.
  GameObject* props = GameObject::Create("BigCelebrationProps");
  for (const char* name : {"Confetti", "Fireworks", "ChampionLights"}) {
    GameObject* prop = GameObject::Create(name);
    prop->GetTransform().SetParent(&props->GetTransform(), false);
    prop->SetActive(false);
    ending.BigCelebrationShow.emplace_back(prop);
  }
  GameObject* ringCrew = GameObject::Create("RingCrew");
  ringCrew->GetTransform().SetParent(&props->GetTransform(), false);
  ending.BigCelebrationHide.emplace_back(ringCrew);
  GameObject* lastStage = GameObject::Create("LastStageTrophy");
  lastStage->GetTransform().SetParent(&props->GetTransform(), false);
  lastStage->SetActive(false);
  ending.BigCelebration_130 = lastStage;
  // Player 1's spot in the middle of the ring, facing the crowd.
  GameObject* spot = GameObject::Create("BigCelebrationPosition");
  const engine::Vector3 winner =
      ending.WinnerPlaceEndGO ? ending.WinnerPlaceEndGO->GetTransform().Position() : engine::Vector3::Zero();
  spot->GetTransform().SetPosition({0.0f, winner.y, -0.4f});
  ending.BigCelebrationPosition = spot;
}

void FightBoardParts::BuildLoadCovers(WinBoard& board, GameObject& canvas) {
  GameObject* loading = HiddenPanel("Loading Screen", &canvas, {0, 0}, {1280, 720});
  loading->AddComponent<engine::Image>();
  loading->AddComponent<LoadingScreen>();
  GameObject* blocker = HiddenPanel("UI Blocker", &canvas, {0, 0}, {1280, 720});
  blocker->AddComponent<engine::Image>();
  for (LoadLevel* router : board.GetComponentsInChildren<LoadLevel>(true)) {
    router->LoadingScreen = loading;
    router->UIBlockerGO = blocker;
  }
}

}  // namespace game

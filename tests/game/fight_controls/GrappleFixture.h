/*
 * Builds a fight scene ready for ground and clinch tests on top of the base fight fixture. The
 * constructor patches the fighters' controller JSON, gives both animators the parsed result, then
 * creates the camera, tutorial and mash bar and wires them into one mini game that both health
 * scripts share. The helpers drive that mini game by pressing its button or by stepping frames to
 * its next shrink, and search the transcript for logged text.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerJson.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/Transcript.h"
#include "game/fight_controls/CornerMiniGame.h"
#include "game/fight_controls/Tackle.h"
#include "game/presentation/CameraScript.h"
#include "tests/game/fight/FightFixture.h"
#include "tests/game/support/RecordingTutorial.h"

namespace gametest {

// The fight fixture with the grappling pieces: both fighters' Tackle, the ground and clinch
// parameters on their animators, the fight camera with "CamShakeLoop", and the mash bar (100
// high, 10 presses full, a shrink step every 0.25 s, HardTime 1).
class GrappleFixture : public FightFixture {
 protected:
  GrappleFixture() {
    std::string text = kFighterController;
    const std::string marker = "\"parameters\": [";
    // The new entries go directly after the opening bracket, so they need the trailing comma to
    // join the parameters that already follow.
    text.insert(text.find(marker) + marker.size(),
                R"({"name": "GroundInt", "type": "int"}, {"name": "RejectTacle", "type": "bool"},)");
    const std::string layer2 = R"({"name": "Layer2", "weight": 0, "states": [{"name": "New State"}]})";
    // The searched text must match kFighterController character for character: if find returned
    // npos, replace would throw std::out_of_range.
    text.replace(
        text.find(layer2), layer2.size(),
        R"({"name": "Layer2", "weight": 0, "states": [{"name": "New State"}, {"name": "ClinchIdleDefnder"}]})");
    auto parsed = engine::AnimatorControllerJson::Parse(text);
    // EXPECT is needed here because a fatal ASSERT returns from its function and cannot be used in
    // a constructor.
    EXPECT_TRUE(parsed) << parsed.error;
    for (TestFighter* f : {&player, &computer}) {
      f->animator->SetController(parsed.controller);
      tackles.push_back(f->root->AddComponent<game::Tackle>());
    }
    // The loop above visits the player first, so index 0 is the player's Tackle and index 1 the
    // computer's.
    playerTackle = tackles[0];
    computerTackle = tackles[1];

    camera = engine::GameObject::Create("MainCamera");
    auto cam = engine::AnimatorControllerJson::Parse(R"({"name": "Cam",
      "parameters": [{"name": "CamShakeLoop", "type": "bool"}],
      "layers": [{"name": "Base Layer", "states": [{"name": "Idle"}]}]})");
    EXPECT_TRUE(cam) << cam.error;
    cameraAnimator = camera->AddComponent<engine::Animator>();
    cameraAnimator->SetController(cam.controller);
    cameraScript = camera->AddComponent<game::CameraScript>();

    tutorialObject = engine::GameObject::Create("Tutorial");
    tutorial = tutorialObject->AddComponent<RecordingTutorial>();

    miniObject = engine::GameObject::Create("CornerMiniGame");
    miniObject->AddComponent<engine::RectTransform>();
    engine::GameObject* bar = engine::GameObject::Create("Bar");
    bar->GetTransform().SetParent(&miniObject->GetTransform(), false);
    bar->AddComponent<engine::RectTransform>()->SetSizeDelta({20.0f, 100.0f});
    barImage = bar->AddComponent<engine::Image>();
    groundButtons = engine::GameObject::Create("GroundButtons");
    mini = miniObject->AddComponent<game::CornerMiniGame>();
    mini->ProgressBarImg = barImage;
    mini->Player_1 = player.root;
    mini->Player_2 = computer.root;
    mini->MainCamScript = cameraScript;
    mini->TutorialGO = tutorialObject;
    mini->GroundButtons = groundButtons;
    mini->IntervallGet = 10.0f;
    mini->Interval = 0.25f;
    mini->HardTime = 1.0f;
    for (TestFighter* f : {&player, &computer}) {
      f->health->cornerMinigameS = mini;
      f->health->MiniGameBarBorderGO = miniObject;
    }
    director->Player1_IdleFloat = 0.3f;
    director->Player2_IdleFloat = 0.7f;
  }

  // Steps frames until the bar's next shrink step has run (its timer starts again).
  void UntilShrink() {
    // The timer climbs from frame to frame and drops when a shrink step restarts it, so a value
    // below the previous frame's marks the step. The limit of 2.0 leaves room for eight intervals
    // of 0.25.
    float last = mini->timer;
    StepUntil(
        [&] {
          const bool shrunk = mini->timer < last;
          last = mini->timer;
          return shrunk;
        },
        2.0f);
  }

  // No frame is stepped between the presses, so the timed shrink cannot run in the middle of them.
  void Press(int times) {
    for (int i = 0; i < times; ++i) mini->ButtonPushEnergy();
  }

  // Matches a substring in any line since the transcript was last cleared, so a loop over cases
  // must clear it to test each case on its own.
  bool Logged(const std::string& text) const {
    for (const std::string& line : game::Transcript::Current().Lines()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  std::vector<game::Tackle*> tackles;
  game::Tackle* playerTackle = nullptr;
  game::Tackle* computerTackle = nullptr;
  engine::GameObject* camera = nullptr;
  engine::Animator* cameraAnimator = nullptr;
  game::CameraScript* cameraScript = nullptr;
  engine::GameObject* tutorialObject = nullptr;
  RecordingTutorial* tutorial = nullptr;
  engine::GameObject* miniObject = nullptr;
  engine::Image* barImage = nullptr;
  engine::GameObject* groundButtons = nullptr;
  game::CornerMiniGame* mini = nullptr;
};

}  // namespace gametest

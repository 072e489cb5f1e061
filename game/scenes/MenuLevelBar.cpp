/*
 * Creates the player level's display and hands its parts to one LevelScript, which fills in the
 * texts and bars later. Build draws a small bar on the "XP" display when there is one, then makes
 * two similar pop-ups, one for information and one for a level-up, each with its own set of
 * fields. Lock is independent of that: it covers a menu entry with a button and registers it with
 * the gates.
 */
#include "game/scenes/MenuLevelBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Transcript.h"
#include "game/economy/CurrencyBar.h"
#include "game/economy/LevelRewards.h"
#include "game/economy/LevelScript.h"
#include "game/economy/LevelSystemGameModes.h"
#include "game/scenes/SceneUi.h"

namespace game {

namespace {

// Makes a bar that grows from its fill amount, not its width: at 0.5 a bar 160 wide shows 80. It
// starts empty and takes no presses, so a button beneath still gets them.
engine::Image* Fill(const std::string& name, engine::GameObject* parent, engine::Vector2 position) {
  engine::GameObject* object = SceneUi::Panel(name, parent, position, {160, 10});
  auto* image = object->AddComponent<engine::Image>();
  image->SetType(engine::ImageType::Filled);
  image->SetFillMethod(engine::FillMethod::Horizontal);
  image->SetFillAmount(0.0f);
  image->SetRaycastTarget(false);
  return image;
}

}  // namespace

LevelScript* MenuLevelBar::Build(engine::GameObject* canvas, engine::GameObject* owner) {
  // Registered before the level component is added, so the reward templates are there by the time
  // it runs.
  LevelRewards::RegisterTemplates();
  auto* level = owner->AddComponent<LevelScript>();
  engine::GameObject* xp = CurrencyBar::FindOnBar("XP");
  // Without an "XP" display the number, frame and slider stay unset and no information button is
  // made; the pop-ups are still built and the component is still returned.
  if (xp != nullptr) {
    level->levelNumber = xp->GetComponent<engine::Text>();
    engine::GameObject* frame = SceneUi::Panel("Level Bar", xp, {0, -22}, {160, 10});
    level->levelFrame = frame;
    level->levelSliderBG = frame->AddComponent<engine::Image>();
    level->levelSliderBG->SetRaycastTarget(false);
    // The fill has the frame's size and centre, so a full bar covers the background exactly.
    level->levelSlider = Fill("Level Fill", frame, {0, 0});
  }

  engine::GameObject* info = SceneUi::Popup("Level Info", canvas);
  SceneUi::Label("Title", info, {0, 120}, "PLAYER LEVEL");
  // The left column (x = -200) holds the current level and the right one (x = 200) the next, here
  // and in the level-up pop-up.
  level->levelInfoCurrentLevel = SceneUi::Label("Current Level", info, {-200, 70}, "");
  level->levelInfoNextLevel = SceneUi::Label("Next Level", info, {200, 70}, "");
  level->levelInfoGoldCurrentLevel = SceneUi::Label("Current Gold", info, {-200, 30}, "");
  level->levelInfoGoldNextLevel = SceneUi::Label("Next Gold", info, {200, 30}, "");
  level->levelInfoUnlockedDesc = SceneUi::Label("Unlocked", info, {0, -10}, "");
  level->levelInfoLevelProgress = SceneUi::Label("Progress", info, {0, -50}, "");
  level->levelInfoProgressBar = Fill("Progress Bar", info, {0, -80});
  SceneUi::CloseButton("Close", info, {0, -120}, "OK");
  level->levelInfoPanel = info;
  if (xp != nullptr) {
    engine::Ref<LevelScript> levelRef = level;
    // An unlabelled button laid over the display. Its image is made fully transparent rather than
    // removed, so the level number shows through while the image remains the button's graphic.
    SceneUi::Button("Level Button", xp, {0, 0}, "",
                    [levelRef] {
                      if (LevelScript* l = levelRef.Get()) l->OpenInfoPanel();
                    })
        ->GetComponent<engine::Image>()
        ->SetColor({0, 0, 0, 0});
  }

  // The child names repeat those of the information pop-up, so a search by name has to start from
  // the right pop-up. The level-up fields are separate ones.
  engine::GameObject* update = SceneUi::Popup("Level Up", canvas);
  SceneUi::Label("Title", update, {0, 120}, "LEVEL UP!");
  level->currentLevelText = SceneUi::Label("Current Level", update, {-200, 70}, "");
  level->nextLevel = SceneUi::Label("Next Level", update, {200, 70}, "");
  level->goldCurrentLevel = SceneUi::Label("Current Gold", update, {-200, 30}, "");
  level->goldNextLevel = SceneUi::Label("Next Gold", update, {200, 30}, "");
  level->unlockedDesc = SceneUi::Label("Unlocked", update, {0, -10}, "");
  level->levelProgress = SceneUi::Label("Progress", update, {0, -50}, "");
  SceneUi::CloseButton("Close", update, {0, -120}, "OK");
  level->updatePanel = update;
  return level;
}

// For levelRequired 5 the lock reads "LEVEL 5" and a press records "Locked until level 5". No
// level is compared here: the lock and its level go into the gates' stages as a pair, and opening
// the entry is left to the gates.
void MenuLevelBar::Lock(LevelSystemGameModes& gates, engine::GameObject* entry, std::int32_t levelRequired) {
  engine::Button* lock = SceneUi::Button(
      "Level Lock", entry, {0, 0}, "LEVEL " + std::to_string(levelRequired),
      [levelRequired] { Transcript::Current().Add("Locked until level " + std::to_string(levelRequired)); });
  gates.stages.push_back({&lock->GetGameObject(), levelRequired});
}

}  // namespace game

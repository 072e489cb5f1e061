/*
 * Sets up one random rage for each side and the computer's focus and rage ranges. Build makes a
 * full-screen holder per side under the button panel and passes it to Place, which adds the
 * RandomRage component, its sound source and its pictures to that holder. Build then copies the
 * phase ranges into the second player's AICombat, if there is one. Place can also be used alone on
 * a holder made elsewhere.
 */
#include "game/scenes/FightRageParts.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/fight/RandomRage.h"
#include "game/fight_controls/AICombat.h"
#include "game/scenes/FightSceneValues.h"
#include "game/scenes/SceneUi.h"

namespace game {

namespace {

// A picture that shows and takes no touch: the rage covers the ring, never the buttons.
engine::GameObject* RagePicture(const char* name, engine::GameObject* parent, engine::Vector2 position,
                                engine::Vector2 size, engine::Color color) {
  // The last argument creates the panel hidden, so the picture does not show until it is
  // activated.
  engine::GameObject* object = SceneUi::Panel(name, parent, position, size, false);
  auto* image = object->AddComponent<engine::Image>();
  image->SetSprite(SceneUi::Picture(name, color));
  image->SetRaycastTarget(false);
  return object;
}

}  // namespace

// An audio source already on the holder is reused, but each call adds a new RandomRage, so a
// holder should be passed only once.
RandomRage* FightRageParts::Place(engine::GameObject& holder, bool computer, Chance chance, const Fighters& fighters) {
  if (holder.GetComponent<engine::AudioSource>() == nullptr) holder.AddComponent<engine::AudioSource>();
  auto* rage = holder.AddComponent<RandomRage>();
  rage->AIBool = computer;
  rage->RandomRangePercentage = chance.percentage;
  rage->Interval = chance.interval;
  // Both fighters are set in the same order for either side; AIBool is what tells the component
  // whose rage it is.
  rage->Player1 = fighters.player1;
  rage->Player2 = fighters.player2;
  rage->MainCamGO = fighters.mainCamera;
  rage->SoundsGO = &holder;
  rage->RageSound = engine::AudioClip::WithLength("Rage", 2.5f);
  // The raging side's picture beside its health bar; the player's rage also tints the screen.
  rage->RageImgPlayer = RagePicture(computer ? "RageImgPlayer2" : "RageImgPlayer1", &holder,
                                    {computer ? 420.0f : -420.0f, 250.0f}, {220, 90}, {0.9f, 0.1f, 0.05f, 1.0f});
  if (!computer) {
    engine::GameObject* background =
        RagePicture("RageBGImage", &holder, {0, 0}, {1280, 720}, {0.6f, 0.0f, 0.0f, 0.35f});
    // Made after the player's picture, so it would cover it; moved to the front of the list, it is
    // drawn beneath.
    background->GetTransform().SetAsFirstSibling();
    background->AddComponent<engine::Animator>()->LoadController("Animators/RageBackground");
    rage->RageBGImage = background;
  }
  return rage;
}

void FightRageParts::Build(engine::GameObject& uiButtons, const Fighters& fighters, const FightSceneValues& values) {
  const struct {
    const char* name;
    bool computer;
    Chance chance;
  } sides[] = {{"RandomRagePlayer1", false, {values.ragePercentagePlayer1, values.rageIntervalPlayer1}},
               {"RandomRagePlayer2", true, {values.ragePercentagePlayer2, values.rageIntervalPlayer2}}};
  for (const auto& side : sides) {
    engine::GameObject* holder = SceneUi::Panel(side.name, &uiButtons, {0, 0}, {1280, 720});
    // Each holder in turn goes to the very front, so the computer's, handled second, ends up below
    // the player's.
    holder->GetTransform().SetAsFirstSibling();  // under the attack buttons
    Place(*holder, side.computer, side.chance, fighters);
  }
  // The computer's multiplayer phases, drawn by the set-up per stage.
  if (AICombat* combat = fighters.player2 ? fighters.player2->GetComponent<AICombat>() : nullptr) {
    for (std::size_t i = 0; i < AICombat::kStages; ++i) {
      combat->minFocusTime[i] = values.focusTime[i].min;
      combat->maxFocusTime[i] = values.focusTime[i].max;
      combat->minRageTime[i] = values.rageTime[i].min;
      combat->maxRageTime[i] = values.rageTime[i].max;
    }
    // The range arrays hold one entry more than there are stages. The loop above uses indices 0 to
    // kStages - 1, and the entry at kStages is the belt fight's range.
    const FightSceneValues::PhaseRange& beltFocus = values.focusTime[AICombat::kStages];
    const FightSceneValues::PhaseRange& beltRage = values.rageTime[AICombat::kStages];
    combat->beltMinFocusTime = beltFocus.min;
    combat->beltMaxFocusTime = beltFocus.max;
    combat->beltMinRageTime = beltRage.min;
    combat->beltMaxRageTime = beltRage.max;
  }
}

}  // namespace game

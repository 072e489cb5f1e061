/*
 * Plays a folder of frames as a flipbook, advanced by Update. Start loads the frames, BlizzardFunc
 * rewinds and starts a pass, and EndOfPass closes it by setting DoneBool, which keeps Update idle
 * until BlizzardFunc is called again. With LoopBool set, the end of a pass is also reported to the
 * training run and its countdown.
 */
#include "game/economy/UI_Training_Sequence.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/economy/TrainingPoints.h"
#include "game/economy/UI_Timer.h"

namespace game {

void UI_Training_Sequence::RegisterMethods(engine::MethodTable& table) {
  table.Add("BlizzardFunc", &UI_Training_Sequence::BlizzardFunc);
  table.Add("PlayLightingBoltSound", &UI_Training_Sequence::PlayLightingBoltSound);
}

void UI_Training_Sequence::Start() {
  // Every frame of the folder in path order, as sprites or as textures.
  for (const std::shared_ptr<engine::Texture2D>& frame : engine::Texture2D::LoadAll(SequenceFolder)) {
    if (Used_Sprite_Bool) {
      Sprite_List.push_back(engine::Sprite::Create(frame));
    } else {
      BlizzardTexture.push_back(frame);
    }
  }
  if (FrameCount() == 0)
    engine::Log::Warning("Flipbook \"{0}\": no frames under \"{1}\"", GetGameObject().Name(), SequenceFolder);
  if (SequenceOnStart) BlizzardFunc();
}

// Counts the list that Start filled, so Used_Sprite_Bool must not change after loading.
std::size_t UI_Training_Sequence::FrameCount() const {
  return Used_Sprite_Bool ? Sprite_List.size() : BlizzardTexture.size();
}

void UI_Training_Sequence::BlizzardFunc() {
  // Needed because EndOfPass may have switched the object off after the last pass.
  GetGameObject().SetActive(true);
  CounterInt = 0;
  Timer = 0.0f;
  LoopCounter = 0;
  DoneBool = false;
  if (!SequenceOnStart) PlayLightingBoltSound();
}

void UI_Training_Sequence::PlayLightingBoltSound() {
  if (auto* source = GetComponent<engine::AudioSource>()) {
    source->SetClip(LightningBoltSound);
    source->Play();
  }
}

void UI_Training_Sequence::Update() {
  if (DoneBool) return;
  if (static_cast<std::size_t>(CounterInt) < FrameCount()) {
    Timer += engine::Time::DeltaTime();
    // Shows at most one frame per update and drops the time left over. With a FrameTime of 0.05
    // and updates of 0.02 seconds, a frame comes at every third update, after 0.06 seconds.
    if (Timer > FrameTime) {
      ShowFrame(static_cast<std::size_t>(CounterInt));
      Timer = 0.0f;
      ++CounterInt;
    }
    return;
  }
  // Reached one update after the last frame was shown, or at once when no frames were loaded.
  EndOfPass();
}

void UI_Training_Sequence::ShowFrame(std::size_t frame) {
  if (Used_Sprite_Bool) {
    if (auto* image = GetComponent<engine::Image>()) {
      image->SetSprite(Sprite_List[frame]);
      image->SetEnabled(true);
    }
  } else if (UiMaterial != nullptr) {
    UiMaterial->SetMainTexture(BlizzardTexture[frame]);
  }
}

void UI_Training_Sequence::EndOfPass() {
  // Without LoopBool nothing is reported to TrainingPoints, so a flipbook that should end a
  // training run needs it set.
  if (!LoopBool) {
    DoneBool = true;
    if (!Do_Not_Disable_It) GetGameObject().SetActive(false);
    return;
  }
  ++LoopCounter;
  if (TrainingPoints* run = TrainingP_Script.Get()) {
    if (HealthBool) run->CalcHealth();
    if (StaminaBool) run->ClacStamina();
    if (SpeedBool) run->ClacSpeed();
    if (DefenceBool) run->CalcDefence();
    // CalcPower starts the routine that shows the results, and that routine waits before it hides
    // the countdowns, so the countdown step below still comes first.
    if (PowerBool) run->CalcPower();
  }
  CounterInt = 0;
  Timer = 0.0f;
  if (engine::GameObject* countdown = SeqX.Get()) {
    if (auto* timer = countdown->GetComponent<UI_Timer>()) timer->CountDown();
  }
  PlayLightingBoltSound();
  DoneBool = true;
}

}  // namespace game

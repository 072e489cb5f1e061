/*
 * Plays a list of sprites on an image, one after another. Awake fills the list and may start the
 * run, BlizzardFunc rewinds it, and Update advances it by CounterInt and Timer until the list
 * ends.
 */
#include "game/common/UI_Sequence.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

namespace game {

void UI_Sequence::RegisterMethods(engine::MethodTable& table) {
  table.Add("BlizzardFunc", &UI_Sequence::BlizzardFunc);
  table.Add("PlayLightingBoltSound", &UI_Sequence::PlayLightingBoltSound);
}

void UI_Sequence::Awake() {
  std::replace(SequenceFolder.begin(), SequenceFolder.end(), ' ', '_');
  ThisImg = GetComponent<engine::Image>();
  if (!DontLoadResources) {
    for (int i = 0; i < MaxFrames; ++i) {
      // Frames are numbered from Seq0 without gaps: the first missing number ends the loading, so
      // with Seq0, Seq1 and Seq3 only two are loaded.
      auto texture = engine::Texture2D::Load(SequenceFolder + "/Seq" + std::to_string(i));
      if (!texture) break;
      Sprite_List.push_back(engine::Sprite::Create(texture));
    }
  }
  if (SequenceOnStart) BlizzardFunc();
}

void UI_Sequence::BlizzardFunc() {
  GetGameObject().SetActive(true);
  CounterInt = 0;
  Timer = 0.0f;
  // A sequence marked to run on start stays silent here, also when it is restarted later.
  if (!SequenceOnStart) PlayLightingBoltSound();
  SetEnabled(true);
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger("Clicked");
}

void UI_Sequence::PlayLightingBoltSound() {
  if (auto* source = GetComponent<engine::AudioSource>()) {
    source->SetClip(LightningBoltSound);
    source->Play();
  }
}

void UI_Sequence::Update() {
  Timer += engine::Time::DeltaTime();
  // The end is noticed one update after the last frame was set, without waiting an interval. An
  // empty list lands here at once.
  if (CounterInt >= static_cast<std::int32_t>(Sprite_List.size())) {
    if (LoopBool) {
      CounterInt = 0;
      Timer = 0.0f;
    } else if (!Do_Not_Disable_It) {
      GetGameObject().SetActive(false);
    }
    return;
  }
  const float interval = DontLoadResources ? SceneFrameInterval : LoadedFrameInterval;
  // At most one frame changes per update and the excess time is dropped: at 0.03 s per update, a
  // 0.045 s interval really lasts 0.06 s.
  if (Timer > interval) {
    if (engine::Image* image = ThisImg.Get()) {
      image->SetSprite(Sprite_List[static_cast<std::size_t>(CounterInt)]);
      image->SetEnabled(true);
    }
    ++CounterInt;
    Timer = 0.0f;
  }
}

}  // namespace game

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Material;
class MethodTable;
class Sprite;
class Texture;
}  // namespace engine

namespace game {

class TrainingPoints;

// One lightning flipbook of the ticket training: the frames of SequenceFolder, each shown a
// little over 0.05 s, as sprites on the object's image or as textures on UiMaterial. A looping
// one makes one pass, then counts down the training run's steps its flags select (power ends
// the run), its countdown by one, and stops; any other hides its object at the end.
class UI_Training_Sequence : public engine::Component {
 public:
  static constexpr float FrameTime = 0.05f;

  static void RegisterMethods(engine::MethodTable& table);

  void Start() override;
  void Update() override;
  void BlizzardFunc();
  void PlayLightingBoltSound();
  // The number of frames of the list in use.
  std::size_t FrameCount() const;

  bool SequenceOnStart = false;
  std::vector<std::shared_ptr<engine::Texture>> BlizzardTexture;
  std::vector<std::shared_ptr<engine::Sprite>> Sprite_List;
  std::shared_ptr<engine::Material> UiMaterial;
  std::shared_ptr<engine::AudioClip> LightningBoltSound;
  std::int32_t CounterInt = 0;
  bool Used_Sprite_Bool = false;
  float Timer = 0.0f;
  bool Do_Not_Disable_It = false;
  std::string SequenceFolder;
  bool LoopBool = false;
  std::int32_t LoopCounter = 0;
  bool PowerBool = false, HealthBool = false, DefenceBool = false, StaminaBool = false, SpeedBool = false;
  engine::Ref<TrainingPoints> TrainingP_Script;
  bool DoneBool = false;
  engine::Ref<engine::GameObject> SeqX;

 private:
  void ShowFrame(std::size_t frame);
  void EndOfPass();
};

}  // namespace game

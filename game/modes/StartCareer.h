#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
class MethodTable;
}  // namespace engine

namespace game {

class CareerSelection;

// The career picker's start button: the shown fighter becomes the career fighter (a new career
// starting at stage 0) and the next scene loads behind the loading screen.
class StartCareer : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  void LoadLevelFunc(const std::string& LevelName);
  void Play2Anims();
  void SaveGameMode(const std::string& GameModeS);

  bool DelayBool = false;
  engine::Ref<engine::GameObject> UIBlockerGO, LoadingScreen, FlashLightsGO;
  engine::Ref<CareerSelection> Career_Selection_Script;
  std::shared_ptr<engine::AudioClip> BoostSound;

 private:
  engine::Routine Load(std::string LevelName);
  bool loading_ = false;
};

}  // namespace game

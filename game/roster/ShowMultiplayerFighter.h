#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/common/FighterStats.h"
#include "game/common/ShownRecordScreen.h"
#include "game/roster/FighterPreview.h"

namespace engine {
class Image;
class MethodTable;
class SkinnedMeshRenderer;
class Text;
}  // namespace engine

namespace game {

// The multiplayer fighter's screen: shows the saved "My_Multiplayer_Fighter" as a dressed model
// with its stats, its class badge and its place on the stage track, offers the permanent
// boost, and hands its record to the attribute training on the same object.
class ShowMultiplayerFighter : public FighterPreview, public ShownRecordScreen {
 public:
  // The online fighter: DummyFighter.
  FighterStats* ShownFighterRecord() const override { return DummyFighter.Get(); }
  static constexpr const char* Fighter = "My_Multiplayer_Fighter";
  static void RegisterMethods(engine::MethodTable& table);

  void Start() override;
  // The screen's reading: tattoo too, "NoShorts" for no shorts, the template's eyes and
  // QuickFight stay; the record becomes DummyFighter and the training's fighter.
  void Load_Saved_PlayerStats_To_GO(engine::GameObject* PrefabGO, const std::string& Player_SaveFileName);
  void CreatePlayer1(engine::GameObject* List_Player, engine::GameObject* Player_GO);
  void ChangeTextures(engine::SkinnedMeshRenderer* PlayerMesh, FighterStats& Playerer_Script,
                      engine::GameObject* PlayerGO);

  engine::Ref<engine::GameObject> BoostSequenceGO;  // the permanent boost's flash
  engine::Ref<engine::GameObject> AllAvaibleFighters;
  engine::Ref<FighterStats> DummyFighter;
  std::vector<engine::Ref<engine::GameObject>> ClassesImage;
  std::vector<std::int32_t> Stage_Class_Int;
  engine::Ref<engine::Image> MyPortraitImage;
  engine::Ref<engine::GameObject> UI_StarPos, UI_EndPos;

 protected:
  void StatsShown(const FighterStats& record, const std::string& total) override;
  void BoostEffect() override;

 private:
  void ShowProgress();
};

}  // namespace game

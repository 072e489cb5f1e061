#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class MethodTable;
class SkinnedMeshRenderer;
class Text;
}  // namespace engine

namespace game {

class FighterStats;

// The fighter store: the roster fighters on sale (Avaible_Store) and not owned, one at a time
// as a preview; buying one for more Gold than its price gives it a save file at a tenth of its
// roster strength, adds it to the owned roster and makes it the current fighter. With nothing
// on sale there is no preview, and buying and swiping do nothing.
class Store_Fighter : public engine::Component {
 public:
  static constexpr const char* Controller = "Animators/SelectionAnimP1";

  static void RegisterMethods(engine::MethodTable& table);

  // Builds the offer and shows its first fighter.
  void Start() override;
  void SwipeLeft();
  void SwipeRight();
  void BuyFighter();
  // Shows the roster fighter of that name at the anchor.
  void CreatePlayer1(const std::string& Player_To_Load, engine::GameObject* Player_GO);
  // The fighter's save file at a tenth of its stats (the eyes included); false when not written.
  bool Save_Custom_SaveFile(engine::GameObject* Fighter, const std::string& Fighter_File_Name);
  void ChangeTextures(engine::SkinnedMeshRenderer* PlayerMesh, FighterStats& Playerer_Script,
                      engine::GameObject* PlayerGO);

  engine::Ref<engine::GameObject> Player1GO;
  std::vector<engine::Ref<engine::GameObject>> AllFighters;
  std::vector<engine::Ref<engine::GameObject>> AllAvaibleFighters;
  engine::Ref<engine::Image> Player1WeightClassImage;
  engine::Ref<FighterStats> Script_Prefab_Player1;
  std::int32_t Player1Counter = 0;
  engine::Ref<engine::GameObject> PreviousPlayer1GO;
  engine::Ref<engine::Text> PlayerName_Text, Country_Text, FightingStyle_Text, StartPrice_Text, TotalStartStrength,
      TotalEndStrength;
  engine::Ref<engine::GameObject> GlobalGold_GO;
  engine::Ref<engine::GameObject> BeepSound;

 private:
  void ShowAt(std::int32_t index);
  void Beep();
  // The shown fighter's instance of this visit, destroyed when the next is shown.
  engine::Ref<engine::GameObject> shownInstance_;
};

}  // namespace game

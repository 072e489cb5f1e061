#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/customization/SkinScript.h"

namespace engine {
class MethodTable;
class Text;
}  // namespace engine

namespace game {

// The creation screen's hair editor: steps the hairs (and sells the ones on sale), the beards and
// the hair and beard colours on the preview's head objects, writing each wearable choice to the
// edited fighter's file at once.
class Custom_Hairs_Beards : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  void Start() override { Get_Hairs_beards(); }

  // The catalogues, the offer lists and the head objects, then a refresh.
  void Get_Hairs_beards();
  void RefreshAll();
  void LoadMySavedPlayer(const std::string& SaveFileName);

  void ChangeHairs();
  void BuyThisSkin();
  void ChangeBeard();
  void Change_Hair_Color();
  void Change_Beard_Color();

  bool MultiplayerBool = false;
  engine::Ref<engine::GameObject> PlayerGO;
  std::vector<engine::Ref<engine::GameObject>> ObjectHairs;
  std::vector<engine::Ref<SkinScript>> AllHairs_Prefab;
  std::vector<engine::Ref<engine::GameObject>> AllHairs;
  std::vector<engine::Ref<engine::GameObject>> AllBeards;
  std::vector<std::string> Avaible_Hairs;
  std::vector<std::string> shopHairs;
  std::vector<std::string> Avaible_Beards;
  std::vector<engine::Ref<engine::GameObject>> ObjectBeards;
  std::vector<engine::Ref<SkinScript>> AllBeards_Prefab;
  engine::Ref<engine::GameObject> ownedHairImage;
  engine::Ref<engine::GameObject> HairsPrefabGO;
  engine::Ref<engine::GameObject> KB_HeadGO;
  engine::Ref<engine::GameObject> MT_HeadGO;
  std::string currentHairString;
  std::int32_t Hair_Counter = 0;
  engine::Ref<engine::GameObject> Find_Hair;
  engine::Ref<engine::GameObject> buyHairBtn;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::GameObject> silverIMG;
  engine::Ref<engine::GameObject> goldIMG;
  engine::Ref<SkinScript> currentHairPrefab;
  std::int32_t Beard_Counter = 0;
  engine::Ref<engine::GameObject> Find_Beard;
  std::int32_t Color_Counter = 0;
  engine::Ref<engine::GameObject> DummyGO;
  std::string Fighter_File_Name;
  std::int32_t Color_Beard_Counter = 0;

 private:
  void Tint(engine::GameObject& object, std::int32_t index);
  std::int32_t FileHairColour() const;
};

}  // namespace game

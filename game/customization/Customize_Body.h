#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/common/PlaySingleAudio.h"
#include "game/customization/SkinScript.h"

namespace engine {
class Image;
class MethodTable;
class Scrollbar;
class SkinnedMeshRenderer;
class Text;
class Texture;
class Transform;
}  // namespace engine

namespace game {

// The creation screen's body editor: skin (and its purchase), eyes, body normal map, tattoo, the
// weight and height controls; every choice is written to the edited fighter's file at once.
class Customize_Body : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  // The lists, the beard tracking, then a refresh.
  void Start() override;

  void RefreshAll();
  void LoadMySavedPlayer(const std::string& SaveFileName);
  engine::Routine UpdateSelectedBeard(float waitTime);

  void SwitchSkin();
  void BuyThisSkin();
  void ChangeEyeColor();
  void Switch_Body_Normal();
  void Change_Tattoos();

  // Weight: v from 0 (fat) over 0.5 to 1 (muscular).
  void Body_Weight_New(float Bodyweight);
  void Body_Weight();
  // Height: v from 0 (tallest) to 1.
  void Body_Height_Changing(float Value);
  void Body_Height();

  // The pupil tint of an eye texture, if its name has one.
  static bool PupilTint(const std::string& eyeName, engine::Color& tint);
  // The rig scale of a height in centimetres: height / 182.5 * 15.
  static float RigScale(float centimetres);

  engine::Ref<engine::Transform> headBone;
  bool MultiplayerBool = false;
  std::vector<engine::Ref<engine::GameObject>> SkinObjects;
  std::vector<engine::Ref<SkinScript>> AllSkins;
  std::vector<std::string> AvaibleSkins;
  std::vector<std::string> shopSkins;
  std::string Fighter_File_Name;
  engine::Ref<engine::SkinnedMeshRenderer> PlayerMesh_KB;
  engine::Ref<engine::SkinnedMeshRenderer> PlayerMesh_MT;
  std::vector<engine::Ref<SkinScript>> AllBodyNormals;
  std::vector<std::string> AvaibleNormals;
  std::vector<engine::Ref<SkinScript>> AllTattoos;
  std::vector<std::string> AvaibleTattoos;
  std::string ownedSkin;
  engine::Ref<engine::GameObject> ownedSkinImage;
  std::vector<std::shared_ptr<engine::Texture>> allEyes;
  std::int32_t eyeCounter = 0;
  engine::Ref<engine::Image> eyePupil;
  std::string currentBeardString;
  engine::Ref<engine::GameObject> currentBeard;
  std::vector<std::string> allBeardsOnMesh;
  std::string NormalMapName;
  engine::Ref<engine::GameObject> buySkinBtn;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::GameObject> silverIMG;
  engine::Ref<engine::GameObject> goldIMG;
  std::int32_t Skins_Counter = 0;
  std::string currentSkinString;
  engine::Ref<SkinScript> currentSkinPrefab;
  engine::Ref<PlaySingleAudio> cashRegisterClip;
  engine::Ref<PlaySingleAudio> deniedClip;
  std::int32_t Body_Normal_Counter = 0;
  std::int32_t TattoosCounter = 0;
  engine::Ref<engine::Scrollbar> BodySlider;
  engine::Ref<engine::Scrollbar> Body_Height_Slider;
  bool Lightweightbool = false;
  bool MiddleweightBool = false;
  bool HeavyweightBool = false;
  engine::Ref<engine::GameObject> Player_KB_GO;
  engine::Ref<engine::GameObject> Player_MT_GO;
  float cm_height2 = 0.0f;
  float heightF2 = 0.0f;

 private:
  bool OnKickboxingRig() const { return Fighter_File_Name == "My_LW_Fighter"; }
  engine::SkinnedMeshRenderer* Rig() const;
  engine::GameObject* RigObject() const;
  void SetBodyTexture(int slot, const std::string& property, const std::string& path);
  void ShowPrice(const SkinScript* item);
  void Weight(float v, bool middleweightLimit, bool beardFollows);
  void Height(float v, float lightweightRange);
};

}  // namespace game

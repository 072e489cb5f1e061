/*
 * Edits one fighter's body on a preview rig and in its save file together. Start builds the offer
 * lists and ends in RefreshAll, which chooses the file name and loads that file onto the rig. The
 * name must be set before a handler runs, because it is both the file written to and the test that
 * picks between the two rigs. The step handlers move a counter through a list and save the entry
 * they land on, while the weight and height controls turn a value from 0 to 1 into blend shapes or
 * a scale.
 */
#include "game/customization/Customize_Body.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/common/GameContent.h"
#include "game/common/Stores.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/customization/CosmeticCatalogue.h"
#include "game/customization/CreationPurchase.h"
#include "game/customization/CustomFighterFile.h"
#include "game/customization/OfferList.h"
#include "game/customization/SkinScript.h"

namespace game {

namespace {

using Kind = CosmeticCatalogue::Kind;

// The slots index the rig's materials and the shapes index its mesh's blend shapes, so these
// numbers must match the order in both models.
constexpr int kBodySlot = 0;
constexpr int kEyesSlot = 1;
constexpr int kFatShape = 2;
constexpr int kMuscleShape = 3;
constexpr int kAfroShape = 5;
constexpr int kChineseShape = 6;
// A height of 182.5 cm comes out as 1, which the further factor of 15 turns into a rig scale of
// 15.
constexpr float kHeightFactor = 0.005479452f;  // 1 / 182.5

// A null mesh or a shape the mesh lacks is skipped, so callers can pass Rig() or a GetComponent
// result unchecked.
void Shape(engine::SkinnedMeshRenderer* mesh, int index, float weight) {
  if (mesh != nullptr && index < mesh->BlendShapeCount()) mesh->SetBlendShapeWeight(index, weight);
}

}  // namespace

// Body_Weight_New and Body_Height_Changing take the control's value as an argument, while
// Body_Weight and Body_Height read it from the scrollbar themselves.
void Customize_Body::RegisterMethods(engine::MethodTable& table) {
  table.Add("SwitchSkin", &Customize_Body::SwitchSkin);
  table.Add("BuyThisSkin", &Customize_Body::BuyThisSkin);
  table.Add("ChangeEyeColor", &Customize_Body::ChangeEyeColor);
  table.Add("Switch_Body_Normal", &Customize_Body::Switch_Body_Normal);
  table.Add("Change_Tattoos", &Customize_Body::Change_Tattoos);
  table.Add("Body_Weight_New", &Customize_Body::Body_Weight_New);
  table.Add("Body_Weight", &Customize_Body::Body_Weight);
  table.Add("Body_Height_Changing", &Customize_Body::Body_Height_Changing);
  table.Add("Body_Height", &Customize_Body::Body_Height);
  table.Add("RefreshAll", &Customize_Body::RefreshAll);
  table.Add("UpdateSelectedBeard", &Customize_Body::UpdateSelectedBeard);
}

// The match is exact and case-sensitive. An unknown name returns false and leaves tint untouched,
// so callers keep the pupil colour already shown.
bool Customize_Body::PupilTint(const std::string& eyeName, engine::Color& tint) {
  static const struct {
    const char* name;
    engine::Color colour;
  } table[] = {
      {"Eye Black", engine::Color(0.0f, 0.0f, 0.0f, 1.0f)},
      {"Eye Blue Dark", engine::Color(0.0f, 1.0f, 1.0f, 1.0f)},
      {"Eye Blue", engine::Color(0.0f, 0.0f, 1.0f, 1.0f)},
      {"Eye Brown", engine::Color(150.0f / 255.0f, 75.0f / 255.0f, 0.0f, 1.0f)},
      {"Eye Green", engine::Color(0.0f, 1.0f, 0.0f, 1.0f)},
  };
  for (const auto& row : table) {
    if (eyeName == row.name) {
      tint = row.colour;
      return true;
    }
  }
  return false;
}

// For 170 cm this gives 170 / 182.5 * 15, about 13.97. Height works out the same product in two
// steps, so a change here must be made there too.
float Customize_Body::RigScale(float centimetres) {
  return centimetres * kHeightFactor * 15.0f;
}

void Customize_Body::Start() {
  SkinObjects.clear();
  AllSkins.clear();
  for (SkinScript* skin : CosmeticCatalogue::Items(Kind::Skin)) {
    SkinObjects.emplace_back(&skin->GetGameObject());
    AllSkins.emplace_back(skin);
  }
  allEyes.clear();
  // The listing serves only for the names; the textures kept in allEyes are loaded by path through
  // GameContent.
  for (engine::Texture2D* eye : engine::Resources::LoadAll<engine::Texture2D>("Eyes")) {
    allEyes.push_back(GameContent::LoadTexture("Eyes/" + eye->Name()));
  }
  allBeardsOnMesh.clear();
  if (headBone) {
    for (engine::Transform* child : headBone->Children()) allBeardsOnMesh.push_back(child->GetGameObject().Name());
  }
  // The wait gives RefreshAll, at the end of this method, time to read the saved beard name before
  // the routine compares against it.
  StartRoutine(UpdateSelectedBeard(0.1f));

  // Splits the skins in two: those owned or free from the start go straight into AvaibleSkins, the
  // ones for sale into shopSkins. RefreshAll appends the second group, so owned skins come first
  // when stepping.
  for (const engine::Ref<SkinScript>& skin : AllSkins) {
    const std::string& name = skin->NameString;
    if (const std::optional<std::string> entry = CosmeticCatalogue::Entry(Kind::Skin, name)) {
      ownedSkin = *entry;
      AvaibleSkins.push_back(name);
    } else {
      ownedSkin.clear();
      if (skin->AvaibleByStart) {
        // The grant is needed because SwitchSkin judges ownership by the catalogue entry and does
        // not look at AvaibleByStart.
        CosmeticCatalogue::Grant(Kind::Skin, name);
        AvaibleSkins.push_back(name);
      }
    }
    // ownedSkin holds this skin's entry, or is empty when it has none. An entry that differs from
    // the name therefore still puts the skin in the shop list, and RefreshAll's duplicate test
    // keeps it from being offered twice.
    if (!skin->AvaibleByStart && name != ownedSkin && !skin->NotInStore) shopSkins.push_back(name);
  }
  AllBodyNormals.clear();
  for (SkinScript* normal : CosmeticCatalogue::Items(Kind::NormalMap)) {
    AllBodyNormals.emplace_back(normal);
    // Body normals are offered only when available from the start; ownership is not asked for.
    if (normal->AvaibleByStart) AvaibleNormals.push_back(normal->NameString);
  }
  AllTattoos.clear();
  for (SkinScript* tattoo : CosmeticCatalogue::Items(Kind::Tattoo)) {
    AllTattoos.emplace_back(tattoo);
    const std::string& name = tattoo->NameString;
    // A tattoo that is neither free nor owned is not offered at all, since tattoos have no shop
    // list. The Contains test keeps a name from entering the list twice.
    if ((tattoo->AvaibleByStart || CosmeticCatalogue::Owns(Kind::Tattoo, name)) &&
        !OfferList::Contains(AvaibleTattoos, name)) {
      AvaibleTattoos.push_back(name);
    }
  }
  RefreshAll();
}

// Can run repeatedly: the Contains test stops a second refresh from adding the same shop skins
// again. The file name is stored before the load because Rig() and RigObject() go by
// Fighter_File_Name, not by the argument LoadMySavedPlayer receives.
void Customize_Body::RefreshAll() {
  for (const std::string& name : shopSkins) {
    if (!CosmeticCatalogue::HasEntry(Kind::Skin, name) && !OfferList::Contains(AvaibleSkins, name))
      AvaibleSkins.push_back(name);
  }
  Fighter_File_Name = CustomFighterFile::Choose(MultiplayerBool);
  LoadMySavedPlayer(Fighter_File_Name);
}

// Any file name other than My_LW_Fighter, an empty one included, selects the MT rig. The result
// can be null, which callers have to allow for.
engine::SkinnedMeshRenderer* Customize_Body::Rig() const {
  return OnKickboxingRig() ? PlayerMesh_KB.Get() : PlayerMesh_MT.Get();
}

engine::GameObject* Customize_Body::RigObject() const {
  return OnKickboxingRig() ? Player_KB_GO.Get() : Player_MT_GO.Get();
}

void Customize_Body::SetBodyTexture(int slot, const std::string& property, const std::string& path) {
  engine::SkinnedMeshRenderer* rig = Rig();
  if (rig == nullptr || slot >= rig->MaterialCount()) return;
  // A name left empty ("Tattoos/") dresses nothing.
  const bool named = !path.empty() && path.back() != '/';
  // An unnamed path sets a null texture rather than returning early, so a choice of nothing
  // replaces whatever the slot held before.
  if (auto material = rig->GetMaterial(slot)) {
    material->SetTexture(property, named ? GameContent::LoadTexture(path) : nullptr);
  }
}

// A missing file leaves the preview and the controls as they are. Within an existing file, missing
// names count as empty and missing weights as 0.
void Customize_Body::LoadMySavedPlayer(const std::string& SaveFileName) {
  if (!CustomFighterFile::Exists(SaveFileName)) return;
  const std::string skin = CustomFighterFile::ReadString(SaveFileName, "Skin_Name").value_or("");
  const std::string eyes = CustomFighterFile::ReadString(SaveFileName, "Eyes_Name").value_or("");
  NormalMapName = CustomFighterFile::ReadString(SaveFileName, "NormalMap_Name").value_or("");
  engine::Color tint;
  if (eyePupil && PupilTint(eyes, tint)) eyePupil->SetColor(tint);
  SetBodyTexture(kBodySlot, "_BaseMap", "Skins/" + skin);
  SetBodyTexture(kBodySlot, "_BumpMap", "Normalmap/" + NormalMapName);
  SetBodyTexture(kBodySlot, "_Spec", "SpecularMap/Spec");
  SetBodyTexture(kEyesSlot, "_BaseMap", "Eyes/" + eyes);
  // Chinese is read only when Afro is present; a file without Afro leaves both face shapes at
  // their current weights.
  if (const std::optional<float> afro = CustomFighterFile::ReadFloat(SaveFileName, "Afro")) {
    Shape(Rig(), kAfroShape, *afro);
    Shape(Rig(), kChineseShape, CustomFighterFile::ReadFloat(SaveFileName, "Chinese").value_or(0.0f));
  }
  const float fat = CustomFighterFile::ReadFloat(SaveFileName, "Fat").value_or(0.0f);
  const float muscle = CustomFighterFile::ReadFloat(SaveFileName, "Muscle").value_or(0.0f);
  Shape(Rig(), kFatShape, fat);
  Shape(Rig(), kMuscleShape, muscle);
  const std::int32_t height = CustomFighterFile::ReadInt(SaveFileName, "Height").value_or(170);
  if (engine::GameObject* rig = RigObject()) {
    const float scale = RigScale(static_cast<float>(height));
    rig->GetTransform().SetLocalScale(engine::Vector3(scale, scale, scale));
  }
  currentBeardString = CustomFighterFile::ReadString(SaveFileName, "Beard_Name").value_or("");
  SetBodyTexture(kBodySlot, "_DetailMap",
                 "Tattoos/" + CustomFighterFile::ReadString(SaveFileName, "Tattoo_Name").value_or(""));
  // The controls stand where the saved body is, without running their handlers.
  if (BodySlider) BodySlider->SetValueWithoutNotify(fat > 0.0f ? 0.5f - fat / 200.0f : 0.5f + muscle / 200.0f);
  // Inverts the formula in Height to find the slider position. A middleweight of 185 cm gives (195
  // - 185) / 20 = 0.5, and a height outside the class's range is clamped to an end of the slider.
  if (Body_Height_Slider) {
    const float k = Lightweightbool ? 15.0f : MiddleweightBool ? 20.0f : 10.0f;
    Body_Height_Slider->SetValueWithoutNotify(std::clamp((195.0f - static_cast<float>(height)) / k, 0.0f, 1.0f));
  }
}

// Looks up the beard object whose name matches the saved one, so that skin and weight changes can
// reshape it. Without a match currentBeard keeps its earlier value.
engine::Routine Customize_Body::UpdateSelectedBeard(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  for (const std::string& name : allBeardsOnMesh) {
    if (name == currentBeardString && headBone) {
      if (engine::Transform* beard = TransformDeepChildExtension::FindDeepChild(*headBone, name)) {
        currentBeard = &beard->GetGameObject();
      }
    }
  }
}

// Everything is hidden first, so a null or free item shows no price and no coin left over from the
// previous one.
void Customize_Body::ShowPrice(const SkinScript* item) {
  OfferList::SetActive(silverIMG, false);
  OfferList::SetActive(goldIMG, false);
  if (priceText) priceText->GetGameObject().SetActive(false);
  if (item == nullptr) return;
  // Silver takes precedence when both prices are set. With Silver 0 and Gold 5 the text reads 5
  // beside the gold image.
  const std::int32_t price = item->Silver_PriceInt != 0 ? item->Silver_PriceInt : item->Gold_PriceInt;
  if (price == 0) return;
  OfferList::SetActive(item->Silver_PriceInt != 0 ? silverIMG : goldIMG, true);
  if (priceText) {
    priceText->GetGameObject().SetActive(true);
    priceText->SetText(std::to_string(price));
  }
}

void Customize_Body::SwitchSkin() {
  if (AvaibleSkins.empty()) return;
  OfferList::StepOn(Skins_Counter, AvaibleSkins.size());
  const std::string name = AvaibleSkins[Skins_Counter];
  SetBodyTexture(kBodySlot, "_BaseMap", "Skins/" + name);
  currentSkinPrefab = CosmeticCatalogue::Find(Kind::Skin, name);
  // Ownership means that the catalogue entry equals the skin's own name. A skin without an entry
  // leaves currentSkinString at its earlier value, and the comparison below runs against that.
  if (const std::optional<std::string> entry = CosmeticCatalogue::Entry(Kind::Skin, name)) currentSkinString = *entry;
  const SkinScript* item = currentSkinPrefab.Get();
  const float afro = item != nullptr ? item->Afrof : 0.0f;
  const float chinese = item != nullptr ? item->Chinesef : 0.0f;
  if (item != nullptr && currentSkinString == item->NameString) {
    engine::Log::Info("Owned Skin!");
    OfferList::SetActive(buySkinBtn, false);
    OfferList::SetActive(ownedSkinImage, true);
    // Only an owned skin reaches the file; one for sale is merely previewed until BuyThisSkin. The
    // face weights are saved with the name because LoadMySavedPlayer takes them from the file, not
    // from the catalogue.
    CustomFighterFile::Write(Fighter_File_Name, "Skin_Name", name);
    CustomFighterFile::Write(Fighter_File_Name, "Afro", afro);
    CustomFighterFile::Write(Fighter_File_Name, "Chinese", chinese);
  } else {
    engine::Log::Info("Purchaseable Skin!");
    OfferList::SetActive(buySkinBtn, true);
    OfferList::SetActive(ownedSkinImage, false);
    ShowPrice(item);
  }
  // Shape 1 follows the Afro weight on other beards, but on Beard 2 it is the shape that Weight
  // drives with fat, so that beard is left out.
  if (engine::GameObject* beard = currentBeard.Get(); beard != nullptr && beard->Name() != "Beard 2") {
    Shape(beard->GetComponent<engine::SkinnedMeshRenderer>(), 1, afro);
  }
  Shape(Rig(), kAfroShape, afro);
  Shape(Rig(), kChineseShape, chinese);
}

// Relies on SwitchSkin having set currentSkinPrefab and Skins_Counter to the same skin: the first
// is what gets paid for, the second names what is saved. A failed purchase returns before the file
// or the buttons change.
void Customize_Body::BuyThisSkin() {
  const SkinScript* item = currentSkinPrefab.Get();
  if (item == nullptr || AvaibleSkins.empty()) return;
  if (!CreationPurchase::Buy(*item, Kind::Skin, cashRegisterClip.Get(), deniedClip.Get())) return;
  OfferList::SetActive(buySkinBtn, false);
  if (priceText) priceText->GetGameObject().SetActive(false);
  const std::string name = AvaibleSkins[Skins_Counter];
  CustomFighterFile::Write(Fighter_File_Name, "Skin_Name", name);
  const SkinScript* bought = CosmeticCatalogue::Find(Kind::Skin, name);
  CustomFighterFile::Write(Fighter_File_Name, "Afro", bought != nullptr ? bought->Afrof : 0.0f);
  CustomFighterFile::Write(Fighter_File_Name, "Chinese", bought != nullptr ? bought->Chinesef : 0.0f);
  // Set only after a completed purchase; the step handlers do not touch it.
  Stores::Prefs().SetInt("_ChangedData", 1);
}

void Customize_Body::ChangeEyeColor() {
  if (allEyes.empty()) return;
  OfferList::StepOn(eyeCounter, allEyes.size());
  const std::shared_ptr<engine::Texture>& eye = allEyes[eyeCounter];
  // A texture that failed to load is saved as an empty name, which LoadMySavedPlayer turns into no
  // eye texture.
  const std::string name = eye ? eye->Name() : std::string();
  engine::Color tint;
  if (eyePupil && PupilTint(name, tint)) eyePupil->SetColor(tint);
  engine::SkinnedMeshRenderer* rig = Rig();
  if (rig != nullptr && kEyesSlot < rig->MaterialCount()) rig->GetMaterial(kEyesSlot)->SetTexture("_BaseMap", eye);
  CustomFighterFile::Write(Fighter_File_Name, "Eyes_Name", name);
}

// Weight writes the same NormalMap_Name key, so moving the weight into its fat half replaces the
// choice made here.
void Customize_Body::Switch_Body_Normal() {
  if (AvaibleNormals.empty()) return;
  OfferList::StepOn(Body_Normal_Counter, AvaibleNormals.size());
  const std::string& name = AvaibleNormals[Body_Normal_Counter];
  SetBodyTexture(kBodySlot, "_BumpMap", "Normalmap/" + name);
  CustomFighterFile::Write(Fighter_File_Name, "NormalMap_Name", name);
}

// Records the choice without touching the rig; the _DetailMap texture is set from the file in
// LoadMySavedPlayer.
void Customize_Body::Change_Tattoos() {
  if (AvaibleTattoos.empty()) return;
  OfferList::StepOn(TattoosCounter, AvaibleTattoos.size());
  CustomFighterFile::Write(Fighter_File_Name, "Tattoo_Name", AvaibleTattoos[TattoosCounter]);
}

// The middle, 0.5, is neutral, and each half sets the other half's shape to 0, so fat and muscle
// are not both raised. At v = 0.1 the offset is -0.4 and fat is 80; at v = 0.75 muscle is 50.
void Customize_Body::Weight(float v, bool middleweightLimit, bool beardFollows) {
  float a = v - 0.5f;
  engine::SkinnedMeshRenderer* rig = Rig();
  if (v < 0.5f) {
    float d = a;
    // The limit caps a middleweight's fat at 50. It must come before the normal map is chosen: a
    // clamped offset is never below -0.25, so a limited body stays on Body normal 2.
    if (middleweightLimit && d < -0.25f) d = -0.25f;
    const char* normal = d < -0.25f ? "Body normal" : "Body normal 2";
    SetBodyTexture(kBodySlot, "_BumpMap", std::string("Normalmap/") + normal);
    CustomFighterFile::Write(Fighter_File_Name, "NormalMap_Name", std::string(normal));
    const float fat = -200.0f * d;
    Shape(rig, kFatShape, fat);
    Shape(rig, kMuscleShape, 0.0f);
    if (beardFollows && OnKickboxingRig()) {
      if (engine::GameObject* beard = currentBeard.Get()) {
        auto* skinned = beard->GetComponent<engine::SkinnedMeshRenderer>();
        // The fat shape sits at index 1 on Beard 2 and at index 2 on the other beards.
        Shape(skinned, beard->Name() == "Beard 2" ? 1 : 2, fat);
      }
    }
    CustomFighterFile::Write(Fighter_File_Name, "Fat", fat);
    CustomFighterFile::Write(Fighter_File_Name, "Muscle", 0.0f);
  } else {
    Shape(rig, kFatShape, 0.0f);
    if (middleweightLimit && a > 0.25f) a = 0.25f;
    const float muscle = 200.0f * a;
    Shape(rig, kMuscleShape, muscle);
    CustomFighterFile::Write(Fighter_File_Name, "Fat", 0.0f);
    CustomFighterFile::Write(Fighter_File_Name, "Muscle", muscle);
  }
}

void Customize_Body::Body_Weight_New(float Bodyweight) {
  Weight(Bodyweight, MiddleweightBool, false);
}

// Without a slider the value counts as 0, the fat end, which gives a fat weight of 100.
void Customize_Body::Body_Weight() {
  Weight(BodySlider ? BodySlider->Value() : 0.0f, false, true);
}

// The flags are tested in order, so Lightweightbool wins if several are set; with none set the
// last height is kept. A middleweight at v = 0.25 stands at 195 - 5 = 190 cm.
void Customize_Body::Height(float v, float lightweightRange) {
  if (Lightweightbool) {
    cm_height2 = 195.0f - lightweightRange * v;
  } else if (MiddleweightBool) {
    cm_height2 = 195.0f - 20.0f * v;
  } else if (HeavyweightBool) {
    cm_height2 = 195.0f - 10.0f * v;
  }
  heightF2 = cm_height2 * kHeightFactor;
  if (engine::GameObject* rig = RigObject()) {
    const float scale = heightF2 * 15.0f;
    rig->GetTransform().SetLocalScale(engine::Vector3(scale, scale, scale));
  }
  // The file takes whole centimetres while the rig uses the exact value, so 188.4 cm is saved as
  // 188 and reloads slightly smaller.
  CustomFighterFile::Write(Fighter_File_Name, "Height", static_cast<std::int32_t>(std::trunc(cm_height2)));
}

void Customize_Body::Body_Height_Changing(float Value) {
  Height(Value, 15.0f);
}

// Without a slider the value counts as 0, which is 195 cm in each weight class.
void Customize_Body::Body_Height() {
  Height(Body_Height_Slider ? Body_Height_Slider->Value() : 0.0f, 10.0f);
}

}  // namespace game

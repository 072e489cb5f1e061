/*
 * Steps through glove and shorts names, puts the matching texture on the model and saves the name.
 * Start sorts the gloves catalogue into two name lists, and RefreshAll then loads the saved gloves
 * and moves the cursors to the current names. The second list and ShortsCounter serve both the
 * middleweight's gloves and the shorts, so a step in one also moves the other's starting point.
 */
#include "game/customization/Custom_Clothes.h"

#include "engine/core/MethodTable.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/common/GameContent.h"
#include "game/customization/CosmeticCatalogue.h"
#include "game/customization/CustomFighterFile.h"
#include "game/customization/OfferList.h"
#include "game/customization/SkinScript.h"

namespace game {

namespace {

using Kind = CosmeticCatalogue::Kind;
constexpr int kGlovesSlot = 2;

// Gloves are the material at index 2, so a mesh with two materials or fewer is left unchanged.
void DressGloves(engine::SkinnedMeshRenderer* mesh, const std::string& name) {
  if (mesh == nullptr || kGlovesSlot >= mesh->MaterialCount()) return;
  mesh->GetMaterial(kGlovesSlot)->SetMainTexture(GameContent::LoadTexture("Gloves/" + name));
}

// The last index holding the name, or the cursor as it was.
void PlaceOn(std::int32_t& cursor, const std::vector<std::string>& list, const std::string& name) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == name) cursor = static_cast<std::int32_t>(i);
  }
}

}  // namespace

void Custom_Clothes::RegisterMethods(engine::MethodTable& table) {
  table.Add("Gloves_Change", &Custom_Clothes::Gloves_Change);
  table.Add("Shorts_Change", &Custom_Clothes::Shorts_Change);
  table.Add("RefreshAll", &Custom_Clothes::RefreshAll);
}

void Custom_Clothes::Start() {
  for (SkinScript* gloves : CosmeticCatalogue::Items(Kind::Gloves)) {
    AvaibleGloves.emplace_back(&gloves->GetGameObject());
    const std::string& name = gloves->NameString;
    // Gloves available from the start go into both lists, while the owned ones below go only into
    // the list their MuayThai flag selects.
    if (gloves->AvaibleByStart) {
      AvaibleGloves_String_list.push_back(name);
      Avaible_Shorts_String.push_back(name);
    }
    if (CosmeticCatalogue::HasEntry(Kind::Gloves, name) && CosmeticCatalogue::Find(Kind::Gloves, name) != nullptr) {
      (gloves->MuayThai ? Avaible_Shorts_String : AvaibleGloves_String_list).push_back(name);
    }
  }
  // The lists have to be complete by now, since the refresh searches them for the saved name.
  RefreshAll();
}

// Loading comes before placing the cursors because it sets GlovesName. With the cursor on the worn
// pair, the next change continues from there.
void Custom_Clothes::RefreshAll() {
  Fighter_File_Name = CustomFighterFile::Choose(MultiplayerBool);
  LoadMySavedPlayer(Fighter_File_Name);
  PlaceOn(Gloves_Counter, AvaibleGloves_String_list, GlovesName);
  PlaceOn(ShortsCounter, Avaible_Shorts_String, ShortsName);
}

// A missing file returns early, leaving the previous name and textures in place.
void Custom_Clothes::LoadMySavedPlayer(const std::string& fileName) {
  if (!CustomFighterFile::Exists(fileName)) return;
  GlovesName = CustomFighterFile::ReadString(fileName, "Gloves_Name").value_or("");
  DressGloves(PlayerMesh_KB.Get(), GlovesName);
  DressGloves(PlayerMesh_MT.Get(), GlovesName);
}

// The current class picks the list, cursor and rig, but both branches save to the same
// "Gloves_Name" tag. Class 2 has no branch and changes nothing. An empty list returns before the
// cursor is used as an index.
void Custom_Clothes::Gloves_Change() {
  switch (CustomFighterFile::CurrentClass()) {
    case 0:
      if (AvaibleGloves_String_list.empty()) return;
      OfferList::StepOn(Gloves_Counter, AvaibleGloves_String_list.size());
      DressGloves(PlayerMesh_KB.Get(), AvaibleGloves_String_list[Gloves_Counter]);
      CustomFighterFile::Write(Fighter_File_Name, "Gloves_Name", AvaibleGloves_String_list[Gloves_Counter]);
      return;
    case 1:
      if (Avaible_Shorts_String.empty()) return;
      OfferList::StepOn(ShortsCounter, Avaible_Shorts_String.size());
      DressGloves(PlayerMesh_MT.Get(), Avaible_Shorts_String[ShortsCounter]);
      CustomFighterFile::Write(Fighter_File_Name, "Gloves_Name", Avaible_Shorts_String[ShortsCounter]);
      return;
    default:
      return;
  }
}

void Custom_Clothes::Shorts_Change() {
  if (Avaible_Shorts_String.empty()) return;
  OfferList::StepOn(ShortsCounter, Avaible_Shorts_String.size());
  const std::string& name = Avaible_Shorts_String[ShortsCounter];
  if (engine::GameObject* shorts = ShortsMesh.Get()) {
    // Index 0 stands for no shorts: the mesh is hidden and no texture is loaded, yet the name at
    // that index is still saved.
    shorts->SetActive(ShortsCounter != 0);
    if (ShortsCounter != 0) {
      // The shorts may be a skinned or a plain mesh, so the second renderer type is tried when the
      // first is absent.
      engine::Renderer* renderer = shorts->GetComponent<engine::SkinnedMeshRenderer>();
      if (renderer == nullptr) renderer = shorts->GetComponent<engine::MeshRenderer>();
      if (renderer != nullptr && renderer->MaterialCount() > 0) {
        renderer->GetMaterial(0)->SetMainTexture(GameContent::LoadTexture("Shorts/" + name));
      }
    }
  }
  CustomFighterFile::Write(Fighter_File_Name, "Shorts_Name", name);
}

}  // namespace game

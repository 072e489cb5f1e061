/*
 * Turns a weight class into an edited fighter: Awake and ShowClass settle on a save file, create
 * it from a class template where needed, load it into the dummy's FighterStats, then repaint the
 * header and preview from that record. Load_Custom_Fighter leaves its result in DummyFighter,
 * which CreatePlayer1 reads, so loading has to come first. The class is kept in the ClassKey
 * preference rather than in a member, and the editors on the same object look it up there
 * themselves.
 */
#include "game/customization/Create_CustomizeCharacter.h"

#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/FighterLook.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/Stores.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/customization/CustomFighterFile.h"
#include "game/customization/Custom_Clothes.h"
#include "game/customization/Custom_Hairs_Beards.h"
#include "game/customization/Customize_Body.h"
#include "game/customization/PlayerInfoScript.h"

namespace game {

void Create_CustomizeCharacter::RegisterMethods(engine::MethodTable& table) {
  table.Add("ShowLightWeight", &Create_CustomizeCharacter::ShowLightWeight);
  table.Add("ShowMiddleWeight", &Create_CustomizeCharacter::ShowMiddleWeight);
  table.Add("ShowHeavyWeight", &Create_CustomizeCharacter::ShowHeavyWeight);
  table.Add("CreatePlayer1", &Create_CustomizeCharacter::CreatePlayer1);
}

// The templates have to be sorted out before the file is touched, because both creating and
// loading a file copy from them.
void Create_CustomizeCharacter::Awake() {
  AllFighters.clear();
  for (engine::GameObject* fighter : GameContent::LoadAllTemplates("Fighters")) {
    AllFighters.emplace_back(fighter);
    const FighterStats* record = fighter->GetComponent<FighterStats>();
    if (record == nullptr) continue;
    if (MultiplayerBool) {
      // In multiplayer a single template fills all three slots, so TemplateOf gives the same
      // object for every class index.
      if (record->Your_Customize_Fighter_Multiplayer) Light_Weight = Middle_Weight = Heavy_Weight = fighter;
      continue;
    }
    // These tests are independent: a template with several flags fills several slots, and a later
    // template with the same flag replaces an earlier one.
    if (record->Your_Customize_Fighter_LW) Light_Weight = fighter;
    if (record->Your_Customize_Fighter_MW) Middle_Weight = fighter;
    if (record->Your_Customize_Fighter_HW) Heavy_Weight = fighter;
  }
  const int weightClass = MultiplayerBool ? 2 : CustomFighterFile::CurrentClass();
  const std::string file = CustomFighterFile::Choose(MultiplayerBool);
  // An existing file is left alone, which keeps the player's earlier edits; only a missing one is
  // filled from the template.
  if (!CustomFighterFile::Exists(file)) Save_Custom_SaveFile(TemplateOf(weightClass), TestDummyGO, file);
  Load_Custom_Fighter(TestDummyGO, file);
  SetWeightFlags(weightClass);
  CreatePlayer1();
}

// Any index other than 1 or 2 gives the lightweight template. The result is null when Awake found
// no template for the slot, so callers test it before use.
engine::GameObject* Create_CustomizeCharacter::TemplateOf(int weightClass) const {
  switch (weightClass) {
    case 1:
      return Middle_Weight;
    case 2:
      return Heavy_Weight;
    default:
      return Light_Weight;
  }
}

void Create_CustomizeCharacter::SetWeightFlags(int weightClass) {
  if (auto* body = GetComponent<Customize_Body>()) {
    body->Lightweightbool = weightClass == 0;
    body->MiddleweightBool = weightClass == 1;
    body->HeavyweightBool = weightClass == 2;
  }
}

// Fills the dummy in two layers: first the whole template record, then the file's tags over it.
// Without the first layer, a tag missing from the file would keep the value of the fighter loaded
// before.
void Create_CustomizeCharacter::Load_Custom_Fighter(engine::GameObject* FighterTest,
                                                    const std::string& Fighter_File_Name) {
  FighterStats* dummy = FighterTest != nullptr ? FighterTest->GetComponent<FighterStats>() : nullptr;
  if (dummy == nullptr) {
    engine::Log::Error("Customization: no dummy fighter record to load \"{0}\" into", Fighter_File_Name);
    return;
  }
  // A tag the file lacks reads as the class template's.
  engine::GameObject* source = Fighter_File_Name == CustomFighterFile::Multiplayer
                                   ? Heavy_Weight.Get()
                                   : TemplateOf(CustomFighterFile::CurrentClass());
  // With no template the copy is skipped and the file is read over whatever the dummy already
  // held.
  if (const FighterStats* templateRecord = source != nullptr ? source->GetComponent<FighterStats>() : nullptr) {
    *dummy = *templateRecord;
  }
  FighterSaveFile::Read(*dummy, Fighter_File_Name, FighterSaveFile::CreationReading());
  // Set only after a load, so a call that ends early leaves the header and preview on the previous
  // record.
  DummyFighter = dummy;
}

void Create_CustomizeCharacter::Save_Custom_SaveFile(engine::GameObject* Fighter, engine::GameObject*,
                                                     const std::string& Fighter_File_Name) {
  const FighterStats* record = Fighter != nullptr ? Fighter->GetComponent<FighterStats>() : nullptr;
  if (record == nullptr) {
    engine::Log::Error("Customization: no custom template for \"{0}\"; its file is not created", Fighter_File_Name);
    return;
  }
  // The writer gets a copy, so nothing it does to the record can reach the shared template.
  FighterStats copy = *record;
  FighterSaveFile::Write(copy, Fighter_File_Name, true, FighterSaveFile::CreationWriting());
}

void Create_CustomizeCharacter::CreatePlayer1() {
  FighterStats* fighter = DummyFighter.Get();
  if (fighter == nullptr) return;
  if (Player1Country) Player1Country->SetText(fighter->CountryName);
  if (Player1Style) Player1Style->SetText(fighter->FightinStyle_String);
  if (Player1Name) Player1Name->SetText(fighter->Name + " " + fighter->Surname);
  // All three class images go grey first; otherwise the one lit for the previous class would stay
  // lit beside the new one.
  for (const engine::Ref<engine::Image>& image : WeightImageList) {
    if (image) image->SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
  }
  // Stays -1, lighting no image, when the record's class text matches none of the three names;
  // "Middleweight" gives 1.
  int lit = -1;
  // The multiplayer fighter has one file for all classes, so its class comes from the preference
  // and is stored in the file here: preference 1 writes "Middleweight". CurrentClass stays within
  // 0 to 2, which keeps both array lookups in range.
  if (MultiplayerBool) {
    lit = CustomFighterFile::CurrentClass();
    CustomFighterFile::Write(CustomFighterFile::Multiplayer, "weightclass",
                             std::string(CustomFighterFile::WeightClasses[lit]));
  } else {
    for (int c = 0; c < 3; ++c) {
      if (fighter->WeightClassString == CustomFighterFile::WeightClasses[c]) lit = c;
    }
  }
  if (lit >= 0 && WeightImageList[lit]) WeightImageList[lit]->SetColor(engine::Color::White());
  engine::GameObject* player = Player1GO.Get();
  if (player == nullptr) return;
  engine::Transform* mesh = TransformDeepChildExtension::FindDeepChild(player->GetTransform(), "Mesh");
  if (mesh == nullptr) return;
  ChangeTextures(mesh->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>(), *fighter, player);
}

void Create_CustomizeCharacter::ChangeTextures(engine::SkinnedMeshRenderer* PlayerMesh, FighterStats& Playerer_Script,
                                               engine::GameObject* PlayerGO) {
  FighterLook::ChangeTextures(PlayerMesh, Playerer_Script, PlayerGO, FighterLook::CreationPreview());
}

// The preference is written before loading because Load_Custom_Fighter and the editors' file
// choice both ask CurrentClass; in the other order they would work on the class just left. In
// multiplayer the file stays the same and only the class changes.
void Create_CustomizeCharacter::ShowClass(int weightClass) {
  const std::string file = MultiplayerBool ? CustomFighterFile::Multiplayer : CustomFighterFile::Files[weightClass];
  Stores::Prefs().SetInt(CustomFighterFile::ClassKey, weightClass);
  if (!MultiplayerBool && !CustomFighterFile::Exists(file)) {
    Save_Custom_SaveFile(TemplateOf(weightClass), TestDummyGO, file);
  }
  Load_Custom_Fighter(TestDummyGO, file);
  CreatePlayer1();
  if (auto* info = GetComponent<PlayerInfoScript>()) info->RefreshAll();
  if (auto* body = GetComponent<Customize_Body>()) body->RefreshAll();
  if (auto* clothes = GetComponent<Custom_Clothes>()) clothes->RefreshAll();
  if (auto* hairs = GetComponent<Custom_Hairs_Beards>()) hairs->RefreshAll();
  SetWeightFlags(weightClass);
}

}  // namespace game

/*
 * Cycles the edited fighter's hair, beard and their colours, showing each choice on the model and
 * saving it by tag. Get_Hairs_beards fills the name lists and collects the model pieces, then
 * RefreshAll adds the shop hairs, loads the file and hangs the pieces on the right head. Find_Hair
 * and Find_Beard hold the pieces now shown, which the colour methods tint. An owned hair is saved
 * as soon as it is shown, while a shop hair is only previewed until BuyThisSkin succeeds.
 */
#include "game/customization/Custom_Hairs_Beards.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/common/Stores.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/customization/CosmeticCatalogue.h"
#include "game/customization/CreationPurchase.h"
#include "game/customization/CustomFighterFile.h"
#include "game/customization/Customize_Body.h"
#include "game/customization/HairTint.h"
#include "game/customization/OfferList.h"
#include "game/customization/SkinScript.h"

namespace game {

namespace {

using Kind = CosmeticCatalogue::Kind;

// Pieces without a skinned mesh or with too few blend shapes are skipped: index 1 needs at least
// two shapes.
void Shape(engine::GameObject& object, int index, float weight) {
  auto* skinned = object.GetComponent<engine::SkinnedMeshRenderer>();
  if (skinned != nullptr && index < skinned->BlendShapeCount()) skinned->SetBlendShapeWeight(index, weight);
}

engine::GameObject* FindDeep(const engine::Ref<engine::GameObject>& root, const std::string& name) {
  if (!root) return nullptr;
  engine::Transform* found = TransformDeepChildExtension::FindDeepChild(root->GetTransform(), name);
  return found != nullptr ? &found->GetGameObject() : nullptr;
}

}  // namespace

void Custom_Hairs_Beards::RegisterMethods(engine::MethodTable& table) {
  table.Add("ChangeHairs", &Custom_Hairs_Beards::ChangeHairs);
  table.Add("BuyThisSkin", &Custom_Hairs_Beards::BuyThisSkin);
  table.Add("ChangeBeard", &Custom_Hairs_Beards::ChangeBeard);
  table.Add("Change_Hair_Color", &Custom_Hairs_Beards::Change_Hair_Color);
  table.Add("Change_Beard_Color", &Custom_Hairs_Beards::Change_Beard_Color);
  table.Add("RefreshAll", &Custom_Hairs_Beards::RefreshAll);
}

// Sorts each hair into one of three groups: available from the start, owned, or for sale. An
// unowned hair marked NotInStore joins no list and so is not offered. This has to run before the
// Change methods, which do nothing while their lists are empty.
void Custom_Hairs_Beards::Get_Hairs_beards() {
  for (SkinScript* hair : CosmeticCatalogue::Items(Kind::Hair)) {
    ObjectHairs.emplace_back(&hair->GetGameObject());
    AllHairs_Prefab.emplace_back(hair);
    const std::string& name = hair->NameString;
    if (hair->AvaibleByStart) {
      // Starting hairs are entered as owned, so ChangeHairs finds their entry and offers no buy
      // button for them.
      if (!CosmeticCatalogue::HasEntry(Kind::Hair, name)) CosmeticCatalogue::Grant(Kind::Hair, name);
      Avaible_Hairs.push_back(name);
    } else if (CosmeticCatalogue::HasEntry(Kind::Hair, name)) {
      Avaible_Hairs.push_back(name);
    } else if (!hair->NotInStore) {
      // Shop hairs are held apart and appended by RefreshAll, which puts them after the owned ones
      // in the cycle.
      shopHairs.push_back(name);
    }
  }
  for (SkinScript* beard : CosmeticCatalogue::Items(Kind::Beard)) {
    ObjectBeards.emplace_back(&beard->GetGameObject());
    AllBeards_Prefab.emplace_back(beard);
    const std::string& name = beard->NameString;
    // Beards have no shop list, so one that is neither available from the start nor owned is left
    // out. The Contains test keeps a repeated name from taking two steps.
    if ((beard->AvaibleByStart || CosmeticCatalogue::HasEntry(Kind::Beard, name)) &&
        !OfferList::Contains(Avaible_Beards, name)) {
      Avaible_Beards.push_back(name);
    }
  }
  if (HairsPrefabGO) {
    for (engine::Transform* child : HairsPrefabGO->GetTransform().Children()) {
      engine::GameObject& object = child->GetGameObject();
      // The head bone sits among the hair pieces but must stay out of both lists, since everything
      // in them gets switched off before a new piece is shown.
      if (object.Name() == "mixamorig:Head") continue;
      (CosmeticCatalogue::IsBeard(object.Name()) ? AllBeards : AllHairs).emplace_back(&object);
    }
  }
  // Comes last because the refresh needs the shop names and the lists of pieces to hide.
  RefreshAll();
}

void Custom_Hairs_Beards::RefreshAll() {
  // RefreshAll runs again on every class change, so the Contains test stops shop hairs from being
  // appended a second time.
  for (const std::string& name : shopHairs) {
    if (!CosmeticCatalogue::HasEntry(Kind::Hair, name) && !OfferList::Contains(Avaible_Hairs, name))
      Avaible_Hairs.push_back(name);
  }
  Fighter_File_Name = CustomFighterFile::Choose(MultiplayerBool);
  LoadMySavedPlayer(Fighter_File_Name);
  // Only the lightweight file uses the KB head; the middleweight, heavyweight and multiplayer
  // files all use the MT one.
  engine::GameObject* head = Fighter_File_Name == "My_LW_Fighter" ? KB_HeadGO.Get() : MT_HeadGO.Get();
  if (HairsPrefabGO && head != nullptr) {
    engine::Transform& container = HairsPrefabGO->GetTransform();
    // One container serves both rigs and moves between them. Clearing its local position, rotation
    // and scale lines it up with the new head, with no offset left from the old one.
    container.SetParent(&head->GetTransform(), false);
    container.SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    container.SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 0.0f));
    container.SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
  }
}

std::int32_t Custom_Hairs_Beards::FileHairColour() const {
  return CustomFighterFile::ReadInt(Fighter_File_Name, "ColorEnum").value_or(0);
}

// Painting needs a fighter record as well as the object. Without a dummy a temporary one is used,
// so the piece still gets its colour and the record is dropped on return.
void Custom_Hairs_Beards::Tint(engine::GameObject& object, std::int32_t index) {
  FighterStats* dummy = DummyGO ? DummyGO->GetComponent<FighterStats>() : nullptr;
  if (dummy != nullptr) {
    HairTint::Paint(object, *dummy, index);
  } else {
    FighterStats scratch;
    HairTint::Paint(object, scratch, index);
  }
}

// Hides every piece, then shows the two the file names, so nothing from the previous fighter
// remains. When the file does not exist the model stays as it was. One colour, "ColorEnum", is
// used for both hair and beard here.
void Custom_Hairs_Beards::LoadMySavedPlayer(const std::string& SaveFileName) {
  if (!CustomFighterFile::Exists(SaveFileName)) return;
  const std::int32_t colour = CustomFighterFile::ReadInt(SaveFileName, "ColorEnum").value_or(0);
  for (auto& hair : AllHairs) OfferList::SetActive(hair, false);
  for (auto& beard : AllBeards) OfferList::SetActive(beard, false);
  if (!HairsPrefabGO) return;
  const std::string hairName = CustomFighterFile::ReadString(SaveFileName, "Hair_Name").value_or("");
  const std::string beardName = CustomFighterFile::ReadString(SaveFileName, "Beard_Name").value_or("");
  const float afro = CustomFighterFile::ReadFloat(SaveFileName, "Afro").value_or(0.0f);
  for (engine::Transform* child : HairsPrefabGO->GetTransform().Children()) {
    engine::GameObject& object = child->GetGameObject();
    if (object.Name() == hairName) {
      object.SetActive(true);
      Tint(object, colour);
      // Remembered so that a later colour change can reach the piece without another search.
      Find_Hair = &object;
    }
  }
  for (engine::Transform* child : HairsPrefabGO->GetTransform().Children()) {
    engine::GameObject& object = child->GetGameObject();
    if (object.Name() == beardName) {
      Tint(object, colour);
      object.SetActive(true);
      Find_Beard = &object;
      // "Beard 2" is left out because its shape follows the fighter's "Fat" value, as in
      // ChangeBeard, and not "Afro".
      if (object.Name() != "Beard 2") Shape(object, 1, afro);
    }
  }
}

// Shows the next hair and decides whether it is owned or for sale. Only an owned hair is written
// to the file here, so leaving the screen on an unbought one keeps the last saved hair.
void Custom_Hairs_Beards::ChangeHairs() {
  if (Avaible_Hairs.empty()) return;
  OfferList::StepOn(Hair_Counter, Avaible_Hairs.size());
  const std::string name = Avaible_Hairs[Hair_Counter];
  for (auto& hair : AllHairs) OfferList::SetActive(hair, false);
  Find_Hair = FindDeep(PlayerGO, name);
  currentHairPrefab = CosmeticCatalogue::Find(Kind::Hair, name);
  // With no ownership entry the string keeps its earlier value, so the comparison below fails.
  // Stepping from owned "A" to unowned "B" compares "A" with "B" and shows the buy button.
  if (const std::optional<std::string> entry = CosmeticCatalogue::Entry(Kind::Hair, name)) currentHairString = *entry;
  const SkinScript* item = currentHairPrefab.Get();
  if (item != nullptr && currentHairString == item->NameString) {
    engine::Log::Info("Owned Hair!");
    OfferList::SetActive(buyHairBtn, false);
    OfferList::SetActive(ownedHairImage, true);
    CustomFighterFile::Write(Fighter_File_Name, "Hair_Name", name);
  } else {
    engine::Log::Info("Purchaseable Hair!");
    OfferList::SetActive(buyHairBtn, true);
    OfferList::SetActive(ownedHairImage, false);
    // Both currency icons and the price are hidden first, so an item without a price shows nothing
    // left over from the previous one.
    OfferList::SetActive(silverIMG, false);
    OfferList::SetActive(goldIMG, false);
    if (priceText) priceText->GetGameObject().SetActive(false);
    // Follows the same preference as CreationPurchase::PriceOf, so the price shown is the price
    // charged: Silver 0 with Gold 30 shows 30 beside the gold icon.
    const std::int32_t price = item == nullptr              ? 0
                               : item->Silver_PriceInt != 0 ? item->Silver_PriceInt
                                                            : item->Gold_PriceInt;
    if (price != 0) {
      OfferList::SetActive(item->Silver_PriceInt != 0 ? silverIMG : goldIMG, true);
      if (priceText) {
        priceText->GetGameObject().SetActive(true);
        priceText->SetText(std::to_string(price));
      }
    }
  }
  if (engine::GameObject* hair = Find_Hair.Get()) {
    // The new piece takes the file's colour, so changing the hairstyle does not lose the colour
    // chosen before.
    Tint(*hair, FileHairColour());
    hair->SetActive(true);
  }
}

// Buys the hair ChangeHairs last selected; before any such step there is no item and nothing
// happens. The sounds are borrowed from the body editor on the same object, and without that
// editor the sale goes ahead silently.
void Custom_Hairs_Beards::BuyThisSkin() {
  const SkinScript* item = currentHairPrefab.Get();
  if (item == nullptr || Avaible_Hairs.empty()) return;
  auto* body = GetComponent<Customize_Body>();
  PlaySingleAudio* success = body != nullptr ? body->cashRegisterClip.Get() : nullptr;
  PlaySingleAudio* denied = body != nullptr ? body->deniedClip.Get() : nullptr;
  if (!CreationPurchase::Buy(*item, Kind::Hair, success, denied)) return;
  OfferList::SetActive(buyHairBtn, false);
  if (priceText) priceText->GetGameObject().SetActive(false);
  // Hair_Counter still points at the previewed hair, so this saves the name just bought. It has to
  // follow the sale, or a refused purchase would still be worn.
  CustomFighterFile::Write(Fighter_File_Name, "Hair_Name", Avaible_Hairs[Hair_Counter]);
  Stores::Prefs().SetInt("_ChangedData", 1);
}

// Beards are not sold here, so each step is saved at once, even when the model has no piece of
// that name.
void Custom_Hairs_Beards::ChangeBeard() {
  if (Avaible_Beards.empty()) return;
  OfferList::StepOn(Beard_Counter, Avaible_Beards.size());
  const std::string name = Avaible_Beards[Beard_Counter];
  for (auto& beard : AllBeards) OfferList::SetActive(beard, false);
  Find_Beard = FindDeep(PlayerGO, name);
  if (engine::GameObject* beard = Find_Beard.Get()) {
    beard->SetActive(true);
    Tint(*beard, FileHairColour());
    if (auto* body = GetComponent<Customize_Body>()) body->currentBeardString = beard->Name();
    // Shape 1 follows "Fat" for "Beard 2" and "Afro" for the other beards, with 0 when the file
    // lacks the tag.
    const float weight = name == "Beard 2" ? CustomFighterFile::ReadFloat(Fighter_File_Name, "Fat").value_or(0.0f)
                                           : CustomFighterFile::ReadFloat(Fighter_File_Name, "Afro").value_or(0.0f);
    Shape(*beard, 1, weight);
    if (auto* body = GetComponent<Customize_Body>()) body->StartRoutine(body->UpdateSelectedBeard(0.1f));
  }
  CustomFighterFile::Write(Fighter_File_Name, "Beard_Name", name);
}

// Colours run from 0 to 15 and wrap, so 14 is followed by 15 and then 0. Hair and beard are tinted
// together, matching the single tag the loader applies to both.
void Custom_Hairs_Beards::Change_Hair_Color() {
  Color_Counter = Color_Counter >= 15 ? 0 : Color_Counter + 1;
  if (engine::GameObject* hair = Find_Hair.Get()) Tint(*hair, Color_Counter);
  if (engine::GameObject* beard = Find_Beard.Get()) Tint(*beard, Color_Counter);
  CustomFighterFile::Write(Fighter_File_Name, "ColorEnum", Color_Counter);
}

// Has its own counter and tag, apart from the hair's. Only a visible beard is tinted, but the new
// colour is saved either way.
void Custom_Hairs_Beards::Change_Beard_Color() {
  Color_Beard_Counter = Color_Beard_Counter >= 15 ? 0 : Color_Beard_Counter + 1;
  if (engine::GameObject* beard = Find_Beard.Get(); beard != nullptr && beard->ActiveSelf()) {
    Tint(*beard, Color_Beard_Counter);
  }
  CustomFighterFile::Write(Fighter_File_Name, "ColorEnum_Beard", Color_Beard_Counter);
}

}  // namespace game

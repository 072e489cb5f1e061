/*
 * Lets the player edit a custom fighter's name, surname and country, with the fighter's file as
 * the source of truth. Start gathers the flag names and calls RefreshAll, which picks the file,
 * shows its values and finds the position of the shown country among the flags. Typed text passes
 * through Accept into an optional, and the save methods write that optional to the file. A country
 * swipe is written at once.
 */
#include "game/customization/PlayerInfoScript.h"

#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Resources.h"
#include "engine/data/TextLength.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/Stores.h"
#include "game/customization/CustomFighterFile.h"

namespace game {

void PlayerInfoScript::RegisterMethods(engine::MethodTable& table) {
  table.Add("PlayerNameFunc", &PlayerInfoScript::PlayerNameFunc);
  table.Add("PlayerSurNameFunc", &PlayerInfoScript::PlayerSurNameFunc);
  table.Add("SavePlayerName", &PlayerInfoScript::SavePlayerName);
  table.Add("SavePlayerSurname", &PlayerInfoScript::SavePlayerSurname);
  table.Add("Country_Left_Swipe", &PlayerInfoScript::Country_Left_Swipe);
  table.Add("Country_Right_Swipe", &PlayerInfoScript::Country_Right_Swipe);
  table.Add("RefreshAll", &PlayerInfoScript::RefreshAll);
}

// The flag names must be in place before RefreshAll, which copies them into the list that the
// swipes step through.
void PlayerInfoScript::Start() {
  flagObjects.clear();
  for (engine::Texture2D* flag : engine::Resources::LoadAll<engine::Texture2D>("Flags")) {
    flagObjects.push_back(flag->Name());
  }
  RefreshAll();
  engine::PreferenceStore& prefs = Stores::Prefs();
  // The key is set even when no hint object is assigned, so the hint branch runs once for a given
  // preference store.
  if (prefs.GetInt(HintKey, 0) == 0) {
    if (ActivateBorderGO) ActivateBorderGO->SetActive(true);
    prefs.SetInt(HintKey, 1);
  }
}

// Order matters: loading the file puts its country code into Country_Text, and the loop then looks
// that text up to set SwapCountryInt. With flags A, B, C and a saved B the index becomes 1, so a
// right swipe goes on to C. A code with no flag leaves the index as it was.
void PlayerInfoScript::RefreshAll() {
  Fighter_File_Name = CustomFighterFile::Choose(MultiplayerBool);
  LoadMySavedPlayer(Fighter_File_Name);
  // One flag per country, each once, in load order.
  Country_List.clear();
  for (const std::string& code : flagObjects) Country_List.push_back(code);
  const std::string shown = Country_Text ? Country_Text->GetText() : std::string();
  for (std::size_t i = 0; i < Country_List.size(); ++i) {
    if (Country_List[i] == shown) SwapCountryInt = static_cast<std::int32_t>(i);
  }
}

void PlayerInfoScript::ShowCountry(const std::string& code) {
  if (Country_Text) Country_Text->SetText(code);
  if (Country_Text_Border) Country_Text_Border->SetText(code);
  if (Country_Image_Border) Country_Image_Border->SetSprite(GameContent::LoadSprite("Flags/" + code));
}

// A file that does not exist leaves every label as it was.
void PlayerInfoScript::LoadMySavedPlayer(const std::string& fileName) {
  if (!CustomFighterFile::Exists(fileName)) return;
  // A tag the file lacks (a new middleweight has no shown name) reads as the template's.
  const FighterStats* templ = CustomFighterFile::TemplateOf(fileName);
  const std::string name =
      CustomFighterFile::ReadString(fileName, "ShownName").value_or(templ != nullptr ? templ->ShownName : "");
  const std::string surname =
      CustomFighterFile::ReadString(fileName, "Surname").value_or(templ != nullptr ? templ->Surname : "");
  if (PlayerNameText) PlayerNameText->SetText(name + " " + surname);
  if (PlaceHolderName) PlaceHolderName->SetText(name);
  if (PlcaeHolderSurname) PlcaeHolderSurname->SetText(surname);
  ShowCountry(
      CustomFighterFile::ReadString(fileName, "CountryName").value_or(templ != nullptr ? templ->CountryName : ""));
}

// Text within the limit becomes the accepted value; longer text is replaced in the field by the
// last accepted one. After ten units are accepted, an eleventh puts those ten back. The field is
// set without notifying, so the correction does not trigger the edit handler again.
void PlayerInfoScript::Accept(const engine::Ref<engine::InputField>& field, std::optional<std::string>& accepted) {
  if (!field) return;
  const std::string text = field->GetText();
  if (engine::TextLength::Utf16(text) > NameLimit) {
    field->SetTextWithoutNotify(accepted.value_or(""));
  } else {
    accepted = text;
  }
}

void PlayerInfoScript::PlayerNameFunc() {
  Accept(_PlayerName, PlayerName);
}

void PlayerInfoScript::PlayerSurNameFunc() {
  Accept(_PlayerSurName, PlayerSurName);
}

// Nothing is written until a text has been accepted. An accepted empty text does count as a value
// and is written.
void PlayerInfoScript::SavePlayerName() {
  if (PlayerName) CustomFighterFile::Write(Fighter_File_Name, "ShownName", *PlayerName);
}

void PlayerInfoScript::SavePlayerSurname() {
  if (PlayerSurName) CustomFighterFile::Write(Fighter_File_Name, "Surname", *PlayerSurName);
}

// Wraps at both ends: with 5 flags, index 0 stepped by -1 gives -1 and becomes 4, while 4 stepped
// by 1 gives 5 and becomes 0. The empty list has to return first, since there would be no valid
// index to wrap to.
void PlayerInfoScript::StepCountry(int delta) {
  if (Country_List.empty()) return;
  const auto count = static_cast<std::int32_t>(Country_List.size());
  SwapCountryInt += delta;
  if (SwapCountryInt < 0) SwapCountryInt = count - 1;
  if (SwapCountryInt >= count) SwapCountryInt = 0;
  const std::string& code = Country_List[SwapCountryInt];
  CustomFighterFile::Write(Fighter_File_Name, "CountryName", code);
  ShowCountry(code);
}

void PlayerInfoScript::Country_Left_Swipe() {
  StepCountry(-1);
}

void PlayerInfoScript::Country_Right_Swipe() {
  StepCountry(1);
}

}  // namespace game

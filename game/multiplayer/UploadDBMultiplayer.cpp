/*
 * Builds a random opponent around a user name fetched from the server and saves it as a fighter
 * file. Start fills the catalogues, then runs CreateOpponent, which waits for the reply, checks it
 * and the lists, and only then lets WriteOpponent draw and save the look. Energy is spent after
 * that, and the fight button appears after a short pause. Each failed check ends in ShowFailure,
 * whose panel leads to RetrySearch or BackToLobby.
 */
#include "game/multiplayer/UploadDBMultiplayer.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Wait.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Network.h"
#include "engine/render/Texture2D.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/CooldownTimer.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/Stores.h"
#include "game/customization/CosmeticCatalogue.h"
#include "game/customization/SkinScript.h"
#include "game/economy/CurrencyCounter.h"
#include "game/multiplayer/LadderReplies.h"
#include "game/multiplayer/StartMultiplayer.h"
#include "game/roster/CreateNewPlayer.h"
#include "game/roster/SelectionScene.h"
#include "game/sync/MultiplayerEvents.h"
#include "game/sync/ServerCall.h"

namespace game {

namespace {

// The item's texture name: its SkinScript's NameString.
std::string ItemName(const engine::Ref<engine::GameObject>& item) {
  const SkinScript* record = item ? item->GetComponent<SkinScript>() : nullptr;
  return record ? record->NameString : std::string();
}

// The list must not be empty; CreateOpponent checks the drawn lists before any draw. The result
// refers into the list, so it is valid only while the list is unchanged.
template <class T>
const T& Draw(const std::vector<T>& list) {
  return engine::Random::Pick(list);
}

}  // namespace

void UploadDBMultiplayer::RegisterMethods(engine::MethodTable& table) {
  table.Add("RetrySearch", &UploadDBMultiplayer::RetrySearch);
  table.Add("BackToLobby", &UploadDBMultiplayer::BackToLobby);
}

std::string UploadDBMultiplayer::StyleName(std::int32_t index) {
  switch (index) {
    case 0:
      return "CLASSIC";
    case 2:
      return "FREESTYLE";
    case 3:
      return "BRAWLER";
    case 4:
      return "BRUISER";
    case 5:
      return "STING";
    case 6:
      return "FURY";
    case 7:
      return "OLD_SCHOOLD";
    default:
      return "STANDARD";
  }
}

void UploadDBMultiplayer::FillCatalogues() {
  // The lists are appended to, so a second pass would enter every item twice and skew the draws.
  if (listsFilled_) return;
  listsFilled_ = true;
  using Kind = CosmeticCatalogue::Kind;
  auto append = [](std::vector<engine::Ref<engine::GameObject>>& list, Kind kind, bool skipMasks) {
    for (SkinScript* item : CosmeticCatalogue::Items(kind)) {
      engine::GameObject& object = item->GetGameObject();
      // Matches "Mask" anywhere in the object's name, with that exact capitalisation.
      if (skipMasks && object.Name().find("Mask") != std::string::npos) continue;
      list.emplace_back(&object);
    }
  };
  append(allNormals, Kind::NormalMap, false);
  append(allSkins, Kind::Skin, false);
  append(allHairs, Kind::Hair, false);
  append(allBeards, Kind::Beard, !allowOpponentMasks);
  append(allEQ, Kind::Gloves, false);
  for (const engine::Texture2D* flag : engine::Resources::LoadAll<engine::Texture2D>("Flags")) {
    allCountries.push_back(flag->Name());
  }
}

void UploadDBMultiplayer::Start() {
  // Must come before the search, which fails if a catalogue is empty.
  FillCatalogues();
  StartRoutine(CreateOpponent());
  if (!SearchingBool && CreateNewPlayerGO) {
    if (auto* creator = CreateNewPlayerGO->GetComponent<CreateNewPlayer>()) creator->CreateMultiplayerFighter();
  }
}

engine::Routine UploadDBMultiplayer::CreateOpponent() {
  if (FailurePanelGO) FailurePanelGO->SetActive(false);
  auto request = engine::Network::Http().Get(ServerCall::BaseUrl() + "mp_random.php",
                                             engine::HttpRequestOptions::Timeout(SearchTimeoutSeconds));
  co_await request;
  // Both are needed: the request must complete and the status must be exactly 200.
  if (!request->Succeeded() || request->ResponseCode() != 200) {
    ShowFailure("mp_random.php: " + (request->Error().empty() ? "no answer" : request->Error()));
    co_return;
  }
  std::string username;
  std::string error;
  if (!ladder::ReadOpponent(request->Text(), username, error)) {
    ShowFailure(error);
    co_return;
  }
  // Tested before the first draw, so an empty list ends the search with no file written and no
  // energy spent.
  if (allHairs.empty() || allBeards.empty() || allSkins.empty() || allCountries.empty() || allEQ.empty() ||
      allColors.empty() || allNormals.empty() || randomEyes.empty()) {
    ShowFailure("a catalogue to draw the opponent from is empty");
    co_return;
  }
  randomUser = {RandomName{username}};
  WriteOpponent(username);
  // Reached only after every check has passed, so a retry after a failed search costs no extra
  // energy.
  CooldownTimer::SpendEnergy();
  co_await engine::WaitForSeconds(ReadySeconds);
  if (SearchingPanelGO) SearchingPanelGO->SetActive(false);
  if (FightBtnGO) FightBtnGO->SetActive(true);
}

void UploadDBMultiplayer::WriteOpponent(const std::string& username) {
  selectedOpponentName = username;
  SelectionScene* versus = ActivateMultiplayerGO ? ActivateMultiplayerGO->GetComponent<SelectionScene>() : nullptr;
  if (versus && versus->Player2SurName) versus->Player2SurName->SetText(username);
  selectedOpponentHair = Draw(allHairs);
  selectedOpponentBeard = Draw(allBeards);
  selectedOpponentSkins = Draw(allSkins);
  selectedOpponentCountry = Draw(allCountries);
  if (versus && versus->Player2Country) versus->Player2Country->SetText(selectedOpponentCountry);
  if (versus && versus->Player2FlagImage) {
    versus->Player2FlagImage->SetSprite(GameContent::LoadSprite("Flags/" + selectedOpponentCountry));
  }
  selectedOpponentEQ = Draw(allEQ);
  selectedOpponentColor = Draw(allColors);
  engine::Log::Info("Creating Opponent...");
  selectedNormals = Draw(allNormals);
  if (ActivateMultiplayerGO) {
    ActivateMultiplayerGO->SetActive(true);
    if (versus) versus->MultiplayerBool = true;
  }

  // A temporary copy of the template supplies the values that are not drawn, such as the mesh name
  // and idle value. It is destroyed at the end.
  engine::GameObject* copy = GameContent::CopyTemplate(GameContent::LoadTemplate(OpponentTemplate));
  FighterStats* stats = copy ? copy->GetComponent<FighterStats>() : nullptr;
  FighterStats defaults;
  // Without a template the default-constructed stats stand in, so the file still gets every key.
  const FighterStats& t = stats ? *stats : defaults;
  // Called before the batch reads WeightClassString; t refers to this same object and so sees any
  // change the call makes.
  if (stats) stats->Weight_Classes();
  // The whole file in one atomic rewrite.
  engine::SaveFileStore::Batch file = Stores::Saves().BeginBatch(OpponentFile);
  file.Save("Name", t.Name);
  file.Save("ShownName", t.ShownName);
  file.Save("Skin_Name", selectedOpponentSkins ? selectedOpponentSkins->Name() : std::string());
  file.Save("Surname", username);
  file.Save("CountryName", selectedOpponentCountry);
  file.Save("Prefab_MeshName", t.Prefab_MeshName);
  file.Save("PantsBool", t.PantsBool);
  // Shorts and gloves both take their name from the one gear draw.
  file.Save("Shorts_Name", ItemName(selectedOpponentEQ));
  // The upper bound is exclusive, giving 0 or 1. Heavy opponents draw from 0 to 100 and the rest
  // from 0 to 20, so with even draws about 40% end above 20.
  const bool heavy = engine::Random::Range(0, 2) == 1;
  file.Save("Fat", heavy ? engine::Random::Range(0.0f, 100.0f) : engine::Random::Range(0.0f, 20.0f));
  file.Save("Muscle", engine::Random::Range(0.0f, 100.0f));
  file.Save("Chinese", engine::Random::Range(0.0f, 100.0f));
  file.Save("Afro", engine::Random::Range(0.0f, 100.0f));
  file.Save("Gloves_Name", ItemName(selectedOpponentEQ));
  file.Save("Eyes_Name", Draw(randomEyes));
  // Drawn once and saved under both keys, so the two colours always agree.
  const std::int32_t colour = engine::Random::Range(0, ColorEnums);
  file.Save("ColorEnum", colour);
  file.Save("ColorEnum_Beard", colour);
  file.Save("NormalMap_Name", ItemName(selectedNormals));
  file.Save("SpecularMap_Name", t.SpecularMap_Name);
  file.Save("Hair_Name", ItemName(selectedOpponentHair));
  file.Save("Beard_Name", ItemName(selectedOpponentBeard));
  // Whole numbers from 170 to 189, since the upper bound is excluded.
  file.Save("Height", engine::Random::Range(MinHeight, MaxHeightExclusive));
  for (const char* stat : {"Health", "Power", "Speed", "Stamina", "Defense"}) file.Save(stat, OpponentStat);
  file.Save("IdleFloat", t.IdleFloat);
  file.Save("weightclass", t.WeightClassString);
  // Only the size of allStyles matters here: eight entries give indices 0 to 7, which StyleName
  // turns into the saved name.
  const std::int32_t style = engine::Random::Range(0, static_cast<int>(allStyles.size()));
  engine::Log::Info("Fighting Style int is {0}", style);
  file.Save("fightingStyleInt", style);
  file.Save("fightingStyle", StyleName(style));
  file.Save("haircolor", selectedOpponentColor.ToColor());
  if (!file.Commit()) engine::Log::Error("The opponent's file \"{0}\" could not be written", OpponentFile);
  engine::Log::Info("YEH CREATED MULTIPLAYER FIGHTER");
  // Destroyed last because t may refer to its stats, which the saves above read.
  if (copy) engine::Object::DestroyImmediate(copy);
}

// The detailed reason goes to the log only; the player sees one fixed message whatever failed.
void UploadDBMultiplayer::ShowFailure(const std::string& reason) {
  engine::Log::Warning("Opponent search failed: {0}", reason);
  if (FailureText) FailureText->SetText("No opponent found. Check your connection and try again.");
  if (FailurePanelGO) FailurePanelGO->SetActive(true);
}

void UploadDBMultiplayer::RetrySearch() {
  // The catalogues stay filled from Start, and CreateOpponent hides the failure panel itself
  // before asking the server again.
  StartRoutine(CreateOpponent());
}

void UploadDBMultiplayer::BackToLobby() {
  auto& prefs = Stores::Prefs();
  // The belt fight took no fee; every other event had its fee taken when it started.
  if (prefs.GetInt("MultiplayerWinStreak", 0) != StartMultiplayer::BeltStreak) {
    // The amount paid is not stored, so the fee is looked up again from the events content by the
    // stored event index.
    const std::int32_t fee =
        MultiplayerEvents::At(MultiplayerEvents::Load().EntyFee_Int, prefs.GetInt("MultiplayerEvent", 0));
    CurrencyCounter::AddToWallet("Gold", fee);
  }
  engine::SceneManager::LoadScene("Multiplayer");
}

}  // namespace game

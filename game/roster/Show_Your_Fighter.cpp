/*
 * Shows the fighter of a challenge road. Start reads the game mode, CheckGameMode matches it to a
 * road and takes the fighter's name from that road's entry file, and CreatePlayer1 turns the name
 * into a model. A template copy exists only to supply the record and is destroyed at the end.
 */
#include "game/roster/Show_Your_Fighter.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "game/common/FighterCard.h"
#include "game/common/FighterLook.h"
#include "game/common/FighterModel.h"
#include "game/common/GameContent.h"
#include "game/common/GameModeFile.h"
#include "game/common/Stores.h"
#include "game/economy/Boosts.h"

namespace game {

namespace {

// The challenge roads and the entry file naming each one's fighter.
constexpr struct {
  const char* mode;
  const char* file;
} kRoads[] = {{"LW_Challenge", "MY_Challange_Lightweight.txt"},
              {"MW_Challenge", "MY_Challange_Middleweight.txt"},
              {"HW_Challenge", "MY_Challange_Heavyweight.txt"},
              {"Rumble_Challenge", "MY_Challange_Rumble.txt"}};

}  // namespace

void Show_Your_Fighter::Start() {
  CheckGameMode(GameModeFile::Read());
}

void Show_Your_Fighter::CheckGameMode(const std::string& GameModeString) {
  // The match is exact, and a mode outside the table leaves the screen untouched. A missing name
  // becomes an empty string, which CreatePlayer1 logs and refuses.
  for (const auto& road : kRoads) {
    if (GameModeString != road.mode) continue;
    const std::string name = Stores::Saves().LoadString(Stores::Address(road.file, "Name")).ValueOr("");
    CreatePlayer1(name, Player1GO.Get());
    // Refreshed after CreatePlayer1 so that the "Player1" preference is already written; it also
    // runs when the fighter was refused.
    engine::GameObject* holder = RecalcBoosts.Get();
    if (auto* boosts = holder != nullptr ? holder->GetComponent<Boosts>() : nullptr) boosts->CalcAndShow_Boosts();
    return;
  }
}

void Show_Your_Fighter::CreatePlayer1(const std::string& Player_To_Load, engine::GameObject* Player_GO) {
  const std::string path = "Fighters/" + Player_To_Load;
  // A slash or backslash would let the name reach outside the "Fighters/" level, so such names are
  // refused before the template lookup is tried.
  if (Player_To_Load.empty() || Player_To_Load.find_first_of("/\\") != std::string::npos ||
      !engine::Resources::TemplateExists(path)) {
    engine::Log::Error("Challenge screen: no fighter template \"{0}\" to show", Player_To_Load);
    return;
  }
  engine::GameObject* instance = GameContent::CopyTemplate(GameContent::LoadTemplate(path));
  if (Player_GO != nullptr) {
    instance->GetTransform().SetPositionAndRotation(Player_GO->GetTransform().Position(),
                                                    Player_GO->GetTransform().Rotation());
  }
  FighterStats* record = instance->GetComponent<FighterStats>();
  if (record != nullptr) {
    Script_Prefab_Player1 = record;
    record->Fighting_Style();
    // The first four slots stay empty references, as this screen passes only the flag and the two
    // weight class images.
    FighterCard::ShowIdentity({{}, {}, {}, {}, Player1FlagImage, Player1WeightClassImage, Player1_WeightClassImage},
                              *record);
    FighterModel::Options options =
        FighterModel::YourFighter("Animators/SelectionAnimP1", record->Height, FighterModel::ScreenAspect());
    options.look = FighterLook::ChallengeLook();
    FighterModel::Show(*record, Player_GO, PreviousPlayer1GO, options);
    Stores::Prefs().SetString("Player1", record->Name);
  }
  // Must stay last, since the card, the model and the preference are all taken from this copy's
  // record. It stands outside the test so that a copy without a record is removed too.
  engine::Object::Destroy(instance);
}

void Show_Your_Fighter::ChangeTextures(engine::SkinnedMeshRenderer* PlayerMesh, FighterStats& Playerer_Script,
                                       engine::GameObject* PlayerGO) {
  FighterLook::ChangeTextures(PlayerMesh, Playerer_Script, PlayerGO, FighterLook::ChallengeLook());
}

}  // namespace game

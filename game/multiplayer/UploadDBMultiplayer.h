#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color32.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

namespace game {

class FakeMultiplayer;
class FighterStats;

// The opponent creator of "MultiPlayerSelection", enabled by the search delay: takes the
// opponent's user name from the game server, draws a random look, writes it as the fighter
// save file "MultiplayerOpponent.txt", spends one energy bar and shows the fight button. A
// failed search writes nothing, spends nothing and offers a retry and the way back (which
// refunds the entry fee the search took, except for the belt fight).
class UploadDBMultiplayer : public engine::Component {
 public:
  struct RandomName {
    std::string username;
  };

  static constexpr const char* OpponentFile = "MultiplayerOpponent.txt";
  static constexpr const char* OpponentTemplate = "Fighters/MultiplayerOpponent";
  static constexpr float SearchTimeoutSeconds = 15.0f;
  static constexpr float ReadySeconds = 0.65f;
  static constexpr float OpponentStat = 160.0f;
  static constexpr std::int32_t ColorEnums = 14;
  static constexpr std::int32_t MinHeight = 170;
  static constexpr std::int32_t MaxHeightExclusive = 190;

  static void RegisterMethods(engine::MethodTable& table);
  // The saved name of a drawn style index: 0 "CLASSIC", 2 "FREESTYLE", ... 7 "OLD_SCHOOLD";
  // 1 and every other index "STANDARD".
  static std::string StyleName(std::int32_t index);

  void Start() override;
  // Fills the catalogue lists from the resource folders (masks only when allowed).
  void FillCatalogues();
  engine::Routine CreateOpponent();
  // Draws the look and writes the opponent's save file for the user name.
  void WriteOpponent(const std::string& username);

  // The failure panel's buttons.
  void RetrySearch();
  void BackToLobby();

  engine::Ref<FakeMultiplayer> FM;
  std::vector<engine::Color32> allColors;
  std::vector<engine::Ref<engine::GameObject>> allSkins, allHairs, allBeards, allEQ, allNormals;
  bool allowOpponentMasks = false;
  std::vector<engine::Ref<engine::GameObject>> allStyles;
  std::vector<std::string> randomEyes;
  std::vector<std::string> allCountries;
  engine::Ref<engine::GameObject> SearchingPanelGO;
  engine::Ref<engine::GameObject> ActivateMultiplayerGO;
  engine::Ref<engine::GameObject> FightBtnGO;
  engine::Ref<engine::GameObject> CreateNewPlayerGO;
  bool SearchingBool = false;
  std::vector<RandomName> randomUser;
  std::string selectedOpponentName, selectedOpponentCountry;
  engine::Ref<engine::GameObject> selectedOpponentHair, selectedOpponentBeard, selectedOpponentSkins,
      selectedOpponentEQ, selectedNormals;
  engine::Color32 selectedOpponentColor;
  // The failure panel (hidden in the scene) and its message.
  engine::Ref<engine::GameObject> FailurePanelGO;
  engine::Ref<engine::Text> FailureText;

 private:
  void ShowFailure(const std::string& reason);
  bool listsFilled_ = false;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class InputField;
class MethodTable;
class Text;
}  // namespace engine

namespace game {

// The creation screen's identity page: the shown name and surname (at most 10 UTF-16 units,
// saved when their field's edit ends) and the country, stepped through the flags.
class PlayerInfoScript : public engine::Component {
 public:
  static constexpr std::size_t NameLimit = 10;
  static constexpr const char* HintKey = "FirstTimeCustomiatzation";

  static void RegisterMethods(engine::MethodTable& table);

  // The flags, a refresh, and the hint on the first visit.
  void Start() override;

  void RefreshAll();
  void LoadMySavedPlayer(const std::string& fileName);
  void PlayerNameFunc();
  void PlayerSurNameFunc();
  void SavePlayerName();
  void SavePlayerSurname();
  void Country_Left_Swipe();
  void Country_Right_Swipe();

  bool MultiplayerBool = false;
  std::string Fighter_File_Name;
  engine::Ref<engine::Text> PlayerNameText;
  engine::Ref<engine::Text> Country_Text;
  engine::Ref<engine::Text> PlaceHolderName;
  engine::Ref<engine::Text> PlcaeHolderSurname;
  engine::Ref<engine::InputField> _PlayerName;
  std::optional<std::string> PlayerName;  // unset until a text is accepted
  engine::Ref<engine::InputField> _PlayerSurName;
  std::optional<std::string> PlayerSurName;
  std::vector<std::string> Country_List;
  std::vector<std::string> flagObjects;  // the names loaded from "Flags", in load order
  engine::Ref<engine::GameObject> ActivateBorderGO;
  std::int32_t SwapCountryInt = 0;
  engine::Ref<engine::Text> Country_Text_Border;
  engine::Ref<engine::Image> Country_Image_Border;

 private:
  void Accept(const engine::Ref<engine::InputField>& field, std::optional<std::string>& accepted);
  void ShowCountry(const std::string& code);
  void StepCountry(int delta);
};

}  // namespace game

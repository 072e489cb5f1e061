#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class MethodTable;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

// The creation screen's clothes choice: steps the gloves through the standard set (the
// lightweight's kickboxing rig) or the Muay Thai set (the middleweight's rig), and the shorts
// through the Muay Thai set; each choice is written to the edited fighter's file at once.
class Custom_Clothes : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  // Builds the two sets, then refreshes.
  void Start() override;

  void RefreshAll();
  void Gloves_Change();
  void Shorts_Change();
  void LoadMySavedPlayer(const std::string& fileName);

  bool MultiplayerBool = false;
  std::vector<engine::Ref<engine::GameObject>> AvaibleGloves;
  std::vector<std::string> AvaibleGloves_String_list;
  std::vector<std::string> Avaible_Shorts_String;
  std::string Fighter_File_Name;
  std::string GlovesName;
  std::string ShortsName;
  std::int32_t Gloves_Counter = 0;
  engine::Ref<engine::SkinnedMeshRenderer> PlayerMesh_KB;
  engine::Ref<engine::SkinnedMeshRenderer> PlayerMesh_MT;
  std::int32_t ShortsCounter = 0;
  engine::Ref<engine::GameObject> ShortsMesh;
};

}  // namespace game

#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class MethodTable;
class SkinnedMeshRenderer;
class Text;
}  // namespace engine

namespace game {

class FighterStats;

// The creation screen's controller: picks the custom templates, chooses (and when missing
// creates) the edited fighter's save file, loads it into a dummy record for the header and the
// preview, and switches the weight class. Sits first on the screen object, before the editors.
class Create_CustomizeCharacter : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  // Template choice, file choice, header and preview.
  void Awake() override;

  void ShowLightWeight() { ShowClass(0); }
  void ShowMiddleWeight() { ShowClass(1); }
  void ShowHeavyWeight() { ShowClass(2); }

  void Load_Custom_Fighter(engine::GameObject* FighterTest, const std::string& Fighter_File_Name);
  // Creates the file from the template's record (the creation writer: "ColorEnum" 15, the stats
  // unscaled). A missing template does nothing (logged).
  void Save_Custom_SaveFile(engine::GameObject* Fighter, engine::GameObject* FighterTest,
                            const std::string& Fighter_File_Name);
  void CreatePlayer1();
  static void ChangeTextures(engine::SkinnedMeshRenderer* PlayerMesh, FighterStats& Playerer_Script,
                             engine::GameObject* PlayerGO);

  bool MultiplayerBool = false;
  std::vector<engine::Ref<engine::GameObject>> AllFighters;
  engine::Ref<engine::GameObject> Light_Weight;
  engine::Ref<engine::GameObject> Middle_Weight;
  engine::Ref<engine::GameObject> Heavy_Weight;
  engine::Ref<engine::GameObject> TestDummyGO;
  engine::Ref<engine::Text> Player1Country;
  engine::Ref<engine::Text> Player1Style;
  engine::Ref<engine::Text> Player1Name;
  std::array<engine::Ref<engine::Image>, 3> WeightImageList;
  engine::Ref<engine::GameObject> Player1GO;
  engine::Ref<FighterStats> DummyFighter;

 private:
  void ShowClass(int weightClass);
  engine::GameObject* TemplateOf(int weightClass) const;
  // Sets the body editor's flag of the class and clears the other two.
  void SetWeightFlags(int weightClass);
};

}  // namespace game

/*
 * Loads one saved fighter and applies its look to the model once, at start. The game mode decides
 * which preference holds the fighter's name, the save file fills `currentFighter`, and the later
 * steps work from that record. ColorSwitchFunc must run before DressHead, which reads the
 * HairColorSetup it writes.
 */
#include "game/presentation/CinematicScript.h"

#include <iterator>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/stores/PreferenceStore.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/GameContent.h"
#include "game/common/GameModeFile.h"
#include "game/common/Stores.h"
#include "game/common/TransformDeepChildExtension.h"

namespace game {

namespace {

// The texture "<folder>/<name>"; without a name, none.
void Texture(engine::Renderer& renderer, int slot, const std::string& folder, const std::string& name) {
  // A mesh with fewer materials than expected keeps what it has; the slot is skipped instead of
  // being read past the end.
  if (slot >= renderer.MaterialCount()) return;
  if (auto material = renderer.GetMaterial(slot)) {
    material->SetMainTexture(name.empty() ? nullptr : GameContent::LoadTexture(folder + "/" + name));
  }
}

}  // namespace

void CinematicScript::Start() {
  const bool career = GameModeFile::Exists() && GameModeFile::Read() == "Career";
  const std::string name = Stores::Prefs().GetString(career ? "Current_Career_Fighter" : "Player1", "");
  FighterSaveFile::ReadOptions reading;
  reading.pants = FighterSaveFile::ReadOptions::Pants::OwnTag;
  reading.tattoo = true;
  reading.markOwned = false;
  // Without a stored name `currentFighter` keeps its initial values, and the dressing below still
  // runs with them.
  if (!name.empty()) FighterSaveFile::Read(currentFighter, name, reading);

  engine::GameObject* model = player.Get();
  // DressHead uses `player` without a check of its own, so this return has to stay ahead of it.
  if (model == nullptr) return;
  const std::string scene = engine::SceneManager::ActiveSceneName();
  if (scene == "Cinematics" || scene == "LockerRoom") {
    engine::Transform* mesh = TransformDeepChildExtension::FindDeepChild(model->GetTransform(), "Mesh");
    auto* skin = mesh != nullptr ? mesh->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    if (skin != nullptr) {
      Texture(*skin, 0, "Skins", currentFighter.Skin_Name);
      Texture(*skin, 2, "Gloves", currentFighter.Gloves_Name);
    }
  }
  currentFighter.HairColorSwitch();
  ColorSwitchFunc();
  DressHead();
}

void CinematicScript::ColorSwitchFunc() {
  const int index = currentFighter.ColorSwitchInt;
  if (index < 0 || index >= static_cast<int>(std::size(HairColors))) return;
  const Rgb& c = HairColors[index];
  // Table entries of 0 to 255 become channels of 0 to 1: {41, 28, 18} gives about 0.16, 0.11 and
  // 0.07.
  currentFighter.HairColorSetup = engine::Color(static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f,
                                                static_cast<float>(c.b) / 255.0f, 1.0f);
}

// Hair first, then the beard, each shown and coloured with the hair colour.
void CinematicScript::DressHead() {
  engine::Transform* head = TransformDeepChildExtension::FindDeepChild(player->GetTransform(), "mixamorig:Head");
  if (head == nullptr) return;
  // Pieces are direct children of the head bone, matched by exact name. The inner loop has no
  // break, so children sharing a name are all shown, and nothing is hidden here: a piece already
  // active stays so.
  for (const std::string* wanted : {&currentFighter.Hair_Name, &currentFighter.Beard_Name}) {
    for (engine::Transform* child : head->Children()) {
      engine::GameObject& piece = child->GetGameObject();
      if (piece.Name() != *wanted) continue;
      piece.SetActive(true);
      engine::Renderer* renderer = piece.GetComponent<engine::MeshRenderer>();
      // A piece may be a rigid or a skinned mesh, so the second renderer type is tried when the
      // first is absent.
      if (renderer == nullptr) renderer = piece.GetComponent<engine::SkinnedMeshRenderer>();
      if (renderer == nullptr || renderer->MaterialCount() == 0) continue;
      if (auto material = renderer->GetMaterial(0)) material->SetMainColor(currentFighter.HairColorSetup);
    }
  }
}

}  // namespace game

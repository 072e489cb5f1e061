/*
 * Prepares a game environment in which tests can drive the creation screen. The constructor
 * registers content and scenes, then runs CreateNewPlayer for a frame in a bare menu, so the
 * fighter files exist before a test body starts. A test may next adjust preferences or saves, call
 * Open() to load the screen, act through Press() and check component fields, stored tags or the
 * transcript. The helpers are static and go through the global stores and the current scene, so
 * they see whatever the last step left behind.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/UiDriver.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/GameModeFile.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/roster/CreateNewPlayer.h"
#include "game/scenes/CustomizationScene.h"
#include "game/scenes/GameSetup.h"
#include "tests/engine/core/support/HeadlessTest.h"
#include "tests/game/support/TempStores.h"

namespace gametest {

// The creation screen as the game builds it, after the menu's first run has written the
// lightweight and multiplayer fighters' files.
class CustomizationTest : public engine::HeadlessTest {
 protected:
  // As a member it is constructed before the constructor body below, which already makes the game
  // write files, and it lives until the test object is destroyed.
  TempStores stores;

  CustomizationTest() {
    game::GameSetup::RegisterContent();
    game::CustomizationScene::Register();
    // These names get empty builders, so loading one of them puts no real menu objects beside the
    // screen under test.
    for (const char* scene : {"Menu", "MainMenu", "Multiplayer"}) engine::SceneManager::RegisterScene(scene, [] {});
    engine::SceneManager::LoadScene("Menu");
    StepFrame();
    engine::GameObject::Create("Menu")->AddComponent<game::CreateNewPlayer>();
    StepFrame();
  }

  // Opens the screen and lets the beard tracking run.
  void Open(bool multiplayer = false) {
    engine::SceneManager::LoadScene(multiplayer ? game::CustomizationScene::MultiplayerName
                                                : game::CustomizationScene::Name);
    StepFrames(2);
    StepSeconds(0.2f);
  }
  template <class T>
  static T* Screen() {
    // The two variants use different object names, so the career name is tried first and the
    // multiplayer one second. Null means no screen or no such component on it.
    engine::GameObject* screen = engine::GameObject::Find(game::CustomizationScene::Name);
    if (screen == nullptr) screen = engine::GameObject::Find(game::CustomizationScene::MultiplayerName);
    return screen != nullptr ? screen->GetComponent<T>() : nullptr;
  }
  template <class T>
  static T* Object(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
  static void Press(const std::string& path) {
    std::string why;
    // A fatal assertion returns from this helper only; the calling test is marked failed but
    // carries on with its next line.
    ASSERT_TRUE(engine::UiDriver::Press(path, &why)) << why;
  }

  static engine::PreferenceStore& Prefs() { return game::Stores::Prefs(); }
  static engine::SaveFileStore& Saves() { return game::Stores::Saves(); }
  static std::string Tag(const std::string& file, const std::string& tag) {
    auto v = Saves().LoadString(game::FighterSaveFile::Address(file, tag));
    return v ? v.Value() : "<missing>";
  }
  static float FloatTag(const std::string& file, const std::string& tag) {
    auto v = Saves().LoadFloat(game::FighterSaveFile::Address(file, tag));
    return v ? v.Value() : -1.0f;
  }
  static int IntTag(const std::string& file, const std::string& tag) {
    auto v = Saves().LoadInt(game::FighterSaveFile::Address(file, tag));
    // A stored -1 looks the same as a missing tag here, so use Has() when the difference matters.
    return v ? v.Value() : -1;
  }
  static bool Has(const std::string& file, const std::string& tag) {
    return Saves().Exists(game::FighterSaveFile::Address(file, tag));
  }
  // The name of the texture in a material slot, or "" when empty.
  static std::string TextureOf(engine::SkinnedMeshRenderer* mesh, int slot, const std::string& property) {
    if (mesh == nullptr || slot >= mesh->MaterialCount()) return "<no slot>";
    auto texture = mesh->GetMaterial(slot)->GetTexture(property);
    return texture ? texture->Name() : "";
  }
  static const std::vector<std::string>& Lines() { return game::Transcript::Current().Lines(); }
  static bool Said(const std::string& text) {
    for (const std::string& line : Lines()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

}  // namespace gametest

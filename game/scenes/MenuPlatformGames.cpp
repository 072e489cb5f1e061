/*
 * Creates a MainGui and three menu buttons that call its sign-in, achievements and leaderboard
 * methods. MainGui also receives the router object and the image for the profile picture, which
 * starts hidden.
 */
#include "game/scenes/MenuPlatformGames.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/scenes/SceneUi.h"
#include "game/shell/MainGui.h"

namespace game {

void MenuPlatformGames::Build(engine::GameObject* menu, engine::GameObject* routerObject) {
  auto* gui = engine::GameObject::Create("MainGui")->AddComponent<MainGui>();
  gui->LoadLeveGO = routerObject;
  engine::GameObject* picture = SceneUi::Panel("Profile Picture", menu, {-560, -320}, {60, 60}, false);
  auto* image = picture->AddComponent<engine::Image>();
  image->SetRaycastTarget(false);
  gui->G_Play_Image = image;
  engine::Ref<MainGui> guiRef = gui;
  // Each row pairs a button with the MainGui method it calls, so a new button needs just a new
  // row.
  struct Entry {
    const char* name;
    const char* label;
    engine::Vector2 at;
    void (MainGui::*press)();
  };
  // The right-hand column, clear of the mode rows and the map arrows.
  for (const Entry& e : {Entry{"Games Sign In", "SIGN IN", {560, 40}, &MainGui::TryLogin},
                         Entry{"Achievements", "ACHIEVEMENTS", {560, -30}, &MainGui::ShowAchivements},
                         Entry{"Leaderboard", "LEADERBOARD", {560, 260}, &MainGui::ShowLeaderBoard}}) {
    // The method pointer is copied into the callback, because the entry is gone after the loop.
    SceneUi::Button(e.name, menu, e.at, e.label, [guiRef, press = e.press] {
      if (MainGui* g = guiRef.Get()) (g->*press)();
    });
  }
}

}  // namespace game

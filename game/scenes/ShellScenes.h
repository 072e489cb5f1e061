#pragma once

namespace game::scenes {

// The app shell's scenes: the intro, "MainMenu" and the transit scene "EmptyScene".
constexpr const char* IntroSceneName = "IntroScene";
constexpr const char* MainMenuSceneName = "MainMenu";
constexpr const char* EmptySceneName = "EmptyScene";

void BuildIntroScene();
void BuildMainMenu();
void BuildEmptyScene();

// Registers the three builders and the start-up hooks (log settings, render scale).
void RegisterShellScenes();

}  // namespace game::scenes

/*
 * Builds the main menu in one pass: it reads the mode buttons and map pages from JSON, creates the
 * panels on a canvas, and puts most of the controlling components on one separate object. Buttons
 * don't change scenes themselves; nearly all of them call the shared LoadLevel router through a
 * Ref that is checked at the press. Order matters in several places: the player's data is created
 * before the displays, the router before the buttons that use it, and the covering screens are
 * moved to the front last.
 */
#include "game/scenes/MainMenuScene.h"

#include <string>
#include <tuple>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "engine/render/Camera.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cloud_save/UploadDB.h"
#include "game/common/CooldownTimer.h"
#include "game/common/FirstFight.h"
#include "game/common/Stores.h"
#include "game/economy/Hints_AbillityShow.h"
#include "game/economy/LevelSystemGameModes.h"
#include "game/presentation/AI_Options.h"
#include "game/roster/CreateNewPlayer.h"
#include "game/scenes/GlobalPointsBar.h"
#include "game/scenes/MenuAdvertising.h"
#include "game/scenes/MenuDailyPanel.h"
#include "game/scenes/MenuLevelBar.h"
#include "game/scenes/MenuLinks.h"
#include "game/scenes/MenuPlatformGames.h"
#include "game/scenes/MenuPromotions.h"
#include "game/scenes/MenuRewardPanel.h"
#include "game/scenes/OptionsPanel.h"
#include "game/scenes/SceneSound.h"
#include "game/scenes/SceneUi.h"
#include "game/shell/ChangeGameMode.h"
#include "game/shell/CheckDataPath.h"
#include "game/shell/FirstFightMenu.h"
#include "game/shell/LoadLevel.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/MainMenu.h"
#include "game/shell/MapGameModes.h"
#include "game/shell/PanelSwitcher.h"
#include "game/shell/RandomGameTips.h"
#include "game/shell/SyncPanel.h"
#include "game/sync/CheckVersion.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;

// One entry of the "modes" list. LoadValues fills it by position (button, label, mode, scene,
// level, route, row), so a field that is added or moved here must be changed there too.
struct ModeButton {
  std::string button, label, mode, scene;
  // Only a value above 1 puts a lock on the button, so the default of 1 means open from the start.
  int levelRequired = 1;
  // A router entry that picks the scene from the mode's saved state ("LoadLevel_Challenge",
  // "LoadLevel_Tournament", "LoadLevel_League"); empty: the scene itself.
  std::string route;
  // 0: the modes' row under "Play"; 1: the challenge, tournament and other modes' row at the bottom.
  int row = 0;
};

// Calls the named router entry with the mode; false when there is no entry of that name.
bool Route(LoadLevel& router, const std::string& route, const std::string& mode) {
  // These names are also listed in the check in Build that logs unknown routes; a new router entry
  // has to be added in both places.
  if (route == "LoadLevel_Challenge") {
    router.LoadLevel_Challenge(mode);
  } else if (route == "LoadLevel_Tournament") {
    router.LoadLevel_Tournament(mode);
  } else if (route == "LoadLevel_League") {
    router.LoadLevel_League(mode);
  } else {
    // An empty route ends here too. The caller takes false as the sign to load the entry's scene
    // directly.
    return false;
  }
  return true;
}

// The initial values are what the menu runs on when the file or a key is missing: no mode buttons,
// no map pages, three arrows and the fight as the fallback scene.
struct MenuValues {
  std::vector<ModeButton> modes;
  std::string fallbackScene = "MMA_GameScene";
  // The outer list holds the pages, the inner one the location keys of a page: {{"A", "B"}, {"C"}}
  // makes two pages, with two buttons and one.
  std::vector<std::vector<std::string>> regularMapPages, brawlingMapPages;
  int loadingArrows = 3;
};

// A missing or broken file doesn't stop the menu: each failure is logged and whatever has been
// read so far is returned.
MenuValues LoadValues() {
  MenuValues values;
  const auto text = engine::Resources::ReadText("Scenes/MainMenu.json");
  if (!text) {
    engine::Log::Error("Scenes/MainMenu.json missing: the menu has no mode buttons and no map pages");
    return values;
  }
  auto parsed = engine::Json::ParseObject(*text);
  if (!parsed) {
    engine::Log::Error("Scenes/MainMenu.json: {0}", parsed.Error().message);
    return values;
  }
  const engine::JsonValue& json = parsed.Value();
  // at() throws for a missing key, value() falls back to its default. A throw ends the reading at
  // that point: if the third mode lacks "label", the first two keep their buttons, but the
  // fallback scene, map pages and arrows stay at their defaults because they are read afterwards.
  try {
    for (const auto& mode : json.value("modes", engine::JsonValue::array())) {
      values.modes.push_back({mode.at("button").get<std::string>(), mode.at("label").get<std::string>(),
                              mode.at("mode").get<std::string>(), mode.at("scene").get<std::string>(),
                              mode.value("levelRequired", 1), mode.value("route", std::string()),
                              mode.value("row", 0)});
    }
    // The current value doubles as the default, so a key left out of the file changes nothing.
    values.fallbackScene = json.value("fallbackScene", values.fallbackScene);
    values.regularMapPages = json.value("regularMapPages", values.regularMapPages);
    values.brawlingMapPages = json.value("brawlingMapPages", values.brawlingMapPages);
    values.loadingArrows = json.value("loadingArrows", values.loadingArrows);
  } catch (const std::exception& error) {
    engine::Log::Error("Scenes/MainMenu.json: {0}", error.what());
  }
  return values;
}

// One panel of map pages; each page's buttons store their location key.
GameObject* MapPanel(const std::string& name, GameObject* parent, const std::vector<std::vector<std::string>>& pages,
                     LoadLevel& router, std::vector<Ref<GameObject>>& pageRefs) {
  GameObject* panel = SceneUi::Panel(name, parent, {0, 0}, {1000, 200}, false);
  Ref<LoadLevel> routerRef = &router;
  // Only page 0 gets true as its last argument, so a panel opens on its first page. The pages go
  // into the caller's list in the same order as in the file.
  for (std::size_t p = 0; p < pages.size(); ++p) {
    GameObject* page = SceneUi::Panel("Page " + std::to_string(p + 1), panel, {0, 0}, {1000, 200}, p == 0);
    pageRefs.push_back(page);
    for (std::size_t m = 0; m < pages[p].size(); ++m) {
      const std::string key = pages[p][m];
      // Buttons stand 240 apart from x = -360, so four keys land at -360, -120, 120 and 360. A
      // fifth would be at 600, past the edge of the 1000 wide page. The lambda copies the key, as
      // the list it comes from is gone once Build returns.
      SceneUi::Button(key, page, {-360.0f + 240.0f * static_cast<float>(m), 0}, key, [routerRef, key] {
        if (LoadLevel* r = routerRef.Get()) r->SetLocation(key);
      });
    }
  }
  return panel;
}

// Straight to the fight without a selection: the stored pair and place, else the first-launch ones.
void KeepAPair() {
  // Each key is filled on its own: with a stored Player1 but no Player2, only the opponent and, if
  // empty, the map are set. A choice the player has already made is never overwritten.
  auto& prefs = Stores::Prefs();
  if (prefs.GetString("Player1").empty()) prefs.SetString("Player1", FirstFight::PlayerFighter);
  if (prefs.GetString("Player2").empty()) prefs.SetString("Player2", FirstFight::OpponentFighter);
  if (prefs.GetString("Map").empty()) prefs.SetString("Map", FirstFight::Map);
}

}  // namespace

void MainMenuScene::Register() {
  engine::SceneManager::RegisterScene(Name, [] { Build(); });
}

void MainMenuScene::Build() {
  const MenuValues values = LoadValues();
  // First: its creation grants the first run's currencies before any counter shows them.
  GameObject::Create("CreateNewPlayer")->AddComponent<CreateNewPlayer>();
  GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  GameObject* canvas = SceneUi::Canvas();

  // Screens the router covers the menu with.
  GameObject* loading = SceneUi::Panel("Loading Screen", canvas, {0, 0}, {1280, 720}, false);
  loading->AddComponent<engine::Image>();
  auto* arrows = loading->AddComponent<LoadingScreen>();
  // The offsets suit three arrows, at -60, 0 and 60. Another count from the file still starts at
  // -60 and so is no longer centred.
  for (int i = 0; i < values.loadingArrows; ++i) {
    GameObject* arrow = SceneUi::Panel("Arrow " + std::to_string(i + 1), loading,
                                       {-60.0f + 60.0f * static_cast<float>(i), -200}, {40, 40}, false);
    arrows->LoadingArrows.push_back(arrow->AddComponent<engine::Image>());
  }
  SceneUi::Label("Tip", loading, {0, -280}, "")->GetGameObject().AddComponent<RandomGameTips>();
  GameObject* blocker = SceneUi::Panel("UI Blocker", canvas, {0, 0}, {1280, 720}, false);
  blocker->AddComponent<engine::Image>();

  GameObject* menuObject = GameObject::Create("MainMenu");
  auto* router = menuObject->AddComponent<LoadLevel>();
  router->LoadingScreen = loading;
  router->UIBlockerGO = blocker;
  // Button lambdas run long after Build has returned, so they hold a Ref and test it at the press,
  // where a raw pointer could outlive its component.
  Ref<LoadLevel> routerRef = router;

  GameObject* menu = SceneUi::Panel("Main Menu", canvas, {0, 0}, {1280, 720});
  GlobalPointsBar::Build(canvas);
  MenuLevelBar::Build(canvas, menuObject);
  // After the level display: a level-up of this start opens its entries at once.
  auto* levelGates = menuObject->AddComponent<LevelSystemGameModes>();
  MenuDailyPanel::Build(canvas, menu);
  MenuRewardPanel::Build(canvas);
  // Needed before the mode loop below, which stores the two quick-mode buttons in it.
  auto* mainMenu = menuObject->AddComponent<MainMenu>();
  Ref<MainMenu> mainMenuRef = mainMenu;
  SceneUi::Button("Play", menu, {0, 200}, "PLAY", [mainMenuRef] {
    if (MainMenu* m = mainMenuRef.Get()) m->SelectQFGameMode();
  });
  SceneUi::Button("Customize", menu, {-400, 40}, "CUSTOMIZE", [routerRef] {
    if (LoadLevel* r = routerRef.Get()) r->LoadLevelFunc("Customization");
  });
  SceneUi::Button("Moves", menu, {-400, -30}, "MOVES", [routerRef] {
    if (LoadLevel* r = routerRef.Get()) r->LoadLevelFunc("Moves");
  });
  for (std::size_t i = 0; i < values.modes.size(); ++i) {
    const ModeButton& mode = values.modes[i];
    // Until a mode's own scene is in the build, its button leads straight to the fight.
    const std::string scene = engine::SceneManager::IsSceneInBuild(mode.scene) ? mode.scene : values.fallbackScene;
    const std::string modeName = mode.mode;
    const std::string route = mode.route;
    // An unknown route is only reported. The button is still made, and at the press Route returns
    // false, so the entry opens its scene like one without a route.
    if (!route.empty() && route != "LoadLevel_Challenge" && route != "LoadLevel_Tournament" &&
        route != "LoadLevel_League") {
      engine::Log::Error("Scenes/MainMenu.json: the entry \"{0}\" names no router entry \"{1}\"", mode.button, route);
    }
    // Each row's entries centred on their own; the bottom row closer together.
    std::size_t inRow = 0, place = 0;
    // Counts the entries of this button's row (inRow) and those before it (place). The entry
    // counts itself, so inRow is at least 1 and the subtraction below can't wrap around.
    for (std::size_t j = 0; j < values.modes.size(); ++j) {
      if (values.modes[j].row != mode.row) continue;
      if (j < i) ++place;
      ++inRow;
    }
    // A row other than 0 gets the bottom row's spacing and height, yet rows are counted by their
    // number, so a row 2 would be laid over row 1.
    const float spacing = mode.row == 0 ? 260.0f : 140.0f;
    // Two entries in row 0 give 260 * (0 - 0.5) = -130 and 260 * (1 - 0.5) = 130; three in the
    // bottom row give -140, 0 and 140.
    const float x = spacing * (static_cast<float>(place) - 0.5f * static_cast<float>(inRow - 1));
    engine::Button* button =
        SceneUi::Button(mode.button, menu, {x, mode.row == 0 ? 120.0f : -330.0f}, mode.label,
                        [routerRef, modeName, scene, route, direct = scene != mode.scene && route.empty()] {
                          if (LoadLevel* r = routerRef.Get()) {
                            // Set when the mode's scene was replaced by the fallback and no route
                            // is given. No selection screen comes before the fight then, so
                            // fighters and place must be stored before it loads.
                            if (direct) KeepAPair();
                            // The mode is handed over before any scene change starts, for routed
                            // and plain entries alike.
                            r->SaveGameMode(modeName);
                            // Just one of the two runs: the plain load is the answer to a route
                            // that is empty or unknown.
                            if (!Route(*r, route, modeName)) r->LoadLevelFunc(scene);
                          }
                        });
    // The quick pair waits for the play button; the other entries are shown.
    const bool quick = modeName == "QuickFight" || modeName == "QuickBrawl";
    // A hidden entry still counts in its row's layout, so the visible ones don't close the gap.
    button->GetGameObject().SetActive(!quick);
    if (mode.levelRequired > 1) MenuLevelBar::Lock(*levelGates, &button->GetGameObject(), mode.levelRequired);
    // Matched by the mode's name, not by button or label. Without such an entry in the file the
    // field is never set here; with two, the later one wins.
    if (modeName == "QuickFight") mainMenu->quickFightBtn = &button->GetGameObject();
    if (modeName == "QuickBrawl") mainMenu->quickBrawlBtn = &button->GetGameObject();
  }

  // The economy's screens, through the router.
  for (const auto& [name, label, scene, position] : {std::tuple<const char*, const char*, const char*, engine::Vector2>{
                                                         "Missions", "MISSIONS", "Missions", {-500, 200}},
                                                     {"Training", "TRAINING", "Training", {-500, 260}},
                                                     {"Club", "CLUB", "Club", {-500, 320}}}) {
    // A structured binding can't be captured by a lambda before C++20, so the scene name goes into
    // an ordinary string first.
    const std::string target = scene;
    SceneUi::Button(name, menu, position, label, [routerRef, target] {
      if (LoadLevel* r = routerRef.Get()) r->LoadLevelFunc(target);
    });
  }

  // The mode toggle and the map pages of the chosen quick mode.
  GameObject* modeObject = SceneUi::Panel("Game Mode", menu, {0, 40}, {300, 60});
  auto* toggle = modeObject->AddComponent<ChangeGameMode>();
  toggle->gameMode = modeObject->AddComponent<engine::Image>();
  // These must be the same names the mode loop compares with. The map panels below are added in
  // the same order, regular first and brawling second.
  toggle->gameModesString = {"QuickFight", "QuickBrawl"};
  GameObject* brawlingOnly = SceneUi::Panel("Brawling Rules", menu, {0, -20}, {400, 40}, false);
  SceneUi::Label("Text", brawlingOnly, {0, 0}, "BRAWLING: NO RULES, NO REFEREE");
  // The toggle reaches the rules line through this switcher and not directly, so a further object
  // for brawling only can be added to panelA without touching the toggle.
  auto* brawlingObjects = menuObject->AddComponent<PanelSwitcher>();
  brawlingObjects->panelA.push_back(brawlingOnly);
  toggle->GOS = brawlingObjects;
  GameObject* maps = SceneUi::Panel("Maps", menu, {0, -140}, {1000, 200});
  auto* mapPages = menuObject->AddComponent<MapGameModes>();
  // The toggle also brings up the map panel of the mode it chose.
  Ref<ChangeGameMode> toggleRef = toggle;
  Ref<MapGameModes> pagesRef = mapPages;
  SceneUi::Button("Mode Toggle", menu, {260, 40}, "CHANGE MODE", [toggleRef, pagesRef] {
    // The mode has to change before the map panel is chosen, as the panel depends on it.
    if (ChangeGameMode* t = toggleRef.Get()) t->ChangeQFMode();
    if (MapGameModes* m = pagesRef.Get()) m->ShowModePanel();
  });
  // MapPanel fills the page list of its mode while the panel it returns goes into mapList. These
  // are separate vectors, so the push doesn't disturb the reference passed in.
  mapPages->mapList.push_back(
      MapPanel("Regular Maps", maps, values.regularMapPages, *router, mapPages->regularMapPages));
  mapPages->mapList.push_back(
      MapPanel("Brawling Maps", maps, values.brawlingMapPages, *router, mapPages->brawlingMapPages));
  SceneUi::Button("Map Left", menu, {-560, -140}, "<", [pagesRef] {
    if (MapGameModes* m = pagesRef.Get()) m->SwitchLeft();
  });
  SceneUi::Button("Map Right", menu, {560, -140}, ">", [pagesRef] {
    if (MapGameModes* m = pagesRef.Get()) m->SwitchRight();
  });

  // Pop-ups: the buttons close their panel; the first-launch component adds its answer.
  GameObject* sync = SceneUi::Popup("Sync Panel", canvas);
  SceneUi::Label("Text", sync, {0, 60}, "Your progress is saved to the cloud.");
  SceneUi::CloseButton("Close", sync, {0, -80}, "OK");
  auto* syncPanel = menuObject->AddComponent<SyncPanel>();
  syncPanel->syncPanel = sync;

  GameObject* tutorial = SceneUi::Popup("Tutorial Offer", canvas);
  SceneUi::Label("Text", tutorial, {0, 60}, "Learn the moves in the tutorial?");
  // Accepting the offer opens the tutorial through the router.
  SceneUi::CloseButton("Yes", tutorial, {-130, -80}, "YES")
      ->OnClick()
      .AddListener([routerRef = Ref<LoadLevel>(router)] {
        if (LoadLevel* r = routerRef.Get()) r->LoadLevelFunc("Tutorial");
      });
  SceneUi::CloseButton("No", tutorial, {130, -80}, "NO");
  GameObject* multiplayer = SceneUi::Popup("Multiplayer Question", canvas);
  SceneUi::Label("Text", multiplayer, {0, 60}, "Fight other players online?");
  SceneUi::CloseButton("Yes", multiplayer, {-130, -80}, "YES");
  SceneUi::CloseButton("No", multiplayer, {130, -80}, "NO");
  // Two of its fields take the pop-ups themselves, but syncPrompt takes the SyncPanel component,
  // which is why that one is created earlier.
  auto* popups = menuObject->AddComponent<FirstFightMenu>();
  popups->tutorialPanel = tutorial;
  popups->multiplayerPanel = multiplayer;
  popups->syncPrompt = syncPanel;

  GameObject* earned = SceneUi::Popup("Earned Points", canvas);
  auto* hints = menuObject->AddComponent<Hints_AbillityShow>();
  hints->Show_Abillity_earned_Border = earned;
  hints->Coins_Text = SceneUi::Label("Coins", earned, {0, 60}, "0");
  hints->Ability_Text = SceneUi::Label("Ability", earned, {0, 0}, "0");
  SceneUi::CloseButton("Close", earned, {0, -80}, "OK");

  menuObject->AddComponent<CheckDataPath>();

  // The fight energy's kept timer (the lobby brings one too; one copy stays).
  GameObject::Create("CooldownTimer")->AddComponent<CooldownTimer>()->cooldownAmount =
      CooldownTimer::DefaultCooldownSeconds;

  // Cloud save: the main menu pulls the row once on a new install, then pushes on request.
  auto* cloudSave = GameObject::Create("UploadDB")->AddComponent<UploadDB>();
  cloudSave->restoreOnFirstOnline = true;
  cloudSave->PlayerPrefStrings = UploadDB::DefaultPlayerPrefStrings();

  // Version check: the multiplayer entry opens the lobby only for a current build.
  auto panelController = std::make_shared<engine::AnimatorController>();
  // A minimal controller made in code: one layer with the single state "Shown" and a trigger named
  // "END". It gives the menu's animator a parameter that can be set without an animation file; no
  // transition is added here.
  panelController->name = "Main Menu";
  panelController->parameters.push_back({"END", engine::AnimatorParameterType::Trigger});
  engine::AnimatorLayerData panelLayer;
  panelLayer.name = "Base Layer";
  panelLayer.states.push_back({});
  panelLayer.states.back().name = "Shown";
  panelController->layers.push_back(panelLayer);
  // Runs when the parameter and the layer are complete and before the animator receives the
  // controller; later additions would not be covered by this call.
  panelController->Resolve();
  auto* panelAnimator = menu->AddComponent<engine::Animator>();
  panelAnimator->SetController(panelController);
  GameObject* versionNotice = SceneUi::Popup("Version Notice", canvas);
  auto* check = menuObject->AddComponent<CheckVersion>();
  check->mainMenu = panelAnimator;
  check->logPanel = versionNotice;
  check->log = SceneUi::Label("Text", versionNotice, {0, 60}, "");
  check->logPanelButton = SceneUi::CloseButton("Close", versionNotice, {0, -80}, "OK");
  Ref<CheckVersion> checkRef = check;
  Ref<GameObject> noticeRef = versionNotice;
  // A plain button, so it hides the notice in its own lambda, where CloseButton brings that
  // behaviour along. The check keeps this one as a GameObject, unlike the close button above.
  check->cancelBtn = &SceneUi::Button("Cancel", versionNotice, {200, -80}, "CANCEL", [noticeRef] {
                        if (GameObject* notice = noticeRef.Get()) notice->SetActive(false);
                      })->GetGameObject();
  // The story mode: its own scene, by the router.
  SceneUi::Button("Story", menu, {-300, -260}, "STORY", [routerRef] {
    if (LoadLevel* r = routerRef.Get()) r->LoadLevelFunc("JourneyScene");
  });
  SceneUi::Button("Multiplayer", menu, {0, -260}, "MULTIPLAYER", [checkRef] {
    if (CheckVersion* c = checkRef.Get()) c->CheckBuildVersion("Multiplayer");
  });

  // Options, music and sound.
  Ref<AI_Options> options = OptionsPanel::Build(canvas, false).options;
  SceneUi::Button("Options", menu, {420, -260}, "OPTIONS", [options] {
    if (AI_Options* o = options.Get()) o->OpenUI();
  });
  SceneSound::Place(true);
  MenuAdvertising::Build(canvas, menu);
  MenuPlatformGames::Build(menu, menuObject);
  MenuLinks::Build(canvas, menu);
  // Takes the cloud save component, so it has to come after UploadDB has been created.
  MenuPromotions::Build(canvas, menu, cloudSave);

  // The router's screens cover everything else.
  loading->GetTransform().SetAsLastSibling();
  // Moved after the loading screen, so the blocker ends up in front of it. Anything new on the
  // canvas belongs before these two calls, or it would lie above both.
  blocker->GetTransform().SetAsLastSibling();
}

}  // namespace game

/*
 * Builds the multiplayer lobby's event picker and leaderboard, and the scene that searches for an
 * opponent, by creating UI objects in code and wiring them to components that do the work at run
 * time. Builders make an object, add its component and then store pointers to the child objects in
 * that component's fields, so a field and the object it names have to change together. Button
 * callbacks hold a Ref to their target and test it on each click, so a click does nothing once the
 * target can no longer be reached. The lobby part adds to a canvas and router that the caller has
 * already set up, while the search scene creates its own camera and canvas. Tunable values are
 * loaded before the objects that need them are filled in.
 */
#include "game/scenes/MultiplayerLadderScene.h"

#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Json.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/common/GameContent.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/ShowObjects.h"
#include "game/economy/GlobalGoldScript.h"
#include "game/multiplayer/BeltFight.h"
#include "game/multiplayer/CountdownTimer.h"
#include "game/multiplayer/FakeMultiplayer.h"
#include "game/multiplayer/LeaderboardScript.h"
#include "game/multiplayer/ScrollScript.h"
#include "game/multiplayer/StartMultiplayer.h"
#include "game/multiplayer/UploadDBMultiplayer.h"
#include "game/roster/CreateNewPlayer.h"
#include "game/roster/SelectionScene.h"
#include "game/roster/StageStrength.h"
#include "game/scenes/SceneUi.h"
#include "game/shell/LoadLevel.h"
#include "game/sync/MultiplayerEvents.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;

// The cards' controller: one state and the "BigBool" switch of the enlarged card.
engine::AnimatorControllerPtr CardController() {
  // The lambda runs once, on the first call. Later calls return the same controller, so the cards
  // share one definition instead of building one each.
  static const engine::AnimatorControllerPtr controller = [] {
    auto built = std::make_shared<engine::AnimatorController>();
    built->name = "EventCard";
    built->parameters.push_back({"BigBool", engine::AnimatorParameterType::Bool});
    engine::AnimatorLayerData layer;
    layer.name = "Base Layer";
    engine::AnimatorStateData card;
    card.name = "Card";
    // push_back stores a copy, so the state has to be in the layer before the layer goes into the
    // controller. A state added to the local layer afterwards would not reach it.
    layer.states.push_back(card);
    built->layers.push_back(layer);
    // Resolve comes after the parameter and the layer are in place, so it works on the complete
    // controller.
    built->Resolve();
    return built;
  }();
  return controller;
}

// Returns a zero-sized object, since it exists to carry the audio component and has nothing to
// draw.
GameObject* Sound(const std::string& name, GameObject* parent) {
  GameObject* go = SceneUi::Panel(name, parent, {0, 0}, {0, 0});
  go->AddComponent<PlaySingleAudio>();
  return go;
}

// Needs a non-null startButton and a lobby whose canvas and router are set; Build checks the
// button before calling. The picker component ends up linked from two sides: its own START button
// calls it directly, and the lobby's start button reaches it through StartMultiplayer.
void BuildPicker(MultiplayerScene::Lobby& lobby, GameObject* startButton) {
  const MultiplayerEvents events = MultiplayerEvents::Load();
  GameObject* panel = SceneUi::Panel("Event Picker", lobby.canvas, {0, 0}, {1200, 640}, false);
  panel->AddComponent<engine::Image>();
  GameObject* list = SceneUi::Panel("Event Cards", panel, {0, 40}, {1100, 400});
  GameObject* bar = SceneUi::Panel("Event Scrollbar", panel, {0, -200}, {1100, 30});
  bar->AddComponent<engine::Image>();
  bar->AddComponent<engine::Scrollbar>();
  // The picker gets its own LoadLevel on the scrollbar object, pointed at the lobby's loading
  // screen and blocker, so that a load started here shows the same ones as the lobby's router.
  auto* router = bar->AddComponent<LoadLevel>();
  router->LoadingScreen = lobby.router->LoadingScreen;
  router->UIBlockerGO = lobby.router->UIBlockerGO;
  auto* picker = bar->AddComponent<ScrollScript>();
  picker->EntyFee_Int = events.EntyFee_Int;
  picker->Gold_Prices_Int = events.Gold_Prices_Int;
  picker->Abillity_Int = events.Abillity_Int;
  // The fee list decides how many cards exist. Each pass appends to four picker lists, so index i
  // means the same event in all of them. Cards stand 260 apart starting at -520: with five fees
  // the centres are -520, -260, 0, 260 and 520, which is symmetric; another count shifts the row
  // off centre unless the start is changed too.
  for (std::size_t i = 0; i < events.EntyFee_Int.size(); ++i) {
    GameObject* card =
        SceneUi::Panel("Event " + std::to_string(i), list, {static_cast<float>(i) * 260.0f - 520.0f, 0}, {240, 360});
    card->AddComponent<engine::Image>();
    card->AddComponent<engine::Animator>()->SetController(CardController());
    picker->ScrollrectObjects.emplace_back(card);
    // The labels start empty because the numbers go to the picker separately, as the integer lists
    // assigned above.
    picker->EntyFee.emplace_back(SceneUi::Label("Fee", card, {0, 100}, ""));
    picker->GoldPrice.emplace_back(SceneUi::Label("Gold", card, {0, 0}, ""));
    picker->AbillityPoints.emplace_back(SceneUi::Label("AP", card, {0, -100}, ""));
  }
  picker->BtnClickGo = Sound("Click Sound", panel);
  picker->BeepSoundGO = Sound("Beep Sound", panel);
  // The gold display belongs to another part of the scene, so it is looked up by type, with true
  // to include inactive objects. When none is found the picker's field keeps its default.
  if (auto* gold = engine::Object::FindObjectOfType<GlobalGoldScript>(true)) {
    picker->GlobalGoldScript = &gold->GetGameObject();
  }
  Ref<ScrollScript> pickerRef = picker;
  SceneUi::Button("Start Event", panel, {0, -270}, "START", [pickerRef] {
    if (ScrollScript* p = pickerRef.Get()) p->TEST_LoadLevelIfClicked();
  });
  SceneUi::CloseButton("Close", panel, {520, 280}, "X");

  // The lobby's start button: the belt fight at a streak of 10, else the picker.
  auto* start = startButton->AddComponent<StartMultiplayer>();
  auto* startRouter = startButton->AddComponent<LoadLevel>();
  startRouter->LoadingScreen = lobby.router->LoadingScreen;
  startRouter->UIBlockerGO = lobby.router->UIBlockerGO;
  auto* show = startButton->AddComponent<ShowObjects>();
  show->ShowObjectsGO.emplace_back(panel);
  // StartMultiplayer gets both the component that shows the picker panel and the picker itself, so
  // it can open the panel as well as reach the event choice.
  start->SGO = show;
  start->SS = picker;
  Ref<StartMultiplayer> startRef = start;
  // The listener is added to the button's existing click event. A startButton without a Button
  // component still gets its components, but no click handler.
  if (auto* button = startButton->GetComponent<engine::Button>()) {
    button->OnClick().AddListener([startRef] {
      if (StartMultiplayer* s = startRef.Get()) s->StartFight();
    });
  }
}

// One row: its place, name, belts, wins, losses, rate and experience, and the five badges.
void RowTexts(GameObject* row) {
  // Both the player's own row and the ladder template pass through here, so they have identical
  // label names and columns. The seven columns run from -420 to 420 in steps of 140. The loop
  // bound is a literal, so a new column means changing the array and the bound, and probably the
  // start offset.
  const char* names[] = {"POS", "USERNAME", "BELTS_WON", "WON", "LOST", "WIN_RATE", "MXP"};
  for (int i = 0; i < 7; ++i) SceneUi::Label(names[i], row, {static_cast<float>(i) * 140.0f - 420.0f, 0}, "-");
}

// Puts LeaderboardScript on the screen object and hands it the tabs, the timer, the grid, the row
// templates and the message popup. No ladder rows are made here; the script receives a grid and a
// template to work with.
void BuildLeaderboard(MultiplayerScene::Lobby& lobby) {
  GameObject* screen = SceneUi::Panel("Leaderboard", lobby.canvas, {0, 0}, {1200, 700}, false);
  screen->AddComponent<engine::Image>();
  auto* board = screen->AddComponent<LeaderboardScript>();
  auto* countdown = screen->AddComponent<CountdownTimer>();
  countdown->LS = board;
  Ref<LeaderboardScript> ref = board;
  const char* tabs[] = {"DAILY", "WEEKLY", "MONTHLY", "ALL TIME"};
  // Same order as the tab captions, because the loop pairs them by index: i = 1 gives WEEKLY at x
  // = -240 with ChooseWeekly.
  void (LeaderboardScript::*handlers[])() = {&LeaderboardScript::ChooseDaily, &LeaderboardScript::ChooseWeekly,
                                             &LeaderboardScript::ChooseMonthly, &LeaderboardScript::ChooseAllTime};
  for (int i = 0; i < 4; ++i) {
    // The lambda captures this one pointer by value, since the array no longer exists when a tab
    // is clicked.
    auto handler = handlers[i];
    board->buttons.emplace_back(&SceneUi::Button(std::string(tabs[i]) + " Tab", screen,
                                                 {static_cast<float>(i) * 240.0f - 480.0f, 300}, tabs[i],
                                                 [ref, handler] {
                                                   if (LeaderboardScript* b = ref.Get()) (b->*handler)();
                                                 })
                                     ->GetGameObject());
  }
  // Added after the loop, so it sits at index 4 of the button list, behind the four periods, and
  // at x = 480 it continues their spacing of 240.
  board->buttons.emplace_back(&SceneUi::Button("Rewards Tab", screen, {480, 300}, "REWARDS", [ref] {
                                 if (LeaderboardScript* b = ref.Get()) b->CheckRewards();
                               })->GetGameObject());
  board->leaderboardTimer = SceneUi::Label("Countdown", screen, {0, 240}, "");
  // A child of the screen and not of the grid, so it stays in place while the ladder scrolls.
  GameObject* own = SceneUi::Panel("Own Row", screen, {0, 180}, {1100, MultiplayerLadderScene::RowHeight}, true);
  RowTexts(own);
  board->ourLeaderboardSlot = own;

  // One spacing is counted for every visible row, the last included, so the view is one spacing
  // taller than the rows and the gaps between them.
  const float viewHeight = static_cast<float>(MultiplayerLadderScene::ViewportRows) *
                           (MultiplayerLadderScene::RowHeight + MultiplayerLadderScene::RowSpacing);
  GameObject* view = SceneUi::Panel("Ladder View", screen, {0, -60}, {1100, viewHeight});
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->SetHorizontal(false);
  GameObject* grid = SceneUi::Panel("Ladder Grid", view, {0, 0}, {1100, 0});
  auto* gridRect = grid->GetComponent<engine::RectTransform>();
  // Anchored to the view's top edge with the pivot at the top, so the grid spans the view's width
  // and grows downwards as it gets taller. With a centred pivot, added height would push the first
  // rows up out of view.
  gridRect->SetAnchorMin({0.0f, 1.0f});
  gridRect->SetAnchorMax({1.0f, 1.0f});
  gridRect->SetPivot({0.5f, 1.0f});
  gridRect->SetAnchoredPosition({0, 0});
  // With stretched anchors the size delta is added to the parent's width, so the 1100 given at
  // creation has to be cleared or the grid would be twice as wide as the view. The height starts
  // at zero because there are no rows yet.
  gridRect->SetSizeDelta({0, 0});
  scroll->SetContent(gridRect);
  auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
  layout->SetCellSize({1100, MultiplayerLadderScene::RowHeight});
  layout->SetSpacing({0, MultiplayerLadderScene::RowSpacing});
  board->leaderboardGrid = &grid->GetTransform();
  board->resetSize = {1100, 0};

  // The template hangs under the screen rather than the grid, so the grid layout does not count it
  // as a row.
  GameObject* row = SceneUi::Panel("Ladder Row", screen, {0, 0}, {1100, MultiplayerLadderScene::RowHeight}, false);
  row->AddComponent<engine::Image>();
  RowTexts(row);
  // The five badges share one position and start hidden, so whichever is switched on appears in
  // the same place at the left of the row.
  for (const char* badge : {"FirstPlace", "SecondPlace", "ThirdPlace", "OtherPlaces", "General"}) {
    SceneUi::Panel(badge, row, {-520, 0}, {40, 40}, false)->AddComponent<engine::Image>();
  }
  board->leaderboardSlot = row;

  GameObject* backdrop = SceneUi::Panel("Reward Backdrop", screen, {0, 0}, {1200, 700}, false);
  backdrop->AddComponent<engine::Image>();
  board->rewardLeaderboardBG = backdrop;
  GameObject* rewards = SceneUi::Panel("Reward View", screen, {0, -60}, {1100, 480}, false);
  board->leaderboardRewardView = rewards;
  GameObject* rewardGrid = SceneUi::Panel("Reward Grid", rewards, {0, 0}, {1000, 240});
  board->leaderboardRewardGrid = &rewardGrid->GetTransform();
  board->resetSizeReward = {1000, 240};
  GameObject* slot = SceneUi::Panel("Reward Slot", screen, {0, 0}, {1000, 220}, false);
  SceneUi::Label("Place", slot, {-400, 0}, "");
  const char* kinds[] = {"Gold", "Silver", "AP", "EQ"};
  for (int i = 0; i < 4; ++i) {
    // The object names are joined from the kind, for example "GoldReward". The four items stand at
    // -200, 0, 200 and 400, which leaves -400 for the place label.
    GameObject* item = SceneUi::Panel(std::string(kinds[i]) + "Reward", slot,
                                      {static_cast<float>(i) * 200.0f - 200.0f, 0}, {180, 180});
    item->AddComponent<engine::Image>();
    SceneUi::Label("REWARD_AMOUNT", item, {0, -70}, "0");
  }
  board->rewardLeaderboardSlot = slot;

  GameObject* log = SceneUi::Popup("Leaderboard Message", screen);
  board->logPanel = log;
  board->log = SceneUi::Label("Message", log, {0, 40}, "");
  SceneUi::CloseButton("Button", log, {0, -80}, "OK");
  SceneUi::CloseButton("Close", screen, {560, 320}, "X");

  Ref<GameObject> screenRef = screen;
  SceneUi::Button("Leaderboard Tab", lobby.screen, {0, -340}, "LADDERS", [screenRef] {
    if (GameObject* s = screenRef.Get()) s->SetActive(true);
  });
}

}  // namespace

// A null startButton leaves out the picker but still gives the lobby its leaderboard. The belt
// button exists in development builds only.
void MultiplayerLadderScene::Build(MultiplayerScene::Lobby& lobby, GameObject* startButton) {
  if (startButton != nullptr) BuildPicker(lobby, startButton);
  BuildLeaderboard(lobby);
  if (engine::BuildInfo::IsDevelopmentBuild()) {
    GameObject* belt = &SceneUi::Button("Belt Fight", lobby.screen, {560, -300}, "BELT")->GetGameObject();
    // The handler lives on the button's own object, so the button is created first without a
    // callback and the listener is added once the handler exists.
    auto* handler = belt->AddComponent<BeltFight>();
    Ref<BeltFight> ref = handler;
    belt->GetComponent<engine::Button>()->OnClick().AddListener([ref] {
      if (BeltFight* b = ref.Get()) b->SimulateBeltFight();
    });
  }
}

namespace {

// The defaults hold one colour and one eye style, so code that picks from these lists has an entry
// even when no file was read.
struct SelectionValues {
  std::vector<engine::Color32> colors{{40, 30, 20, 255}};
  std::vector<std::string> eyes{"Eyes_Brown"};
  bool allowMasks = false;
};

// Returns either the file's values laid over the defaults or the defaults alone. An absent key, or
// an empty list, keeps that entry's default without an error.
SelectionValues LoadSelectionValues() {
  SelectionValues values;
  const std::optional<std::string> text = engine::Resources::ReadText(MultiPlayerSelectionScene::ValuesPath);
  // A file that cannot be read becomes a failed parse, so a missing file and malformed text share
  // the one fallback below.
  auto parsed = text ? engine::Json::ParseObject(*text) : engine::JsonResult<engine::JsonValue>::Failure("", "");
  if (!parsed.Ok()) {
    engine::Log::Error("Opponent search: \"{0}\" is missing or not valid; the built-in lists are used",
                       MultiPlayerSelectionScene::ValuesPath);
    return values;
  }
  const engine::JsonValue& root = parsed.Value();
  try {
    if (root.contains("allColors")) {
      std::vector<engine::Color32> colors;
      for (const auto& c : root.at("allColors")) {
        // Each colour needs four components. An entry such as [40, 30, 20] makes at(3) throw,
        // which rejects the whole file rather than that one colour.
        colors.push_back({c.at(0).get<std::uint8_t>(), c.at(1).get<std::uint8_t>(), c.at(2).get<std::uint8_t>(),
                          c.at(3).get<std::uint8_t>()});
      }
      // The list is filled separately and taken over only when it has entries, so "allColors": []
      // leaves the built-in colour in use.
      if (!colors.empty()) values.colors = colors;
    }
    if (root.contains("randomEyes")) {
      auto eyes = root.at("randomEyes").get<std::vector<std::string>>();
      if (!eyes.empty()) values.eyes = eyes;
    }
    values.allowMasks = root.value("allowOpponentMasks", false);
  } catch (const std::exception& e) {
    engine::Log::Error("Opponent search: \"{0}\" is not valid ({1}); the built-in lists are used",
                       MultiPlayerSelectionScene::ValuesPath, e.what());
    // A fresh object is returned because values may be half filled by now. If the colours were
    // read and the eyes then had the wrong type, the colours are dropped too, so file and built-in
    // values are not mixed.
    return SelectionValues{};
  }
  return values;
}

// The events' strength ranges, the scene values of the versus screen.
void SetStrengthRanges(SelectionScene& selection, const StageStrength::MultiplayerRanges& ranges) {
  // The table turns separately named fields into something a loop can index. Its order matters:
  // events[0] fills the stage 1 pair and events[7] the stage 8 pair.
  std::pair<float*, float*> fields[] = {
      {&selection.minStrengthStage1, &selection.maxStrengthStage1},
      {&selection.minStrengthStage2, &selection.maxStrengthStage2},
      {&selection.minStrengthStage3, &selection.maxStrengthStage3},
      {&selection.minStrengthStage4, &selection.maxStrengthStage4},
      {&selection.minStrengthStage5, &selection.maxStrengthStage5},
      {&selection.minStrengthStage6, &selection.maxStrengthStage6},
      {&selection.minStrengthStage7, &selection.maxStrengthStage7},
      {&selection.minStrengthStage8, &selection.maxStrengthStage8},
  };
  // Compilation stops if the number of events and the number of field pairs differ, so the loop
  // below cannot run past either one.
  static_assert(std::size(fields) == std::tuple_size_v<decltype(ranges.events)>);
  for (std::size_t e = 0; e < std::size(fields); ++e) {
    *fields[e].first = ranges.events[e].min;
    *fields[e].second = ranges.events[e].max;
  }
  selection.minStrengthStageBelt = ranges.belt.min;
  selection.maxStrengthStageBelt = ranges.belt.max;
}

}  // namespace

// Only stores the builder under the scene's name; the objects are created when the scene manager
// runs it.
void MultiPlayerSelectionScene::Register() {
  engine::SceneManager::RegisterScene(Name, [] { Build(); });
}

// Creates the versus screen, the search panel and the failure popup first, then the search object
// that refers to them, and activates that object last.
void MultiPlayerSelectionScene::Build() {
  const SelectionValues values = LoadSelectionValues();
  GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  GameObject* canvas = SceneUi::Canvas();

  GameObject* versus = SceneUi::Panel("Versus", canvas, {0, 0}, {1280, 720}, false);
  auto* selection = versus->AddComponent<SelectionScene>();
  SetStrengthRanges(*selection, StageStrength::MultiplayerRanges::Load());
  selection->Player2SurName = SceneUi::Label("Player2 Surname", versus, {300, 200}, "");
  selection->Player2Country = SceneUi::Label("Player2 Country", versus, {300, 150}, "");
  selection->Player2FlagImage =
      SceneUi::Panel("Player2 Flag", versus, {300, 100}, {80, 50})->AddComponent<engine::Image>();
  auto* router = versus->AddComponent<LoadLevel>();
  Ref<LoadLevel> routerRef = router;
  // The button is on the canvas rather than on the versus panel, so the two are shown and hidden
  // independently. It loads the next scene through the LoadLevel on that panel.
  engine::Button* fight = SceneUi::Button("Fight", canvas, {0, -300}, "FIGHT", [routerRef] {
    if (LoadLevel* r = routerRef.Get()) r->LoadLevelFunc("EmptyScene");
  });
  fight->GetGameObject().SetActive(false);

  GameObject* searching = SceneUi::Panel("Searching", canvas, {0, 0}, {800, 300});
  searching->AddComponent<engine::Image>();
  SceneUi::Label("Searching Text", searching, {0, 60}, "SEARCHING FOR AN OPPONENT...");
  engine::Text* found = SceneUi::Label("Opponent Found", searching, {0, 0}, "OPPONENT FOUND");
  found->GetGameObject().SetActive(false);

  GameObject* failure = SceneUi::Popup("Search Failed", canvas);
  engine::Text* failureText = SceneUi::Label("Message", failure, {0, 60}, "");

  GameObject* first = GameObject::Create("CreateNewPlayer");
  first->AddComponent<CreateNewPlayer>();

  GameObject* search = GameObject::Create("Opponent Search");
  // Inactive while its components are added and filled in, so that they do not start with empty
  // fields. The matching activation is the function's last step, and wiring added later belongs
  // before it.
  search->SetActive(false);
  auto* delay = search->AddComponent<FakeMultiplayer>();
  delay->opponentFoundText = &found->GetGameObject();
  auto* creator = search->AddComponent<UploadDBMultiplayer>();
  // Stays disabled when the object becomes active, so the delay component starts without it. The
  // two are linked through FM.
  creator->SetEnabled(false);
  creator->FM = delay;
  creator->allColors = values.colors;
  creator->randomEyes = values.eyes;
  creator->allowOpponentMasks = values.allowMasks;
  // The choice of styles follows whatever templates are found under "Styles", so it needs no list
  // in this function.
  for (GameObject* style : GameContent::LoadAllTemplates("Styles")) creator->allStyles.emplace_back(style);
  creator->SearchingPanelGO = searching;
  creator->ActivateMultiplayerGO = versus;
  creator->FightBtnGO = &fight->GetGameObject();
  creator->CreateNewPlayerGO = first;
  creator->FailurePanelGO = failure;
  creator->FailureText = failureText;
  Ref<UploadDBMultiplayer> creatorRef = creator;
  // Retry and Back both go to the search component, which also owns the failure panel and its
  // text, so one place decides what follows a failed search.
  SceneUi::Button("Retry", failure, {-150, -80}, "RETRY", [creatorRef] {
    if (UploadDBMultiplayer* c = creatorRef.Get()) c->RetrySearch();
  });
  SceneUi::Button("Back", failure, {150, -80}, "BACK", [creatorRef] {
    if (UploadDBMultiplayer* c = creatorRef.Get()) c->BackToLobby();
  });
  // The search begins here, once the panels, buttons and value lists it uses are in place.
  search->SetActive(true);
}

}  // namespace game

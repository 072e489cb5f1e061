/*
 * Builds the challenge and tournament screens from one data file: a picker, where a fighter is
 * entered, and a hub laid out either as a road or as a tree. Each build reads the file afresh,
 * checks it, turns fighter names into templates and hands these to ChallengeSelection or
 * ChallengeScript along with newly made widgets. Those components then run the screen, and the
 * buttons reach them through Refs. The picker's start saves the entry first and then lets the mode
 * in GameModeFile choose the route out.
 */
#include "game/scenes/ChallengeScenes.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cloud_save/UploadDB.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/GameModeFile.h"
#include "game/modes/ChallengeScript.h"
#include "game/modes/ChallengeSelection.h"
#include "game/roster/LoadCustomPlayers.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/GlobalPointsBar.h"
#include "game/scenes/MenuScreen.h"
#include "game/scenes/SceneUi.h"
#include "game/shell/LoadLevel.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;
using FighterList = std::vector<Ref<GameObject>>;

// A missing or malformed file is logged but does not stop the scene. The caller then gets default
// Values, with empty pools and a fill speed of 0.5, because Parse resets its output before it
// reads anything.
ChallengeScenes::Values LoadValues() {
  ChallengeScenes::Values values;
  const auto text = engine::Resources::ReadText("Scenes/ChallengeHub.json");
  if (!text) {
    engine::Log::Error("Scenes/ChallengeHub.json missing: the challenge screens have no fighters");
    return values;
  }
  std::string error;
  if (!ChallengeScenes::Parse(*text, values, error)) engine::Log::Error("Scenes/ChallengeHub.json: {0}", error);
  return values;
}

// Resolves a name to its template, or to null. An empty name gives null without a message, since a
// dummy may be left out of the data, while a name without a template, or one whose template has no
// FighterStats, is logged. TemplateExists is asked first so that LoadTemplate only runs for a
// template that is there.
GameObject* Fighter(const std::string& name) {
  if (name.empty()) return nullptr;
  GameObject* templ =
      engine::Resources::TemplateExists("Fighters/" + name) ? GameContent::LoadTemplate("Fighters/" + name) : nullptr;
  if (templ == nullptr || templ->GetComponent<FighterStats>() == nullptr) {
    engine::Log::Error("Scenes/ChallengeHub.json: no fighter \"{0}\" under Fighters/", name);
    return nullptr;
  }
  return templ;
}

// Keeps the order of the names and any duplicates but drops names that do not resolve, so
// positions can shift: with A, B, C in the file and B unknown, C ends up at index 1.
FighterList Fighters(const std::vector<std::string>& names) {
  FighterList list;
  for (const std::string& name : names) {
    if (GameObject* fighter = Fighter(name)) list.emplace_back(fighter);
  }
  return list;
}

engine::Image* ImageAt(const std::string& name, GameObject* parent, engine::Vector2 at, engine::Vector2 size,
                       bool active = true) {
  return SceneUi::Panel(name, parent, at, size, active)->AddComponent<engine::Image>();
}

// Pictures told apart by colour, one per name.
std::vector<std::shared_ptr<engine::Sprite>> Pictures(const std::string& prefix, std::size_t count) {
  std::vector<std::shared_ptr<engine::Sprite>> pictures;
  for (std::size_t i = 0; i < count; ++i) {
    // Red climbs from 0.2 while blue falls from 0.8. With a count of 5 the shades are 0.2, 0.36,
    // 0.52, 0.68 and 0.84, so no two pictures look alike. A count of 0 skips the loop and with it
    // the division.
    const float shade = 0.2f + 0.8f * static_cast<float>(i) / static_cast<float>(count);
    pictures.push_back(SceneUi::Picture(prefix + " " + std::to_string(i), {shade, 0.5f, 1.0f - shade, 1.0f}));
  }
  return pictures;
}

// Wires a click to a call on a component. The click handler holds a Ref instead of the raw
// pointer, because it outlives this function, and does nothing when the Ref no longer yields a
// target. It returns nothing, so code that needs the button itself, or more than one target, uses
// SceneUi::Button directly.
template <class T, class F>
void Button(const std::string& name, GameObject* parent, engine::Vector2 at, const std::string& label, T* target,
            F call) {
  Ref<T> ref = target;
  SceneUi::Button(name, parent, at, label, [ref, call] {
    if (T* t = ref.Get()) call(*t);
  });
}

// Creates the road's widgets and stores them in the hub. Rings, opponent images and markers are
// appended in one pass, so the same index means the same stage in all three lists; a stage added
// to one must be added to the others.
void RoadWidgets(GameObject* canvas, ChallengeScript& hub) {
  GameObject* road = SceneUi::Panel("Road", canvas, {0, -20}, {1280, 560});
  auto* line = ImageAt("Road Line", road, {0, 0}, {1100, 20});
  line->SetType(engine::ImageType::Filled);
  line->SetFillMethod(engine::FillMethod::Horizontal);
  line->SetFillClockwise(false);
  // The line starts empty; roadMap gives the hub the handle through which the fill can grow.
  line->SetFillAmount(0.0f);
  hub.roadMap = line;
  for (std::int32_t i = 0; i < ChallengeScript::RoadStages; ++i) {
    // Stages stand 160 apart, with stage 0 at -480, stage 3 at 0 and stage 6 at 480.
    const float x = -480.0f + 160.0f * static_cast<float>(i);
    const std::string n = std::to_string(i + 1);
    hub.rings.emplace_back(ImageAt("Ring " + n, road, {x, 60}, {120, 80}));
    hub.opponentImages.emplace_back(ImageAt("Opponent " + n, road, {x, 150}, {100, 100}));
    GameObject* marker = SceneUi::Panel("Marker " + n, road, {x, -60}, {40, 40}, false);
    marker->AddComponent<engine::Animator>()->SetEnabled(false);
    hub.stageSlots.emplace_back(marker);
    // Names and labels count from one but the hub counts from zero: the button labelled 1 calls
    // StartChallenge(0).
    const std::int32_t stage = i;
    Button("Stage " + n, road, {x, -120}, n, &hub, [stage](ChallengeScript& h) { h.StartChallenge(stage); });
  }
  hub.stageText = SceneUi::Label("Stage", road, {0, 240}, "");
  hub.currentGoldReward = SceneUi::Label("Stored Gold", road, {400, -200}, "");
  // The click is wired by hand here because goldCase needs the button's object, which the local
  // Button helper does not return. The null check is the same as in that helper.
  Ref<ChallengeScript> ref = &hub;
  hub.goldCase = &SceneUi::Button("Take The Gold", road, {400, -250}, "TAKE THE GOLD", [ref] {
                    if (ChallengeScript* h = ref.Get()) h->TakeTheGold();
                  })->GetGameObject();
  hub.goldCase->SetActive(false);
  Button("Start", road, {0, -250}, "START", &hub, [](ChallengeScript& h) { h.StartChallengeNew(); });
}

// Lays out the tree from a table in which each round has its slot count, its column and the two
// hub lists it fills. A name and its icon are appended together, so one index addresses the same
// slot in both lists, counted from the top down.
void TreeWidgets(GameObject* canvas, ChallengeScript& hub) {
  GameObject* tree = SceneUi::Panel("Tree", canvas, {0, -20}, {1280, 560});
  struct Round {
    const char* name;
    std::size_t slots;
    float x;
    std::vector<Ref<engine::Text>>* names;
    std::vector<Ref<engine::Image>>* icons;
  };
  const Round rounds[] = {
      {"Quarter-final", 8, -450, &hub.Tournament_Stage1_Names, &hub.Tournament_Stage1_Fighter_Icons},
      {"Semi-final", 4, -150, &hub.Tournament_Stage2_Names, &hub.Tournament_Stage2_Fighter_Icons},
      {"Final", 2, 150, &hub.Tournament_Stage3_Names, &hub.Tournament_Stage3_Fighter_Icons}};
  for (const Round& round : rounds) {
    for (std::size_t i = 0; i < round.slots; ++i) {
      // Centres the slots in a band from 210 down to -210, which puts each later slot midway
      // between the two that feed it. The first two of eight lie at 183.75 and 131.25, and the
      // first of four at 157.5, exactly between them.
      const float y = 210.0f - 420.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(round.slots);
      const std::string n = std::string(round.name) + " " + std::to_string(i + 1);
      round.names->emplace_back(SceneUi::Label(n, tree, {round.x, y}, "-"));
      round.icons->emplace_back(ImageAt(n + " Icon", tree, {round.x - 110, y}, {40, 40}));
    }
  }
  for (int b = 0; b < ChallengeScript::TreeStages; ++b) {
    hub.playerStages.emplace_back(SceneUi::Panel("Banner " + std::to_string(b + 1), tree,
                                                 {380, 120.0f - 80.0f * static_cast<float>(b)}, {160, 50}, false));
  }
  hub.CurrentMatchText = SceneUi::Label("Current Match", tree, {380, 200}, "");
  GameObject* spawn = GameObject::Create("Tree Preview");
  spawn->GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
  hub.spawnPos = spawn;
  hub.playerIcon = ImageAt("Player Icon", tree, {380, -120}, {80, 80});
  // YourStageInt is read when the button is clicked, not when it is built, so the fight uses the
  // stage the hub has reached by then.
  Button("Fight", tree, {0, -250}, "FIGHT", &hub, [](ChallengeScript& h) { h.StartChallenge(h.YourStageInt); });
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Register walks it, which means a name added here also gets the picker builder.
const std::vector<std::string>& ChallengeScenes::PickerScenes() {
  static const std::vector<std::string> scenes{"Ch_Fighter_Selection", "Ch_Selection", "TournamentSelection",
                                               "Tournament_Fighter", "League_Fighter"};
  return scenes;
}

// Reads into a local Values and moves it to `out` only after every check has passed, so a failure
// halfway cannot leave half-filled pools behind. A missing key is no error and keeps its default.
// The first bad value ends the parse with its key named in `error`; on success `error` is not
// touched.
bool ChallengeScenes::Parse(const std::string& text, Values& out, std::string& error) {
  out = Values();
  auto parsed = engine::Json::ParseObject(text);
  if (!parsed) {
    error = parsed.Error().message;
    return false;
  }
  const engine::JsonValue& json = parsed.Value();
  Values values;
  // Refuses anything but a string, and any string with a slash or backslash, because fighter names
  // are later appended to "Fighters/" and must stay one path element: "a/b" fails. An empty string
  // passes here, and Fighter later turns it into null. Locations go through the same check
  // although they are not looked up as templates.
  auto name = [&error](const engine::JsonValue& v, const std::string& key, std::string& into) {
    if (!v.is_string() || v.get<std::string>().find_first_of("/\\") != std::string::npos) {
      error = key + " holds no fighter name";
      return false;
    }
    into = v.get<std::string>();
    return true;
  };
  // Ties each key of the file to the field it fills. A new pool needs a row here as well as a
  // member in Values, otherwise its key is ignored.
  const std::pair<const char*, std::vector<std::string>*> lists[] = {{"challengeLW", &values.challengeLW},
                                                                     {"challengeHW", &values.challengeHW},
                                                                     {"challengeRumble", &values.challengeRumble},
                                                                     {"challengePrison", &values.challengePrison},
                                                                     {"tournamentLW", &values.tournamentLW},
                                                                     {"tournamentMW", &values.tournamentMW},
                                                                     {"tournamentHW", &values.tournamentHW},
                                                                     {"tournamentRumble", &values.tournamentRumble},
                                                                     {"locations", &values.locations}};
  for (const auto& [key, list] : lists) {
    if (!json.contains(key)) continue;
    if (!json.at(key).is_array()) {
      error = std::string(key) + " is no list";
      return false;
    }
    for (const engine::JsonValue& entry : json.at(key)) {
      std::string value;
      if (!name(entry, key, value)) return false;
      list->push_back(std::move(value));
    }
  }
  const std::pair<const char*, std::string*> dummies[] = {{"dummyLW", &values.dummyLW},
                                                          {"dummyMW", &values.dummyMW},
                                                          {"dummyHW", &values.dummyHW},
                                                          {"dummyRumble", &values.dummyRumble}};
  for (const auto& [key, field] : dummies) {
    if (json.contains(key) && !name(json.at(key), key, *field)) return false;
  }
  if (json.contains("roadFillSpeed")) {
    const engine::JsonValue& speed = json.at("roadFillSpeed");
    // Zero is refused and 10 itself accepted. The range is tested on the double, so an oversized
    // number is turned away before it is narrowed to float, and the negated form would refuse a
    // NaN too.
    if (!speed.is_number() || !(speed.get<double>() > 0.0 && speed.get<double>() <= 10.0)) {
      error = "roadFillSpeed is no number above 0 and up to 10";
      return false;
    }
    values.roadFillSpeed = static_cast<float>(speed.get<double>());
  }
  out = std::move(values);
  return true;
}

// Both hub scenes share a builder and differ only by the flag. The picker builder is not told
// which of its names was opened, so its start button has to learn the mode from GameModeFile.
void ChallengeScenes::Register() {
  GameSetup::RegisterContent();
  engine::SceneManager::RegisterScene(Road, [] { BuildHub(false); });
  engine::SceneManager::RegisterScene(Tree, [] { BuildHub(true); });
  for (const std::string& scene : PickerScenes()) engine::SceneManager::RegisterScene(scene, [] { BuildPicker(); });
}

// Assembles the hub in an order that matters. The covers come first because their router and
// panels are handed to the hub, the road or tree widgets and the tab images come before
// ResetIcons, and the covers are raised once everything they must hide exists.
void ChallengeScenes::BuildHub(bool tree) {
  const Values values = LoadValues();
  GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  GameObject* canvas = SceneUi::Canvas();
  const SceneUi::Covers covers = SceneUi::ScreenCovers(canvas);
  GlobalPointsBar::Build(canvas);
  auto* cloudSave = GameObject::Create("UploadDB")->AddComponent<UploadDB>();
  cloudSave->PlayerPrefStrings = UploadDB::DefaultPlayerPrefStrings();

  GameObject* object = GameObject::Create(HubObject);
  if (tree) {
    // The picker builds its list here but shows nobody; the roster's copies are the tree's
    // dressed fighters.
    object->AddComponent<ChallengeSelection>();
    object->AddComponent<LoadCustomPlayers>();
  }
  auto* hub = object->AddComponent<ChallengeScript>();
  // The hub's object carries a router of its own, fitted with the shared loading screen and
  // blocker, while LoadLevelGO points to the object of the covers' router.
  auto* ownRouter = object->AddComponent<LoadLevel>();
  ownRouter->LoadingScreen = covers.loading;
  ownRouter->UIBlockerGO = covers.blocker;
  hub->LoadLevelGO = &covers.router->GetGameObject();
  hub->udb = cloudSave;
  hub->cashSound = MenuScreen::SoundObject("Cash");
  hub->Challange_Fighters_LW = Fighters(values.challengeLW);
  hub->Challange_Fighters_HW = Fighters(values.challengeHW);
  hub->Challange_Fighters_Warzone = Fighters(values.challengeRumble);
  hub->Challange_Fighters_Prison = Fighters(values.challengePrison);
  // A dummy that is left out of the data or does not resolve is null here, so the hub's dummy
  // fields may be empty.
  hub->DummyFighter_LW = Fighter(values.dummyLW);
  hub->DummyFighter_MW = Fighter(values.dummyMW);
  hub->DummyFighter_HW = Fighter(values.dummyHW);
  hub->DummyFighter_Rumble = Fighter(values.dummyRumble);
  hub->brawlingRingNames = values.locations;
  hub->roadMapFillSpeed = values.roadFillSpeed;
  // Both picture lists are as long as the location list, so one location id indexes name, ring and
  // background alike.
  hub->brawlingRingsSprites = Pictures("Location Ring", values.locations.size());
  hub->brawlingBGSprites = Pictures("Location", values.locations.size());
  hub->standardRingsSprites = Pictures("Ring", 5);
  hub->prisonRingsSprites = Pictures("Prison Ring", 5);
  hub->standardBGSprite = SceneUi::Picture("Standard", {0.2f, 0.2f, 0.6f, 1.0f});
  hub->prisonBGSprite = SceneUi::Picture("Prison", {0.3f, 0.3f, 0.3f, 1.0f});
  hub->brawlingBGSprite = SceneUi::Picture("Brawling", {0.6f, 0.2f, 0.1f, 1.0f});
  hub->playOffBGSprite = SceneUi::Picture("Play-offs", {0.1f, 0.5f, 0.2f, 1.0f});
  hub->lockedFighterSprite = SceneUi::Picture("Locked", {0.1f, 0.1f, 0.1f, 1.0f});
  hub->emptyBanner = SceneUi::Picture("Empty", {0.4f, 0.4f, 0.4f, 1.0f});
  hub->chBackground = ImageAt("Background", canvas, {0, 0}, {1280, 720});
  // The background is created after the covers and the points bar, so it has to be moved to the
  // front of the sibling order to be drawn behind them.
  hub->chBackground->GetTransform().SetAsFirstSibling();

  // The road preview.
  GameObject* preview = GameObject::Create("Road Preview");
  preview->GetTransform().SetPosition({-2.0f, 0.0f, 0.0f});
  hub->playerPos = preview;
  GameObject* card = SceneUi::Panel("Fighter", canvas, {-500, 200}, {240, 200});
  hub->fighterName = SceneUi::Label("Name", card, {0, 60}, "");
  hub->fighterSurname = SceneUi::Label("Surname", card, {0, 20}, "");
  hub->fighterStrength = SceneUi::Label("Strength", card, {0, -20}, "");
  hub->fighterCountry = ImageAt("Flag", card, {0, -70}, {48, 32});

  // Only one layout is built, so the widget fields and lists of the other one stay empty in the
  // hub.
  if (tree) {
    TreeWidgets(canvas, *hub);
  } else {
    RoadWidgets(canvas, *hub);
  }

  // The mode tabs: lightweight, middleweight, heavyweight (not offered), Rumble.
  GameObject* tabs = SceneUi::Panel("Tabs", canvas, {0, 300}, {900, 60});
  const char* labels[] = {"LW", "MW", "HW", "Rumble"};
  const char* suffix = tree ? "_Tournament" : "_Challenge";
  for (int t = 0; t < 4; ++t) {
    // The mode name joins label and suffix: the first tab gives "LW_Tournament" on the tree and
    // "LW_Challenge" on the road. ChangeGameMode receives this string, so changing a label changes
    // the mode as well.
    const std::string mode = std::string(labels[t]) + suffix;
    GameObject* tab = SceneUi::Panel(std::string(labels[t]) + " Tab", tabs, {-300.0f + 200.0f * t, 0}, {180, 50});
    hub->ChallengeImages.emplace_back(tab->AddComponent<engine::Image>());
    // The skip comes after the image is stored. The heavyweight tab thus has a picture but no
    // button, and Rumble keeps index 3 in ChallengeImages.
    if (t == 2) continue;
    Button(labels[t], tabs, {-300.0f + 200.0f * t, 0}, labels[t], hub,
           [mode](ChallengeScript& h) { h.ChangeGameMode(mode); });
  }
  // Called after the tab images and the layout's widgets are in place, so the reset works on a
  // complete set.
  hub->ResetIcons();

  GameObject* controls = SceneUi::Panel("Hub", canvas, {0, 0}, {1280, 720});
  Button("Reset", controls, {-300, -320}, "RESET", hub, [](ChallengeScript& h) { h.Reset_Challenge(); });
  Ref<LoadLevel> back = covers.router;
  SceneUi::Button("Back", controls, {-560, -320}, "BACK", [back] {
    if (LoadLevel* r = back.Get()) r->LoadLevelFunc("MainMenu");
  });
  // Siblings added later are drawn on top, so both covers are moved behind all the widgets made
  // since in the order, the blocker last and therefore uppermost.
  covers.loading->GetTransform().SetAsLastSibling();
  covers.blocker->GetTransform().SetAsLastSibling();
}

// Builds the fighter picker. The anchor, the pools, the labels and the images are all assigned
// before LoadCustomPlayers is added, because that component starts the picker, which would
// otherwise find its fields empty.
void ChallengeScenes::BuildPicker() {
  const Values values = LoadValues();
  GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  GameObject* canvas = SceneUi::Canvas();
  const SceneUi::Covers covers = SceneUi::ScreenCovers(canvas);
  GlobalPointsBar::Build(canvas);

  GameObject* anchor = GameObject::Create("Player1 Anchor");
  anchor->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
  GameObject* object = GameObject::Create(PickerObject);
  auto* picker = object->AddComponent<ChallengeSelection>();
  picker->Player1GO = anchor;
  picker->TournamentFighters_LW = Fighters(values.tournamentLW);
  picker->TournamentFighters_MW = Fighters(values.tournamentMW);
  picker->TournamentFighters_HW = Fighters(values.tournamentHW);
  picker->TournamentFighters_Rumble = Fighters(values.tournamentRumble);

  GameObject* panel = SceneUi::Panel("Picker", canvas, {0, 0}, {1280, 720});
  // Pairs each label's object name with the picker field that receives it, so the loop below can
  // create and assign them in one step.
  const std::pair<const char*, Ref<engine::Text> ChallengeSelection::*> labels[] = {
      {"Name", &ChallengeSelection::Player1Name},       {"SurName", &ChallengeSelection::Player1SurName},
      {"Country", &ChallengeSelection::Player1Country}, {"Style", &ChallengeSelection::Player1Style},
      {"Health", &ChallengeSelection::Player1Health},   {"Power", &ChallengeSelection::Player1Power},
      {"Speed", &ChallengeSelection::Player1Speed},     {"Stamina", &ChallengeSelection::Player1Stamina},
      {"Defence", &ChallengeSelection::Player1Defence}, {"Total", &ChallengeSelection::Player1TotalStrength}};
  // Ten labels run down from 260 in steps of 44, the last at -136. This leaves y at -180 for the
  // flag and weight class images, which move down by themselves if a label is added.
  float y = 260;
  for (const auto& [name, field] : labels) {
    picker->*field = SceneUi::Label(name, panel, {-420, y}, "");
    y -= 44;
  }
  picker->Player1FlagImage = ImageAt("Flag", panel, {-500, y}, {64, 64});
  picker->Player1WeightClassImage = ImageAt("Weight Class", panel, {-340, y}, {64, 64});
  // The owned roster fills the list and starts the picker.
  object->AddComponent<LoadCustomPlayers>();

  Button("Left", panel, {-200, -250}, "<", picker, [](ChallengeSelection& p) { p.Player1SwipeL(); });
  Button("Right", panel, {200, -250}, ">", picker, [](ChallengeSelection& p) { p.Player1SwipeR(); });
  Ref<LoadLevel> router = covers.router;
  Ref<ChallengeSelection> pickerRef = picker;
  // Both Refs are checked before anything is saved, so a click cannot store an entry and then fail
  // to leave for want of a router. With no fighter shown it warns once and stays on the screen.
  SceneUi::Button("Start", panel, {0, -320}, "START", [pickerRef, router] {
    ChallengeSelection* p = pickerRef.Get();
    LoadLevel* r = router.Get();
    if (p == nullptr || r == nullptr) return;
    if (!p->Script_Prefab_Player1) {
      engine::Log::WarningOnce("ChallengeScenes.start", "The picker's start has nobody to enter");
      return;
    }
    // The entry is saved before the route is taken, since the screen that follows depends on it.
    p->Save_Player_When_Click_On_Start();
    const std::string mode = GameModeFile::Read();
    // FindMode can yield null, hence the check before Tournament(). League and play-offs are
    // recognised by name and need no Mode; a name that fits neither and has no tournament Mode,
    // even an unknown one, takes the challenge route.
    const ChallengeScript::Mode* m = ChallengeScript::FindMode(mode);
    if (mode == ChallengeScript::League) {
      r->LoadLevel_League(mode);
    } else if (mode == ChallengeScript::PlayOffs || (m != nullptr && m->Tournament())) {
      r->LoadLevel_Tournament(mode);
    } else {
      r->LoadLevel_Challenge(mode);
    }
  });
  SceneUi::Button("Back", panel, {-560, -320}, "BACK", [router] {
    if (LoadLevel* r = router.Get()) r->LoadLevelFunc("MainMenu");
  });
  covers.loading->GetTransform().SetAsLastSibling();
  covers.blocker->GetTransform().SetAsLastSibling();
}

}  // namespace game

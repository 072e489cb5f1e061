/*
 * Reads the career screen's settings from JSON and builds the ladder screen with them. Register
 * ties the scene name to Build, which gets its values through LoadValues and Parse and falls back
 * to defaults when they fail. The covers and the currency bar come first, because the ladder, the
 * reward box and the back button point at them; the ladder, its page, the reward box, the level
 * gate and the hub follow. The parts find each other through reference fields filled here, and
 * click handlers look their target up at the press.
 */
#include "game/scenes/CareerScene.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/GameContent.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/economy/LevelSystemCareer.h"
#include "game/economy/Unboxing.h"
#include "game/modes/CareerStageSwiping.h"
#include "game/scenes/CareerHubUi.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/GlobalPointsBar.h"
#include "game/scenes/SceneUi.h"
#include "game/shell/LoadLevel.h"
#include "game/shell/LoadingScreen.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;

// Comes back with usable values in each case: a missing file leaves the built-in ones, and a
// rejected text does too, since Parse resets its output before reading. Both cases are logged, and
// the screen is still built.
CareerScene::Values LoadValues() {
  CareerScene::Values values;
  const auto text = engine::Resources::ReadText("Scenes/Career.json");
  if (!text) {
    engine::Log::Error("Scenes/Career.json missing: the career screen takes its built-in values");
    return values;
  }
  std::string error;
  if (!CareerScene::Parse(*text, values, error)) engine::Log::Error("Scenes/Career.json: {0}", error);
  return values;
}

// Checks the name before loading, so an empty or unknown one is logged and gives null, which the
// ladder's field then holds. "StandInLight" is looked up as "Fighters/StandInLight".
GameObject* Fighter(const std::string& name) {
  if (name.empty() || !engine::Resources::TemplateExists("Fighters/" + name)) {
    engine::Log::Error("The career screen's fighter \"{0}\" has no template", name);
    return nullptr;
  }
  return GameContent::LoadTemplate("Fighters/" + name);
}

// A wallet display of the currency bar.
GameObject* Display(GameObject* bar, const char* name) {
  // A bar without a child of this name gives null, and the reward box's field for that display
  // then stays empty.
  engine::Transform* display = TransformDeepChildExtension::FindDeepChild(bar->GetTransform(), name);
  return display != nullptr ? &display->GetGameObject() : nullptr;
}

// The reward box's presentation: a hidden panel with the three amounts and the collect button.
Unboxing* RewardBox(GameObject* canvas, GameObject* bar, CareerStageSwiping& ladder) {
  GameObject* panel = SceneUi::Panel(CareerScene::RewardPanel, canvas, {0, 0}, {900, 500}, false);
  panel->AddComponent<engine::Image>();
  auto* box = panel->AddComponent<Unboxing>();
  // The box points at the ladder here, and Build stores the returned box in the ladder, so each
  // can reach the other.
  box->Career_Script = &ladder;
  // The ladder's box stays up after the reveal, collect button too, until it is collected.
  box->Do_Not_Disable_It = true;
  // The three arrays are read with one index: entry i names the text, the field for the text's
  // object and the field for the item around it. Their order must stay in step.
  const char* texts[] = {"Ability Text", "Gold Text", "Boost Text"};
  Ref<GameObject>* textRefs[] = {&box->Text_1, &box->Text_2, &box->Text_3};
  Ref<GameObject>* itemRefs[] = {&box->Show_Object1, &box->Show_Object2, &box->Show_Object3};
  // Items stand at x = -250, 0 and 250. Each starts hidden with its text as a child, so showing
  // the item shows the amount too.
  for (int i = 0; i < 3; ++i) {
    GameObject* item = SceneUi::Panel("Item " + std::to_string(i + 1), panel,
                                      {-250.0f + 250.0f * static_cast<float>(i), 60}, {200, 120}, false);
    *itemRefs[i] = item;
    *textRefs[i] = &SceneUi::Label(texts[i], item, {0, 0}, "")->GetGameObject();
  }
  box->ShowFighter = SceneUi::Panel("Career Fighter", panel, {0, 200}, {100, 100}, false);
  box->MY_Career_Fighter_Portrait = SceneUi::Panel("Portrait", panel, {0, 200}, {100, 100}, false);
  box->GlobalGold = Display(bar, "Gold");
  box->GlobalBoost = Display(bar, "Boost");
  box->GlobalAbillityPoints_ = Display(bar, "AbillityPoints");
  Ref<Unboxing> boxRef = box;
  SceneUi::Button("Collect", panel, {0, -180}, "COLLECT", [boxRef] {
    if (Unboxing* b = boxRef.Get()) b->CollectItems();
  });
  return box;
}

}  // namespace

// Works on a local copy and hands it over only at the very end, so a failure never leaves a
// half-read result. With a good level list but a number under "endCareerFight", the caller gets
// false and the defaults, not the list from the file. Keys it does not know are ignored.
bool CareerScene::Parse(const std::string& text, Values& out, std::string& error) {
  out = Values();
  auto parsed = engine::Json::ParseObject(text);
  if (!parsed) {
    error = parsed.Error().message;
    return false;
  }
  const engine::JsonValue& json = parsed.Value();
  Values values;
  if (json.contains("stageLevelRequirement")) {
    const engine::JsonValue& levels = json.at("stageLevelRequirement");
    if (!levels.is_array()) {
      error = "stageLevelRequirement is no list";
      return false;
    }
    // A list in the file replaces the default of 15 ones instead of being added to it, so its
    // length is the file's own: [1, 5] leaves two entries.
    values.stageLevelRequirement.clear();
    for (const engine::JsonValue& level : levels) {
      // The value is compared as 64 bits before it is narrowed, so a huge number is refused
      // instead of being cut down into the range; after the check the cast loses nothing. 1.5 and
      // "7" fail the first test.
      if (!level.is_number_integer() || level.get<std::int64_t>() < 1 || level.get<std::int64_t>() > 1000) {
        error = "a level requirement is no whole number from 1 to 1000";
        return false;
      }
      values.stageLevelRequirement.push_back(static_cast<std::int32_t>(level.get<std::int64_t>()));
    }
  }
  // The pointers lead into the local copy, not into the output. Any string passes, even an empty
  // one; whether a template of that name exists is tested later in Fighter.
  for (auto [key, field] :
       {std::pair{"dummyFighterLW", &values.dummyFighterLW}, std::pair{"dummyFighterMW", &values.dummyFighterMW},
        std::pair{"dummyFighterHW", &values.dummyFighterHW}, std::pair{"endCareerFight", &values.endCareerFight}}) {
    if (!json.contains(key)) continue;
    if (!json.at(key).is_string()) {
      error = std::string(key) + " is no fighter name";
      return false;
    }
    *field = json.at(key).get<std::string>();
  }
  out = std::move(values);
  return true;
}

// Content is registered before the scene, so it is in place by the time the scene manager runs the
// stored lambda and Build looks for fighter templates.
void CareerScene::Register() {
  GameSetup::RegisterContent();
  engine::SceneManager::RegisterScene(Name, [] { Build(); });
}

void CareerScene::Build() {
  const Values values = LoadValues();
  GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  GameObject* canvas = SceneUi::Canvas();
  // The covers are made this early because the ladder and the back button need the router that
  // comes with them. That puts them under everything added to the canvas later, which the end of
  // Build puts right.
  const SceneUi::Covers covers = SceneUi::ScreenCovers(canvas);
  GameObject* loading = covers.loading;
  GameObject* blocker = covers.blocker;
  LoadLevel* router = covers.router;
  GameObject* routerObject = &router->GetGameObject();
  Ref<LoadLevel> routerRef = router;
  GameObject* bar = GlobalPointsBar::Build(canvas);

  GameObject* ladderObject = GameObject::Create(LadderObject);
  ladderObject->AddComponent<engine::AudioSource>();
  ladderObject->AddComponent<PlaySingleAudio>();
  auto* ladder = ladderObject->AddComponent<CareerStageSwiping>();
  // This field takes the object that carries the LoadLevel router, not the loading cover itself.
  ladder->LoadingScreenGO = routerObject;
  ladder->DummyFighter_LW = Fighter(values.dummyFighterLW);
  ladder->DummyFighter_MW = Fighter(values.dummyFighterMW);
  ladder->DummyFighter_HW = Fighter(values.dummyFighterHW);
  ladder->END_Career_Fight_LW = Fighter(values.endCareerFight);
  Ref<CareerStageSwiping> ladderRef = ladder;
  // Turns a ladder method without arguments into a click handler. The inner lambda copies the Ref
  // and the method pointer, so it stays valid after Build returns. The stage buttons cannot use
  // it, as StartFight takes an index.
  auto call = [ladderRef](void (CareerStageSwiping::*handler)()) {
    return [ladderRef, handler] {
      if (CareerStageSwiping* l = ladderRef.Get()) (l->*handler)();
    };
  };

  GameObject* page = SceneUi::Panel(LadderPanel, canvas, {0, 0}, {1280, 720});
  // One decoration per city (a pair of pages) and one for the two final pages.
  GameObject* cities = SceneUi::Panel("Cities", page, {0, 260}, {1000, 80});
  // Runs one step past the last city: 0 to 13 give "City 1" to "City 14" and 14 gives "Hall Of
  // Fame". Both lists grow together, so one index picks a decoration and its stage panel; pages 26
  // and 27 belong to index 13, pages 28 and 29 to index 14.
  for (int city = 0; city <= Cities; ++city) {
    const std::string name = city < Cities ? "City " + std::to_string(city + 1) : "Hall Of Fame";
    ladder->Career_Classes.emplace_back(SceneUi::Panel(name, cities, {0, 0}, {1000, 80}, false));
    ladder->Career_Stage_Classes.emplace_back(SceneUi::Panel(name + " Stages", page, {0, 0}, {1000, 300}, false));
  }
  ladder->CareerStage_Text = SceneUi::Label("Page", page, {0, 200}, "");
  for (int b = 0; b < CareerStageSwiping::StagesPerPage; ++b) {
    // The handler passes the position counted from 0 while the caption counts from 1: the button
    // marked 3 calls StartFight(2).
    const std::int32_t index = b;
    engine::Button* button =
        SceneUi::Button("Stage " + std::to_string(b + 1), page, {-440.0f + 220.0f * static_cast<float>(b), 0},
                        std::to_string(b + 1), [ladderRef, index] {
                          if (CareerStageSwiping* l = ladderRef.Get()) l->StartFight(index);
                        });
    GameObject& object = button->GetGameObject();
    // The animation and the button both start switched off, so a stage neither moves nor takes a
    // press until they are enabled.
    object.AddComponent<engine::Animator>()->SetEnabled(false);
    button->SetEnabled(false);
    // Button, star and ring are added in the same round, so one index means the same stage in all
    // three lists.
    ladder->ALL_Stage_Btns_LightWeight.emplace_back(&object);
    ladder->Stars_List.emplace_back(SceneUi::Panel("Star", &object, {0, 70}, {40, 40}, false));
    ladder->regularRingSprites.push_back(SceneUi::Picture("Ring " + std::to_string(b + 1), {0.8f, 0.8f, 0.8f, 1.0f}));
  }
  ladder->blueHOFRing = SceneUi::Picture("Blue Ring", {0.2f, 0.4f, 1.0f, 1.0f});
  ladder->blackHOFRing = SceneUi::Picture("Black Ring", {0.05f, 0.05f, 0.05f, 1.0f});
  ladder->SwipeLeft_GO =
      &SceneUi::Button("Left", page, {-600, 0}, "<", call(&CareerStageSwiping::SwipeStageLeft))->GetGameObject();
  ladder->SwipeRight_GO =
      &SceneUi::Button("Right", page, {600, 0}, ">", call(&CareerStageSwiping::SwipeStageRight))->GetGameObject();
  // The box: only a pending box switches its button and animation on.
  engine::Button* boxButton =
      SceneUi::Button("Reward Box", page, {0, -160}, "BOX", call(&CareerStageSwiping::PressOnBox));
  boxButton->SetEnabled(false);
  boxButton->GetGameObject().AddComponent<engine::Animator>()->SetEnabled(false);
  ladder->BoxGO = &boxButton->GetGameObject();
  ladder->BoxImage = SceneUi::Picture("Box", {0.6f, 0.4f, 0.2f, 1.0f});
  ladder->BrokenBoxImage = SceneUi::Picture("Opened Box", {0.3f, 0.2f, 0.1f, 1.0f});
  ladder->BoxImage_GOLD = SceneUi::Picture("Gold Box", {1.0f, 0.84f, 0.0f, 1.0f});
  ladder->BrokenBoxImage_GOLD = SceneUi::Picture("Opened Gold Box", {0.5f, 0.42f, 0.0f, 1.0f});
  SceneUi::Button("Refresh", page, {440, -300}, "NEW LADDER", call(&CareerStageSwiping::RefreshCareer));
  // The simulate button exists only in development builds; elsewhere it is not created at all.
  if (engine::BuildInfo::IsDevelopmentBuild()) {
    SceneUi::Button("Simulate", page, {200, -300}, "SIMULATE", call(&CareerStageSwiping::SimulateFight));
  }
  SceneUi::Button("Back", page, {-440, -300}, "BACK", [routerRef] {
    if (LoadLevel* r = routerRef.Get()) r->LoadLevelFunc("MainMenu");
  });

  ladder->unboxing_script = RewardBox(canvas, bar, *ladder);
  // Made after the page and the reward panel, so it lies over both when shown, while the locked
  // popup created below still comes above it.
  ladder->BlockingLayer = SceneUi::Panel("Blocking Layer", canvas, {0, 0}, {1280, 720}, false);
  ladder->BlockingLayer->AddComponent<engine::Image>();

  // The level gate of the shown city.
  GameObject* locked = SceneUi::Popup("Locked Panel", canvas);
  auto* gate = ladderObject->AddComponent<LevelSystemCareer>();
  // The gate holds the ladder and the ladder gets the gate a few lines down, so both links must be
  // kept when either is replaced.
  gate->CSS = ladder;
  gate->lockedPanel = locked;
  gate->requiredLevel = SceneUi::Label("Required Level", locked, {0, 60}, "");
  // One level per decoration index: the default list has 15 entries, 14 cities and the final pair
  // of pages.
  gate->stageLevelRequirement = values.stageLevelRequirement;
  Ref<LevelSystemCareer> gateRef = gate;
  SceneUi::Button("Return", locked, {0, -80}, "BACK TO MY STAGE", [gateRef] {
    if (LevelSystemCareer* g = gateRef.Get()) g->ReturnToLastAvailableStage();
  });
  ladder->LSC = gate;

  // The hub beside the ladder: its roster, record, preview, fighter arrows, prompts and abilities.
  CareerHubUi::Build(canvas, *ladder);

  // Later siblings are drawn over earlier ones, so the covers move to the end once the canvas is
  // full, with the blocker topmost. Anything added to the canvas after these calls would lie above
  // them.
  loading->GetTransform().SetAsLastSibling();
  blocker->GetTransform().SetAsLastSibling();
}

}  // namespace game

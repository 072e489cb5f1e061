/*
 * Builds the league screen in code and reads how much gold each final position pays. Build makes
 * the screen covers, the league component and the player's model, then creates the labels,
 * pictures and buttons and stores them in the league's fields, empty for the league to fill.
 * Buttons act through the router and the league, both held as Ref handles. The covers are made
 * first, because the buttons need their router, and are moved to the front at the end.
 */
#include "game/scenes/LeagueScene.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/GameContent.h"
#include "game/league/League.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/GlobalPointsBar.h"
#include "game/scenes/SceneUi.h"
#include "game/shell/LoadLevel.h"
#include "game/shell/LoadingScreen.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;

// A picture that only shows: the table's buttons stay pressable through it.
engine::Image* Shown(const std::string& name, GameObject* parent, engine::Vector2 position, engine::Vector2 size,
                     std::shared_ptr<engine::Sprite> sprite = nullptr) {
  // Without a sprite the image keeps its default look until the league sets one.
  auto* image = SceneUi::Panel(name, parent, position, size)->AddComponent<engine::Image>();
  image->SetRaycastTarget(false);
  if (sprite) image->SetSprite(std::move(sprite));
  return image;
}

// One entry per position, falling from 30 to 1. Nothing here compares its length with
// League::Fighters, so a change of that number must be carried over to this list by hand.
const std::vector<std::int32_t> kBuiltInGold{30, 25, 20, 16, 12, 10, 8, 6, 5, 4, 3, 3, 2, 2, 1, 1};

// Starts from the built-in list and lets the file replace it. A missing or faulty file is logged
// and the built-in gold stays, so the league gets a usable list either way.
std::vector<std::int32_t> GoldPerPosition() {
  std::vector<std::int32_t> gold = kBuiltInGold;
  const auto text = engine::Resources::ReadText("Scenes/League.json");
  if (!text) {
    engine::Log::Error("Scenes/League.json missing: the league takes its built-in gold per position");
    return gold;
  }
  std::string error;
  if (!LeagueScene::ParseGoldPerPosition(*text, gold, error)) engine::Log::Error("Scenes/League.json: {0}", error);
  return gold;
}

}  // namespace

// Changes out only when a full, valid list was read. Without the key it returns true and leaves
// out alone, so the caller's list serves as the default; on false, error says why.
bool LeagueScene::ParseGoldPerPosition(const std::string& text, std::vector<std::int32_t>& out, std::string& error) {
  auto parsed = engine::Json::ParseObject(text);
  if (!parsed) {
    error = parsed.Error().message;
    return false;
  }
  const engine::JsonValue& json = parsed.Value();
  if (!json.contains("goldPerPosition")) return true;
  const engine::JsonValue& list = json.at("goldPerPosition");
  // The length must match exactly, so a short list is refused instead of leaving the last
  // positions without gold.
  if (!list.is_array() || list.size() != static_cast<std::size_t>(League::Fighters)) {
    error = "goldPerPosition needs a list of " + std::to_string(League::Fighters) + " entries";
    return false;
  }
  // Entries gather in a local list first, so a bad one halfway, as in 30, 25, -1, does not leave
  // out half replaced.
  std::vector<std::int32_t> gold;
  for (const engine::JsonValue& entry : list) {
    // The range is checked on the 64-bit value before narrowing: 3000000000 is refused here and
    // not wrapped to some other number. A fraction such as 12.5 fails the integer test.
    if (!entry.is_number_integer() || entry.get<std::int64_t>() < 0 || entry.get<std::int64_t>() > 1000000) {
      error = "a gold entry is no whole number from 0 to 1000000";
      return false;
    }
    gold.push_back(static_cast<std::int32_t>(entry.get<std::int64_t>()));
  }
  out = std::move(gold);
  return true;
}

// The content is registered here and not in Build, so Register must have run before the fighter
// template is loaded.
void LeagueScene::Register() {
  GameSetup::RegisterContent();
  engine::SceneManager::RegisterScene(Name, [] { Build(); });
}

void LeagueScene::Build() {
  GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  GameObject* canvas = SceneUi::Canvas();
  const SceneUi::Covers covers = SceneUi::ScreenCovers(canvas);
  GameObject* loading = covers.loading;
  GameObject* blocker = covers.blocker;
  LoadLevel* router = covers.router;
  // The button handlers capture handles and test Get() at the press, so a press does nothing once
  // the target is gone.
  Ref<LoadLevel> routerRef = router;
  GlobalPointsBar::Build(canvas);

  auto* league = GameObject::Create(LeagueObject)->AddComponent<League>();
  league->goldPerPosition = GoldPerPosition();
  Ref<League> leagueRef = league;

  // The player's fighter, dressed by the league from its save file, and the scene's light.
  GameObject::Create("Directional Light")->AddComponent<engine::Light>()->SetType(engine::LightType::Directional);
  // The model is a copy, so dressing it leaves the template as it was. Without the template the
  // screen is still built and playerFighter keeps its default.
  if (GameObject* body = GameContent::LoadTemplate("PrefabMeshes/Base")) {
    GameObject* model = engine::Object::Instantiate(body);
    model->SetName("Player Fighter");
    model->AddComponent<engine::Animator>()->LoadController("Animators/PoseAnimator Freeze");
    league->playerFighter = model;
  }

  GameObject* screen = SceneUi::Panel("League Screen", canvas, {0, 0}, {1280, 720});
  GameObject* player = SceneUi::Panel("Player", screen, {-480, 200}, {300, 200});
  league->fighterName = SceneUi::Label("Name", player, {0, 60}, "");
  league->fighterSurname = SceneUi::Label("Surname", player, {0, 20}, "");
  league->fighterStrength = SceneUi::Label("Strength", player, {0, -20}, "");
  league->fighterCountry = SceneUi::Label("Country", player, {0, -50}, "");
  auto* flag = SceneUi::Panel("Flag", player, {-120, -50}, {48, 32})->AddComponent<engine::RawImage>();
  // The flag is a RawImage, which Shown does not make, so its raycasts are switched off by hand.
  flag->SetRaycastTarget(false);
  league->fighterFlag = flag;
  league->fighterStyle = SceneUi::Label("Style", player, {0, -80}, "");
  league->currentFighterIcon = Shown("Portrait", player, {-120, 60}, {64, 64});
  league->playerIcon = Shown("PlayerIcon", player, {120, 60}, {64, 64});

  GameObject* detail = SceneUi::Panel("Detail Stats", screen, {-480, -190}, {300, 140});
  league->ourFighterStrength = SceneUi::Label("Strength", detail, {0, 60}, "");
  league->player1Power = SceneUi::Label("Power", detail, {-90, 30}, "");
  league->player1Health = SceneUi::Label("Health", detail, {0, 30}, "");
  league->player1Speed = SceneUi::Label("Speed", detail, {90, 30}, "");
  league->player1Stamina = SceneUi::Label("Stamina", detail, {-90, 0}, "");
  league->player1Defence = SceneUi::Label("Defence", detail, {0, 0}, "");
  league->player1Total = SceneUi::Label("Total", detail, {90, 0}, "");
  league->player1Total2 = SceneUi::Label("Total Again", detail, {0, -30}, "");

  // The season's strip: one slot per round, the locked picture until the round comes.
  GameObject* strip = SceneUi::Panel("StageProgress", screen, {0, -245}, {640, 40});
  // One locked picture is made and shared by all slots.
  const std::shared_ptr<engine::Sprite> locked = SceneUi::Picture("Locked Fighter", engine::Color(0.2f, 0.2f, 0.2f, 1));
  for (int round = 0; round < League::Rounds; ++round) {
    // The integer division puts the middle slot at 0 for an odd count: 15 rounds would run from
    // -294 to 294. An even count sits half a step to the left, so 16 would run from -336 to 294.
    const float x = 42.0f * static_cast<float>(round - League::Rounds / 2);
    // The slots and their status labels are not stored in the league, so code that needs them has
    // to find them through the strip by name or order. Slot names count from 1 while round counts
    // from 0.
    engine::Image* slot = Shown("FrameSlot " + std::to_string(round + 1), strip, {x, 0}, {36, 36}, locked);
    SceneUi::Label("StageStatus", &slot->GetGameObject(), {0, -24}, "");
  }

  GameObject* table = SceneUi::Panel("Table", screen, {0, 40}, {600, 560});
  GameObject* shortTable = SceneUi::Panel("Short Table", screen, {480, -100}, {300, 400});
  // Each pass adds one entry to each of the six lists, so the same index means the same row in all
  // of them. Rows are 30 high and 32 apart: the first lies at y 240, a sixteenth at -240, still
  // within the table's 560.
  for (int pos = 0; pos < League::Fighters; ++pos) {
    const std::string row = "Row " + std::to_string(pos + 1);
    const float y = 240.0f - 32.0f * static_cast<float>(pos);
    GameObject* line = SceneUi::Panel(row, table, {0, y}, {600, 30});
    league->fighterLongListNames.emplace_back(SceneUi::Label("Name", line, {-180, 0}, ""));
    league->fighterLongListWon.emplace_back(SceneUi::Label("Won", line, {60, 0}, ""));
    league->fighterLongListLost.emplace_back(SceneUi::Label("Lost", line, {120, 0}, ""));
    league->fighterLongListPoints.emplace_back(SceneUi::Label("Points", line, {180, 0}, ""));
    league->fighterLongListMatches.emplace_back(SceneUi::Label("Matches", line, {240, 0}, ""));
    league->fighterShortList.emplace_back(SceneUi::Label(row, shortTable, {0, 180.0f - 24.0f * pos}, ""));
  }
  league->matchNumber = SceneUi::Label("Matches Played", screen, {0, 320}, "");

  // The opponent's figures follow the player's, in one column 30 apart.
  GameObject* card = SceneUi::Panel("Opponent", screen, {480, 200}, {300, 300});
  league->opponentIcon = Shown("Icon", card, {-120, 120}, {48, 48});
  league->currentOpponentName = SceneUi::Label("Name", card, {0, 120}, "");
  league->currentOpponentSurname = SceneUi::Label("Surname", card, {0, 90}, "");
  league->currentOpponentStrength = SceneUi::Label("Strength", card, {0, 60}, "");
  league->player2Health = SceneUi::Label("Health", card, {0, 30}, "");
  league->player2Stamina = SceneUi::Label("Stamina", card, {0, 0}, "");
  league->player2Defence = SceneUi::Label("Defence", card, {0, -30}, "");
  league->player2Power = SceneUi::Label("Power", card, {0, -60}, "");
  league->player2Speed = SceneUi::Label("Speed", card, {0, -90}, "");
  league->player2Total = SceneUi::Label("Total", card, {0, -120}, "");

  GameObject* gold = SceneUi::Panel("Position Gold", screen, {-480, -40}, {300, 160});
  // The three lines stand in table order, with the better position's gold on top.
  league->nextGoldStageText = SceneUi::Label("Place Above", gold, {0, 50}, "");
  league->currentGoldStageText = SceneUi::Label("This Place", gold, {0, 0}, "");
  league->lowerGoldStageText = SceneUi::Label("Place Below", gold, {0, -50}, "");

  // The fight button waits for the match-maker's preparation of the round.
  engine::Button* fight = SceneUi::Button("Fight", screen, {0, -300}, "FIGHT", [routerRef] {
    if (LoadLevel* r = routerRef.Get()) r->LoadLevelFunc("MMA_GameScene");
  });
  // Hidden after creation, and the league gets the object and not the Button, since showing it
  // again works on the object.
  fight->GetGameObject().SetActive(false);
  league->fightButton = &fight->GetGameObject();
  SceneUi::Button("Back", screen, {-480, -300}, "BACK", [routerRef] {
    if (LoadLevel* r = routerRef.Get()) r->LoadLevelFunc("MainMenu");
  });

  // The season end: both panels and the play-off button start hidden.
  GameObject* seasonEnd = SceneUi::Panel("Season End", canvas, {0, 0}, {800, 400});
  // The two result panels share one place, so only one of them should be shown at a time.
  GameObject* win = SceneUi::Panel("Qualified", seasonEnd, {0, 60}, {700, 200}, false);
  SceneUi::Label("Text", win, {0, 60}, "PLAY-OFFS REACHED");
  league->positionGoldReward = SceneUi::Label("Position Reward", win, {-150, 0}, "");
  league->playOffPosGoldReward = SceneUi::Label("Play-Off Reward", win, {150, 0}, "");
  league->POFFwinPanel = win;
  GameObject* lose = SceneUi::Panel("Not Qualified", seasonEnd, {0, 60}, {700, 200}, false);
  SceneUi::Label("Text", lose, {0, 0}, "NO PLAY-OFFS THIS SEASON");
  league->POFFlosePanel = lose;
  // The league switches to play-off mode before the router starts the scene change, while this
  // scene and its league still exist.
  engine::Button* playOffs = SceneUi::Button("Play-Offs", seasonEnd, {150, -120}, "PLAY-OFFS", [leagueRef, routerRef] {
    if (League* l = leagueRef.Get()) l->PlayOffsMode();
    if (LoadLevel* r = routerRef.Get()) r->LoadLevel_Tournament("CyberLeague_PlayOffs");
  });
  playOffs->GetGameObject().SetActive(false);
  league->playOffsBTN = &playOffs->GetGameObject();
  // The same order holds here: the season is reset first, then the menu is loaded.
  engine::Button* reset = SceneUi::Button("Reset", seasonEnd, {-150, -120}, "NEW SEASON", [leagueRef, routerRef] {
    if (League* l = leagueRef.Get()) l->ResetLeagueF();
    if (LoadLevel* r = routerRef.Get()) r->LoadLevelFunc("MainMenu");
  });
  league->resetLeague = &reset->GetGameObject();

  // The covers were the first children and would lie under everything built since. Moving them
  // last, the blocker after the loading screen, puts the blocker on top; widgets added to the
  // canvas later would lie above both.
  loading->GetTransform().SetAsLastSibling();
  blocker->GetTransform().SetAsLastSibling();
}

}  // namespace game

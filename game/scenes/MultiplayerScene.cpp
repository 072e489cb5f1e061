/*
 * Builds the online lobby in code. Values read from JSON over built-in defaults go to a set of
 * helpers, which Build() runs in a fixed order. The helpers share one Lobby struct: they hang
 * their panels under its canvas or main screen and store the new labels, images and panels in the
 * fields of the lobby's components, where later steps read some of them back. The button callbacks
 * written here capture a Ref instead of a raw pointer and do nothing when it yields null. Panels
 * such as the store and the training tab start hidden until a button switches them on.
 */
#include "game/scenes/MultiplayerScene.h"

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Json.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cloud_save/UploadDB.h"
#include "game/common/CooldownTimer.h"
#include "game/common/FighterStats.h"
#include "game/common/ShowObjects.h"
#include "game/economy/Abillity_Script.h"
#include "game/economy/GlobalGoldScript.h"
#include "game/economy/GlobalMultiplayerAttributes.h"
#include "game/multiplayer/FlagIcons.h"
#include "game/multiplayer/FlagSelect.h"
#include "game/multiplayer/MPCONF.h"
#include "game/multiplayer/MultiplayerAbilityPointsStore.h"
#include "game/multiplayer/MultiplayerMoves.h"
#include "game/multiplayer/MultiplayerOnlineStats.h"
#include "game/multiplayer/MultiplayerStats.h"
#include "game/multiplayer/MultiplayerTraining.h"
#include "game/multiplayer/MultiplayerUsernameCreator.h"
#include "game/presentation/MyBannerAds.h"
#include "game/roster/ShowMultiplayerFighter.h"
#include "game/scenes/GlobalPointsBar.h"
#include "game/scenes/MultiplayerLadderScene.h"
#include "game/scenes/SceneUi.h"
#include "game/shell/LoadLevel.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;

// The lobby's adjustable numbers and lists, loaded once per Build() and passed to the helpers by
// const reference. The initialisers are the fallback for a missing file or a missing key, so the
// lobby can be built without any JSON.
struct LobbyValues {
  int cooldownSeconds = CooldownTimer::DefaultCooldownSeconds;
  int energySquares = CooldownTimer::MaxEnergy;
  int streakSlots = MultiplayerStats::BeltFightStreak;
  // One item template is made per entry and ladder. "EQ" is compared by its exact spelling in
  // BuildProfile() and gets an icon; any other string gets an amount text.
  std::vector<std::string> rewardKinds = {"Gold", "Silver", "AP", "EQ"};
  // Width and height of a reward grid, in that order. LoadValues() guarantees exactly two entries.
  std::vector<float> rewardGridStart = {900.0f, 300.0f};
  std::vector<float> storePrices = {2000.0f};
  std::vector<std::int32_t> storeAmounts = {100};
  // The number of stages of each multiplayer class (the training tab's progress track).
  std::vector<std::int32_t> Stage_Class_Int = {10, 10, 10, 10, 10};
};

// Starts from the defaults and overwrites them key by key, so each way out returns a usable set. A
// missing or unparsable file is logged and yields the defaults alone; it does not stop the scene
// from being built.
LobbyValues LoadValues() {
  LobbyValues values;
  const auto text = engine::Resources::ReadText("Scenes/Multiplayer.json");
  if (!text) {
    engine::Log::Error("Scenes/Multiplayer.json missing: the lobby takes its built-in values");
    return values;
  }
  auto parsed = engine::Json::ParseObject(*text);
  if (!parsed) {
    engine::Log::Error("Scenes/Multiplayer.json: {0}", parsed.Error().message);
    return values;
  }
  const engine::JsonValue& json = parsed.Value();
  // A read that throws ends the block, but what was assigned before it stays. If storePrices
  // throws, the cooldown, energy, streak and reward values from the file are kept, while
  // storePrices, storeAmounts and Stage_Class_Int keep their defaults.
  try {
    // The member's present value doubles as the fallback argument, so an absent key leaves the
    // default as it was.
    values.cooldownSeconds = json.value("cooldownSeconds", values.cooldownSeconds);
    values.energySquares = json.value("energySquares", values.energySquares);
    values.streakSlots = json.value("streakSlots", values.streakSlots);
    values.rewardKinds = json.value("rewardKinds", values.rewardKinds);
    values.rewardGridStart = json.value("rewardGridStart", values.rewardGridStart);
    values.storePrices = json.value("storePrices", values.storePrices);
    values.storeAmounts = json.value("storeAmounts", values.storeAmounts);
    values.Stage_Class_Int = json.value("Stage_Class_Int", values.Stage_Class_Int);
  } catch (const std::exception& error) {
    engine::Log::Error("Scenes/Multiplayer.json: {0}", error.what());
  }
  // BuildProfile() reads entries 0 and 1 without a check of its own, so a list of any other length
  // is replaced whole. This stands after the catch so that it also covers a load that broke off
  // halfway.
  if (values.rewardGridStart.size() != 2) values.rewardGridStart = {900.0f, 300.0f};
  return values;
}

// Position of the i-th item in a horizontal row: x grows by step from x0 and y stays fixed. Row(2,
// -200, 100, 20) gives {0, 20}.
engine::Vector2 Row(int i, float x0, float step, float y) {
  return {x0 + step * static_cast<float>(i), y};
}

// The message panel of a screen: its text and the button that closes it.
struct MessagePanel {
  GameObject* panel;
  engine::Text* text;
  engine::Button* close;
};

// The text starts empty because the owner of the panel writes it later. Build() passes the three
// parts on to the lobby's stats component as logPanel, log and logPanelButton.
MessagePanel Messages(const std::string& name, GameObject* canvas) {
  GameObject* panel = SceneUi::Popup(name, canvas);
  engine::Text* text = SceneUi::Label("Text", panel, {0, 60}, "");
  engine::Button* close = SceneUi::CloseButton("Close", panel, {0, -80}, "OK");
  return {panel, text, close};
}

// The lobby's profile, reward panels and the item templates the rewards are copied from.
void BuildProfile(MultiplayerScene::Lobby& lobby, const LobbyValues& values) {
  // Dereferenced without a null test: Build() must have added the stats component to the lobby
  // object before this helper runs.
  MultiplayerOnlineStats& stats = *lobby.stats;
  GameObject* profile = SceneUi::Panel("Profile", lobby.screen, {-400, 150}, {400, 360});
  stats.username = SceneUi::Label("Username", profile, {0, 150}, "");
  stats.globalRank = SceneUi::Label("Global Rank", profile, {0, 100}, "-");
  stats.totalXP = SceneUi::Label("Total XP", profile, {0, 50}, "-");
  stats.matchesTotal = SceneUi::Label("Matches Total", profile, {0, 0}, "-");
  stats.matchesWon = SceneUi::Label("Matches Won", profile, {0, -50}, "-");
  stats.matchesLost = SceneUi::Label("Matches Lost", profile, {0, -100}, "-");
  stats.winPCT = SceneUi::Label("Win Rate", profile, {0, -150}, "-");
  // One Ref serves all the callbacks below. Each of them copies it and asks it again on every
  // press.
  Ref<MultiplayerOnlineStats> statsRef = &stats;
  SceneUi::Button("ReSync", lobby.screen, {-400, -60}, "SYNC", [statsRef] {
    if (MultiplayerOnlineStats* s = statsRef.Get()) s->ReSync();
  });
  SceneUi::Button("Check Rewards", lobby.screen, {-400, -130}, "REWARDS", [statsRef] {
    if (MultiplayerOnlineStats* s = statsRef.Get()) s->CheckForRewards();
  });

  GameObject* firstTime = SceneUi::Popup("First Time Multiplayer", lobby.canvas);
  SceneUi::Label("Text", firstTime, {0, 60}, "Welcome to online fights: every fight costs one energy bar.");
  SceneUi::CloseButton("Close", firstTime, {0, -80}, "OK");
  stats.firstTimeMP = firstTime;

  // Parent of the three ladder panels, created hidden like them. A Claim button hides just its own
  // ladder's panel and leaves this background as it is.
  GameObject* background = SceneUi::Panel("Reward Panel BG", lobby.canvas, {0, 0}, {1280, 720}, false);
  background->AddComponent<engine::Image>();
  stats.rewardPanelBG = background;
  // The three arrays run in parallel: index 0 joins "Daily", the code "d" and rewardGridDaily,
  // index 1 the weekly set and index 2 the monthly one. Reordering one of them alone would send a
  // claim to the wrong ladder.
  const char* ladders[] = {"Daily", "Weekly", "Monthly"};
  const char* types[] = {"d", "w", "m"};
  Ref<GameObject>* grids[] = {&stats.rewardGridDaily, &stats.rewardGridWeekly, &stats.rewardGridMonthly};
  for (int k = 0; k < 3; ++k) {
    GameObject* panel = SceneUi::Panel(std::string(ladders[k]) + " Rewards", background, {0, 0}, {1000, 600}, false);
    SceneUi::Label("Title", panel, {0, 260}, std::string(ladders[k]) + " rewards");
    *grids[k] = SceneUi::Panel("Grid", panel, {0, 40}, {values.rewardGridStart[0], values.rewardGridStart[1]});
    // The claim button hides its panel and claims that ladder's rewards.
    Ref<GameObject> panelRef = panel;
    // Captured by value, so every Claim button keeps its own ladder code after the loop has moved
    // on.
    const std::string type = types[k];
    SceneUi::Button("Claim", panel, {0, -250}, "CLAIM", [statsRef, panelRef, type] {
      if (GameObject* p = panelRef.Get()) p->SetActive(false);
      if (MultiplayerOnlineStats* s = statsRef.Get()) s->ClaimRewards(type);
    });
    // Pushed in loop order, as the template holders are at the end of the pass. The same index
    // therefore means the same ladder in rewardPanels and rewardType: 0 daily, 1 weekly, 2
    // monthly.
    stats.rewardPanels.push_back(panel);
    // One hidden item template per reward kind: an amount text, or for equipment an icon.
    GameObject* holder = SceneUi::Panel(std::string(ladders[k]) + " Reward Types", lobby.canvas, {0, 0}, {0, 0}, false);
    // The kind becomes part of the object names. With the default kinds each holder gets
    // GoldReward, SilverReward and APReward, whose labels are GoldAmount, SilverAmount and
    // APAmount, and EQReward with a child EQIcon.
    for (const std::string& kind : values.rewardKinds) {
      GameObject* item = SceneUi::Panel(kind + "Reward", holder, {0, 0}, {200, 200}, false);
      item->AddComponent<engine::Image>();
      if (kind == "EQ") {
        SceneUi::Panel("EQIcon", item, {0, 20}, {120, 120})->AddComponent<engine::Image>();
      } else {
        SceneUi::Label(kind + "Amount", item, {0, -60}, "");
      }
    }
    stats.rewardType.push_back(holder);
  }
}

// The energy and streak panel beside the profile.
void BuildPanel(MultiplayerScene::Lobby& lobby, const LobbyValues& values) {
  // Besides its own labels this helper creates the start button and the empty store and training
  // panels, so it has to run before BuildTraining(), BuildStore(), BuildTabs() and the ladder
  // builder.
  MultiplayerStats& panel = *lobby.panel;
  GameObject* energy = SceneUi::Panel("Energy", lobby.screen, {300, 250}, {600, 120});
  // Squares are stored from left to right, so energySquares[0] is "Energy 1". Five of them reach
  // from x = -200 to x = 200, and a larger count in the JSON goes on to the right in steps of 100.
  for (int i = 0; i < values.energySquares; ++i) {
    GameObject* square = SceneUi::Panel("Energy " + std::to_string(i + 1), energy, Row(i, -200, 100, 20), {80, 40});
    square->AddComponent<engine::Image>();
    panel.energySquares.push_back(square);
  }
  panel.energyCooldownCounter = SceneUi::Label("Cooldown", energy, {0, -40}, "");
  Ref<MultiplayerStats> panelRef = &panel;
  SceneUi::Button("Get Energy", energy, {260, -40}, "+1", [panelRef] {
    if (MultiplayerStats* p = panelRef.Get()) p->GetEnergySlot(1);
  });
  // A rewarded video pays one more bar; without one loaded it loads behind "Loading Ad".
  auto* ads = GameObject::Create("Commercial_ADS")->AddComponent<MyBannerAds>();
  // Hangs under the lobby's main screen, unlike the other popups, which hang under the canvas.
  GameObject* wait = SceneUi::Popup("Loading Ad", lobby.screen);
  SceneUi::Label("Text", wait, {0, 60}, "LOADING THE VIDEO...");
  SceneUi::CloseButton("Close", wait, {0, -80}, "OK");
  ads->waitForAdtoLoadPanel = wait;
  Ref<MyBannerAds> adsRef = ads;
  SceneUi::Button("Energy Reward", energy, {30, -40}, "WATCH AD +1", [adsRef] {
    if (MyBannerAds* a = adsRef.Get()) a->ShowRewardedAd_Energy();
  });

  GameObject* record = SceneUi::Panel("Record", lobby.screen, {300, 120}, {600, 100});
  panel.Wins_Text = SceneUi::Label("Wins", record, {-210, 0}, "0");
  panel.LoosesText = SceneUi::Label("Losses", record, {-70, 0}, "0");
  panel.TotalFights_Text = SceneUi::Label("Total Fights", record, {70, 0}, "-");
  panel.Percentage_Text = SceneUi::Label("Percentage", record, {210, 0}, "-");

  GameObject* streak = SceneUi::Panel("Win Streak", lobby.screen, {300, 0}, {600, 100});
  panel.beltFightBG = SceneUi::Panel("Belt Fight BG", streak, {0, 0}, {600, 100}, false);
  // The slots start hidden and are stored from left to right. Ten of them run from x = -270 to
  // -270 + 9 * 60 = 270, which fits the 600 wide panel.
  for (int i = 0; i < values.streakSlots; ++i) {
    GameObject* slot = SceneUi::Panel("Streak " + std::to_string(i + 1), streak, Row(i, -270, 60, 0), {40, 40}, false);
    slot->AddComponent<engine::Image>();
    panel.winStreaks.push_back(slot);
  }
  panel.beltIcon = SceneUi::Panel("Belt Icon", streak, {-270, -50}, {40, 40});
  panel.beltbiggerIcon = SceneUi::Panel("Belt Bigger Icon", streak, {0, 0}, {120, 80}, false);
  // This field holds the label's object and not its Text, unlike wonBeltsText below, hence the
  // address of GetGameObject().
  panel.beltStreakText =
      &SceneUi::Label("Belt Streak Text", streak, {0, -50}, "WIN 10 IN A ROW FOR A BELT FIGHT")->GetGameObject();
  panel.wonBeltsText = SceneUi::Label("Won Belts", streak, {270, -50}, "0");

  // Created without an action. Build() later passes the button to MultiplayerLadderScene::Build(),
  // which puts the event picker behind it.
  engine::Button* start = SceneUi::Button("Start Fight", lobby.screen, {300, -140}, "FIGHT");
  start->GetGameObject().AddComponent<engine::Image>();
  panel.startFightBtn = &start->GetGameObject();
  // The store and training panels are only empty, hidden frames at this point. BuildStore() and
  // BuildTraining() fetch them from these two fields and fill them.
  panel.storePanel = SceneUi::Panel("MP Store", lobby.canvas, {0, 0}, {1000, 600}, false);
  panel.trainPanel = SceneUi::Panel("MP Training", lobby.canvas, {0, 0}, {1000, 600}, false);
  GameObject* border = SceneUi::Popup("MP Ability Border", lobby.canvas);
  panel.mpAbilityBorder = border;
  panel.mpAbilityBorderText = SceneUi::Label("Amount", border, {0, 40}, "0");
  SceneUi::CloseButton("Close", border, {0, -80}, "OK");
}

// Makes an input field from one object: an image as its background, the InputField itself and an
// empty child label that it uses as its text component.
engine::InputField* Field(const std::string& name, GameObject* parent, engine::Vector2 position) {
  GameObject* object = SceneUi::Panel(name, parent, position, {400, 50});
  object->AddComponent<engine::Image>();
  auto* field = object->AddComponent<engine::InputField>();
  field->SetTextComponent(SceneUi::Label("Text", object, {0, 0}, ""));
  return field;
}

// The account screen: registration, login, and the changes of name, e-mail and fighter name.
// It is the lobby's registration panel.
void BuildAccount(MultiplayerScene::Lobby& lobby) {
  // The component sits on the screen object that it manages, and that object starts hidden. The
  // Account button in Build() switches it on.
  GameObject* screen = SceneUi::Panel("Account", lobby.canvas, {0, 0}, {1000, 640}, false);
  screen->AddComponent<engine::Image>();
  auto* account = screen->AddComponent<MultiplayerUsernameCreator>();
  // The account screen and the lobby point at each other: MOS leads to the stats component, and
  // firstTimePanel leads back to this screen. Build() reads firstTimePanel for its Account button,
  // so this helper must have run by then.
  account->MOS = lobby.stats;
  lobby.stats->firstTimePanel = screen;
  GameObject* flag = SceneUi::Panel("Country Icon", screen, {-400, 260}, {80, 50});
  account->countryIcon = flag->AddComponent<engine::Image>();
  account->usernameField = Field("Username Field", screen, {0, 200});
  account->emailField = Field("Email Field", screen, {0, 130});
  account->fighterNameField = Field("Fighter Name Field", screen, {-210, 60});
  account->fighterSurnameField = Field("Fighter Surname Field", screen, {210, 60});
  account->username = SceneUi::Label("Username", screen, {300, 260}, "");
  account->globalRank = SceneUi::Label("Global Rank", screen, {300, -100}, "");
  account->matchesTotal = SceneUi::Label("Matches Total", screen, {-300, -160}, "");
  account->matchesWon = SceneUi::Label("Matches Won", screen, {-100, -160}, "");
  account->matchesLost = SceneUi::Label("Matches Lost", screen, {100, -160}, "");
  account->winRate = SceneUi::Label("Win Rate", screen, {300, -160}, "");
  Ref<MultiplayerUsernameCreator> ref = account;
  // Wraps an action on the account component into a button callback without arguments. The lambdas
  // passed in capture nothing, so they convert to a plain function pointer. The Ref and that
  // pointer are copied into the callback, which therefore does not depend on this function's
  // locals.
  auto on = [ref](void (*action)(MultiplayerUsernameCreator&)) {
    return [ref, action] {
      if (MultiplayerUsernameCreator* a = ref.Get()) action(*a);
    };
  };
  // Register and Login share CheckInfo(): false comes from Register, true from Login.
  SceneUi::Button("Register", screen, {-300, -20}, "REGISTER",
                  on([](MultiplayerUsernameCreator& a) { a.CheckInfo(false); }));
  SceneUi::Button("Login", screen, {-100, -20}, "LOG IN", on([](MultiplayerUsernameCreator& a) { a.CheckInfo(true); }));
  SceneUi::Button("Change Username", screen, {100, -20}, "CHANGE NAME",
                  on([](MultiplayerUsernameCreator& a) { a.ChangeUsername(); }));
  SceneUi::Button("Change Email", screen, {300, -20}, "CHANGE E-MAIL",
                  on([](MultiplayerUsernameCreator& a) { a.ChangeEmail(); }));
  SceneUi::Button("Change Fighter Name", screen, {0, -240}, "CHANGE FIGHTER",
                  on([](MultiplayerUsernameCreator& a) { a.ChangeFighterName(); }));
  SceneUi::CloseButton("Close", screen, {440, 280}, "X");
  // Placed under the canvas and not under the account screen, so hiding the screen does not take
  // the message with it.
  GameObject* messages = SceneUi::Popup("Account Log Panel", lobby.canvas);
  account->logPanel = messages;
  account->log = SceneUi::Label("Text", messages, {0, 60}, "");
  account->logPanelButton = SceneUi::CloseButton("Close", messages, {0, -80}, "OK");
}

// The flag picker: a grid of every flag; the chosen one shows on the panel.
void BuildFlags(MultiplayerScene::Lobby& lobby) {
  GameObject* panel = SceneUi::Panel("Flags Panel", lobby.canvas, {0, 0}, {1000, 640}, false);
  panel->AddComponent<engine::Image>();
  GameObject* shown = SceneUi::Panel("Main Icon", panel, {-400, 270}, {80, 50});
  auto* mainIcon = shown->AddComponent<engine::Image>();
  GameObject* grid = SceneUi::Panel("Flag Grid", panel, {0, 0}, {800, 0});
  // The hidden model for one flag. Its image, its button and the FlagSelect link to the shown icon
  // are complete before FlagIcons receives it as flagIcon.
  GameObject* icon = SceneUi::Panel("Flag Icon", panel, {0, 0}, {90, 60}, false);
  icon->AddComponent<engine::Image>();
  icon->AddComponent<engine::Button>();
  icon->AddComponent<FlagSelect>()->mainIcon = mainIcon;
  auto* flags = panel->AddComponent<FlagIcons>();
  flags->flagIcon = icon;
  flags->flagGrid = grid;
  // Repeats the size given to "Flag Grid" above, 800 wide and 0 high, so the two should be changed
  // together.
  flags->startSize = {800.0f, 0.0f};
  SceneUi::CloseButton("Close", panel, {440, 280}, "X");
  Ref<GameObject> panelRef = panel;
  SceneUi::Button("Choose Flag", lobby.screen, {-400, -270}, "FLAG", [panelRef] {
    if (GameObject* p = panelRef.Get()) p->SetActive(true);
  });
}

// The training tab: the saved multiplayer fighter's model, total and five stat bars, its class
// badge and its place on the stage track.
void BuildTraining(GameObject* trainPanel, const LobbyValues& values) {
  // The model's holder is an object of its own outside the canvas. Its Animator is added before
  // ShowMultiplayerFighter gets the holder as Player1GO.
  GameObject* holder = GameObject::Create("Multiplayer Fighter");
  holder->AddComponent<engine::Animator>();
  auto* shown = trainPanel->AddComponent<ShowMultiplayerFighter>();
  shown->Player1GO = holder;
  // The same list sets the number of badges created further down, so there is one badge for each
  // class that has a stage count.
  shown->Stage_Class_Int = values.Stage_Class_Int;
  auto* training = trainPanel->AddComponent<Abillity_Script>();
  training->MultiplayerBool = true;
  // Names and bars are matched by index, so both arrays must keep the same order. Row i lies at y
  // = 200 - 80 * i, which puts Health at 200 and Defence, the fifth, at -120.
  const char* names[] = {"Health", "Power", "Speed", "Stamina", "Defence"};
  Ref<engine::Image>* bars[] = {&training->HealthBar_Image, &training->PowerBar_Image, &training->SpeedBar_Image,
                                &training->StaminaBar_Image, &training->Defence_Image};
  const float full = 400.0f;
  for (int i = 0; i < 5; ++i) {
    SceneUi::Label(std::string(names[i]) + " Label", trainPanel, {-350, 200.0f - 80.0f * static_cast<float>(i)},
                   names[i]);
    GameObject* bar = SceneUi::Panel(std::string(names[i]) + " Bar", trainPanel,
                                     {0, 200.0f - 80.0f * static_cast<float>(i)}, {full, 30});
    *bars[i] = bar->AddComponent<engine::Image>();
  }
  training->player1TotalStrength2 = SceneUi::Label("Total", trainPanel, {0, 260}, "");
  // All the badges share one position and start hidden, so they would overlap if several were
  // shown at once. The default list makes "Class 0" to "Class 4"; an empty one makes none.
  for (std::size_t c = 0; c < values.Stage_Class_Int.size(); ++c) {
    shown->ClassesImage.push_back(
        SceneUi::Panel("Class " + std::to_string(c), trainPanel, {-420, -220}, {60, 60}, false));
  }
  // The two marks fix the ends of the stage track, 600 units apart on the line y = -220. The
  // portrait is created on the start mark.
  shown->UI_StarPos = SceneUi::Panel("Track Start", trainPanel, {-300, -220}, {10, 10});
  shown->UI_EndPos = SceneUi::Panel("Track End", trainPanel, {300, -220}, {10, 10});
  shown->MyPortraitImage =
      SceneUi::Panel("Portrait", trainPanel, {-300, -220}, {50, 50})->AddComponent<engine::Image>();
  trainPanel->AddComponent<MultiplayerTraining>()->AS = training;
  SceneUi::CloseButton("Close", trainPanel, {440, 260}, "X");
}

// The points store on its panel, paying from the currency bar's Gold and points counters.
void BuildStore(GameObject* storePanel, GameObject* bar, const LobbyValues& values) {
  auto* store = storePanel->AddComponent<MultiplayerAbilityPointsStore>();
  // Prices and amounts are copied from the loaded values as they come. By default each list has a
  // single entry, 2000 and 100.
  store->prices = values.storePrices;
  store->amount = values.storeAmounts;
  store->priceText = SceneUi::Label("Price", storePanel, {40, 0}, "");
  GameObject* icon = SceneUi::Panel("Gold Icon", storePanel, {-40, 0}, {40, 40}, false);
  store->goldIcon = icon->AddComponent<engine::Image>();
  store->amountText = SceneUi::Label("Amount", storePanel, {0, 80}, "");
  // Finds the counters by component type among the bar's direct children, so their names and order
  // do not matter. If several children carry the same type the last one is kept, and if none does
  // the field is not assigned.
  for (int i = 0; i < bar->GetTransform().ChildCount(); ++i) {
    GameObject& display = bar->GetTransform().GetChild(i)->GetGameObject();
    if (auto* gold = display.GetComponent<GlobalGoldScript>()) store->GoldScript = gold;
    if (auto* points = display.GetComponent<GlobalMultiplayerAttributes>()) store->GMA = points;
  }
  Ref<MultiplayerAbilityPointsStore> ref = store;
  SceneUi::Button("Buy", storePanel, {0, -120}, "BUY", [ref] {
    if (MultiplayerAbilityPointsStore* s = ref.Get()) s->BuyProduct();
  });
  SceneUi::Button("Left", storePanel, {-300, 0}, "<", [ref] {
    if (MultiplayerAbilityPointsStore* s = ref.Get()) s->ChangeProductLeft();
  });
  SceneUi::Button("Right", storePanel, {300, 0}, ">", [ref] {
    if (MultiplayerAbilityPointsStore* s = ref.Get()) s->ChangeProductRight();
  });
  SceneUi::CloseButton("Close", storePanel, {440, 260}, "X");
}

// The tabs: the lobby comes up on its fight tab, pressed once by `MultiplayerMoves`.
void BuildTabs(MultiplayerScene::Lobby& lobby, engine::GameObject* trainPanel) {
  // The tab's component sits on the lobby object, outside both panels that it names, so switching
  // either of them does not switch the component off.
  auto* fightTab = lobby.lobbyObject->AddComponent<ShowObjects>();
  fightTab->ShowObjectsGO = {lobby.screen};
  fightTab->HideObjectsGO = {trainPanel};
  Ref<ShowObjects> fightRef = fightTab;
  engine::Button* moves = SceneUi::Button("Fight Tab", lobby.screen, {560, 300}, "FIGHT", [fightRef] {
    if (ShowObjects* tab = fightRef.Get()) tab->Show();
  });
  // Added to the button's own object, because this is the button that it presses.
  moves->GetGameObject().AddComponent<MultiplayerMoves>();
}

}  // namespace

// Registers Build() under the scene's name. The lambda captures nothing, and Build() keeps its
// state in locals, so each call starts from a new Lobby.
void MultiplayerScene::Register() {
  engine::SceneManager::RegisterScene(Name, [] { Build(); });
}

// The order matters, since later steps read what earlier ones stored. The router, the cloud-save
// runner and the two lobby components come first, then the helpers that fill them, then the tab
// buttons and the ladders, which need the finished panels. The message panel and the router's two
// screens are placed last so that they lie on top.
void MultiplayerScene::Build() {
  const LobbyValues values = LoadValues();
  GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  Lobby lobby;
  lobby.canvas = SceneUi::Canvas();

  // Kept across scenes, one copy each: the energy timer and the online-state guard.
  auto* energy = GameObject::Create("CooldownTimer")->AddComponent<CooldownTimer>();
  energy->cooldownAmount = values.cooldownSeconds;
  GameObject::Create("MPCONF")->AddComponent<MPCONF>();

  // Both full-screen covers start hidden and belong to the router. They are created early because
  // the router needs them, and moved to the front at the end.
  GameObject* loading = SceneUi::Panel("Loading Screen", lobby.canvas, {0, 0}, {1280, 720}, false);
  loading->AddComponent<engine::Image>();
  GameObject* blocker = SceneUi::Panel("UI Blocker", lobby.canvas, {0, 0}, {1280, 720}, false);
  blocker->AddComponent<engine::Image>();

  lobby.lobbyObject = GameObject::Create("Multiplayer");
  lobby.router = lobby.lobbyObject->AddComponent<LoadLevel>();
  lobby.router->LoadingScreen = loading;
  lobby.router->UIBlockerGO = blocker;
  lobby.screen = SceneUi::Panel("Lobby", lobby.canvas, {0, 0}, {1280, 720});
  // The three buttons below leave the lobby through the same router and differ only in the scene
  // name that they pass.
  Ref<LoadLevel> routerRef = lobby.router;
  SceneUi::Button("Back", lobby.screen, {-560, 300}, "BACK", [routerRef] {
    if (LoadLevel* r = routerRef.Get()) r->LoadLevelFunc("MainMenu");
  });
  SceneUi::Button("Customize", lobby.screen, {60, -270}, "CUSTOMIZE", [routerRef] {
    if (LoadLevel* r = routerRef.Get()) r->LoadLevelFunc("MultiplayerCustomization");
  });
  SceneUi::Button("Moves", lobby.screen, {300, -270}, "MOVES", [routerRef] {
    if (LoadLevel* r = routerRef.Get()) r->LoadLevelFunc("MovesMultiplayer");
  });

  // The cloud-save runner of the lobby: the claim's push and pull.
  lobby.cloudSave = GameObject::Create("UploadDB")->AddComponent<UploadDB>();
  lobby.cloudSave->PlayerPrefStrings = UploadDB::DefaultPlayerPrefStrings();

  // The lobby and its panel sit on one object.
  lobby.stats = lobby.lobbyObject->AddComponent<MultiplayerOnlineStats>();
  lobby.panel = lobby.lobbyObject->AddComponent<MultiplayerStats>();
  // Links the stats component to the runner created just above, which the reward claim uses for
  // its push and pull.
  lobby.stats->udb = lobby.cloudSave;
  lobby.stats->train_Username = SceneUi::Label("Training Username", lobby.screen, {0, 320}, "");
  BuildProfile(lobby, values);
  BuildPanel(lobby, values);
  BuildAccount(lobby);
  BuildFlags(lobby);
  // The training panel exists only since BuildPanel(), which makes it safe to take the raw pointer
  // from the Ref here.
  BuildTraining(lobby.panel->trainPanel.Get(), values);
  // The currency bar has to be complete before BuildStore(), which searches its children for the
  // Gold and points counters.
  GameObject* bar = GlobalPointsBar::Build(lobby.canvas);
  BuildStore(lobby.panel->storePanel.Get(), bar, values);
  Ref<GameObject> storeRef = lobby.panel->storePanel;
  // The button only switches the panel on; the panel's own Close button is the way back. The
  // training and account buttons below work alike.
  SceneUi::Button("Store Tab", lobby.screen, {-200, -340}, "POINTS", [storeRef] {
    if (GameObject* t = storeRef.Get()) t->SetActive(true);
  });
  BuildTabs(lobby, lobby.panel->trainPanel.Get());
  Ref<GameObject> trainRef = lobby.panel->trainPanel;
  SceneUi::Button("Training Tab", lobby.screen, {-400, -340}, "TRAIN", [trainRef] {
    if (GameObject* t = trainRef.Get()) t->SetActive(true);
  });
  // Despite the field's name this is the account screen that BuildAccount() stored there, so the
  // same screen can be opened at any time.
  Ref<GameObject> accountRef = lobby.stats->firstTimePanel;
  SceneUi::Button("Account", lobby.screen, {-400, -200}, "ACCOUNT", [accountRef] {
    if (GameObject* a = accountRef.Get()) a->SetActive(true);
  });

  // Runs after the lobby's own panels, so that the ladder builder finds each field of Lobby set
  // and the start button in place.
  MultiplayerLadderScene::Build(lobby, lobby.panel->startFightBtn.Get());

  // Created after the other panels so that, as a later sibling, a message is drawn above them.
  const MessagePanel messages = Messages("Log Panel", lobby.canvas);
  lobby.stats->logPanel = messages.panel;
  lobby.stats->log = messages.text;
  lobby.stats->logPanelButton = messages.close;

  // The router's screens cover everything else.
  loading->GetTransform().SetAsLastSibling();
  // Moved after the loading screen, so the blocker ends up as the very last sibling, above that
  // screen too.
  blocker->GetTransform().SetAsLastSibling();
}

}  // namespace game

/*
 * Builds the move shop for both the single-player and the multiplayer scene. Load reads the tuning
 * values through Parse and falls back to built-in ones; Build then creates the objects and stores
 * each in a field of Moves_Custom, or of GroundMoves for the ground panel. The lists in these
 * components are filled by index, and the buttons send that same index back. In single player the
 * shop starts disabled and a roster loader is added as the last step; in multiplayer it is enabled
 * from the start and no loader is added.
 */
#include "game/scenes/MoveShopScene.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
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
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cloud_save/SaveToDB.h"
#include "game/cloud_save/UploadDB.h"
#include "game/common/Fighting_Styles.h"
#include "game/common/GameContent.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/common/UI_Sequence.h"
#include "game/customization/GroundMoves.h"
#include "game/customization/Moves_Custom.h"
#include "game/economy/GlobalExpScript.h"
#include "game/economy/GlobalGoldScript.h"
#include "game/roster/LoadCustomPlayers.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/GlobalPointsBar.h"
#include "game/scenes/SceneUi.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;

// Buttons of the ground panel: the longest ground list of a style.
constexpr int kGroundButtons = 10;

// Wraps a panel with an image that ignores touches and returns the image, not the object, since
// the shop's fields mostly want the image.
engine::Image* Picture(const std::string& name, GameObject* parent, engine::Vector2 at, engine::Vector2 size,
                       bool active = true) {
  GameObject* object = SceneUi::Panel(name, parent, at, size, active);
  auto* image = object->AddComponent<engine::Image>();
  image->SetRaycastTarget(false);
  return image;
}

// A bar: the maximum bar with the level bar over it, both filled horizontally.
void Bar(const std::string& name, GameObject* parent, float y, Ref<engine::Image>& bar, Ref<engine::Image>& max) {
  // The order of this list matters: the maximum bar is created first, so the level bar made after
  // it at the same place lies on top. For "Damage Bar" the objects are "Damage Bar Max" and
  // "Damage Bar".
  for (auto [suffix, field] : {std::pair{" Max", &max}, std::pair{"", &bar}}) {
    engine::Image* image = Picture(name + suffix, parent, {300, y}, {300, 20});
    image->SetType(engine::ImageType::Filled);
    image->SetFillMethod(engine::FillMethod::Horizontal);
    // Both bars start empty, until the shop sets a value.
    image->SetFillAmount(0.0f);
    *field = image;
  }
}

// Adds a source and a player to the object on each call, so it should be called once per object.
PlaySingleAudio* Sound(GameObject* on, const std::string& clip, float seconds) {
  on->AddComponent<engine::AudioSource>();
  auto* sound = on->AddComponent<PlaySingleAudio>();
  sound->SoundFile = engine::AudioClip::WithLength(clip, seconds);
  return sound;
}

// Turns a function on the shop into a button callback. It keeps a Ref instead of the bare pointer
// and tests it on each press, so a press after the shop is gone does nothing. The function is
// copied, so a lambda passed in may capture small values such as an index.
template <class F>
std::function<void()> On(Moves_Custom* shop, F f) {
  Ref<Moves_Custom> ref = shop;
  return [ref, f] {
    if (Moves_Custom* s = ref.Get()) f(*s);
  };
}

}  // namespace

// Reads the values as a whole or not at all. The result is reset to the defaults first, the JSON
// goes into a local copy, and that copy is handed over at the end. So {"slots": 5,
// "maxBaseDamage": 0} returns false and leaves the default slots, not 5. A key that is absent
// keeps its default and is no error.
bool MoveShopScene::Parse(const std::string& text, Values& out, std::string& error) {
  out = Values();
  auto parsed = engine::Json::ParseObject(text);
  if (!parsed) {
    error = parsed.Error().message;
    return false;
  }
  const engine::JsonValue& json = parsed.Value();
  Values values;
  if (json.contains("styles")) {
    const engine::JsonValue& styles = json.at("styles");
    // The type is tested before the size, and the limit keeps a faulty file from loading templates
    // without end.
    if (!styles.is_array() || styles.size() > 64) {
      error = "styles is no list of up to 64 names";
      return false;
    }
    // A given list replaces the built-in styles instead of adding to them; an empty list therefore
    // means no styles.
    values.styles.clear();
    for (const engine::JsonValue& style : styles) {
      if (!style.is_string()) {
        error = "a style is no name";
        return false;
      }
      values.styles.push_back(style.get<std::string>());
    }
  }
  if (json.contains("slots")) {
    const engine::JsonValue& slots = json.at("slots");
    // The integer test comes first, so the conversions after it work on a whole number. Both 1 and
    // 32 are accepted, while 0, 33 and the fraction 2.5 are refused.
    if (!slots.is_number_integer() || slots.get<std::int64_t>() < 1 || slots.get<std::int64_t>() > 32) {
      error = "slots is no whole number from 1 to 32";
      return false;
    }
    values.slots = static_cast<std::int32_t>(slots.get<std::int64_t>());
  }
  // The three limits follow the same rule, so each key is paired with its field and checked in one
  // loop.
  for (auto [key, field] :
       {std::pair{"maxBaseDamage", &values.maxBaseDamage}, std::pair{"maxStaminaCost", &values.maxStaminaCost},
        std::pair{"maxKnockoutValue", &values.maxKnockoutValue}}) {
    if (!json.contains(key)) continue;
    const engine::JsonValue& value = json.at(key);
    // Zero is refused and 1000000 is still accepted. The negated comparison would also refuse a
    // value that is not a number.
    if (!value.is_number() || !(value.get<double>() > 0.0) || value.get<double>() > 1.0e6) {
      error = std::string(key) + " is no number above 0 and up to 1000000";
      return false;
    }
    *field = static_cast<float>(value.get<double>());
  }
  // Reached when no check has failed, so the caller never sees a half-read set.
  out = values;
  return true;
}

// Gives the build a full set of values in each case: a missing file and a refused one are logged,
// and the defaults are used.
MoveShopScene::Values MoveShopScene::Load() {
  Values values;
  const auto text = engine::Resources::ReadText("Scenes/Moves.json");
  if (!text) {
    engine::Log::Error("Scenes/Moves.json missing: the move shop takes its built-in values");
    return values;
  }
  std::string error;
  // No reset is needed after a failure, because Parse has already put the defaults back.
  if (!Parse(*text, values, error)) engine::Log::Error("Scenes/Moves.json: {0}", error);
  return values;
}

void MoveShopScene::Register() {
  // The content is registered here, together with the scenes, and so before either of them can be
  // built.
  GameSetup::RegisterContent();
  // Both scenes share one build function and differ in the flag alone.
  engine::SceneManager::RegisterScene(Name, [] { Build(false); });
  engine::SceneManager::RegisterScene(MultiplayerName, [] { Build(true); });
}

// The flag decides four things: the shop's own mode, whether it starts enabled, where "Back" leads
// and whether the roster loader is added.
void MoveShopScene::Build(bool multiplayer) {
  const Values values = Load();
  GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  GameObject* canvas = SceneUi::Canvas();

  // The beep has its own object because the screen object gets another sound, "Success", below.
  GameObject* beep = GameObject::Create("Beep");
  PlaySingleAudio* beepSound = Sound(beep, "Beep", 0.3f);

  // The screen object; in "Moves" the roster loader switches the shop on once it has the
  // owned fighters.
  GameObject* screen = GameObject::Create(ScreenObject);
  screen->GetTransform().SetPosition({0.0f, -10.0f, 0.0f});
  auto* shop = screen->AddComponent<Moves_Custom>();
  shop->Multiplayerbool = multiplayer;
  if (!multiplayer) shop->SetEnabled(false);
  // The returned player isn't stored in a field; it sits on the same object as the shop.
  Sound(screen, "Success", 1.0f);
  shop->BeepSoundGO = beepSound;
  shop->Max_Base_Damage = values.maxBaseDamage;
  shop->Max_Base_StaminaCost = values.maxStaminaCost;
  shop->Max_KnockoutValueF = values.maxKnockoutValue;
  // A style without a usable template is logged and skipped before either list grows, so AllStyles
  // and ALL_Styles_Images stay in step. If the second of three names fails, the third takes index
  // 1 in both.
  for (const std::string& name : values.styles) {
    GameObject* style = GameContent::LoadTemplate(Fighting_Styles::PathOf(name));
    if (style == nullptr || style->GetComponent<Fighting_Styles>() == nullptr) {
      engine::Log::Error("Scenes/Moves.json: no style template \"{0}\"", name);
      continue;
    }
    shop->AllStyles.push_back(style);
    shop->ALL_Styles_Images.push_back(GameContent::LoadSprite("StyleSprites/" + name));
  }

  // The stand the preview stands on.
  GameObject* stand = GameObject::Create("Player1 Stand");
  stand->AddComponent<engine::Animator>();
  shop->Player1GO = stand;

  // Header: the fighter, its carousel and the weight-class tabs.
  GameObject* header = SceneUi::Panel("Fighter", canvas, {0, 250}, {1280, 200});
  shop->Player1Name = SceneUi::Label("Name", header, {-200, 60}, "");
  shop->Player1SurName = SceneUi::Label("Surname", header, {200, 60}, "");
  shop->Player1Country = SceneUi::Label("Country", header, {-500, 60}, "");
  shop->Player1Style = SceneUi::Label("Style", header, {500, 60}, "");
  shop->Player1FlagImage = Picture("Flag", header, {-500, 20}, {80, 50});
  shop->Player1WeightClassImage = Picture("Weight Class", header, {500, 20}, {80, 50});
  // The field wants the button's object, not the button, hence the way through GetGameObject here
  // and at the buttons below.
  shop->SwipePlayerBtnL =
      &SceneUi::Button("Fighter Left", header, {-600, -20}, "<", On(shop, [](Moves_Custom& s) { s.Player1SwipeL(); }))
           ->GetGameObject();
  shop->SwipePlayerBtnR =
      &SceneUi::Button("Fighter Right", header, {600, -20}, ">", On(shop, [](Moves_Custom& s) { s.Player1SwipeR(); }))
           ->GetGameObject();
  // The position in this array is the number passed to ChangeWeightClass and also the index in the
  // image list: "Heavyweight" is 2 in both. The tabs stand at x = -240, 0 and 240.
  const char* classes[3] = {"Lightweight", "Middleweight", "Heavyweight"};
  for (int c = 0; c < 3; ++c) {
    engine::Button* tab = SceneUi::Button(classes[c], header, {-240.0f + 240.0f * static_cast<float>(c), -60},
                                          classes[c], On(shop, [c](Moves_Custom& s) { s.ChangeWeightClass(c); }));
    shop->Weight_Clasees_image.push_back(tab->GetGameObject().GetComponent<engine::Image>());
  }

  // The style carousel and the locked-style frame (price, buy button and stamp inside it).
  GameObject* styles = SceneUi::Panel("Styles", canvas, {0, 80}, {1280, 120});
  shop->Swipe_StyleBtnL =
      &SceneUi::Button("Style Left", styles, {-300, 0}, "<", On(shop, [](Moves_Custom& s) { s.SwipeStyleL(); }))
           ->GetGameObject();
  shop->Swipe_StyleBtnR =
      &SceneUi::Button("Style Right", styles, {300, 0}, ">", On(shop, [](Moves_Custom& s) { s.SwipeStyleR(); }))
           ->GetGameObject();
  shop->Fighting_Style_Text = SceneUi::Label("Style Name", styles, {0, 0}, "");
  // Starts hidden, like the locked-style frame below, so a freshly built scene shows no style as
  // locked.
  GameObject* blocked = SceneUi::Panel("Blocked Border", styles, {0, 0}, {500, 100}, false);
  blocked->AddComponent<engine::Image>()->SetRaycastTarget(false);
  shop->Bloacked_BorderGO = blocked;
  engine::Image* frame = Picture("Locked Style", canvas, {0, -20}, {500, 80}, false);
  shop->ShowUnlockBorderGO = frame;
  // Price, buy button and stamp are children of the frame, so hiding the frame hides them with it.
  // The price panel also has its own switch and starts hidden.
  GameObject* pricePanel = SceneUi::Panel("Price Panel", &frame->GetGameObject(), {-120, 0}, {200, 60}, false);
  shop->GOld_Price_GeneralGO = pricePanel;
  shop->GoldPriceText = SceneUi::Label("Price", pricePanel, {0, 0}, "");
  engine::Button* buy = SceneUi::Button("Buy", &frame->GetGameObject(), {120, 0}, "BUY",
                                        On(shop, [](Moves_Custom& s) { s.Buy_New_Style(); }));
  shop->HiredBtnGO = &buy->GetGameObject();
  // The stamp stays inactive until a purchase needs it; its animator already has the controller by
  // then.
  GameObject* stamp = SceneUi::Panel("Hired", &frame->GetGameObject(), {0, 0}, {200, 60}, false);
  stamp->AddComponent<engine::Animator>()->LoadController("Animators/Stamp");
  SceneUi::Label("Text", stamp, {0, 0}, "HIRED");
  shop->Hired_Sequence = stamp;

  // The tabs; the ground tab also shows the ground panel.
  GameObject* standupPanel = SceneUi::Panel("Stand-up Moves", canvas, {0, -200}, {1280, 300});
  GameObject* groundPanel = SceneUi::Panel("Ground Moves", canvas, {0, -200}, {1280, 300}, false);
  shop->StandupMovesGO = standupPanel;
  shop->GroundMovesGO = groundPanel;
  engine::Button* standupTab = SceneUi::Button("Stand-up", canvas, {-560, 60}, "STAND-UP",
                                               On(shop, [](Moves_Custom& s) { s.ActivateStandup(); }));
  // Its panel is already open at the start, so this tab can't be pressed yet.
  standupTab->SetInteractable(false);
  Ref<GameObject> groundRef = groundPanel;
  engine::Button* groundTab =
      SceneUi::Button("Ground", canvas, {-560, 0}, "GROUND", [groundRef, shopRef = Ref<Moves_Custom>(shop)] {
        if (Moves_Custom* s = shopRef.Get()) s->ActivateGround();
        if (GameObject* g = groundRef.Get()) g->SetActive(true);
      });
  shop->StandupBtnGO = &standupTab->GetGameObject();
  shop->GroundBtnGO = &groundTab->GetGameObject();

  // The stand-up slots, each with its level label and flash, and the move panel.
  for (std::int32_t i = 0; i < values.slots; ++i) {
    // Slots are 180 apart and 160 wide, which leaves a gap of 20: slot 0 stands at x = -540, slot
    // 3 at 0 and slot 6 at 540.
    const float x = -540.0f + 180.0f * static_cast<float>(i);
    // The name counts from one and the callback from zero: "Move 1" reports index 0.
    engine::Button* slot = SceneUi::Button("Move " + std::to_string(i + 1), standupPanel, {x, 100}, "",
                                           On(shop, [i](Moves_Custom& s) { s.Move_StandUp_Btn_Pressed(i); }));
    slot->GetGameObject().GetComponent<engine::RectTransform>()->SetSizeDelta({160, 60});
    // Each slot starts hidden, so a style with fewer moves than slots shows no empty buttons
    // unless the shop turns them on.
    slot->GetGameObject().SetActive(false);
    // Image, level label and flash are added once per slot, so one index finds the three parts of
    // a slot.
    shop->All_StandUp_Btns.push_back(slot->GetGameObject().GetComponent<engine::Image>());
    shop->All_Moves_LevelText.push_back(SceneUi::Label("Level", &slot->GetGameObject(), {0, -40}, ""));
    GameObject* flash = SceneUi::Panel("Flash", &slot->GetGameObject(), {0, 0}, {160, 60}, false);
    flash->AddComponent<engine::Image>()->SetRaycastTarget(false);
    // The sequence is set up while its object is hidden, so the settings are in place before it is
    // first shown.
    auto* sequence = flash->AddComponent<UI_Sequence>();
    sequence->DontLoadResources = true;
    sequence->SequenceOnStart = true;
    shop->AllBtns_Sequences.push_back(flash);
  }
  shop->Move_Name_Text = SceneUi::Label("Move Name", standupPanel, {-300, 20}, "");
  shop->Base_Damage_Text = SceneUi::Label("Damage", standupPanel, {-300, -20}, "");
  shop->GoldPrice_Move = SceneUi::Label("Price", standupPanel, {-300, -60}, "");
  // "Upgrade", "Clinch" and "Max Level" share one spot. The last two start hidden, so whoever
  // shows one of them has to hide the others.
  shop->UpgradeBtnGO = &SceneUi::Button("Upgrade", standupPanel, {-300, -110}, "UPGRADE",
                                        On(shop, [](Moves_Custom& s) { s.UpgradeMove(); }))
                            ->GetGameObject();
  GameObject* clinch = SceneUi::Panel("Clinch", standupPanel, {-300, -110}, {220, 60}, false);
  SceneUi::Label("Text", clinch, {0, 0}, "CLINCH");
  shop->Clinch_Btn_GO = clinch;
  GameObject* max = SceneUi::Panel("Max Level", standupPanel, {-300, -110}, {220, 60}, false);
  SceneUi::Label("Text", max, {0, 0}, "MAX");
  shop->Max_Upgrade_GO = max;
  // Each bar passes its two fields by reference, and Bar fills them. The heights 20, -20 and -60
  // are a row apart, and the stamina and knockout texts below use the same heights as their bars.
  Bar("Damage Bar", standupPanel, 20, shop->DamageBar, shop->DamageBarMax);
  Bar("Stamina Bar", standupPanel, -20, shop->StaminaBar, shop->StaminaBarMax);
  Bar("Knockout Bar", standupPanel, -60, shop->KnockoutBar, shop->KnockoutBarMax);
  shop->StaminaCostText = SceneUi::Label("Stamina Cost", standupPanel, {520, -20}, "");
  shop->KnockoutPotentialText = SceneUi::Label("Knockout Potential", standupPanel, {520, -60}, "");
  // A child of the canvas, not of the stand-up panel, so hiding that panel doesn't hide it.
  GameObject* flash = SceneUi::Panel("Moves Flash", canvas, {0, 0}, {400, 100}, false);
  SceneUi::Label("Text", flash, {0, 0}, "UPGRADED");
  shop->movesSEQ = flash;

  // The ground panel: one button per ground move of the style, its labels and a do-nothing upgrade.
  auto* ground = groundPanel->AddComponent<GroundMoves>();
  // The ground panel works with the shop and takes over its style list, so this has to come after
  // the loop that fills AllStyles.
  ground->MoveShop = shop;
  ground->AllStyles = shop->AllStyles;
  for (int i = 0; i < kGroundButtons; ++i) {
    // Ten buttons, 120 apart and 110 wide, run from x = -540 to 540 with a gap of 10. Unlike the
    // stand-up slots, their number doesn't come from the JSON file.
    const float x = -540.0f + 120.0f * static_cast<float>(i);
    engine::Button* button = SceneUi::Button("Ground Move " + std::to_string(i + 1), groundPanel, {x, 100}, "",
                                             [ref = Ref<GroundMoves>(ground), i] {
                                               if (GroundMoves* g = ref.Get()) g->Move_StandUp_Btn_Pressed(i);
                                             });
    button->GetGameObject().GetComponent<engine::RectTransform>()->SetSizeDelta({110, 60});
    // Buttons and level labels grow together, so index i names the same ground move in both lists.
    ground->All_Ground_Btns.push_back(button->GetGameObject().GetComponent<engine::Image>());
    ground->All_Moves_LevelText.push_back(SceneUi::Label("Level", &button->GetGameObject(), {0, -40}, ""));
  }
  ground->Move_Name_Text = SceneUi::Label("Move Name", groundPanel, {-300, 20}, "");
  ground->Base_Damage_Text = SceneUi::Label("Damage", groundPanel, {-300, -20}, "");
  ground->GoldPrice_Move = SceneUi::Label("Price", groundPanel, {-300, -60}, "");
  ground->UpgradeBtnGO =
      &SceneUi::Button("Upgrade", groundPanel, {-300, -110}, "UPGRADE", [ref = Ref<GroundMoves>(ground)] {
         if (GroundMoves* g = ref.Get()) g->UpgradeMove();
       })->GetGameObject();
  // Lies on the same spot as the ground panel's "Upgrade" button and starts hidden, as on the
  // stand-up panel.
  GameObject* groundMax = SceneUi::Panel("Max Level", groundPanel, {-300, -110}, {220, 60}, false);
  SceneUi::Label("Text", groundMax, {0, 0}, "MAX");
  ground->Max_Upgrade_GO = groundMax;

  // The wallets.
  GameObject* bar = GlobalPointsBar::Build(canvas);
  // The search starts at the bar, so "Gold" elsewhere on the canvas isn't found. If the object is
  // missing, the shop's field stays unset.
  if (engine::Transform* gold = TransformDeepChildExtension::FindDeepChild(bar->GetTransform(), "Gold")) {
    shop->GlobalGold_GO = gold->GetGameObject().GetComponent<GlobalGoldScript>();
  }
  // The silver wallet is the GlobalExpScript on the object named "Coins"; the names differ, so a
  // rename on the bar has to be followed here.
  if (engine::Transform* silver = TransformDeepChildExtension::FindDeepChild(bar->GetTransform(), "Coins")) {
    shop->GlobalSilverGo = silver->GetGameObject().GetComponent<GlobalExpScript>();
  }

  // Leaving: the progress is pushed first when something changed.
  auto* cloudSave = GameObject::Create("UploadDB")->AddComponent<UploadDB>();
  cloudSave->PlayerPrefStrings = UploadDB::DefaultPlayerPrefStrings();
  // Sits on the screen object beside the shop and gets the cloud save before the "Back" button
  // exists.
  auto* back = screen->AddComponent<SaveToDB>();
  back->udb = cloudSave;
  Ref<SaveToDB> backRef = back;
  // The target is fixed when the scene is built, and the callback keeps its own copy of the name.
  const std::string leaveTo = multiplayer ? "Multiplayer" : "MainMenu";
  SceneUi::Button("Back", canvas, {-560, 300}, "BACK", [backRef, leaveTo] {
    if (SaveToDB* b = backRef.Get()) b->SaveThenLoadScene(leaveTo);
  });

  // Comes last, when the shop's fields, panels and wallets are set, because this loader is what
  // switches the shop on. In multiplayer the shop is already enabled and needs no loader.
  if (!multiplayer) screen->AddComponent<LoadCustomPlayers>();
}

}  // namespace game

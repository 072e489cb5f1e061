/*
 * Builds the whole customization screen in one pass for two scene names; the multiplayer flag
 * changes the screen object's name, the components' MultiplayerBool and the scene the back button
 * leads to. Small helpers create widgets, and Build stores the results in the public fields of the
 * editors and stores. Order matters: the rigs come before the editors that receive their meshes
 * and heads, and the currency bar before the stores that take their displays from it. Button and
 * field handlers live on after Build returns, so they hold Ref values and test them before each
 * call.
 */
#include "game/scenes/CustomizationScene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/cloud_save/SaveToDB.h"
#include "game/cloud_save/UploadDB.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/customization/Create_CustomizeCharacter.h"
#include "game/customization/Custom_Clothes.h"
#include "game/customization/Custom_Hairs_Beards.h"
#include "game/customization/Customize_Body.h"
#include "game/customization/Gloves_Store.h"
#include "game/customization/Hair_Store.h"
#include "game/customization/PlayerInfoScript.h"
#include "game/customization/PlayerLooks.h"
#include "game/customization/Shorts_Store.h"
#include "game/customization/Tattoo_Store.h"
#include "game/customization/TouchScriptCustomization.h"
#include "game/economy/GlobalExpScript.h"
#include "game/economy/GlobalGoldScript.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/GlobalPointsBar.h"
#include "game/scenes/SceneUi.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;

// The button grid of the pages: five columns, rows from the top down.
engine::Vector2 Cell(int column, int row) {
  // Columns are 240 apart and rows 80 apart, so Cell(0, 0) is (-520, 200) and Cell(4, 5) is (440,
  // -200). Nothing checks the range; a larger row simply lands lower on the page.
  return {-520.0f + 240.0f * static_cast<float>(column), 200.0f - 80.0f * static_cast<float>(row)};
}

// A button that calls a method of a component when clicked.
template <class T>
engine::Button* Call(const std::string& name, GameObject* parent, engine::Vector2 at, const std::string& label,
                     T* target, void (T::*method)()) {
  // The handler keeps a Ref instead of the raw pointer, so a click does nothing once the reference
  // yields null. T is deduced from both the target and the method, so the two must name the same
  // class; a caller with a derived pointer has to cast it first.
  Ref<T> ref = target;
  return SceneUi::Button(name, parent, at, label, [ref, method] {
    if (T* t = ref.Get()) (t->*method)();
  });
}

engine::Image* Picture(const std::string& name, GameObject* parent, engine::Vector2 at, engine::Vector2 size,
                       bool active = true) {
  GameObject* object = SceneUi::Panel(name, parent, at, size, active);
  auto* image = object->AddComponent<engine::Image>();
  // Pictures are decoration: leaving them out of raycasts keeps them from catching touches meant
  // for the controls they overlap, such as the full-width background.
  image->SetRaycastTarget(false);
  return image;
}

// A named sound: its own object with an audio source and the one-shot player.
PlaySingleAudio* Sound(GameObject* on, const std::string& clip, float seconds) {
  // Adds the source and the player to the object it is given instead of creating one, so a store
  // can carry its own sound. The source goes on before the player. Calling this twice on one
  // object would add a second pair of components.
  on->AddComponent<engine::AudioSource>();
  auto* sound = on->AddComponent<PlaySingleAudio>();
  sound->SoundFile = engine::AudioClip::WithLength(clip, seconds);
  return sound;
}

// Builds a text field from a panel, an image and two labels, one for the typed text and one for
// the placeholder. The placeholder is also handed back through the reference parameter, because
// the caller needs it for a field of its own component.
engine::InputField* Field(const std::string& name, GameObject* parent, engine::Vector2 at, engine::Text*& placeholder) {
  GameObject* object = SceneUi::Panel(name, parent, at, {400, 50});
  object->AddComponent<engine::Image>();
  auto* field = object->AddComponent<engine::InputField>();
  field->SetTextComponent(SceneUi::Label("Text", object, {0, 0}, ""));
  placeholder = SceneUi::Label("Placeholder", object, {0, 0}, "");
  field->SetPlaceholder(placeholder);
  return field;
}

engine::Scrollbar* Bar(const std::string& name, GameObject* parent, engine::Vector2 at) {
  GameObject* object = SceneUi::Panel(name, parent, at, {600, 40});
  object->AddComponent<engine::Image>();
  auto* bar = object->AddComponent<engine::Scrollbar>();
  // Sets the handle to a tenth of the bar's length, that is 60 of the 600 units. The handle panel
  // itself is created with size zero.
  bar->SetSize(0.1f);
  GameObject* handle = SceneUi::Panel("Handle", object, {0, 0}, {0, 0});
  bar->SetHandleRect(handle->GetComponent<engine::RectTransform>());
  return bar;
}

// A plain preview model with two material slots.
GameObject* Model(const std::string& name, GameObject* parent) {
  GameObject* model = GameObject::Create(name);
  model->GetTransform().SetParent(&parent->GetTransform(), false);
  auto* renderer = model->AddComponent<engine::MeshRenderer>();
  // Each model gets two new materials of its own, so a change to one preview's material does not
  // show on another preview.
  renderer->SetSharedMaterials({std::make_shared<engine::Material>(), std::make_shared<engine::Material>()});
  return model;
}

// A store page: its buttons, the two price labels and the sold-out notice. Returns the page.
GameObject* StorePage(const std::string& title, GameObject* canvas, CosmeticStore& store) {
  // The page starts inactive and is filled while hidden. The store itself is passed by reference
  // and must already exist, since its label and visibility fields are set here. Everything works
  // through the base class CosmeticStore, which lets the shorts, tattoo, glove and hair stores
  // share this one layout.
  GameObject* page = SceneUi::Panel(title + " Page", canvas, {0, 0}, {1280, 580}, false);
  page->AddComponent<engine::Image>();
  SceneUi::Label("Title", page, {0, 200}, title);
  Ref<CosmeticStore> ref = &store;
  // Turns a CosmeticStore method into a click handler. Both lambdas capture by value: the inner
  // one is kept by the button long after this function and its locals are gone.
  auto on = [ref](void (CosmeticStore::*method)()) {
    return [ref, method] {
      if (CosmeticStore* s = ref.Get()) (s->*method)();
    };
  };
  engine::Button* left = SceneUi::Button("Left", page, Cell(0, 5), "<", on(&CosmeticStore::SwipeLeft));
  engine::Button* right = SceneUi::Button("Right", page, Cell(1, 5), ">", on(&CosmeticStore::SwipeRight));
  engine::Button* buy = SceneUi::Button("Buy", page, Cell(2, 5), "BUY", on(&CosmeticStore::Buy));
  SceneUi::CloseButton("Close", page, Cell(4, 5), "CLOSE");
  store.Short_Price_Text_Gold = SceneUi::Label("Gold Price", page, {0, 40}, "");
  store.Short_Price_Text_Silver = SceneUi::Label("Silver Price", page, {0, 0}, "");
  GameObject* soldOut = SceneUi::Panel("Sold Out", page, {0, 120}, {400, 40}, false);
  SceneUi::Label("Text", soldOut, {0, 0}, "SOLD OUT");
  // Two opposite groups for the store: the notice, which starts hidden, and the three buttons for
  // browsing and buying. The close button is in neither list, so switching these groups does not
  // take away the way out of the page.
  store.Show = {soldOut};
  store.Hide = {&left->GetGameObject(), &right->GetGameObject(), &buy->GetGameObject()};
  return page;
}

// Moves every direct child of one transform under another.
void MoveChildren(engine::Transform& from, engine::Transform& to) {
  // Works on a copy of the child list, because every SetParent call takes a child away from
  // `from`, and looping over a list that shrinks meanwhile could skip entries.
  const std::vector<engine::Transform*> children = from.Children();
  for (engine::Transform* child : children) child->SetParent(&to, false);
}

}  // namespace

void CustomizationScene::Register() {
  GameSetup::RegisterContent();
  // One builder serves both names; the flag is fixed in each lambda, so the scene that is loaded
  // decides the variant.
  engine::SceneManager::RegisterScene(Name, [] { Build(false); });
  engine::SceneManager::RegisterScene(MultiplayerName, [] { Build(true); });
}

void CustomizationScene::Build(bool multiplayer) {
  GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  GameObject* canvas = SceneUi::Canvas();

  // The two preview rigs under one root; their head objects live in one hair container.
  GameObject* preview = GameObject::Create("Preview");
  // In these three arrays index 0 is the KB rig and index 1 the MT rig. The rigs always exist
  // after the loop, while a mesh or head entry stays null if the template has no part of that
  // name.
  GameObject* rigs[2] = {nullptr, nullptr};
  const char* rigNames[2] = {"KB Fighter", "MT Fighter"};
  engine::SkinnedMeshRenderer* meshes[2] = {nullptr, nullptr};
  engine::Transform* heads[2] = {nullptr, nullptr};
  for (int i = 0; i < 2; ++i) {
    // Each rig is a separate copy of the same template, so it can be changed independently of the
    // other. They stand two units apart, at x = -1 and x = 1, under the common root.
    rigs[i] = GameContent::CopyTemplate(GameContent::LoadTemplate("PrefabMeshes/Base"));
    rigs[i]->SetName(rigNames[i]);
    rigs[i]->GetTransform().SetParent(&preview->GetTransform(), false);
    rigs[i]->GetTransform().SetLocalPosition(engine::Vector3(i == 0 ? -1.0f : 1.0f, 0.0f, 0.0f));
    engine::Transform* mesh = TransformDeepChildExtension::FindDeepChild(rigs[i]->GetTransform(), "Mesh");
    meshes[i] = mesh != nullptr ? mesh->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    heads[i] = TransformDeepChildExtension::FindDeepChild(rigs[i]->GetTransform(), "mixamorig:Head");
  }
  GameObject* container = GameObject::Create("HairsPrefab");
  // This must happen before the container is attached to the same head further down. In the other
  // order the container would itself be among the head's children, and the loop would try to make
  // it its own parent.
  if (heads[0] != nullptr) MoveChildren(*heads[0], container->GetTransform());
  // The second rig's own head objects leave the preview: the container's are the ones shown.
  GameObject* unused = GameObject::Create("Unused Head Objects");
  // The holder is inactive before anything is moved in, so the second rig's head objects vanish
  // from view without being destroyed.
  unused->SetActive(false);
  if (heads[1] != nullptr) MoveChildren(*heads[1], unused->GetTransform());
  // The filled container now takes the place of the objects it collected, as a single child of the
  // first rig's head, and so follows that head.
  if (heads[0] != nullptr) container->GetTransform().SetParent(heads[0], false);
  // Just the second rig is searched; the first rig's shorts are left alone. The result may be
  // null, which is why both uses below are guarded.
  engine::Transform* mtShorts = TransformDeepChildExtension::FindDeepChild(rigs[1]->GetTransform(), "Shorts");

  // Sounds.
  PlaySingleAudio* cashRegister = Sound(GameObject::Create("Cash Register"), "Cash Register", 1.2f);
  PlaySingleAudio* denied = Sound(GameObject::Create("Denied"), "Denied", 0.4f);

  // The screen object: the controller first, then the four editors.
  GameObject* screen = GameObject::Create(multiplayer ? "MultiplayerCustomization" : "Customization");
  auto* controller = screen->AddComponent<Create_CustomizeCharacter>();
  auto* body = screen->AddComponent<Customize_Body>();
  auto* hairs = screen->AddComponent<Custom_Hairs_Beards>();
  auto* clothes = screen->AddComponent<Custom_Clothes>();
  auto* info = screen->AddComponent<PlayerInfoScript>();
  auto* looks = screen->AddComponent<PlayerLooks>();
  // The assignments run from right to left and give five components the same value. PlayerLooks is
  // not part of the chain.
  controller->MultiplayerBool = body->MultiplayerBool = hairs->MultiplayerBool = clothes->MultiplayerBool =
      info->MultiplayerBool = multiplayer;

  GameObject* dummy = GameObject::Create("Test Dummy");
  // This stats object belongs to the controller; the hair editor gets a separate one below, so
  // stats written to one do not overwrite the other.
  dummy->AddComponent<FighterStats>();
  controller->TestDummyGO = dummy;
  controller->Player1GO = preview;
  GameObject* colourDummy = GameObject::Create("Colour Dummy");
  colourDummy->AddComponent<FighterStats>();

  // The body editor is given the shared container, not the bone: the head objects are now children
  // of the container, one level below the head.
  body->headBone = &container->GetTransform();
  // The body and clothes editors receive the same two mesh renderers, so both act on the same
  // visible bodies. A change to a shared renderer by one is seen by the other.
  body->PlayerMesh_KB = meshes[0];
  body->PlayerMesh_MT = meshes[1];
  body->Player_KB_GO = rigs[0];
  body->Player_MT_GO = rigs[1];
  body->cashRegisterClip = cashRegister;
  body->deniedClip = denied;
  hairs->PlayerGO = preview;
  hairs->HairsPrefabGO = container;
  hairs->KB_HeadGO = heads[0] != nullptr ? &heads[0]->GetGameObject() : nullptr;
  hairs->MT_HeadGO = heads[1] != nullptr ? &heads[1]->GetGameObject() : nullptr;
  hairs->DummyGO = colourDummy;
  clothes->PlayerMesh_KB = meshes[0];
  clothes->PlayerMesh_MT = meshes[1];
  clothes->ShortsMesh = mtShorts != nullptr ? &mtShorts->GetGameObject() : nullptr;
  // The second rig starts without its separate shorts object. The clothes editor holds the
  // reference, which remains usable while the object is inactive.
  if (mtShorts != nullptr) mtShorts->GetGameObject().SetActive(false);

  // Background, header and the weight classes.
  engine::Image* background = Picture("Background", canvas, {0, -30}, {1280, 660});
  looks->MainImage_BG = background;
  looks->Main_Customize_Sprite = GameContent::LoadSprite("Weights/Lightweight");
  looks->Looks_Sprite = GameContent::LoadSprite("Weights/Heavyweight");
  GameObject* mainPage = SceneUi::Panel("Main Page", canvas, {0, 0}, {1280, 720});
  controller->Player1Country = SceneUi::Label("Country", mainPage, {-400, 250}, "");
  controller->Player1Name = SceneUi::Label("Name", mainPage, {0, 250}, "");
  controller->Player1Style = SceneUi::Label("Style", mainPage, {400, 250}, "");
  const char* classes[3] = {"Lightweight", "Middleweight", "Heavyweight"};
  // Runs parallel to `classes`: entry c must be the method for class c, since the loop below uses
  // one index for the caption, the mark and the handler.
  void (Create_CustomizeCharacter::*showClass[3])() = {&Create_CustomizeCharacter::ShowLightWeight,
                                                       &Create_CustomizeCharacter::ShowMiddleWeight,
                                                       &Create_CustomizeCharacter::ShowHeavyWeight};
  for (int c = 0; c < 3; ++c) {
    // The mark takes its column from the grid but a fixed height of 150, which is 30 above the
    // centre of its button in row 1. For c = 2 that is (-40, 150) over a button at (-40, 120).
    controller->WeightImageList[c] =
        Picture(std::string(classes[c]) + " Mark", mainPage, {Cell(c, 0).x, 150.0f}, {220, 10});
    Call(classes[c], mainPage, Cell(c, 1), classes[c], controller, showClass[c]);
  }

  // Identity.
  engine::Text* namePlaceholder = nullptr;
  engine::Text* surnamePlaceholder = nullptr;
  info->_PlayerName = Field("Name Field", mainPage, {-400, 30}, namePlaceholder);
  info->_PlayerSurName = Field("Surname Field", mainPage, {100, 30}, surnamePlaceholder);
  info->PlaceHolderName = namePlaceholder;
  info->PlcaeHolderSurname = surnamePlaceholder;
  Ref<PlayerInfoScript> infoRef = info;
  // Two events with different jobs: each change of the text calls PlayerNameFunc, while
  // SavePlayerName is called when editing ends, not on every keystroke. The handlers ignore the
  // text they are passed. The surname field below is wired the same way.
  info->_PlayerName->OnValueChanged().AddListener([infoRef](const std::string&) {
    if (PlayerInfoScript* i = infoRef.Get()) i->PlayerNameFunc();
  });
  info->_PlayerName->OnEndEdit().AddListener([infoRef](const std::string&) {
    if (PlayerInfoScript* i = infoRef.Get()) i->SavePlayerName();
  });
  info->_PlayerSurName->OnValueChanged().AddListener([infoRef](const std::string&) {
    if (PlayerInfoScript* i = infoRef.Get()) i->PlayerSurNameFunc();
  });
  info->_PlayerSurName->OnEndEdit().AddListener([infoRef](const std::string&) {
    if (PlayerInfoScript* i = infoRef.Get()) i->SavePlayerSurname();
  });
  info->PlayerNameText = SceneUi::Label("Full Name", mainPage, {0, 200}, "");
  Call("Country Left", mainPage, Cell(0, 3), "<", info, &PlayerInfoScript::Country_Left_Swipe);
  info->Country_Text = SceneUi::Label("Country Code", mainPage, {Cell(1, 3).x, Cell(1, 3).y}, "");
  // The flag and its code share one grid cell. Cell(2, 3) is (-40, -40), so the flag goes to x =
  // -100 and the code to x = 0.
  info->Country_Image_Border = Picture("Flag", mainPage, {Cell(2, 3).x - 60.0f, Cell(2, 3).y}, {80, 50});
  info->Country_Text_Border = SceneUi::Label("Flag Code", mainPage, {Cell(2, 3).x + 40.0f, Cell(2, 3).y}, "");
  Call("Country Right", mainPage, Cell(3, 3), ">", info, &PlayerInfoScript::Country_Right_Swipe);
  GameObject* hint = SceneUi::Panel("Identity Hint", mainPage, Cell(4, 3), {220, 60}, false);
  SceneUi::Label("Text", hint, {0, 0}, "TAP TO NAME YOUR FIGHTER");
  info->ActivateBorderGO = hint;

  // The looks page.
  GameObject* looksPage = SceneUi::Panel("Looks Page", canvas, {0, 0}, {1280, 720}, false);
  // The looks component gets the pages as two lists, one to hide and one to show, and the LOOKS
  // button merely calls Start_Looks.
  looks->Hide_ByStart = {mainPage};
  looks->Show_ByStart = {looksPage};
  Call("Looks", mainPage, Cell(3, 1), "LOOKS", looks, &PlayerLooks::Start_Looks);
  Ref<PlayerLooks> looksRef = looks;
  Ref<GameObject> mainRef = mainPage;
  Ref<GameObject> looksPageRef = looksPage;
  // The way back calls the component first and then sets both pages directly, looks page off and
  // main page on. Each reference is tested separately, so one that yields null does not stop the
  // remaining steps.
  SceneUi::Button("Main", looksPage, Cell(4, 2), "MAIN", [looksRef, mainRef, looksPageRef] {
    if (PlayerLooks* l = looksRef.Get()) l->Back_MainScene();
    if (GameObject* p = looksPageRef.Get()) p->SetActive(false);
    if (GameObject* m = mainRef.Get()) m->SetActive(true);
  });
  Call("Skin", looksPage, Cell(0, 0), "SKIN", body, &Customize_Body::SwitchSkin);
  // The component keeps the button's object, not the button, so that the whole control can be
  // shown or hidden. It starts hidden, as does the hair's buy button below.
  body->buySkinBtn =
      &Call("Buy Skin", looksPage, Cell(1, 0), "BUY SKIN", body, &Customize_Body::BuyThisSkin)->GetGameObject();
  body->buySkinBtn->SetActive(false);
  Call("Eyes", looksPage, Cell(2, 0), "EYES", body, &Customize_Body::ChangeEyeColor);
  Call("Normal Map", looksPage, Cell(3, 0), "BODY", body, &Customize_Body::Switch_Body_Normal);
  Call("Tattoo", looksPage, Cell(4, 0), "TATTOO", body, &Customize_Body::Change_Tattoos);
  Call("Hair", looksPage, Cell(0, 1), "HAIR", hairs, &Custom_Hairs_Beards::ChangeHairs);
  hairs->buyHairBtn =
      &Call("Buy Hair", looksPage, Cell(1, 1), "BUY HAIR", hairs, &Custom_Hairs_Beards::BuyThisSkin)->GetGameObject();
  hairs->buyHairBtn->SetActive(false);
  Call("Beard", looksPage, Cell(2, 1), "BEARD", hairs, &Custom_Hairs_Beards::ChangeBeard);
  Call("Hair Colour", looksPage, Cell(3, 1), "HAIR COLOUR", hairs, &Custom_Hairs_Beards::Change_Hair_Color);
  Call("Beard Colour", looksPage, Cell(4, 1), "BEARD COLOUR", hairs, &Custom_Hairs_Beards::Change_Beard_Color);
  Call("Gloves", looksPage, Cell(0, 2), "GLOVES", clothes, &Custom_Clothes::Gloves_Change);
  Call("Shorts", looksPage, Cell(1, 2), "SHORTS", clothes, &Custom_Clothes::Shorts_Change);
  // The price marks of the skin and the hair shown.
  const struct {
    const char* prefix;
    float y;
    Ref<engine::GameObject>* silver;
    Ref<engine::GameObject>* gold;
    Ref<engine::Text>* price;
    Ref<engine::GameObject>* owned;
  } marks[] = {{"Skin", -40.0f, &body->silverIMG, &body->goldIMG, &body->priceText, &body->ownedSkinImage},
               {"Hair", -100.0f, &hairs->silverIMG, &hairs->goldIMG, &hairs->priceText, &hairs->ownedHairImage}};
  // The icons are created inactive through Picture's last argument. The price label is created
  // without such an argument, so its object is switched off in a separate step.
  for (const auto& m : marks) {
    const std::string prefix = m.prefix;
    *m.silver = &Picture(prefix + " Silver Icon", looksPage, {-580, m.y}, {40, 40}, false)->GetGameObject();
    *m.gold = &Picture(prefix + " Gold Icon", looksPage, {-520, m.y}, {40, 40}, false)->GetGameObject();
    *m.price = SceneUi::Label(prefix + " Price", looksPage, {-300, m.y}, "");
    (*m.price)->GetGameObject().SetActive(false);
    *m.owned = &Picture(prefix + " Owned", looksPage, {-60, m.y}, {60, 40}, false)->GetGameObject();
  }
  body->eyePupil = Picture("Pupil", looksPage, {200, -40}, {40, 40});
  body->BodySlider = Bar("Weight Bar", looksPage, {-100, -200});
  body->Body_Height_Slider = Bar("Height Bar", looksPage, {-100, -280});
  Ref<Customize_Body> bodyRef = body;
  // Unlike the text handlers, these pass the new value on, so the editor gets the bar's position
  // directly with each change.
  body->BodySlider->OnValueChanged().AddListener([bodyRef](float v) {
    if (Customize_Body* b = bodyRef.Get()) b->Body_Weight_New(v);
  });
  body->Body_Height_Slider->OnValueChanged().AddListener([bodyRef](float v) {
    if (Customize_Body* b = bodyRef.Get()) b->Body_Height_Changing(v);
  });
  // Sits on the looks page itself, which starts inactive, and is given the canvas as its base
  // layer.
  auto* touches = looksPage->AddComponent<TouchScriptCustomization>();
  touches->BaseLayer = canvas;

  // The stores, each on an object of its own that is active from the start, and their pages.
  GameObject* storeModels = GameObject::Create("Store Models");
  GameObject* beep = GameObject::Create("Beep");
  PlaySingleAudio* beepSound = Sound(beep, "Beep", 0.3f);
  GameObject* bar = GlobalPointsBar::Build(canvas);
  // The displays are found by object name anywhere below the bar. Renaming them there would leave
  // the stores without a gold or silver display, with no error raised here.
  engine::Transform* goldDisplay = TransformDeepChildExtension::FindDeepChild(bar->GetTransform(), "Gold");
  engine::Transform* silverDisplay = TransformDeepChildExtension::FindDeepChild(bar->GetTransform(), "Coins");
  // Gives a store what all stores have in common: the shared beep, a cash register sound on its
  // own object and the two currency displays. If a display was not found, that field is left as it
  // is. Capturing by reference is fine here because the lambda is called just while Build runs.
  auto wire = [&](CosmeticStore& store) {
    store.BeepSoundGO = beepSound;
    Sound(&store.GetGameObject(), "Cash Register", 1.2f);
    if (goldDisplay != nullptr) store.Gold_GO = goldDisplay->GetGameObject().GetComponent<GlobalGoldScript>();
    if (silverDisplay != nullptr) store.Global_Silver = silverDisplay->GetGameObject().GetComponent<GlobalExpScript>();
  };
  auto* shorts = GameObject::Create("Shorts_Store")->AddComponent<Shorts_Store>();
  wire(*shorts);
  shorts->ShortsMesh = Model("Shorts Preview", storeModels);
  GameObject* shortsPage = StorePage("Shorts Store", canvas, *shorts);
  shorts->Shorts_GO = shortsPage;
  // Both back buttons occupy the same cell. The multiplayer one starts inactive, so the two do not
  // overlap; whoever activates it has to hide the normal one.
  shorts->NormalBacktnGO = &SceneUi::CloseButton("Back", shortsPage, Cell(3, 5), "BACK")->GetGameObject();
  shorts->BackBtn_Multiplayer_GO =
      &SceneUi::CloseButton("Back Multiplayer", shortsPage, Cell(3, 5), "BACK")->GetGameObject();
  shorts->BackBtn_Multiplayer_GO->SetActive(false);
  // The cast is needed for Call's type deduction: the method belongs to CosmeticStore, so a
  // Shorts_Store pointer would give two different answers for T and fail to compile. The page is
  // not opened by this handler; the store has it in Shorts_GO.
  Call("Shorts Store", mainPage, Cell(0, 5), "SHORTS STORE", static_cast<CosmeticStore*>(shorts),
       &CosmeticStore::Activate_Visual_Store);

  auto* tattoos = GameObject::Create("Tattoo_Store")->AddComponent<Tattoo_Store>();
  wire(*tattoos);
  GameObject* tattooPage = StorePage("Tattoo Store", canvas, *tattoos);
  tattoos->VisualPanelGO = tattooPage;
  Ref<GameObject> tattooPageRef = tattooPage;
  Ref<CosmeticStore> tattooRef = tattoos;
  // The page is switched on before the store is activated, so the store's method runs with its
  // widgets already active in the scene.
  SceneUi::Button("Tattoo Store", mainPage, Cell(1, 5), "TATTOO STORE", [tattooPageRef, tattooRef] {
    if (GameObject* p = tattooPageRef.Get()) p->SetActive(true);
    if (CosmeticStore* s = tattooRef.Get()) s->Activate_Visual_Store();
  });

  const struct {
    const char* name;
    const char* label;
    bool muayThai;
    int column;
  } gloveStores[] = {{"Gloves Store", "GLOVES STORE", false, 2}, {"Muay Thai Store", "MUAY THAI STORE", true, 3}};
  // Two objects of one class, told apart by MuayThaiBool. Each has its own three preview models
  // and its own page, so browsing in one store leaves the other's previews as they are. Columns 2
  // and 3 continue the row of store buttons begun by the shorts and tattoo stores.
  for (const auto& g : gloveStores) {
    GameObject* object = GameObject::Create(std::string(g.name) == "Gloves Store" ? "Gloves_Store" : "MuayThai_Store");
    auto* gloves = object->AddComponent<Gloves_Store>();
    gloves->MuayThaiBool = g.muayThai;
    wire(*gloves);
    gloves->GlovesMesh = Model(std::string(g.name) + " Gloves", storeModels);
    gloves->ShortsMesh = Model(std::string(g.name) + " Shorts", storeModels);
    gloves->BootsMesh = Model(std::string(g.name) + " Boots", storeModels);
    GameObject* page = StorePage(g.name, canvas, *gloves);
    Ref<GameObject> pageRef = page;
    SceneUi::Button(g.name, mainPage, Cell(g.column, 5), g.label, [pageRef] {
      if (GameObject* p = pageRef.Get()) p->SetActive(true);
    });
  }

  auto* hairStore = GameObject::Create("Hair_Store")->AddComponent<Hair_Store>();
  wire(*hairStore);
  // The hair store gets a fighter copy of its own, so hair tried on here does not touch the two
  // preview rigs. Its head bone may be null if the template has none.
  GameObject* storeHead = GameContent::CopyTemplate(GameContent::LoadTemplate("PrefabMeshes/Base"));
  storeHead->SetName("Hair Store Fighter");
  storeHead->GetTransform().SetParent(&storeModels->GetTransform(), false);
  hairStore->HeadPlayer1Bone = TransformDeepChildExtension::FindDeepChild(storeHead->GetTransform(), "mixamorig:Head");
  GameObject* hairPage = StorePage("Hair Store", canvas, *hairStore);
  Ref<GameObject> hairPageRef = hairPage;
  Ref<CosmeticStore> hairRef = hairStore;
  SceneUi::Button("Hair Store", mainPage, Cell(4, 5), "HAIR STORE", [hairPageRef, hairRef] {
    if (GameObject* p = hairPageRef.Get()) p->SetActive(true);
    if (CosmeticStore* s = hairRef.Get()) s->Activate_Visual_Store();
  });

  // Leaving: the progress is pushed first when something changed.
  auto* cloudSave = GameObject::Create("UploadDB")->AddComponent<UploadDB>();
  cloudSave->PlayerPrefStrings = UploadDB::DefaultPlayerPrefStrings();
  auto* back = screen->AddComponent<SaveToDB>();
  back->udb = cloudSave;
  Ref<SaveToDB> backRef = back;
  // Captured by value in the handler, so the string stays valid after Build returns. The button
  // passes just the destination; saving and then loading are both left to SaveThenLoadScene.
  const std::string leaveTo = multiplayer ? "Multiplayer" : "MainMenu";
  SceneUi::Button("Back", mainPage, Cell(4, 1), "BACK", [backRef, leaveTo] {
    if (SaveToDB* b = backRef.Get()) b->SaveThenLoadScene(leaveTo);
  });
}

}  // namespace game

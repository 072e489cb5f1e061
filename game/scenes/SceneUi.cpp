/*
 * Builds canvases, panels, buttons and labels in code from engine components. Below the canvas,
 * the builders go through the `Rect` helper, which makes the object, parents it and fixes its
 * layout, and then add an image, a text or a click listener. They return what they made so the
 * caller can go on wiring it. `Canvas` comes first in a scene, as it starts the UI runtime and
 * gives the root the other builders take as parent.
 */
#include "game/scenes/SceneUi.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRuntime.h"
#include "game/shell/LoadLevel.h"
#include "game/shell/LoadingScreen.h"

namespace game {

namespace {

// Anchors and pivot sit at 0.5, so a position runs from the parent's centre to the rect's own
// centre: {0, 230} in a panel 560 high lies 50 below its top edge. A null parent leaves the object
// without one.
engine::RectTransform* Rect(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                            engine::Vector2 size) {
  engine::GameObject* object = engine::GameObject::Create(name);
  if (parent) object->GetTransform().SetParent(&parent->GetTransform(), false);
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

}  // namespace

engine::GameObject* SceneUi::Canvas() {
  engine::UiRuntime::Ensure();
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>();
  return canvas;
}

engine::GameObject* SceneUi::Panel(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                                   engine::Vector2 size, bool active) {
  engine::GameObject* panel = &Rect(name, parent, position, size)->GetGameObject();
  panel->SetActive(active);
  return panel;
}

engine::GameObject* SceneUi::Popup(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* popup = Panel(name, parent, {0, 0}, {700, 300}, false);
  popup->AddComponent<engine::Image>();
  return popup;
}

engine::Button* SceneUi::Button(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                                const std::string& label, std::function<void()> onClick) {
  engine::GameObject* object = &Rect(name, parent, position, {220, 60})->GetGameObject();
  object->AddComponent<engine::Image>();
  auto* button = object->AddComponent<engine::Button>();
  // An empty label makes no text child, and an empty callback adds no listener, so the caller can
  // attach one to the returned button later.
  if (!label.empty()) Label("Text", object, {0, 0}, label);
  if (onClick) button->OnClick().AddListener(std::move(onClick));
  return button;
}

engine::Text* SceneUi::Label(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                             const std::string& text) {
  auto* label = Rect(name, parent, position, {400, 40})->GetGameObject().AddComponent<engine::Text>();
  label->SetText(text);
  // The text box is 400 wide against a button's 220; as a touch target it would cover the button
  // and 90 pixels on either side.
  label->SetRaycastTarget(false);
  return label;
}

engine::Button* SceneUi::CloseButton(const std::string& name, engine::GameObject* panel, engine::Vector2 position,
                                     const std::string& label) {
  // The click keeps a Ref and not the raw pointer, and does nothing if it yields null.
  engine::Ref<engine::GameObject> target = panel;
  return Button(name, panel, position, label, [target] {
    if (engine::GameObject* go = target.Get()) go->SetActive(false);
  });
}

// The covers join the canvas's children now, so panels added later come after them; a caller that
// needs them last has to move them, as `SurvivalScene::Build` does.
SceneUi::Covers SceneUi::ScreenCovers(engine::GameObject* canvas) {
  Covers covers;
  covers.loading = Panel("Loading Screen", canvas, {0, 0}, {1280, 720}, false);
  covers.loading->AddComponent<engine::Image>();
  covers.loading->AddComponent<LoadingScreen>();
  covers.blocker = Panel("UI Blocker", canvas, {0, 0}, {1280, 720}, false);
  covers.blocker->AddComponent<engine::Image>();
  covers.router = engine::GameObject::Create("Router")->AddComponent<LoadLevel>();
  covers.router->LoadingScreen = covers.loading;
  covers.router->UIBlockerGO = covers.blocker;
  return covers;
}

std::shared_ptr<engine::Sprite> SceneUi::Picture(const std::string& name, engine::Color color) {
  auto texture = std::make_shared<engine::Texture2D>(4, 4);
  texture->SetName(name);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, color);
  }
  // Applied once, after the 16 pixels are written and before the sprite is made.
  texture->Apply();
  auto sprite = engine::Sprite::Create(texture);
  sprite->SetName(name);
  return sprite;
}

}  // namespace game

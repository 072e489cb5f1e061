/*
 * Creates scene objects, parents them, places them and adds their components in one call each.
 * Every builder goes through Make, directly or through Rect, so naming and parenting happen in one
 * place. Make works in the parent's space, Place and Spot set a world position afterwards, and
 * Rect adds the anchored rectangle that Label, Picture and ButtonObject build on. The functions
 * keep no state and return the new object or the component the caller is likely to set up next.
 */
#include "game/scenes/FightSceneObjects.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// A null parent leaves the object at the top of the scene, where the local position is also its
// world position.
GameObject* FightSceneObjects::Make(const std::string& name, GameObject* parent, Vector3 local) {
  GameObject* object = GameObject::Create(name);
  if (parent != nullptr) {
    object->GetTransform().SetParent(&parent->GetTransform(), false);
  }
  // Set after the parenting, so that the offset counts from the parent: a child at 1 under a
  // parent at 5 ends up at 6.
  object->GetTransform().SetLocalPosition(local);
  return object;
}

GameObject* FightSceneObjects::Hidden(const std::string& name, GameObject* parent) {
  GameObject* object = Make(name, parent);
  object->SetActive(false);
  return object;
}

// Make first leaves the object at its parent's origin; the world position and turn then replace
// that, so a moved or turned parent does not shift the spot at build time. The object still
// follows its parent later.
GameObject* FightSceneObjects::Place(const std::string& name, GameObject* parent, Vector3 position, float yaw) {
  GameObject* object = Make(name, parent);
  object->GetTransform().SetPosition(position);
  object->GetTransform().SetEulerAngles(Vector3(0.0f, yaw, 0.0f));
  return object;
}

GameObject* FightSceneObjects::Spot(const std::string& name, GameObject* parent, Vector3 position) {
  GameObject* spot = Make(name, parent);
  spot->GetTransform().SetPosition(position);
  return spot;
}

GameObject* FightSceneObjects::CameraObject(const std::string& name, GameObject* parent, bool active,
                                            bool withAnimator) {
  GameObject* object = Make(name, parent);
  object->AddComponent<engine::Camera>();
  if (withAnimator) {
    object->AddComponent<engine::Animator>()->LoadController("Animators/CornerCamera");
  }
  // The active state comes last, when the camera and any animator are already attached.
  object->SetActive(active);
  return object;
}

// Adds a new capsule on each call, so an object can carry several; radius and height are in the
// object's own space.
engine::CapsuleCollider* FightSceneObjects::Capsule(GameObject* object, float radius, float height, bool trigger) {
  auto* capsule = object->AddComponent<engine::CapsuleCollider>();
  capsule->SetRadius(radius);
  capsule->SetHeight(height);
  capsule->SetIsTrigger(trigger);
  return capsule;
}

GameObject* FightSceneObjects::Rect(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                                    Vector2 size) {
  GameObject* object = Make(name, parent);
  auto* rect = object->AddComponent<engine::RectTransform>();
  // Both anchors get the same point, so the rectangle keeps its given size instead of stretching
  // with the parent.
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return object;
}

engine::Text* FightSceneObjects::Label(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                                       const std::string& text, Vector2 size) {
  auto* label = Rect(name, parent, anchor, position, size)->AddComponent<engine::Text>();
  label->SetText(text);
  return label;
}

engine::Image* FightSceneObjects::Picture(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                                          Vector2 size) {
  return Rect(name, parent, anchor, position, size)->AddComponent<engine::Image>();
}

engine::Button* FightSceneObjects::ButtonObject(const std::string& name, GameObject* parent, Vector2 anchor,
                                                Vector2 position, const std::string& caption, Vector2 size) {
  GameObject* object = Rect(name, parent, anchor, position, size);
  object->AddComponent<engine::Image>();
  // The caption is a centred child as large as the button itself, so the text has the whole face
  // to lay out in. Image and button sit together on the parent object.
  Label("Text", object, {0.5f, 0.5f}, {0, 0}, caption, size);
  return object->AddComponent<engine::Button>();
}

}  // namespace game

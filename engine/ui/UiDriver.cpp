/*
 * Finds UI objects by path, checks whether a click would reach them, sends pointer input through
 * the event system and gathers the text a subtree shows. Every path goes through Find. Press runs
 * CanPress first and then hands the object to the event system, while Send skips the click checks.
 * ReadText joins what Texts returns, and Texts wraps the recursive CollectTexts. No state is kept
 * between calls, so each one looks the object up again.
 */
#include "engine/ui/UiDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRuntime.h"
#include "engine/ui/internal/ExecuteEvents.h"

namespace engine {

namespace {

// Walks depth first, an object's own components before its children, so the output follows
// hierarchy order. An inactive object ends the walk for its whole subtree.
void CollectTexts(const GameObject& object, std::vector<std::string>& out) {
  if (!object.ActiveInHierarchy()) {
    return;
  }
  for (Component* c : object.Components()) {
    if (const auto* text = ComponentCast<Text>(c); text != nullptr && text->Enabled()) {
      // An input field's text component is reported through the field.
      const GameObject* parent =
          object.GetTransform().Parent() != nullptr ? &object.GetTransform().Parent()->GetGameObject() : nullptr;
      const InputField* field = parent != nullptr ? parent->GetComponent<InputField>() : nullptr;
      // Only the direct parent is looked at. Without this skip a field's content would be listed
      // twice, once from the field and once from its text component.
      if (field != nullptr && field->TextComponent() == text) {
        continue;
      }
      out.push_back(text->DisplayedText());
    } else if (const auto* input = ComponentCast<InputField>(c); input != nullptr && input->Enabled()) {
      out.push_back(input->GetText());
    }
  }
  for (Transform* child : object.GetTransform().Children()) {
    CollectTexts(child->GetGameObject(), out);
  }
}

}  // namespace

std::string UiDriver::PathOf(const GameObject& object) {
  return object.GetTransform().HierarchyPath();
}

GameObject* UiDriver::Find(std::string_view path) {
  if (path.empty()) {
    return nullptr;
  }
  // The first result counts only if its full path equals the request. If "Button" turned up
  // "Canvas/Button", the paths differ and the path-end search decides.
  if (GameObject* exact = GameObject::Find(path); exact != nullptr && PathOf(*exact) == path) {
    return exact;
  }
  // The first active object whose path ends with the given one (a scripted wait asks every frame).
  return GameObject::FindByPathEnd(path);
}

bool UiDriver::CanPress(std::string_view path, std::string* why) {
  GameObject* target = Find(path);
  if (target == nullptr) {
    if (why != nullptr) *why = "no active object '" + std::string(path) + "'";
    return false;
  }
  if (!target->ActiveInHierarchy()) {
    if (why != nullptr) *why = "'" + target->Name() + "' is not active";
    return false;
  }
  // The handler may sit on a parent: for a label inside a button, wanted is the button, so the
  // later checks look at the button and not the label.
  const GameObject* wanted = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
  if (wanted == nullptr) {
    if (why != nullptr) *why = "nothing on '" + target->Name() + "' takes a click";
    return false;
  }
  // A click handler without a Selectable has no interactable state and passes.
  if (const Selectable* s = wanted->GetComponent<Selectable>(); s != nullptr && !s->IsInteractable()) {
    if (why != nullptr) *why = "'" + wanted->Name() + "' is not interactable";
    return false;
  }
  const RectTransform* rt = target->GetComponent<RectTransform>();
  // An object without a RectTransform, or outside any Canvas, skips the covering test.
  if (rt != nullptr && target->GetComponentInParent<Canvas>() != nullptr) {
    // Only what a finger could reach: the topmost thing at the centre must lead to the same
    // click handler.
    GameObject* top = UiRuntime::Ensure().Events().RaycastTop(rt->ScreenRect().Center());
    const GameObject* reached = ExecuteEvents::GetEventHandler<IPointerClickHandler>(top);
    // Handlers are compared, not objects, so a button's own label or image on top still counts as
    // reaching it. With nothing hit, reached is null and differs from wanted, which is not null
    // here.
    if (reached != wanted) {
      if (why != nullptr) {
        *why = top != nullptr ? "covered by '" + PathOf(*top) + "'" : "nothing to hit at its centre";
      }
      return false;
    }
  }
  return true;
}

bool UiDriver::Press(std::string_view path, std::string* why) {
  if (!CanPress(path, why)) {
    return false;
  }
  // The dereference relies on CanPress having just found an object for the same path.
  return UiRuntime::Ensure().Events().Press(*Find(path), why);
}

bool UiDriver::Send(std::string_view path, PointerCommand command, std::string* why) {
  GameObject* target = Find(path);
  if (target == nullptr) {
    if (why != nullptr) *why = "no active object '" + std::string(path) + "'";
    return false;
  }
  return UiRuntime::Ensure().Events().Send(*target, command, why);
}

std::vector<std::string> UiDriver::Texts(const GameObject& root) {
  std::vector<std::string> out;
  CollectTexts(root, out);
  return out;
}

std::string UiDriver::ReadText(std::string_view path) {
  const GameObject* object = Find(path);
  if (object == nullptr) {
    return "";
  }
  std::string joined;
  for (const std::string& t : Texts(*object)) {
    // The separator depends on joined being non-empty, so leading empty texts add no line: "", "A"
    // gives "A", while "A", "", "B" gives "A", a blank line and "B".
    if (!joined.empty()) joined += "\n";
    joined += t;
  }
  return joined;
}

}  // namespace engine

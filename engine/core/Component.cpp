#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Component::~Component() = default;

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component& Component::operator=(const Component& other) {
  enabled_ = other.enabled_;
  return *this;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (gameObject_ != nullptr && Engine::HasCurrent()) Engine::Current().UpdateComponentState(*this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && gameObject_ != nullptr && gameObject_->ActiveInHierarchy();
}

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }

const std::string& Component::Name() const { return gameObject_->Name(); }

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

const std::string& Component::TypeName() const { return type_->name; }

}  // namespace engine

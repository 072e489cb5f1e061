/*
 * Manages material slots, each a pointer with a flag telling whether this renderer owns it. The
 * shared setters store materials as not owned, and the plain setters store them as owned. The
 * plain getters pass through Own, which replaces a material that is not owned with a copy, so even
 * reading through them can change a slot. The shared getters return whatever the slot holds, which
 * is the copy once one has been made.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"

namespace engine {

Renderer::Renderer(const Renderer& other)
    : Component(other),
      slots_(other.slots_),
      shadowCasting_(other.shadowCasting_),
      receiveShadows_(other.receiveShadows_),
      sortingOrder_(other.sortingOrder_) {
  // The slots still point at the other renderer's materials, so the flags copied with them must be
  // cleared; otherwise GetMaterial would hand out the other's own copy.
  for (Slot& slot : slots_) {
    slot.owned = false;
  }
}

Renderer& Renderer::operator=(const Renderer& other) {
  // Self-assignment must not reach the loop below: it would clear the flags and make the next
  // GetMaterial copy materials this renderer already owns.
  if (this != &other) {
    Component::operator=(other);
    slots_ = other.slots_;
    for (Slot& slot : slots_) {
      slot.owned = false;
    }
    shadowCasting_ = other.shadowCasting_;
    receiveShadows_ = other.receiveShadows_;
    sortingOrder_ = other.sortingOrder_;
  }
  return *this;
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
  return slots_.empty() ? nullptr : slots_.front().material;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (slots_.empty()) {
    slots_.resize(1);
  }
  // Replaces slot 0 only; further slots stay as they are.
  slots_.front() = Slot{std::move(material), false};
}

std::vector<std::shared_ptr<Material>> Renderer::SharedMaterials() const {
  std::vector<std::shared_ptr<Material>> out;
  out.reserve(slots_.size());
  for (const Slot& slot : slots_) {
    out.push_back(slot.material);
  }
  return out;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  slots_.clear();
  for (auto& m : materials) {
    // Null entries still take a slot, so indices match the given list.
    slots_.push_back(Slot{std::move(m), false});
  }
}

std::shared_ptr<Material> Renderer::Own(Slot& slot) {
  // A null material is returned as it is and stays not owned. An owned one is returned unchanged,
  // so repeated calls give the same object and "(Instance)" is added once.
  if (slot.material && !slot.owned) {
    auto copy = std::make_shared<Material>(*slot.material);
    copy->SetName(slot.material->Name() + " (Instance)");
    slot.material = std::move(copy);
    slot.owned = true;
  }
  return slot.material;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
  return GetMaterial(0);
}

std::shared_ptr<Material> Renderer::GetMaterial(int index) {
  if (index < 0 || index >= MaterialCount()) {
    // Asking for slot 0 of a renderer without materials is an ordinary case and gives null
    // quietly; other bad indices are logged.
    if (index != 0) {
      Log::Error("Renderer on '{0}': no material slot {1} (it has {2})", Name(), index, MaterialCount());
    }
    return nullptr;
  }
  return Own(slots_[static_cast<std::size_t>(index)]);
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  if (slots_.empty()) {
    slots_.resize(1);
  }
  // Marked as owned, so GetMaterial returns this very object rather than a copy of it.
  slots_.front() = Slot{std::move(material), true};
}

std::vector<std::shared_ptr<Material>> Renderer::GetMaterials() {
  std::vector<std::shared_ptr<Material>> out;
  out.reserve(slots_.size());
  for (Slot& slot : slots_) {
    out.push_back(Own(slot));
  }
  return out;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
  // The whole list is replaced, so an empty argument leaves no slots.
  slots_.clear();
  for (auto& m : materials) {
    slots_.push_back(Slot{std::move(m), true});
  }
}

}  // namespace engine

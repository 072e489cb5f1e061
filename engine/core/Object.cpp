/*
 * Gives each object a numbered slot in one shared table and lets references find it by slot and
 * generation instead of by pointer. Releasing a slot raises its generation, so older references
 * read null even after the slot is reused. While a CloneRemap is active, references that are
 * copied or assigned register with it, and Apply then turns those that point at originals to the
 * copies.
 */
#include "engine/core/Object.h"

#include <vector>

#include "engine/core/internal/CloneRemap.h"

namespace engine {

namespace {

struct SlotEntry {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

struct HandleTable {
  std::vector<SlotEntry> slots{SlotEntry{}};  // slot 0 is the empty handle
  std::vector<std::uint32_t> free;
};

HandleTable& Handles() {
  static HandleTable table;
  return table;
}

}  // namespace

Object::Object() {
  HandleTable& table = Handles();
  if (!table.free.empty()) {
    slot_ = table.free.back();
    table.free.pop_back();
  } else {
    slot_ = static_cast<std::uint32_t>(table.slots.size());
    table.slots.push_back(SlotEntry{});
  }
  table.slots[slot_].object = this;
  generation_ = table.slots[slot_].generation;
}

// A copy takes a handle of its own, so references to the source never resolve to it.
Object::Object(const Object&) : Object() {}

Object::~Object() {
  ReleaseHandle();
}

void Object::ReleaseHandle() {
  if (slot_ == 0) return;
  HandleTable& table = Handles();
  SlotEntry& slot = table.slots[slot_];
  slot.object = nullptr;
  // A reference holding slot 5, generation 1 stops matching once the slot moves to generation 2.
  ++slot.generation;
  table.free.push_back(slot_);
  slot_ = 0;
}

RefBase::RefBase(const Object* object) {
  if (object != nullptr) {
    slot_ = object->slot_;
    generation_ = object->generation_;
  }
}

RefBase::RefBase(const RefBase& other) : slot_(other.slot_), generation_(other.generation_) {
  Track();
}

RefBase::RefBase(RefBase&& other) noexcept : slot_(other.slot_), generation_(other.generation_) {
  Track();
}

RefBase& RefBase::operator=(const RefBase& other) {
  slot_ = other.slot_;
  generation_ = other.generation_;
  Track();
  return *this;
}

RefBase& RefBase::operator=(RefBase&& other) noexcept {
  slot_ = other.slot_;
  generation_ = other.generation_;
  Track();
  return *this;
}

// Apply writes through the tracked pointers, so a dying reference has to leave the list first.
RefBase::~RefBase() {
  if (CloneRemap* remap = CloneRemap::Active()) remap->Untrack(this);
}

void RefBase::Track() {
  if (slot_ == 0) return;
  if (CloneRemap* remap = CloneRemap::Active()) remap->Track(this);
}

Object* RefBase::GetObject() const {
  if (slot_ == 0) return nullptr;
  const HandleTable& table = Handles();
  if (slot_ >= table.slots.size()) return nullptr;
  const SlotEntry& slot = table.slots[slot_];
  return slot.generation == generation_ ? slot.object : nullptr;
}

// Remaps nest like a stack and must end in reverse order of their start.
CloneRemap::CloneRemap() : previous_(active_) {
  active_ = this;
}

CloneRemap::~CloneRemap() {
  active_ = previous_;
}

void CloneRemap::Map(const Object& original, const Object& copy) {
  map_[Key(original.HandleSlot(), original.HandleGeneration())] = &copy;
}

void CloneRemap::Apply() {
  for (RefBase* ref : tracked_) {
    auto it = map_.find(Key(ref->slot_, ref->generation_));
    // References to objects outside the copied hierarchy have no entry and keep their target.
    if (it == map_.end()) continue;
    ref->slot_ = it->second->HandleSlot();
    ref->generation_ = it->second->HandleGeneration();
  }
  tracked_.clear();
}

}  // namespace engine

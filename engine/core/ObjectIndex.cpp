/*
 * Finds game objects by name and tag, and components by class, without walking the scene. The
 * lists are kept in creation order, so results need sorting only when several classes match.
 * Entries are raw pointers: dead ones stay listed until DropDead sweeps them, and OfType skips
 * dead components until then. Name and tag changes must be reported through Rename and Retag, or
 * the object stays under its old key.
 */
#include "engine/core/internal/ObjectIndex.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

std::uint64_t ObjectIndex::KeyOf(const GameObject& object) {
  return object.sequence_;
}

// Orders by the owning object's age first, then by the component's own. A component added late to
// object 3 still comes before one on object 7.
bool ObjectIndex::ComesBefore(const Component* a, const Component* b) {
  const std::uint64_t objectA = a->gameObject_->sequence_;
  const std::uint64_t objectB = b->gameObject_->sequence_;
  return objectA != objectB ? objectA < objectB : a->sequence_ < b->sequence_;
}

// The binary search relies on the list already being sorted by sequence_.
void ObjectIndex::Insert(ObjectLists& lists, std::string_view key, GameObject& object) {
  auto it = lists.find(key);
  if (it == lists.end()) it = lists.emplace(std::string(key), std::vector<GameObject*>()).first;
  std::vector<GameObject*>& list = it->second;
  // New objects go last; a renamed or retagged one takes its place by creation.
  auto at = std::upper_bound(list.begin(), list.end(), &object,
                             [](const GameObject* a, const GameObject* b) { return a->sequence_ < b->sequence_; });
  list.insert(at, &object);
}

void ObjectIndex::Erase(ObjectLists& lists, std::string_view key, GameObject& object) {
  auto it = lists.find(key);
  if (it == lists.end()) return;
  std::erase(it->second, &object);
  // Dropping an emptied list lets Lookup answer null for a key without objects, not an empty list.
  if (it->second.empty()) lists.erase(it);
}

const std::vector<GameObject*>* ObjectIndex::Lookup(const ObjectLists& lists, std::string_view key) {
  auto it = lists.find(key);
  return it == lists.end() ? nullptr : &it->second;
}

namespace {

bool HoldsSlash(std::string_view name) {
  return name.find('/') != std::string_view::npos;
}

}  // namespace

// The name, tag and transform must be set before this call, since all three are read here.
void ObjectIndex::AddObject(GameObject& object) {
  Insert(byName_, object.name_, object);
  if (HoldsSlash(object.name_)) namesWithSlash_.push_back(&object);
  Insert(byTag_, object.tag_, object);
  AddComponent(*object.transform_);
}

void ObjectIndex::AddComponent(Component& component) {
  const std::uint32_t id = component.type_->id;
  // Type ids index the vector directly; ids skipped by the resize get empty lists.
  if (id >= byType_.size()) byType_.resize(id + 1);
  std::vector<Component*>& list = byType_[id];
  if (list.empty()) ++listsGeneration_;  // queries may match this class now
  if (list.empty() || ComesBefore(list.back(), &component)) {
    list.push_back(&component);
  } else {
    list.insert(std::upper_bound(list.begin(), list.end(), &component, ComesBefore), &component);
  }
}

std::vector<Component*> ObjectIndex::OfType(const std::vector<componenttype::Match>& known, bool (*matches)(Component*),
                                            bool includeInactive, bool firstOnly) const {
  using componenttype::Match;
  // The classes that match, found again only once a class's list has taken its first entry (a
  // class matches or not for good; a list emptied since is skipped below).
  MatchingClasses& classes = matching_[&known];
  if (classes.generation != listsGeneration_) {
    classes.ids.clear();
    for (std::size_t id = 0; id < byType_.size(); ++id) {
      const std::vector<Component*>& list = byType_[id];
      if (list.empty()) continue;
      // One list per class: the table, or else its first entry, tells whether the class matches.
      const Match match = id < known.size() ? known[id] : Match::Unknown;
      if (match == Match::No || (match == Match::Unknown && !matches(list.front()))) continue;
      classes.ids.push_back(static_cast<std::uint32_t>(id));
    }
    classes.generation = listsGeneration_;
  }
  std::vector<Component*> out;
  int listsMatched = 0;
  for (const std::uint32_t id : classes.ids) {
    const std::vector<Component*>& list = byType_[id];
    if (list.empty()) continue;
    ++listsMatched;
    for (Component* c : list) {
      if (c->dead_ || (!includeInactive && !c->gameObject_->ActiveInHierarchy())) continue;
      out.push_back(c);
      // This ends only the current class's list. If two classes offer components on objects 4 and
      // 2, the sort below puts object 2's first and the trim drops the other.
      if (firstOnly) break;
    }
  }
  if (listsMatched > 1) std::sort(out.begin(), out.end(), ComesBefore);
  if (firstOnly && out.size() > 1) out.erase(out.begin() + 1, out.end());
  return out;
}

// Runs after name_ has changed: the old list can be found only through oldName, while the new one
// comes from the object itself.
void ObjectIndex::Rename(GameObject& object, std::string_view oldName) {
  Erase(byName_, oldName, object);
  Insert(byName_, object.name_, object);
  if (HoldsSlash(oldName)) std::erase(namesWithSlash_, &object);
  if (HoldsSlash(object.name_)) {
    namesWithSlash_.insert(
        std::upper_bound(namesWithSlash_.begin(), namesWithSlash_.end(), &object,
                         [](const GameObject* a, const GameObject* b) { return a->sequence_ < b->sequence_; }),
        &object);
  }
}

void ObjectIndex::Retag(GameObject& object, std::string_view oldTag) {
  Erase(byTag_, oldTag, object);
  Insert(byTag_, object.tag_, object);
}

// Reads dead_ through the stored pointers, so it must run before the dead objects are freed.
// Cached class ids may stay, because OfType passes over emptied lists and AddComponent raises the
// generation when one fills again.
void ObjectIndex::DropDead() {
  for (std::vector<Component*>& list : byType_) {
    std::erase_if(list, [](const Component* c) { return c->dead_; });
  }
  std::erase_if(namesWithSlash_, [](const GameObject* o) { return o->dead_; });
  for (ObjectLists* lists : {&byName_, &byTag_}) {
    for (auto it = lists->begin(); it != lists->end();) {
      std::erase_if(it->second, [](const GameObject* o) { return o->dead_; });
      // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
      it = it->second.empty() ? lists->erase(it) : std::next(it);
    }
  }
}

void ObjectIndex::Clear() {
  byType_.clear();
  matching_.clear();
  ++listsGeneration_;
  byName_.clear();
  byTag_.clear();
  namesWithSlash_.clear();
}

const std::vector<GameObject*>* ObjectIndex::Named(std::string_view name) const {
  return Lookup(byName_, name);
}

const std::vector<GameObject*>* ObjectIndex::Tagged(std::string_view tag) const {
  return Lookup(byTag_, tag);
}

}  // namespace engine

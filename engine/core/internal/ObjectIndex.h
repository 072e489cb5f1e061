#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/ComponentType.h"

namespace engine {

class Component;
class GameObject;

// The engine's look-up lists of its scene objects: the components of each component type, and
// the objects of each name and each tag, every list in creation order (objects by creation;
// components by their object's creation, then by their place on it), as a walk over all objects
// would meet them. Destroyed entries stay until DropDead (the engine's compaction between
// passes); readers skip them.
class ObjectIndex {
 public:
  void AddObject(GameObject& object);
  void AddComponent(Component& component);
  void Rename(GameObject& object, std::string_view oldName);
  void Retag(GameObject& object, std::string_view oldTag);
  void DropDead();
  void Clear();

  // Null when no live object ever had that name (or tag).
  const std::vector<GameObject*>* Named(std::string_view name) const;
  const std::vector<GameObject*>* Tagged(std::string_view tag) const;
  // The objects whose name holds a "/", in creation order.
  const std::vector<GameObject*>& NamesWithSlash() const { return namesWithSlash_; }
  // Live components for which matches() holds, in creation order; those of inactive objects only
  // when asked; only the first when firstOnly. `known` holds the answers per class id already
  // learnt (ComponentCast's table); matches() is asked, once per class, for the others.
  std::vector<Component*> OfType(const std::vector<componenttype::Match>& known, bool (*matches)(Component*),
                                 bool includeInactive, bool firstOnly) const;

  // Creation-order keys.
  static std::uint64_t KeyOf(const GameObject& object);
  static bool ComesBefore(const Component* a, const Component* b);

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  using ObjectLists = std::unordered_map<std::string, std::vector<GameObject*>, Hash, std::equal_to<>>;
  static void Insert(ObjectLists& lists, std::string_view key, GameObject& object);
  static void Erase(ObjectLists& lists, std::string_view key, GameObject& object);
  static const std::vector<GameObject*>* Lookup(const ObjectLists& lists, std::string_view key);

  // The classes of a query (by its `known` table) whose lists held components and matched, in
  // id order, as of a generation of the lists.
  struct MatchingClasses {
    std::uint64_t generation = 0;
    std::vector<std::uint32_t> ids;
  };

  std::vector<std::vector<Component*>> byType_;
  std::uint64_t listsGeneration_ = 1;  // moves on when a class's list takes its first entry
  mutable std::unordered_map<const void*, MatchingClasses> matching_;
  ObjectLists byName_;
  ObjectLists byTag_;
  std::vector<GameObject*> namesWithSlash_;
};

}  // namespace engine

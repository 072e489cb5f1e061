#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class Object;

// Handle of an Object: a slot and the slot's generation when the handle was taken.
class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(const Object* object);
  RefBase(const RefBase& other);
  RefBase(RefBase&& other) noexcept;
  RefBase& operator=(const RefBase& other);
  RefBase& operator=(RefBase&& other) noexcept;
  ~RefBase();

  // The target, or null once it is destroyed (or for an empty handle).
  Object* GetObject() const;
  bool IsEmpty() const { return slot_ == 0; }
  std::uint32_t Slot() const { return slot_; }
  std::uint32_t Generation() const { return generation_; }

 private:
  friend class CloneRemap;
  void Track();
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

// A reference to an object or component that never dangles: it reads as null once the target is
// destroyed. Copies made while a hierarchy is being instantiated are remapped into the copy, so
// keep references between objects and components in Ref fields, not raw pointers.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}                         // NOLINT: implicit from null
  Ref(T* target) : RefBase(ToObject(target)) {}  // NOLINT: implicit from a pointer
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT: implicit upcast

  T* Get() const {
    Object* object = GetObject();
    if (object == nullptr) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(object);
    } else {
      return dynamic_cast<T*>(object);
    }
  }
  operator T*() const { return Get(); }  // NOLINT: reads like a pointer
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

 private:
  static const Object* ToObject(T* target) {
    if (target == nullptr) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
      return target;
    } else {
      return dynamic_cast<const Object*>(target);
    }
  }
};

}  // namespace engine

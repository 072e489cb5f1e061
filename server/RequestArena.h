#pragma once
#include <cstddef>
#include <functional>
#include <new>

namespace gameserver {

// Memory for one request's header fields: a block of the connection's own, used again request
// after request; what does not fit goes to the heap. Freeing inside the block is deferred to
// Reset, which the owner calls once nothing allocated from it is alive.
class RequestArena {
 public:
  static constexpr std::size_t kBlockBytes = 4096;

  RequestArena() = default;
  RequestArena(const RequestArena&) = delete;
  RequestArena& operator=(const RequestArena&) = delete;

  void* Allocate(std::size_t bytes) {
    constexpr std::size_t kAlign = alignof(std::max_align_t);
    const std::size_t rounded = (bytes + kAlign - 1) / kAlign * kAlign;
    if (rounded >= bytes && rounded <= kBlockBytes - used_) {
      void* memory = block_ + used_;
      used_ += rounded;
      return memory;
    }
    return ::operator new(bytes);
  }

  void Deallocate(void* memory) noexcept {
    if (!Owns(memory)) ::operator delete(memory);
  }

  void Reset() noexcept { used_ = 0; }
  std::size_t Used() const { return used_; }
  bool Owns(const void* memory) const {
    const auto* byte = static_cast<const std::byte*>(memory);
    return !std::less<const std::byte*>()(byte, block_) && std::less<const std::byte*>()(byte, block_ + kBlockBytes);
  }

 private:
  alignas(std::max_align_t) std::byte block_[kBlockBytes];
  std::size_t used_ = 0;
};

// A standard allocator over a RequestArena.
template <typename T>
class RequestArenaAllocator {
 public:
  using value_type = T;

  explicit RequestArenaAllocator(RequestArena& arena) noexcept : arena_(&arena) {}
  template <typename U>
  RequestArenaAllocator(const RequestArenaAllocator<U>& other) noexcept : arena_(other.Arena()) {}

  T* allocate(std::size_t count) {
    static_assert(alignof(T) <= alignof(std::max_align_t));
    if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(arena_->Allocate(count * sizeof(T)));
  }
  void deallocate(T* memory, std::size_t) noexcept { arena_->Deallocate(memory); }

  RequestArena* Arena() const noexcept { return arena_; }
  template <typename U>
  bool operator==(const RequestArenaAllocator<U>& other) const noexcept {
    return arena_ == other.Arena();
  }

 private:
  RequestArena* arena_;
};

}  // namespace gameserver

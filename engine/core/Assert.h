#pragma once

namespace engine {

// Reports a broken invariant (the expression, the message, where) on stderr and aborts.
[[noreturn]] void AssertFailed(const char* expression, const char* message, const char* file, int line);

}  // namespace engine

// An invariant whose breach would be undefined behaviour: checked in every build, release
// included (unlike assert, NDEBUG does not turn it off).
#define ENGINE_ASSERT(condition, message)                              \
  do {                                                                 \
    if (!(condition)) [[unlikely]]                                     \
      ::engine::AssertFailed(#condition, message, __FILE__, __LINE__); \
  } while (false)

#pragma once

namespace engine {

// What a broken invariant calls: the expression, the message, where. A handler that returns
// still ends the process (the code after an ENGINE_ASSERT may not run); one that throws hands
// the breach to its catcher, as the tests do.
using AssertHandler = void (*)(const char* expression, const char* message, const char* file, int line);

// The default handler: reports the breach on stderr and aborts.
void AbortOnAssert(const char* expression, const char* message, const char* file, int line);

// Installs `handler` (nullptr restores the default) and returns the one it replaces. Process-wide:
// an invariant may break before any engine exists or after the last one is gone.
AssertHandler SetAssertHandler(AssertHandler handler);

// Calls the installed handler, then aborts.
[[noreturn]] void AssertFailed(const char* expression, const char* message, const char* file, int line);

}  // namespace engine

// An invariant whose breach would be undefined behaviour: checked in every build, release
// included (unlike assert, NDEBUG does not turn it off).
#define ENGINE_ASSERT(condition, message)                              \
  do {                                                                 \
    if (!(condition)) [[unlikely]]                                     \
      ::engine::AssertFailed(#condition, message, __FILE__, __LINE__); \
  } while (false)

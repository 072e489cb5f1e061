/*
 * Routes broken invariants to one replaceable, process-wide handler and makes sure execution never
 * continues past the breach.
 */
#include "engine/core/Assert.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

std::atomic<AssertHandler>& Installed() {
  // Being a local static, it is ready even for asserts during static initialization; the atomic
  // lets threads swap and call handlers without a data race.
  static std::atomic<AssertHandler> handler{&AbortOnAssert};
  return handler;
}

}  // namespace

void AbortOnAssert(const char* expression, const char* message, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: invariant broken: %s (%s)\n", file, line, message, expression);
  std::fflush(stderr);
  std::abort();
}

AssertHandler SetAssertHandler(AssertHandler handler) {
  return Installed().exchange(handler != nullptr ? handler : &AbortOnAssert);
}

void AssertFailed(const char* expression, const char* message, const char* file, int line) {
  Installed().load()(expression, message, file, line);
  // Reached when the handler returns; a throwing handler leaves before it.
  std::abort();
}

}  // namespace engine

/*
 * Sets the random seed, time scale and content root to known values before a test, and puts the
 * old content root back afterwards.
 */
#include "tests/engine/core/support/HeadlessTest.h"

#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"

namespace engine {

HeadlessTest::HeadlessTest() : previousContentRoot_(Resources::ContentRoot()), driver_(engine_) {
  Random::InitState(kSeed);
  Time::SetTimeScale(1.0f);
  Resources::SetContentRoot(RepositoryContent());
}

HeadlessTest::~HeadlessTest() {
  Resources::SetContentRoot(previousContentRoot_);
}

std::filesystem::path HeadlessTest::RepositoryContent() {
  const char* source = std::getenv("PROJECT_SOURCE_DIR");
  // An unset or empty variable gives a path relative to the working directory.
  if (source != nullptr && *source != '\0') return std::filesystem::path(source) / "content";
  return "content";
}

}  // namespace engine

#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "tests/engine/core/support/TempDirectory.h"

namespace engine {

// Base fixture for headless tests: a fresh engine, a fixed frame time of 1/60 s, the random
// source seeded with kSeed, time scale 1, a temporary data folder, and the repository's
// content/ folder as content root (restored afterwards).
class HeadlessTest : public ::testing::Test {
 protected:
  static constexpr std::uint32_t kSeed = 12345;

  HeadlessTest();
  ~HeadlessTest() override;

  Engine& GetEngine() { return engine_; }
  HeadlessDriver& Driver() { return driver_; }
  // Empty folder for files the test's code writes (persistent data, saves).
  const std::filesystem::path& DataPath() const { return dataDir_.Path(); }
  static std::filesystem::path RepositoryContent();

  void StepFrame() { driver_.StepFrame(); }
  void StepFrames(int count) { driver_.StepFrames(count); }
  void StepSeconds(float seconds) { driver_.StepSeconds(seconds); }
  bool StepUntil(const std::function<bool()>& condition, float maxSeconds) {
    return driver_.StepUntil(condition, maxSeconds);
  }

 private:
  TempDirectory dataDir_;
  std::filesystem::path previousContentRoot_;
  Engine engine_;
  HeadlessDriver driver_;
};

}  // namespace engine

// The two-fighter scene run for 60 game seconds from a fixed seed: the hash of every frame's
// transforms, animator states, events and contacts must equal the pinned one, in the dev
// (sanitizer) build and in the release build alike (ctest runs the first, `make test` both).
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "bench/animation/TwoFighterScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace {

constexpr std::uint32_t kSeed = 20261227;
constexpr int kFrames = 3000;  // 60 s of 0.02 s frames
constexpr std::uint64_t kPinnedHash = 0xa30652b3ce9b5a5bull;

}  // namespace

int main(int argc, char** argv) {
  using namespace engine;
  Engine engine;
  Random::InitState(kSeed);
  bench::TwoFighterScene scene;
  std::string error;
  if (!scene.Build(error)) {
    std::fprintf(stderr, "determinism_check: the scene did not build: %s\n", error.c_str());
    return 2;
  }
  bench::SceneHash hash;
  for (int frame = 0; frame < kFrames; ++frame) {
    scene.Drive(frame);
    engine.Step(0.02f);
    hash.Add(scene);
  }
  std::printf("two-fighter scene, %d frames, seed %" PRIu32 ": hash 0x%016" PRIx64 "\n", kFrames, kSeed, hash.Value());
  if (argc > 1 && std::strcmp(argv[1], "--print") == 0) return 0;
  if (hash.Value() != kPinnedHash) {
    std::fprintf(stderr, "determinism_check: expected 0x%016" PRIx64 "\n", kPinnedHash);
    return 1;
  }
  return 0;
}

#include "game/fight/StartScript.h"

#include "engine/core/Engine.h"

namespace game {

namespace {

// The fight-wide between-rounds flag, one per engine.
struct BetweenRounds {
  bool value = false;
};

}  // namespace

bool StartScript::BetweenTheRoundBool() {
  return engine::Engine::CurrentService<BetweenRounds>().value;
}

void StartScript::SetBetweenTheRoundBool(bool value) {
  engine::Engine::CurrentService<BetweenRounds>().value = value;
}

void StartScript::RegisterMethods(engine::MethodTable& /*table*/) {}

void StartScript::Start() {}

void StartScript::Update() {}

}  // namespace game

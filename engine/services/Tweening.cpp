/*
 * Keeps the list of running tweens and steps them once per Update. Both forms of To sample the
 * start value, wrap the setter in an interpolating callback and hand it to Add, which stores a
 * shared pointer next to the one the caller gets. The list, the default ease and the Init flag
 * live in one state object fetched through the engine.
 */
#include "engine/services/Tweening.h"
#include "engine/core/Engine.h"

#include <vector>

#include "engine/services/Services.h"

namespace engine {

namespace {

struct TweeningState {
  std::vector<std::shared_ptr<Tween>> tweens;
  Ease defaultEase = Ease::OutQuad;
  bool initialized = false;
};

TweeningState& State() {
  return Engine::CurrentService<TweeningState>();
}

}  // namespace

void Tweening::Init() {
  // Add attaches too, so tweens are stepped even if Init was not called.
  Services::AttachToEngine();
  State().initialized = true;
}

bool Tweening::Initialized() {
  return State().initialized;
}

std::shared_ptr<Tween> Tweening::Add(Tween::Apply apply, float duration) {
  Services::AttachToEngine();
  // The default ease is read here, once; a later SetDefaultEase affects new tweens only.
  auto tween = std::make_shared<Tween>(std::move(apply), duration, State().defaultEase);
  State().tweens.push_back(tween);
  return tween;
}

std::shared_ptr<Tween> Tweening::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                                    float duration) {
  // Sampled once, at creation. From 10 to 20, an eased fraction of 0.25 sets 12.5; without a
  // getter the start is 0.
  const float start = getter ? getter() : 0.0f;
  return Add(
      [setter = std::move(setter), start, endValue](float t) {
        if (setter) setter(start + (endValue - start) * t);
      },
      duration);
}

std::shared_ptr<Tween> Tweening::To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                                    float duration) {
  const Color start = getter ? getter() : Color();
  return Add(
      [setter = std::move(setter), start, endValue](float t) {
        // Unclamped, so overshooting eases would work as well.
        if (setter) {
          setter(Color(start.r + (endValue.r - start.r) * t, start.g + (endValue.g - start.g) * t,
                       start.b + (endValue.b - start.b) * t, start.a + (endValue.a - start.a) * t));
        }
      },
      duration);
}

void Tweening::Update(float deltaTime, float unscaledDeltaTime) {
  // Tweens made by a completion callback start on the next Update.
  auto running = State().tweens;
  // Walks a copy, so callbacks may add tweens or clear the list; one killed earlier in this pass
  // returns from Step at once.
  for (const auto& tween : running) tween->Step(deltaTime, unscaledDeltaTime);
  auto& tweens = State().tweens;
  std::erase_if(tweens, [](const auto& tween) { return !tween->IsActive(); });
}

std::size_t Tweening::ActiveCount() {
  std::size_t count = 0;
  // Killed tweens stay listed until the next Update, so the list size would count too many.
  for (const auto& tween : State().tweens) count += tween->IsActive() ? 1 : 0;
  return count;
}

void Tweening::KillAll() {
  // Kill without completing runs no callback, so the list cannot change during this loop.
  for (const auto& tween : State().tweens) tween->Kill();
  State().tweens.clear();
}

Ease Tweening::DefaultEase() {
  return State().defaultEase;
}

void Tweening::SetDefaultEase(Ease ease) {
  State().defaultEase = ease;
}

void Tweening::Reset() {
  State().tweens.clear();
  State().defaultEase = Ease::OutQuad;
  State().initialized = false;
}

}  // namespace engine

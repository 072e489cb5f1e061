/*
 * Ties the UI to the engine's frame: event processing hangs on the input phase and canvas layout
 * on the end of the frame. It also loads input scripts and hands them to the input runtime with a
 * target that acts on UI objects.
 */
#include "engine/ui/UiRuntime.h"

#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScriptTarget.h"

namespace engine {

UiRuntime::UiRuntime() {
  InputRuntime::Current();  // input begins its frame before the event system reads it
  inputHook_ = Engine::AddPhaseHook(FramePhase::Input, [this] { events_.Process(); });
  // Both hooks capture this, so they must be removed before the object goes away, which the
  // destructor does.
  layoutHook_ = Engine::AddPhaseHook(FramePhase::EndOfFrame, [this] { UpdateLayouts(); });
  scriptTarget_ = std::make_unique<UiScriptTarget>();
}

UiRuntime::~UiRuntime() {
  Engine::RemovePhaseHook(inputHook_);
  Engine::RemovePhaseHook(layoutHook_);
}

UiRuntime& UiRuntime::Ensure() {
  return Engine::Current().Service<UiRuntime>();
}

void UiRuntime::UpdateLayouts() {
  std::optional<std::vector<GameObject*>> holders;  // found at the first canvas that lays out
  for (Canvas* canvas : Object::FindObjectsOfType<Canvas>()) {
    if (!canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) {
      continue;
    }
    if (CanvasScaler* scaler = canvas->GetComponent<CanvasScaler>(); scaler != nullptr && scaler->Enabled()) {
      scaler->Apply();
    }
    if (RectTransform* rt = canvas->GetComponent<RectTransform>()) {
      // The holder list is built at most once per pass and shared by all root canvases. It stays
      // unset when no canvas needs layout.
      if (!holders) holders = LayoutRebuilder::LayoutHolders();
      LayoutRebuilder::RebuildLayout(*rt, *holders);
    }
  }
}

bool UiRuntime::PlayInputScriptFile(const std::string& path, std::string& error) {
  InputScript script;
  // A failed load returns before PlayInputScript, so nothing is started; the error is both logged
  // and left for the caller.
  if (!InputScript::Load(path, script, error)) {
    Log::Error("{0}", error);
    return false;
  }
  PlayInputScript(std::move(script));
  return true;
}

void UiRuntime::PlayInputScript(InputScript script) {
  // The input runtime gets a raw pointer; scriptTarget_ keeps ownership.
  InputRuntime::Current().PlayScript(std::move(script), scriptTarget_.get());
}

}  // namespace engine

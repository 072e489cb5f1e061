/*
 * Shows the device identifier on the object's text, provided the stores are open. The full value
 * stays in android_id, while the log and the screen get the masked form.
 */
#include "game/shell/FindDeviceID.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Text.h"

namespace game {

void FindDeviceID::Start() {
  if (!engine::Stores::IsOpen()) return;
  const engine::DeviceId& device = engine::Stores::Device();
  android_id = device.Value();
  engine::Log::Info("{0}", device.Masked());
  if (auto* text = GetGameObject().GetComponent<engine::Text>()) {
    text->SetText("<color=lime>" + device.Masked() + "</color>");
  }
}

}  // namespace game

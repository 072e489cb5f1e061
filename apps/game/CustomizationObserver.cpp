/*
 * Describes the preview fighter as one long line of text and writes it to the transcript whenever
 * any part of it differs from the line before. SceneLoaded asks for a search, which the next Frame
 * carries out once, dropping the remembered lines; after that Frame compares the identity text and
 * then the look. Look reads the model's renderers and transforms and keeps no state, so the fight
 * observer uses it as well for the fighter in the ring.
 */
#include "apps/game/CustomizationObserver.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "game/common/Transcript.h"
#include "game/common/TransformDeepChildExtension.h"

namespace runner {

namespace {

// A dash stands for a missing renderer, a slot past the material list and a property without a
// texture alike.
std::string TextureName(engine::Renderer* renderer, int slot, const std::string& property) {
  if (renderer == nullptr || slot >= renderer->MaterialCount()) return "-";
  auto texture = renderer->GetMaterial(slot)->GetTexture(property);
  return texture ? texture->Name() : "-";
}

// Two decimals also set how fine a change is noticed: 0.501 and 0.502 both read "0.50", so moving
// between them writes no new line.
std::string Number(float value) {
  return engine::Log::Format("{0:F2}", value);
}

std::string Colour(engine::Renderer* renderer) {
  if (renderer == nullptr || renderer->MaterialCount() == 0) return "";
  const engine::Color c = renderer->GetMaterial(0)->MainColor();
  return " (" + Number(c.r) + ", " + Number(c.g) + ", " + Number(c.b) + ")";
}

// Returns null for an object that carries neither kind; callers rely on that to tell plain
// containers from visible parts.
engine::Renderer* RendererOf(engine::GameObject& object) {
  if (auto* plain = object.GetComponent<engine::MeshRenderer>()) return plain;
  return object.GetComponent<engine::SkinnedMeshRenderer>();
}

}  // namespace

std::string CustomizationObserver::Look(const engine::GameObject* model) {
  if (model == nullptr) return "no model";
  using game::TransformDeepChildExtension;
  // The body is searched by name at any depth. If it or its renderer is missing, `body` is null
  // and the texture entries below become dashes.
  engine::Transform* meshObject = TransformDeepChildExtension::FindDeepChild(model->GetTransform(), "Mesh");
  auto* body =
      meshObject != nullptr ? meshObject->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
  std::string look = "skin " + TextureName(body, 0, "_BaseMap") + ", normal map " + TextureName(body, 0, "_BumpMap") +
                     ", tattoo " + TextureName(body, 0, "_DetailMap") + ", eyes " + TextureName(body, 1, "_BaseMap") +
                     ", gloves " + TextureName(body, 2, engine::Material::MainTextureProperty);
  // Index 3 is the highest weight read, so at least four blend shapes are needed; a mesh with
  // fewer leaves both values out.
  if (body != nullptr && body->BlendShapeCount() > 3) {
    look += ", fat " + Number(body->GetBlendShapeWeight(2)) + ", muscle " + Number(body->GetBlendShapeWeight(3));
  }
  look += ", scale " + Number(model->GetTransform().LocalScale().x);
  // Every shown object under the head, the hair container's included.
  std::string head;
  // A std::function, because the lambda calls itself. An inactive object is skipped together with
  // everything below it, as its children are not shown either.
  std::function<void(engine::Transform&)> walk = [&](engine::Transform& parent) {
    for (engine::Transform* child : parent.Children()) {
      engine::GameObject& object = child->GetGameObject();
      if (!object.ActiveSelf()) continue;
      if (engine::Renderer* renderer = RendererOf(object)) {
        head += (head.empty() ? "" : ", ") + object.Name() + Colour(renderer);
      } else if (object.Name() == "NoBeard") {
        // This object counts as a choice although it has no renderer; other objects without one
        // are passed over but their children are still visited.
        head += (head.empty() ? "" : ", ") + object.Name();
      }
      walk(*child);
    }
  };
  if (engine::Transform* bone = TransformDeepChildExtension::FindDeepChild(model->GetTransform(), "mixamorig:Head")) {
    walk(*bone);
  }
  look += ", head [" + head + "]";
  engine::Transform* shorts = TransformDeepChildExtension::FindDeepChild(model->GetTransform(), "Shorts");
  // A model without a shorts object adds nothing, while one whose shorts are switched off says
  // "hidden".
  if (shorts != nullptr) {
    engine::GameObject& object = shorts->GetGameObject();
    look +=
        ", shorts " + (object.ActiveSelf() ? TextureName(RendererOf(object), 0, engine::Material::MainTextureProperty)
                                           : std::string("hidden"));
  }
  return look;
}

void CustomizationObserver::Frame() {
  // The search is not repeated until SceneLoaded is called again, so both components have to exist
  // by the first Frame after a load.
  if (search_) {
    search_ = false;
    body_ = engine::Object::FindObjectOfType<game::Customize_Body>(true);
    info_ = engine::Object::FindObjectOfType<game::PlayerInfoScript>(true);
    shown_.clear();
    identity_.clear();
  }
  if (const game::PlayerInfoScript* info = info_.Get()) {
    const std::string identity = (info->PlayerNameText ? info->PlayerNameText->GetText() : std::string()) +
                                 ", country " + (info->Country_Text ? info->Country_Text->GetText() : std::string());
    // The text contains ", country " even when both labels are empty, so it differs from the
    // cleared identity_ and the first frame writes a line.
    if (identity != identity_) game::Transcript::Current().Add("Identity: " + identity);
    identity_ = identity;
  }
  const game::Customize_Body* body = body_.Get();
  // Without a fighter file there is no telling which rig is in use; shown_ is left alone.
  if (body == nullptr || body->Fighter_File_Name.empty()) return;
  // This one file name selects the kickboxing rig, and any other name the Muay Thai one.
  const bool kickboxing = body->Fighter_File_Name == "My_LW_Fighter";
  const engine::GameObject* rig = kickboxing ? body->Player_KB_GO.Get() : body->Player_MT_GO.Get();
  const std::string look =
      body->Fighter_File_Name + " on the " + (kickboxing ? "kickboxing" : "Muay Thai") + " rig: " + Look(rig);
  if (look != shown_) game::Transcript::Current().Add("Preview " + look);
  shown_ = look;
}

}  // namespace runner

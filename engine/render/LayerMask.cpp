/*
 * Looks layer names up in both directions in a table loaded on first use. NameToLayer and
 * LayerToName go through Current, which keeps the names together with the content root they came
 * from and reads again when the root changes. Parse replaces the names only when the whole text is
 * valid, so the built-in names put in place beforehand survive a bad table.
 */
#include "engine/render/LayerMask.h"

#include <filesystem>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/data/Json.h"

namespace engine {

namespace {

constexpr const char* kTable = "Layers.json";

// The running engine's names, read once per content root.
struct LayerNames {
  std::optional<std::filesystem::path> root;
  LayerMask::Names names;
};

const LayerMask::Names& Current() {
  LayerNames& state = Engine::CurrentService<LayerNames>();
  const std::filesystem::path& root = Resources::ContentRoot();
  // An unset root equals no path, so the first call loads.
  if (state.root == root) return state.names;
  // Recorded before reading, so a missing or broken table is reported once per root instead of on
  // each lookup.
  state.root = root;
  state.names = LayerMask::BuiltInNames();
  const std::optional<std::string> text = Resources::ReadText(kTable);
  if (!text) {
    Log::Warning("{0} missing: only the built-in layer names are known", kTable);
    return state.names;
  }
  std::string error;
  if (!LayerMask::Parse(*text, state.names, error)) {
    Log::Error("{0}: {1}; only the built-in layer names are known", kTable, error);
  }
  return state.names;
}

}  // namespace

LayerMask::Names LayerMask::BuiltInNames() {
  Names names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

bool LayerMask::Parse(std::string_view text, Names& names, std::string& error) {
  auto parsed = Json::ParseObject(text);
  if (!parsed) {
    error = parsed.Error().message;
    return false;
  }
  const JsonValue& json = parsed.Value();
  if (!json.contains("layers") || !json.at("layers").is_array()) {
    error = "\"layers\" needs a list of names";
    return false;
  }
  const JsonValue& list = json.at("layers");
  if (list.size() > static_cast<std::size_t>(Layers)) {
    error = "\"layers\" names more than " + std::to_string(Layers) + " layers";
    return false;
  }
  // Filling a separate array protects the caller's names on failure. It also starts blank: a list
  // of three leaves layers 3 to 31 unnamed, built-in "Water" and "UI" included.
  Names read;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i].is_string()) {
      error = "layer " + std::to_string(i) + " has no text for a name";
      return false;
    }
    read[i] = list[i].get<std::string>();
  }
  names = std::move(read);
  return true;
}

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed slots hold "", so an empty name would otherwise match the first of them, layer 3 in
  // the built-in table.
  if (name.empty()) return -1;
  const Names& names = Current();
  for (int layer = 0; layer < Layers; ++layer) {
    if (names[static_cast<std::size_t>(layer)] == name) return layer;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= Layers) return "";
  return Current()[static_cast<std::size_t>(layer)];
}

}  // namespace engine

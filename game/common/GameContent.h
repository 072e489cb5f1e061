#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
struct ResourceFile;
class GameObject;
class Sprite;
class Texture;
}  // namespace engine

namespace game {

// Loads of the game's content by resource path, and the registration of the game's template
// folders ("Fighters", "MovesPrefab", "GroundPrefabs", "Styles", "IllegalMoves", "Missions": JSON records,
// docs/content-format.md) and of the textures and pictures the game generates.
class GameContent {
 public:
  // Registers the template folders and generated assets with the resource loader (once).
  static void Register();

  // A template file's JSON object; nothing (logged as an error) when the file is over the record
  // cap, unreadable, not JSON or not an object.
  static std::optional<nlohmann::json> ReadRecordFile(const engine::ResourceFile& file);

  // The template object at the path, or null (logged by the resource loader).
  static engine::GameObject* LoadTemplate(const std::string& path);
  // Every template directly under the folder, in the resource loader's order.
  static std::vector<engine::GameObject*> LoadAllTemplates(const std::string& folder);
  // A copy of the template in the active scene, named like the template (without "(Clone)").
  static engine::GameObject* CopyTemplate(const engine::GameObject* original);
  // The texture at the path, or null when nothing (or no texture) is there.
  static std::shared_ptr<engine::Texture> LoadTexture(const std::string& path);
  // The sprite at the path, or null.
  static std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path);
  // Removes a trailing "(Clone)" (every one, as copies of copies have several).
  static std::string WithoutClone(std::string name);
};

}  // namespace game

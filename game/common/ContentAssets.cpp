#include "game/common/ContentAssets.h"

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/Resources.h"
#include "engine/render/Texture2D.h"
#include "game/common/CountryTable.h"

namespace game {

namespace {

constexpr int kSize = 4;

// A solid image whose colour follows from its path, so that every name looks different.
std::unique_ptr<engine::Texture2D> Solid(const std::string& path) {
  const std::size_t h = std::hash<std::string>{}(path);
  const engine::Color colour{static_cast<float>(h & 0xFF) / 255.0f, static_cast<float>((h >> 8) & 0xFF) / 255.0f,
                             static_cast<float>((h >> 16) & 0xFF) / 255.0f, 1.0f};
  auto texture = std::make_unique<engine::Texture2D>(kSize, kSize);
  const std::vector<engine::Color> pixels(kSize * kSize, colour);
  texture->SetPixels(pixels);
  texture->Apply();
  const std::size_t slash = path.rfind('/');
  texture->SetName(slash == std::string::npos ? path : path.substr(slash + 1));
  return texture;
}

void RegisterSolid(const std::string& path) {
  engine::Resources::RegisterAsset<engine::Texture2D>(path, [path] { return Solid(path); });
}

// One flag per country code.
std::vector<std::string> FlagNames() {
  std::vector<std::string> names;
  for (const CountryTable::Row& row : CountryTable::Rows()) names.emplace_back(row.code);
  return names;
}

// "Lightning 00" to "Lightning 19".
std::vector<std::string> LightningFrames() {
  std::vector<std::string> names;
  for (int i = 0; i < 20; ++i) names.push_back(std::string("Lightning ") + (i < 10 ? "0" : "") + std::to_string(i));
  return names;
}

}  // namespace

const std::vector<ContentAssets::Category>& ContentAssets::Textures() {
  static const std::vector<Category> categories{
      {"Weights", {"Lightweight", "Middleweight", "Heavyweight"}},
      {"Skins", {"Skin_Light", "Skin_Tan", "Skin_Dark", "Skin_Pale", "Skin_Olive", "Skin_Ghost"}},
      {"ZombieSkins", {"Zombie_Skin", "Mutant_Skin"}},
      {"Normalmap", {"Normal_Default", "Body normal", "Body normal 2"}},
      {"ZombieNormals", {"Zombie_Normal", "Mutant_Normal"}},
      {"SpecularMap", {"Spec_Default", "Spec"}},
      {"Eyes",
       {"Eyes_Brown", "Eyes_Blue", "Eyes_Green", "Eye Brown", "Eye Black", "Eye Blue Dark", "Eye Blue", "Eye Green"}},
      {"Gloves",
       {"Gloves_Red", "Gloves_Blue", "Gloves_Black", "Gloves_Gold", "Gloves_Green", "Gloves Gold", "Prison_Wraps",
        "Warzone_Wraps", "MuayThai_Red", "MuayThai_Black", "MuayThai_Gold", "MuayThai_Blue", "MuayThai_White"}},
      // The shorts, and the Muay Thai set's names (the clothes choice steps its shorts through it).
      {"Shorts",
       {"Shorts_Red", "Shorts_Blue", "Shorts_Camo", "Shorts_Black", "Shorts_White", "Gloves_Red", "Gloves_Blue",
        "MuayThai_Red", "MuayThai_Black", "MuayThai_Gold", "MuayThai_Blue", "MuayThai_White"}},
      // The challenge screen's shorts cloth, one per shorts item.
      {"Clothes", {"Shorts_Red", "Shorts_Blue", "Shorts_Camo", "Shorts_Black", "Shorts_White"}},
      {"Tattoos", {"Tattoo 0", "Tattoo 1", "Tattoo 2", "Tattoo 3", "Tattoo 4"}},
      {"Flags", FlagNames()},
      // Equipment icons of ladder rewards.
      {"IconsEQ", {"Gloves Gold"}},
      // The move shop's locked-style pictures, one per style.
      {"StyleSprites", {"CLASSIC", "STANDARD", "FREESTYLE", "BRAWLER", "BRUISER", "STING", "FURY", "OLD SCHOOL"}},
      // The missions screen's row icon.
      {"Achievment Icons", {"Mission icon"}},
      // The ticket training's lightning flipbook.
      {"Training/Lightning", LightningFrames()},
      // The arenas: ring floors (golden ones apart), walls, advertising boards, brawling rings.
      {"ArenaTextures/Rings", {"Ring Blue", "Ring Red", "Ring Black"}},
      {"ArenaTextures/GoldenRings", {"Ring Gold", "Ring Gold Star"}},
      {"ArenaTextures/SmallArena", {"Small Arena 1", "Small Arena 2", "Small Arena 3"}},
      {"ArenaTextures/MediumArena", {"Medium Arena 1", "Medium Arena 2", "Medium Arena 3"}},
      {"ArenaTextures/MidArena", {"Mid Arena 1", "Mid Arena 2", "Mid Arena 3"}},
      {"ArenaTextures/MidArenaEmission", {"Mid Arena 1 Emission", "Mid Arena 2 Emission", "Mid Arena 3 Emission"}},
      {"ArenaTextures/BigArena",
       {"Big Arena 0", "Big Arena 1", "Big Arena 2", "Big Arena 3", "Big Arena 4", "Big Arena 5", "Big Arena 6"}},
      {"ArenaTextures/Commercial", {"Board Energy", "Board Gloves", "Board Watch", "Board Car"}},
      {"ArenaTextures/BRAWLING",
       {"Brawling Ring Varnok Mexico", "Brawling Ring Varnok Favela", "Brawling Ring Varnok Brooklyn",
        "Brawling Ring Varnok Moscow", "Brawling Ring Varnok Beijing", "Brawling Ring Varnok Dubai",
        "Brawling Ring Varnok WT", "Brawling Ring Varnok Dublin", "Brawling Ring Varnok Belgrade"}},
  };
  return categories;
}

void ContentAssets::Register() {
  for (const Category& category : Textures()) {
    for (const std::string& name : category.names) {
      RegisterSolid(std::string(category.folder) + "/" + name);
    }
  }
  // One picture per move template, and a portrait and an icon per fighter template, named like
  // the template.
  const struct {
    const char* moves;
    const char* pictures;
  } pictureFolders[] = {{"MovesPrefab", "MoveSprites"},
                        {"GroundPrefabs", "GroundSprites"},
                        {"Fighters", "Icons"},
                        {"Fighters", "FighterIcons"}};
  for (const auto& folders : pictureFolders) {
    std::error_code ec;
    const std::filesystem::path dir = engine::Resources::ContentRoot() / folders.moves;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
      if (entry.path().extension() == ".json") {
        RegisterSolid(std::string(folders.pictures) + "/" + entry.path().stem().string());
      }
    }
  }
}

}  // namespace game

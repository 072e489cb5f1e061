/*
 * Keeps values in a separate map for each kind, so one name can hold a texture, a colour and a
 * float at once. Reading an absent name gives a default and adds no entry. Declared names are
 * fixed at construction and count only in HasProperty.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string shaderName, std::vector<std::string> shaderProperties)
    : shaderName_(std::move(shaderName)), declared_(shaderProperties.begin(), shaderProperties.end()) {
  // This is a real entry, so HasProperty is true for the main colour even when the shader does not
  // declare it.
  colors_[MainColorProperty] = Color(1.0f, 1.0f, 1.0f, 1.0f);
}

bool Material::HasProperty(const std::string& property) const {
  return declared_.count(property) != 0 || textures_.count(property) != 0 || colors_.count(property) != 0 ||
         floats_.count(property) != 0;
}

// A null texture still makes an entry, which HasProperty and TexturePropertyNames then report.
void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
  textures_[property] = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

// Names come out in the map's sorted order, without declared properties that were never given a
// texture.
std::vector<std::string> Material::TexturePropertyNames() const {
  std::vector<std::string> names;
  for (const auto& entry : textures_) {
    names.push_back(entry.first);
  }
  return names;
}

void Material::SetColor(const std::string& property, Color color) {
  colors_[property] = color;
}

Color Material::GetColor(const std::string& property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? Color(0.0f, 0.0f, 0.0f, 0.0f) : it->second;
}

void Material::SetFloat(const std::string& property, float value) {
  floats_[property] = value;
}

float Material::GetFloat(const std::string& property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

}  // namespace engine

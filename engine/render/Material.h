#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace engine {

// A shader name plus textures, colours and floats by property name. Copying makes an
// independent material (same name and values) that later changes do not share.
class Material {
 public:
  static constexpr const char* MainTextureProperty = "_MainTex";
  static constexpr const char* MainColorProperty = "_Color";

  explicit Material(std::string shaderName = "Standard", std::vector<std::string> shaderProperties = {});
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& ShaderName() const { return shaderName_; }

  // True for a property the shader declares or one that was set.
  bool HasProperty(const std::string& property) const;

  // A null texture is allowed (a slot left empty).
  void SetTexture(const std::string& property, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(const std::string& property) const;
  std::shared_ptr<Texture> MainTexture() const { return GetTexture(MainTextureProperty); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(MainTextureProperty, std::move(texture)); }
  std::vector<std::string> TexturePropertyNames() const;

  // A colour never set reads as (0, 0, 0, 0), except the main colour, which starts white.
  void SetColor(const std::string& property, Color color);
  Color GetColor(const std::string& property) const;
  Color MainColor() const { return GetColor(MainColorProperty); }
  void SetMainColor(Color color) { SetColor(MainColorProperty, color); }

  void SetFloat(const std::string& property, float value);
  float GetFloat(const std::string& property) const;
  void SetInt(const std::string& property, int value) { SetFloat(property, static_cast<float>(value)); }
  int GetInt(const std::string& property) const { return static_cast<int>(GetFloat(property)); }

  void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
  void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
  bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) != 0; }

 private:
  std::string name_;
  std::string shaderName_;
  std::set<std::string> declared_;
  std::map<std::string, std::shared_ptr<Texture>> textures_;
  std::map<std::string, Color> colors_;
  std::map<std::string, float> floats_;
  std::set<std::string> keywords_;
};

}  // namespace engine

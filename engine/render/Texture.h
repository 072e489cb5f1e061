/*
 * Holds the name, size and sampling settings shared by all textures, while derived classes supply
 * the pixels.
 */
#pragma once

#include <string>

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

// Base of every image the renderer can sample: a name and a size in pixels.
class Texture {
 public:
  virtual ~Texture() = default;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  FilterMode Filter() const { return filterMode_; }
  void SetFilter(FilterMode mode) { filterMode_ = mode; }
  TextureWrapMode WrapMode() const { return wrapMode_; }
  void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }

 protected:
  Texture() = default;
  // Copying is protected so that a derived texture cannot be sliced through a base reference.
  Texture(const Texture&) = default;
  Texture& operator=(const Texture&) = default;
  // Only records the numbers. A derived class that stores pixels must resize its own buffer in the
  // same step.
  void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
  }

 private:
  std::string name_;
  int width_ = 0;
  int height_ = 0;
  FilterMode filterMode_ = FilterMode::Bilinear;
  TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
};

}  // namespace engine

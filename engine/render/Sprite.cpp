/*
 * Builds sprites either straight from a texture or from image files through the resource system.
 * The file loader decodes the bytes into a texture, names it after the file and wraps it whole in
 * a sprite. Load and LoadAll register that loader first, then hand out pointers that own nothing,
 * because the resource system keeps the assets.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, Vector2 pivot,
                                       float pixelsPerUnit) {
  if (!texture) {
    Log::Error("Sprite.Create: no texture");
    return nullptr;
  }
  const float w = static_cast<float>(texture->Width());
  const float h = static_cast<float>(texture->Height());
  const float x0 = std::clamp(rect.XMin(), 0.0f, w);
  const float y0 = std::clamp(rect.YMin(), 0.0f, h);
  // The upper edges are clamped from x0 and y0, so the size never goes negative. On a
  // 64-pixel-wide texture, x 50 with width 30 becomes 50 to 64, while x 100 with width 20
  // collapses to zero width at 64.
  const float x1 = std::clamp(rect.XMax(), x0, w);
  const float y1 = std::clamp(rect.YMax(), y0, h);
  if (x0 != rect.XMin() || y0 != rect.YMin() || x1 != rect.XMax() || y1 != rect.YMax()) {
    Log::Warning("Sprite.Create: rectangle clipped to the texture '{0}'", texture->Name());
  }
  auto sprite = std::shared_ptr<Sprite>(new Sprite());
  // The name is copied here because the texture pointer is moved away below.
  sprite->name_ = texture->Name();
  sprite->rect_ = Rect::MinMax(x0, y0, x1, y1);
  sprite->pivot_ = pivot;
  // WorldSize() divides by this value, so zero and negative input falls back to 100.
  sprite->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
  sprite->texture_ = std::move(texture);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
  if (!texture) {
    Log::Error("Sprite.Create: no texture");
    return nullptr;
  }
  // The size must be read before the texture is moved into the call.
  const Rect full(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  return Create(std::move(texture), full);
}

void Sprite::RegisterLoader() {
  // The static initializer runs the registration once, however often this is called.
  static const bool registered = [] {
    Resources::RegisterLoader<Sprite>(
        {".png", ".jpg", ".jpeg"}, [](const ResourceFile& file) -> std::unique_ptr<Sprite> {
          std::optional<std::vector<std::uint8_t>> bytes = file.ReadBytes();
          std::shared_ptr<Texture2D> texture = bytes ? Texture2D::FromImage(*bytes) : nullptr;
          if (!texture) {
            Log::Error("Sprite \"{0}\" is not a readable PNG or JPEG image", file.path);
            return nullptr;
          }
          const std::size_t slash = file.path.rfind('/');
          texture->SetName(slash == std::string::npos ? file.path : file.path.substr(slash + 1));
          std::shared_ptr<Sprite> made = Create(std::move(texture));
          // The loader must return a unique_ptr, so the sprite is copied out of the shared one;
          // both copies refer to the same texture.
          return made ? std::make_unique<Sprite>(*made) : nullptr;
        });
    return true;
  }();
  (void)registered;
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view path) {
  RegisterLoader();
  Sprite* sprite = Resources::Load<Sprite>(path);
  // Aliasing an empty shared_ptr gives a non-null pointer with no reference count, so dropping it
  // never deletes the cached sprite. Holding it does not keep the sprite alive either.
  return sprite != nullptr ? std::shared_ptr<Sprite>(std::shared_ptr<Sprite>(), sprite) : nullptr;
}

std::vector<std::shared_ptr<Sprite>> Sprite::LoadAll(std::string_view folder) {
  RegisterLoader();
  std::vector<std::shared_ptr<Sprite>> out;
  for (Sprite* asset : Resources::LoadAll<Sprite>(folder)) {
    out.push_back(std::shared_ptr<Sprite>(std::shared_ptr<Sprite>(), asset));
  }
  return out;
}

}  // namespace engine

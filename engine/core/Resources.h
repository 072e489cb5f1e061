#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ResourceFile.h"
#include "engine/core/Time.h"

namespace engine {

// Content by resource path: "Fighters/Bob" names content/Fighters/Bob.<extension>, or a template
// or asset that code registered under that path. Paths are relative, use "/", and cannot leave
// the content root ("..", absolute paths, backslashes, control characters and links that point
// outside are refused with a warning).
//
// Load<T>(path) gives the asset, or null with a warning when the path is missing, refused, or
// holds no asset of type T. Loaded assets are cached and live as long as the engine.
// Load<GameObject> gives a template (never active, outside every scene) to Instantiate;
// Load<SomeComponent> gives that component of the template at the path.
//
// LoadAll<T>(folder) gives every asset of type T under the folder and all its sub-folders,
// ordered by resource path compared byte by byte ("B" < "Sub/A" < "a"), equal paths by
// extension.
//
// Other modules register loaders for their asset types by file extension (the first registered
// extension wins when a path has several files); a loader returning null means "not this type".
// An asynchronous load from LoadAsync: a routine awaits it (co_await on the shared pointer); it is
// done from the frame after it was asked for on, and then holds the asset, or null when the path
// holds none of the asked kind.
template <class T>
class ResourceRequest {
 public:
  ResourceRequest(std::string path, int frame) : path_(std::move(path)), frame_(frame) {}
  bool IsDone() const;
  // The asset once done; null before or when there is none.
  T* Asset() const { return IsDone() ? asset_ : nullptr; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  int frame_;
  mutable bool done_ = false;
  mutable T* asset_ = nullptr;
};

class Resources {
 public:
  using TemplateBuilder = std::function<void(GameObject& root)>;
  using FileTemplateBuilder = std::function<void(GameObject& root, const ResourceFile& file)>;

  // Default: "content" under the working directory.
  static void SetContentRoot(std::filesystem::path root);
  static const std::filesystem::path& ContentRoot();

  template <class T>
  static T* Load(std::string_view path);
  template <class T>
  static std::vector<T*> LoadAll(std::string_view folder);
  // Load<T> finished in a later frame; await the request in a routine.
  template <class T>
  static std::shared_ptr<ResourceRequest<T>> LoadAsync(std::string_view path);

  // A template built by code: the root is named after the last path segment; objects the
  // builder creates (GameObject::Create, Instantiate) become part of the template.
  static void RegisterTemplate(std::string path, TemplateBuilder builder);
  // A template for every file with this extension under the folder (sub-folders included),
  // filled from that file ("Fighters/Bob.json" -> template "Fighters/Bob").
  static void RegisterTemplateFolder(std::string folder, std::string extension, FileTemplateBuilder builder);
  // An asset made by code under a path.
  template <class T>
  static void RegisterAsset(std::string path, std::function<std::unique_ptr<T>()> factory);
  template <class T>
  static void RegisterLoader(std::vector<std::string> extensions,
                             std::function<std::unique_ptr<T>(const ResourceFile&)> loader);

  // A template is at the path (registered by code or a record file of a template folder); asks
  // quietly, for searches that try several places, and builds nothing.
  static bool TemplateExists(std::string_view path);

  // Raw content of a file given with its extension ("Records/Moves.json"); empty when missing
  // or refused (with a warning).
  static std::optional<std::string> ReadText(std::string_view pathWithExtension);
  static bool IsSafePath(std::string_view path);
  // Kept for callers that ask; the cache lives as long as the engine.
  static void UnloadUnusedAssets() {}

 private:
  using Erased = std::shared_ptr<void>;
  using ErasedLoader = std::function<Erased(const ResourceFile&)>;
  using ErasedFactory = std::function<Erased()>;

  static Erased LoadErased(std::type_index type, const std::string& typeName, std::string_view path);
  static std::vector<Erased> LoadAllErased(std::type_index type, std::string_view folder);
  static GameObject* LoadTemplate(std::string_view path, bool warn);
  static std::vector<GameObject*> LoadAllTemplates(std::string_view folder);
  static void AddLoader(std::type_index type, std::vector<std::string> extensions, ErasedLoader loader);
  static void AddAsset(std::type_index type, std::string path, ErasedFactory factory);
};

template <class T>
T* Resources::Load(std::string_view path) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return LoadTemplate(path, true);
  } else if constexpr (std::is_base_of_v<Component, T>) {
    GameObject* root = LoadTemplate(path, true);
    return root == nullptr ? nullptr : root->GetComponent<T>();
  } else {
    return static_cast<T*>(LoadErased(std::type_index(typeid(T)), DemangleTypeName(typeid(T).name()), path).get());
  }
}

template <class T>
bool ResourceRequest<T>::IsDone() const {
  if (!done_ && Time::FrameCount() > frame_) {
    done_ = true;
    asset_ = Resources::Load<T>(path_);
  }
  return done_;
}

template <class T>
std::shared_ptr<ResourceRequest<T>> Resources::LoadAsync(std::string_view path) {
  return std::make_shared<ResourceRequest<T>>(std::string(path), Time::FrameCount());
}

template <class T>
std::vector<T*> Resources::LoadAll(std::string_view folder) {
  std::vector<T*> out;
  if constexpr (std::is_same_v<T, GameObject>) {
    out = LoadAllTemplates(folder);
  } else if constexpr (std::is_base_of_v<Component, T>) {
    for (GameObject* root : LoadAllTemplates(folder)) {
      if (T* component = root->GetComponent<T>()) out.push_back(component);
    }
  } else {
    for (const Erased& asset : LoadAllErased(std::type_index(typeid(T)), folder)) {
      out.push_back(static_cast<T*>(asset.get()));
    }
  }
  return out;
}

template <class T>
void Resources::RegisterAsset(std::string path, std::function<std::unique_ptr<T>()> factory) {
  AddAsset(std::type_index(typeid(T)), std::move(path), [factory = std::move(factory)]() -> Erased {
    std::unique_ptr<T> asset = factory();
    return Erased(asset.release(), [](void* p) { delete static_cast<T*>(p); });
  });
}

template <class T>
void Resources::RegisterLoader(std::vector<std::string> extensions,
                               std::function<std::unique_ptr<T>(const ResourceFile&)> loader) {
  AddLoader(std::type_index(typeid(T)), std::move(extensions),
            [loader = std::move(loader)](const ResourceFile& f) -> Erased {
              std::unique_ptr<T> asset = loader(f);
              if (asset == nullptr) return nullptr;
              return Erased(asset.release(), [](void* p) { delete static_cast<T*>(p); });
            });
}

}  // namespace engine

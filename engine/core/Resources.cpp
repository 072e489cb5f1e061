/*
 * Resolves resource paths to templates and assets, using process-wide registrations and the files
 * under the content root, and keeps the results in a cache held by the current engine. A requested
 * path is normalized and checked as text, then looked up in the cache, then among things
 * registered by code, then among files, whose resolved location must lie inside the root.
 * Registering touches no engine, while loading goes through Engine::Current(). Folder loads first
 * collect and sort candidates, then load them through the single-path functions, so both share the
 * same cached results.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <map>
#include <set>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct LoaderEntry {
  std::string extension;
  std::function<std::shared_ptr<void>(const ResourceFile&)> load;
};

struct FolderTemplate {
  std::string folder;
  std::string extension;
  Resources::FileTemplateBuilder builder;
};

// Process-wide registrations.
struct ResourceRegistry {
  fs::path contentRoot = "content";
  // Keyed by asset type because the stored pointers are erased to void: the key is what makes the
  // later cast back to T valid.
  std::map<std::type_index, std::vector<LoaderEntry>> loaders;
  std::map<std::type_index, std::map<std::string, std::function<std::shared_ptr<void>()>>> assets;
  std::map<std::string, Resources::TemplateBuilder> templates;
  // Searched in order, so where folders overlap the first registered one with a matching file
  // wins.
  std::vector<FolderTemplate> folderTemplates;
};

ResourceRegistry& Registry() {
  static ResourceRegistry registry;
  return registry;
}

// Per-engine cache of what was loaded.
struct ResourceCache {
  // Keys are type name, ":" and path; assets read from files also append the extension, assets
  // made by code do not. The shared ownership here keeps the raw pointers given out by Load alive.
  std::map<std::string, std::shared_ptr<void>> assets;
  std::map<std::string, GameObject*> templates;
  std::set<std::string> warned;
};

ResourceCache& Cache() {
  return Engine::Current().Service<ResourceCache>();
}

// insert reports whether the key is new, so a path requested every frame is logged once per
// engine.
void WarnOnce(const std::string& key, const std::string& message) {
  if (Cache().warned.insert(key).second) Log::Warning("{0}", message);
}

// Drops trailing slashes so that "Skins/" and "Skins" share one key. A path of slashes alone
// becomes empty, which folder loads take as the whole root and single-path loads refuse.
std::string Normalize(std::string_view path) {
  std::string p(path);
  while (!p.empty() && p.back() == '/') p.pop_back();
  return p;
}

// The character after the prefix must be a slash: "Skins/Bob" is under "Skins", but "SkinsOld/Bob"
// is not, and a folder is not under itself.
bool IsUnder(const std::string& path, const std::string& folder) {
  if (folder.empty()) return true;
  return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

// The file exists, is a regular file and, links resolved, lies inside the content root.
bool InsideRoot(const fs::path& file) {
  // The error_code overloads report file system errors without throwing, and an error counts as
  // not inside.
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return false;
  // Both sides are resolved before comparing; comparing the unresolved text would accept a link in
  // the root that leads elsewhere.
  fs::path root = fs::weakly_canonical(Registry().contentRoot, ec);
  if (ec) return false;
  fs::path real = fs::weakly_canonical(file, ec);
  if (ec) return false;
  // Compares whole path components, not characters: with the root /a/content, the file
  // /a/content2/x differs at the last root component and is rejected.
  auto r = root.begin();
  auto f = real.begin();
  for (; r != root.end(); ++r, ++f) {
    if (f == real.end() || *r != *f) return false;
  }
  return true;
}

// The extension is appended, not substituted, so a dot in the last segment survives: "Bob.v2" with
// ".png" gives "Bob.v2.png".
fs::path FileFor(const std::string& path, const std::string& extension) {
  return Registry().contentRoot / fs::path(path + extension);
}

std::string LastSegment(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Some file whose name without extension is the path's last segment.
bool AnyFileAt(const std::string& path) {
  fs::path folder = FileFor(path, "").parent_path();
  std::string stem = LastSegment(path);
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return false;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.is_regular_file(ec) && entry.path().stem().string() == stem) return true;
  }
  return false;
}

// std::string compares characters as unsigned values, so the order does not depend on the locale.
struct Candidate {
  std::string path;
  std::string extension;
  bool operator<(const Candidate& o) const { return path != o.path ? path < o.path : extension < o.extension; }
};

// Every file under the folder (sub-folders included) as resource path and extension.
std::vector<Candidate> FilesUnder(const std::string& folder) {
  std::vector<Candidate> out;
  fs::path base = folder.empty() ? Registry().contentRoot : FileFor(folder, "");
  std::error_code ec;
  if (!fs::is_directory(base, ec)) return out;
  fs::recursive_directory_iterator it(base, fs::directory_options::skip_permission_denied, ec);
  // An error while advancing ends the walk, and the files found so far are still returned.
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const fs::directory_entry& entry = *it;
    if (!entry.is_regular_file(ec) || !InsideRoot(entry.path())) continue;
    // Relative to the content root, not to the requested folder, so the results are full resource
    // paths: content/Skins/Bob.png gives "Skins/Bob" and ".png".
    fs::path relative = entry.path().lexically_relative(Registry().contentRoot);
    // Must be read before the next line, since replace_extension strips the extension from
    // relative itself.
    std::string extension = relative.extension().string();
    std::string path = relative.replace_extension().generic_string();
    // A file name on disk can hold characters that no request may use, such as control characters;
    // those files are left out.
    if (!Resources::IsSafePath(path)) continue;
    out.push_back({path, extension});
  }
  return out;
}

}  // namespace

void Resources::SetContentRoot(fs::path root) {
  Registry().contentRoot = std::move(root);
}

const fs::path& Resources::ContentRoot() {
  return Registry().contentRoot;
}

// Checks the text alone, without touching the disk. An empty path passes because it names the root
// in folder loads, so single-path callers test for empty themselves.
bool Resources::IsSafePath(std::string_view path) {
  if (path.empty()) return true;
  if (path.front() == '/') return false;
  std::size_t start = 0;
  // start can equal size() after a trailing slash: "a/" ends with an empty part, which passes
  // because no slash follows it.
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    std::string_view part =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty() && slash != std::string_view::npos) return false;  // "a//b"
    if (part == "." || part == "..") return false;
    for (char c : part) {
      // char may be signed; without the cast, UTF-8 bytes above 0x7f would compare as negative and
      // be refused as control characters.
      auto u = static_cast<unsigned char>(c);
      if (u < 0x20 || u == 0x7f || c == '\\') return false;
    }
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

// A later registration under the same path replaces the builder, but an engine that has already
// cached the template keeps the one it built.
void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
  Registry().templates[Normalize(path)] = std::move(builder);
}

void Resources::RegisterTemplateFolder(std::string folder, std::string extension, FileTemplateBuilder builder) {
  std::string normalized = Normalize(folder);
  // A known folder and extension pair is replaced in place, so it keeps its position in the search
  // order.
  for (FolderTemplate& existing : Registry().folderTemplates) {
    if (existing.folder == normalized && existing.extension == extension) {
      existing.builder = std::move(builder);
      return;
    }
  }
  Registry().folderTemplates.push_back({std::move(normalized), std::move(extension), std::move(builder)});
}

// Keeps one loader per extension, in the order LoadErased tries them; replacing a loader keeps its
// rank. The loader is copied into each entry, not moved, because the next extension needs it too.
void Resources::AddLoader(std::type_index type, std::vector<std::string> extensions, ErasedLoader loader) {
  auto& entries = Registry().loaders[type];
  for (std::string& extension : extensions) {
    auto same =
        std::find_if(entries.begin(), entries.end(), [&](const LoaderEntry& e) { return e.extension == extension; });
    if (same != entries.end()) {
      same->load = loader;
    } else {
      entries.push_back({std::move(extension), loader});
    }
  }
}

// The factory does not run here but when an engine first loads the path.
void Resources::AddAsset(std::type_index type, std::string path, ErasedFactory factory) {
  Registry().assets[type][Normalize(path)] = std::move(factory);
}

// Nothing is cached: each call reads the file again.
std::optional<std::string> Resources::ReadText(std::string_view pathWithExtension) {
  std::string path = Normalize(pathWithExtension);
  if (path.empty() || !IsSafePath(path)) {
    Log::Warning("Resources: refused path \"{0}\"", pathWithExtension);
    return std::nullopt;
  }
  ResourceFile file{path, "", FileFor(path, "")};
  if (!InsideRoot(file.file)) {
    Log::Warning("Resources: no content file \"{0}\"", path);
    return std::nullopt;
  }
  return file.ReadText();
}

// Takes the template from the cache, else from the builder registered for the exact path, else
// from the first template folder that has a matching file. Passing false for warn silences the
// not-found message, not the one for a refused path.
GameObject* Resources::LoadTemplate(std::string_view requested, bool warn) {
  std::string path = Normalize(requested);
  if (path.empty() || !IsSafePath(path)) {
    Log::Warning("Resources.Load: refused path \"{0}\"", requested);
    return nullptr;
  }
  ResourceCache& cache = Cache();
  if (auto it = cache.templates.find(path); it != cache.templates.end()) {
    // An entry whose handle slot is 0 is dropped and the template is built again below.
    if (it->second->HandleSlot() != 0) return it->second;
    cache.templates.erase(it);
  }

  ResourceRegistry& registry = Registry();
  std::function<void(GameObject&)> build;
  if (auto it = registry.templates.find(path); it != registry.templates.end()) {
    build = it->second;
  } else {
    for (const FolderTemplate& folder : registry.folderTemplates) {
      if (!IsUnder(path, folder.folder)) continue;
      ResourceFile file{path, folder.extension, FileFor(path, folder.extension)};
      if (!InsideRoot(file.file)) continue;
      // The closure holds copies of the builder and the file, so it does not depend on the
      // registry's vector, which may reallocate if the builder registers another folder.
      FileTemplateBuilder builder = folder.builder;
      build = [builder, file](GameObject& root) { builder(root, file); };
      break;
    }
  }
  if (!build) {
    if (warn) {
      WarnOnce("GameObject:" + path, AnyFileAt(path) ? Log::Format("Resources.Load: \"{0}\" is not a template", path)
                                                     : Log::Format("Resources.Load: no template at \"{0}\"", path));
    }
    return nullptr;
  }
  Engine& engine = Engine::Current();
  // A counter and not a flag, because a builder may load another template: it goes 1, 2, then back
  // to 1, and the outer build still counts as running.
  ++engine.templateBuild_;
  GameObject* root = engine.NewObject(LastSegment(path), true);
  // Exceptions are caught here so that control goes on to the decrement; otherwise the engine
  // would stay in template building.
  try {
    build(*root);
  } catch (const std::exception& e) {
    Log::Error("Template \"{0}\" builder threw: {1}", path, e.what());
  } catch (...) {
    Log::Error("Template \"{0}\" builder threw an unknown exception", path);
  }
  --engine.templateBuild_;
  // Also reached after a builder threw: the root, as far as it was filled, is cached and returned.
  cache.templates[path] = root;
  return root;
}

// Looks in the same places as LoadTemplate except the cache, so it needs no current engine.
bool Resources::TemplateExists(std::string_view requested) {
  const std::string path = Normalize(requested);
  if (path.empty() || !IsSafePath(path)) return false;
  ResourceRegistry& registry = Registry();
  if (registry.templates.count(path) != 0) return true;
  for (const FolderTemplate& folder : registry.folderTemplates) {
    if (IsUnder(path, folder.folder) && InsideRoot(FileFor(path, folder.extension))) return true;
  }
  return false;
}

std::vector<GameObject*> Resources::LoadAllTemplates(std::string_view requested) {
  std::string folder = Normalize(requested);
  std::vector<GameObject*> out;
  if (!IsSafePath(folder)) {
    Log::Warning("Resources.LoadAll: refused folder \"{0}\"", requested);
    return out;
  }
  ResourceRegistry& registry = Registry();
  std::vector<Candidate> candidates;
  for (const auto& [path, builder] : registry.templates) {
    if (IsUnder(path, folder)) candidates.push_back({path, ""});
  }
  if (!registry.folderTemplates.empty()) {
    for (const Candidate& file : FilesUnder(folder)) {
      for (const FolderTemplate& f : registry.folderTemplates) {
        if (f.extension == file.extension && IsUnder(file.path, f.folder)) {
          // The extension is dropped because a template is named by path alone: a builder at
          // "Fighters/Bob" and a file Fighters/Bob.json become one candidate, which LoadTemplate
          // gives to the builder.
          candidates.push_back({file.path, ""});
          break;
        }
      }
    }
  }
  std::sort(candidates.begin(), candidates.end());
  // unique removes only neighbouring duplicates, so it relies on the sort before it.
  candidates.erase(std::unique(candidates.begin(), candidates.end(),
                               [](const Candidate& a, const Candidate& b) { return a.path == b.path; }),
                   candidates.end());
  // Builders run only now, when the loops over the registry are finished, so a builder that
  // registers more templates does not disturb them.
  for (const Candidate& c : candidates) {
    if (GameObject* root = LoadTemplate(c.path, false)) out.push_back(root);
  }
  return out;
}

namespace {

std::shared_ptr<void> LoadFile(std::type_index type, const LoaderEntry& loader, const std::string& path,
                               const std::string& typeName) {
  // The extension is part of the key, so two files of one type at the same path, such as Bob.png
  // and Bob.jpg, are cached separately.
  std::string key = std::string(type.name()) + ":" + path + loader.extension;
  ResourceCache& cache = Cache();
  if (auto it = cache.assets.find(key); it != cache.assets.end()) return it->second;
  ResourceFile file{path, loader.extension, FileFor(path, loader.extension)};
  if (!InsideRoot(file.file)) return nullptr;
  std::shared_ptr<void> asset;
  try {
    asset = loader.load(file);
  } catch (const std::exception& e) {
    Log::Error("Loading {0} \"{1}{2}\" threw: {3}", typeName, path, loader.extension, e.what());
  }
  // A null is not cached, so a loader that declined or threw is tried again on the next request.
  if (asset != nullptr) cache.assets[key] = asset;
  return asset;
}

}  // namespace

std::shared_ptr<void> Resources::LoadErased(std::type_index type, const std::string& typeName,
                                            std::string_view requested) {
  std::string path = Normalize(requested);
  if (path.empty() || !IsSafePath(path)) {
    Log::Warning("Resources.Load: refused path \"{0}\"", requested);
    return nullptr;
  }
  ResourceCache& cache = Cache();
  ResourceRegistry& registry = Registry();
  std::string codeKey = std::string(type.name()) + ":" + path;
  // This key has no extension, so it finds only assets made by code; LoadFile looks up those that
  // came from files.
  if (auto it = cache.assets.find(codeKey); it != cache.assets.end()) return it->second;
  if (auto assets = registry.assets.find(type); assets != registry.assets.end()) {
    if (auto it = assets->second.find(path); it != assets->second.end()) {
      // A registered factory settles the request: even when it returns null, no file is tried and
      // no warning is logged. That null is not cached, so the next request runs the factory again.
      std::shared_ptr<void> asset = it->second();
      if (asset != nullptr) cache.assets[codeKey] = asset;
      return asset;
    }
  }
  if (auto loaders = registry.loaders.find(type); loaders != registry.loaders.end()) {
    for (const LoaderEntry& loader : loaders->second) {
      // Null means that this extension has no file or that its loader gave nothing, so the next
      // extension gets its turn.
      if (std::shared_ptr<void> asset = LoadFile(type, loader, path, typeName)) return asset;
    }
  }
  bool somethingThere = AnyFileAt(path) || registry.templates.count(path) > 0;
  WarnOnce(codeKey, somethingThere ? Log::Format("Resources.Load: \"{0}\" is not a {1}", path, typeName)
                                   : Log::Format("Resources.Load: no {1} at \"{0}\"", path, typeName));
  return nullptr;
}

std::vector<std::shared_ptr<void>> Resources::LoadAllErased(std::type_index type, std::string_view requested) {
  std::string folder = Normalize(requested);
  std::vector<std::shared_ptr<void>> out;
  if (!IsSafePath(folder)) {
    Log::Warning("Resources.LoadAll: refused folder \"{0}\"", requested);
    return out;
  }
  ResourceRegistry& registry = Registry();
  struct Item {
    Candidate candidate;
    // Null marks an asset registered by code. Otherwise it points into the registry's vector, so
    // no loader may be added for this type until the items are loaded.
    const LoaderEntry* loader;
  };
  std::vector<Item> items;
  if (auto assets = registry.assets.find(type); assets != registry.assets.end()) {
    for (const auto& [path, factory] : assets->second) {
      if (IsUnder(path, folder)) items.push_back({{path, ""}, nullptr});
    }
  }
  auto loaders = registry.loaders.find(type);
  if (loaders != registry.loaders.end()) {
    for (const Candidate& file : FilesUnder(folder)) {
      for (const LoaderEntry& loader : loaders->second) {
        if (loader.extension == file.extension) {
          items.push_back({file, &loader});
          break;
        }
      }
    }
  }
  // Unlike templates, equal paths all stay: Bob.jpg and Bob.png both come back, in that order,
  // after a code asset "Bob", whose extension is empty.
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.candidate < b.candidate; });
  std::string typeName = DemangleTypeName(type.name());
  for (const Item& item : items) {
    // Files go straight to LoadFile with their own loader; LoadErased would return the first
    // loadable extension for each file sharing the path.
    std::shared_ptr<void> asset = item.loader == nullptr ? LoadErased(type, typeName, item.candidate.path)
                                                         : LoadFile(type, *item.loader, item.candidate.path, typeName);
    if (asset != nullptr) out.push_back(std::move(asset));
  }
  return out;
}

}  // namespace engine

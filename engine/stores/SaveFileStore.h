#pragma once

#include "engine/core/AppSettings.h"
#include "engine/core/Color.h"
#include "engine/stores/SaveAddress.h"
#include "engine/stores/SaveFileData.h"
#include "engine/stores/SaveResult.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

// The tagged save-file store. Values are addressed as "<file>?tag=<tag>" (or a bare
// "<file>" for a file's single untagged value) and typed: string, int, float, bool, colour;
// enums are stored as int. Each file lives in the store's folder in the text form of
// SaveFileFormat.
//
// Reads come from an in-memory cache filled on first access. Every write goes through to
// disk before it returns, atomically: the file holds its old or its new content, never a
// mix. A file that cannot be parsed is logged, renamed to "<name>.corrupt" and treated as
// missing; one over the size cap is refused with IoError and left as it is, and a write that
// would take a file over the cap is refused with IoError (logged, the old file kept). File names are
// case-sensitive; names that could leave the folder (separators,
// "..", drive letters, control characters) are refused with InvalidName and a log line.
class SaveFileStore {
 public:
  // Creates the folder when needed; removes temporary files a crash left behind.
  explicit SaveFileStore(std::string folder, std::uint64_t maxFileBytes = AppSettings::DefaultMaxSaveFileBytes);
  // One store per folder: a copy would keep a second cache that goes stale.
  SaveFileStore(const SaveFileStore&) = delete;
  SaveFileStore& operator=(const SaveFileStore&) = delete;
  SaveFileStore(SaveFileStore&&) = default;
  SaveFileStore& operator=(SaveFileStore&&) = default;

  const std::string& Folder() const { return folder_; }

  // A bare file name: the file exists. With a tag: the file exists and holds the tag.
  bool Exists(std::string_view address);

  SaveResult<std::string> LoadString(std::string_view address);
  SaveResult<std::int32_t> LoadInt(std::string_view address);
  SaveResult<float> LoadFloat(std::string_view address);
  SaveResult<bool> LoadBool(std::string_view address);
  SaveResult<Color> LoadColor(std::string_view address);
  template <class E>
  requires std::is_enum_v<E> SaveResult<E> LoadEnum(std::string_view address) {
    auto value = LoadInt(address);
    if (!value) {
      return value.Error();
    }
    return static_cast<E>(value.Value());
  }

  SaveStatus Save(std::string_view address, std::string value);
  SaveStatus Save(std::string_view address, const char* value) { return Save(address, std::string(value)); }
  SaveStatus Save(std::string_view address, std::int32_t value);
  SaveStatus Save(std::string_view address, float value);
  SaveStatus Save(std::string_view address, double value) { return Save(address, static_cast<float>(value)); }
  SaveStatus Save(std::string_view address, bool value);
  SaveStatus Save(std::string_view address, Color value);
  template <class E>
  requires std::is_enum_v<E> SaveStatus Save(std::string_view address, E value) {
    return Save(address, static_cast<std::int32_t>(value));
  }

  // With a tag: removes the tag (the file stays, other tags kept). Bare: deletes the file.
  SaveStatus Delete(std::string_view address);
  SaveStatus DeleteTag(std::string_view address);
  SaveStatus DeleteFile(std::string_view file);
  // Deletes every save file of the folder.
  SaveStatus DeleteAll();

  // The tags of a file in the order they were first saved.
  SaveResult<std::vector<std::string>> Tags(std::string_view file);

  // Several saves and tag deletions to one file, written in one atomic rewrite by Commit().
  // Nothing reaches the cache or the disk before Commit(); a failed Commit() leaves both as
  // they were. A batch is used on the store that made it, before the store goes away.
  class Batch {
   public:
    Batch& Save(std::string_view tag, std::string value) { return Put(tag, SaveValue(std::move(value))); }
    Batch& Save(std::string_view tag, const char* value) { return Put(tag, SaveValue(std::string(value))); }
    Batch& Save(std::string_view tag, std::int32_t value) { return Put(tag, SaveValue(value)); }
    Batch& Save(std::string_view tag, float value) { return Put(tag, SaveValue(value)); }
    Batch& Save(std::string_view tag, double value) { return Put(tag, SaveValue(static_cast<float>(value))); }
    Batch& Save(std::string_view tag, bool value) { return Put(tag, SaveValue(value)); }
    Batch& Save(std::string_view tag, Color value);
    template <class E>
    requires std::is_enum_v<E> Batch& Save(std::string_view tag, E value) {
      return Save(tag, static_cast<std::int32_t>(value));
    }
    // Removes the tag when the file holds it; a missing tag is no error.
    Batch& Delete(std::string_view tag);
    Batch& SaveValueAt(std::string_view tag, SaveValue value) { return Put(tag, std::move(value)); }

    const std::string& File() const { return file_; }
    bool Empty() const { return steps_.empty(); }
    // Applies the steps in order to the file's current content and writes it once; a batch
    // that changes nothing writes nothing.
    SaveStatus Commit();

   private:
    friend class SaveFileStore;
    struct Step {
      std::string tag;
      std::optional<SaveValue> value;  // none: delete the tag
    };
    Batch(SaveFileStore& store, std::string file) : store_(&store), file_(std::move(file)) {}
    Batch& Put(std::string_view tag, std::optional<SaveValue> value);

    SaveFileStore* store_;
    std::string file_;
    std::vector<Step> steps_;
  };
  Batch BeginBatch(std::string_view file) { return Batch(*this, std::string(file)); }

  // The number of rewrites of each file this store made, for tests of write batching.
  std::uint64_t WriteCount(std::string_view file) const;

  // The raw entry, for tools and tests.
  SaveResult<SaveValue> LoadValue(std::string_view address);
  SaveStatus SaveValueAt(std::string_view address, SaveValue value);

  // Forgets the cache; the next access reads the disk again.
  void ClearCache() { cache_.clear(); }

 private:
  struct CachedFile {
    bool exists = false;
    SaveFileData data;
  };

  bool ValidName(std::string_view file) const;
  CachedFile* Get(const std::string& file);
  // The cached file of a checked name: InvalidName for a refused name, IoError when unreadable.
  SaveResult<CachedFile*> Open(const std::string& file);
  std::string PathOf(const std::string& file) const { return folder_ + "/" + file; }
  SaveStatus Write(const std::string& file, CachedFile& cached, SaveFileData data);
  template <class T>
  SaveResult<T> LoadAs(std::string_view address);

  std::string folder_;
  std::uint64_t maxFileBytes_;
  std::unordered_map<std::string, CachedFile> cache_;
  std::unordered_map<std::string, std::uint64_t> writeCounts_;
};

}  // namespace engine

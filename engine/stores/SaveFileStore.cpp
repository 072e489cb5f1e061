/*
 * Serves typed reads and writes of tagged values from an in-memory copy of each file. A read
 * parses the address, has Open check the name and Get fill cache_ from disk on a miss, then looks
 * the tag up in the cached data. A write copies the cached data, changes the copy and hands it to
 * Write, which replaces the file first and the cache entry second, so a failed write leaves the
 * cache unchanged. Pointers from Open and Get lead into cache_ and hold only until the entry is
 * erased, as ClearCache and DeleteAll do.
 */
#include "engine/stores/SaveFileStore.h"

#include "engine/core/Log.h"
#include "engine/stores/internal/AtomicFile.h"
#include "engine/stores/internal/SaveFileFormat.h"

#include <filesystem>
#include <system_error>

namespace engine {

const char* SaveErrorName(SaveError error) {
  switch (error) {
    case SaveError::None:
      return "None";
    case SaveError::NotFound:
      return "NotFound";
    case SaveError::InvalidName:
      return "InvalidName";
    case SaveError::WrongType:
      return "WrongType";
    case SaveError::IoError:
      return "IoError";
  }
  return "Unknown";
}

SaveFileStore::SaveFileStore(std::string folder, std::uint64_t maxFileBytes)
    : folder_(std::move(folder)), maxFileBytes_(maxFileBytes) {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) {
    Log::Error("Save files: cannot create folder {0}: {1}", folder_, ec.message());
    return;
  }
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    std::string name = entry.path().filename().string();
    if (AtomicFile::IsTempName(name)) {
      std::error_code removeError;
      std::filesystem::remove(entry.path(), removeError);
    }
  }
}

bool SaveFileStore::ValidName(std::string_view file) const {
  SaveNameProblem problem = SaveAddress::CheckFileName(file);
  if (problem == SaveNameProblem::None) {
    return true;
  }
  // The name may be player-typed or downloaded: log its length, not its bytes; once per name.
  Log::WarningOnce(
      "SaveFileStore.name:" + std::string(file),
      Log::Format("Save files: refused a file name ({0}, {1} bytes)", SaveAddress::Describe(problem), file.size()));
  return false;
}

SaveFileStore::CachedFile* SaveFileStore::Get(const std::string& file) {
  auto it = cache_.find(file);
  if (it != cache_.end()) {
    return &it->second;
  }
  CachedFile cached;
  std::string path = PathOf(file);
  std::string text;
  std::string error;
  switch (AtomicFile::Read(path, text, error, maxFileBytes_)) {
    case AtomicFile::ReadStatus::Missing:
      // The entry is cached with exists still false, so repeated lookups of a missing file cost no
      // disk read.
      break;
    case AtomicFile::ReadStatus::Error:
      // Not cached: the next access tries again.
      Log::Error("Save files: {0}", error);
      return nullptr;
    case AtomicFile::ReadStatus::Ok:
      if (SaveFileFormat::Parse(text, cached.data, error)) {
        cached.exists = true;
      } else {
        std::string moveError;
        std::string aside = AtomicFile::MoveAside(path, ".corrupt", moveError);
        // Treating the file as missing here would let the next save overwrite the only copy of the
        // damaged data, so the access fails and nothing is cached.
        if (aside.empty()) {
          Log::Error("Save files: \"{0}\" cannot be read ({1}) nor moved aside: {2}", file, error, moveError);
          return nullptr;
        }
        Log::Error("Save files: \"{0}\" cannot be read ({1}); kept as {2}, treated as missing", file, error, aside);
        // Parse may have filled part of the data before it failed.
        cached.data = SaveFileData();
      }
      break;
  }
  // unordered_map keeps element addresses through later insertions and rehashing, so the returned
  // pointer outlives loads of other files.
  return &cache_.emplace(file, std::move(cached)).first->second;
}

SaveResult<SaveFileStore::CachedFile*> SaveFileStore::Open(const std::string& file) {
  // The name check comes before Get, since PathOf joins the name to the folder unchecked.
  if (!ValidName(file)) {
    return SaveError::InvalidName;
  }
  CachedFile* cached = Get(file);
  if (cached == nullptr) {
    return SaveError::IoError;
  }
  return cached;
}

bool SaveFileStore::Exists(std::string_view address) {
  SaveAddress parsed = SaveAddress::Parse(address);
  auto opened = Open(parsed.file);
  // A refused name or an unreadable file also counts as not existing.
  if (!opened || !opened.Value()->exists) {
    return false;
  }
  const CachedFile* cached = opened.Value();
  return !parsed.tag || cached->data.Find(parsed.tag) != nullptr;
}

SaveResult<SaveValue> SaveFileStore::LoadValue(std::string_view address) {
  SaveAddress parsed = SaveAddress::Parse(address);
  auto opened = Open(parsed.file);
  if (!opened) {
    return opened.Error();
  }
  CachedFile* cached = opened.Value();
  const SaveValue* value = cached->exists ? cached->data.Find(parsed.tag) : nullptr;
  if (value == nullptr) {
    return SaveError::NotFound;
  }
  return *value;
}

template <class T>
SaveResult<T> SaveFileStore::LoadAs(std::string_view address) {
  auto value = LoadValue(address);
  if (!value) {
    return value.Error();
  }
  // The match is on the stored alternative, with no conversion: a tag saved as int 3 and read with
  // LoadFloat gives WrongType and a log line saying it holds int, not float.
  if (const T* typed = std::get_if<T>(&value.Value())) {
    return *typed;
  }
  // A tag of another type is a fault of the file (or of the reader): said once per read.
  const SaveAddress parsed = SaveAddress::Parse(address);
  Log::Warning("Save files: \"{0}\" tag \"{1}\" holds {2}, not {3}; the caller's default stays", parsed.file,
               parsed.tag.value_or(""), KindName(KindOf(value.Value())), KindName(KindOf(SaveValue(T{}))));
  return SaveError::WrongType;
}

SaveResult<std::string> SaveFileStore::LoadString(std::string_view address) {
  return LoadAs<std::string>(address);
}
SaveResult<std::int32_t> SaveFileStore::LoadInt(std::string_view address) {
  return LoadAs<std::int32_t>(address);
}
SaveResult<float> SaveFileStore::LoadFloat(std::string_view address) {
  return LoadAs<float>(address);
}
SaveResult<bool> SaveFileStore::LoadBool(std::string_view address) {
  return LoadAs<bool>(address);
}

SaveResult<Color> SaveFileStore::LoadColor(std::string_view address) {
  auto value = LoadAs<SaveColor>(address);
  if (!value) {
    return value.Error();
  }
  const SaveColor& c = value.Value();
  return Color(c[0], c[1], c[2], c[3]);
}

// `data` must be a separate copy, not yet visible in the cache. Disk goes first: if the write
// fails, on an I/O error or on the size cap, the cache and the count stay as they were.
SaveStatus SaveFileStore::Write(const std::string& file, CachedFile& cached, SaveFileData data) {
  std::string error;
  if (!AtomicFile::Write(PathOf(file), SaveFileFormat::Write(data), error, maxFileBytes_)) {
    Log::Error("Save files: cannot write \"{0}\": {1}", file, error);
    return SaveError::IoError;
  }
  cached.exists = true;
  cached.data = std::move(data);
  ++writeCounts_[file];
  return {};
}

std::uint64_t SaveFileStore::WriteCount(std::string_view file) const {
  // Using find instead of operator[] keeps a query from adding an entry; a file without a
  // successful write counts 0.
  auto it = writeCounts_.find(std::string(file));
  return it == writeCounts_.end() ? 0 : it->second;
}

SaveFileStore::Batch& SaveFileStore::Batch::Put(std::string_view tag, std::optional<SaveValue> value) {
  // An empty value marks a deletion, which lets saves and deletions share one list and keep their
  // order.
  steps_.push_back(Step{std::string(tag), std::move(value)});
  return *this;
}

SaveFileStore::Batch& SaveFileStore::Batch::Save(std::string_view tag, Color value) {
  return Put(tag, SaveValue(SaveColor{value.r, value.g, value.b, value.a}));
}

SaveFileStore::Batch& SaveFileStore::Batch::Delete(std::string_view tag) {
  return Put(tag, std::nullopt);
}

SaveStatus SaveFileStore::Batch::Commit() {
  // An empty batch succeeds before its file name is even checked.
  if (steps_.empty()) {
    return {};
  }
  auto opened = store_->Open(file_);
  if (!opened) {
    return opened.Error();
  }
  CachedFile* cached = opened.Value();
  // The steps run on a copy, in order, so a later step on a tag wins: Save("a", 1) then
  // Delete("a") on a missing file ends with size 0, and nothing is written.
  SaveFileData data = cached->exists ? cached->data : SaveFileData();
  for (Step& step : steps_) {
    if (step.value) {
      data.Set(step.tag, std::move(*step.value));
    } else {
      data.Remove(step.tag);
    }
  }
  // The values were moved out above, so the steps cannot run twice; the batch is empty from here
  // on whether or not the write succeeds. A failed Open returns earlier and keeps them.
  steps_.clear();
  // A batch that changes nothing rewrites nothing (and creates no empty file).
  if (cached->exists ? data == cached->data : data.Size() == 0) {
    return {};
  }
  return store_->Write(file_, *cached, std::move(data));
}

SaveStatus SaveFileStore::SaveValueAt(std::string_view address, SaveValue value) {
  SaveAddress parsed = SaveAddress::Parse(address);
  auto opened = Open(parsed.file);
  if (!opened) {
    return opened.Error();
  }
  CachedFile* cached = opened.Value();
  SaveFileData data = cached->exists ? cached->data : SaveFileData();
  data.Set(parsed.tag, std::move(value));
  // Unlike Commit, this rewrites the file even when the value is unchanged, so several saves to
  // one file cost one rewrite each.
  return Write(parsed.file, *cached, std::move(data));
}

SaveStatus SaveFileStore::Save(std::string_view address, std::string value) {
  return SaveValueAt(address, std::move(value));
}
SaveStatus SaveFileStore::Save(std::string_view address, std::int32_t value) {
  return SaveValueAt(address, value);
}
SaveStatus SaveFileStore::Save(std::string_view address, float value) {
  return SaveValueAt(address, value);
}
SaveStatus SaveFileStore::Save(std::string_view address, bool value) {
  return SaveValueAt(address, value);
}
SaveStatus SaveFileStore::Save(std::string_view address, Color value) {
  return SaveValueAt(address, SaveColor{value.r, value.g, value.b, value.a});
}

SaveStatus SaveFileStore::Delete(std::string_view address) {
  SaveAddress parsed = SaveAddress::Parse(address);
  return parsed.tag ? DeleteTag(address) : DeleteFile(parsed.file);
}

SaveStatus SaveFileStore::DeleteTag(std::string_view address) {
  SaveAddress parsed = SaveAddress::Parse(address);
  auto opened = Open(parsed.file);
  if (!opened) {
    return opened.Error();
  }
  CachedFile* cached = opened.Value();
  if (!cached->exists || cached->data.Find(parsed.tag) == nullptr) {
    // A missing tag is an error here, while Batch::Delete lets it pass.
    return SaveError::NotFound;
  }
  SaveFileData data = cached->data;
  data.Remove(parsed.tag);
  return Write(parsed.file, *cached, std::move(data));
}

SaveStatus SaveFileStore::DeleteFile(std::string_view fileName) {
  if (!ValidName(fileName)) {
    return SaveError::InvalidName;
  }
  std::string file(fileName);
  std::string error;
  if (!AtomicFile::Remove(PathOf(file), error)) {
    Log::Error("Save files: {0}", error);
    return SaveError::IoError;
  }
  // An entry marked missing replaces the old one, so the next read needs no disk access and cannot
  // return the deleted values.
  cache_[file] = CachedFile{};
  return {};
}

SaveStatus SaveFileStore::DeleteAll() {
  std::error_code ec;
  SaveStatus status;
  // Paths are gathered before any removal because it is unspecified whether a directory iterator
  // sees changes made during the walk. Regular files set aside as .corrupt are taken too;
  // subfolders stay.
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    std::error_code typeError;
    if (entry.is_regular_file(typeError)) {
      paths.push_back(entry.path());
    }
  }
  if (ec) {
    Log::Error("Save files: cannot list {0}: {1}", folder_, ec.message());
    status = SaveError::IoError;
  }
  for (const auto& path : paths) {
    std::string error;
    if (!AtomicFile::Remove(path.string(), error)) {
      Log::Error("Save files: {0}", error);
      status = SaveError::IoError;
    }
  }
  // Cleared even after a failure, so later reads follow what is really on disk.
  cache_.clear();
  return status;
}

SaveResult<std::vector<std::string>> SaveFileStore::Tags(std::string_view fileName) {
  if (!ValidName(fileName)) {
    return SaveError::InvalidName;
  }
  CachedFile* cached = Get(std::string(fileName));
  if (cached == nullptr) {
    return SaveError::IoError;
  }
  if (!cached->exists) {
    return SaveError::NotFound;
  }
  return cached->data.Tags();
}

}  // namespace engine

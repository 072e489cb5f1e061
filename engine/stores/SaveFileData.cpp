/*
 * Holds the entries in a vector, which keeps their order, and finds them through recorded
 * positions: index_ for tags, untagged_ for the entry without one. The two must stay in step with
 * the vector, so each change that adds or moves an entry also updates the positions.
 */
#include "engine/stores/SaveFileData.h"

#include <bit>
#include <type_traits>

namespace engine {

std::optional<std::size_t> SaveFileData::IndexOf(const std::optional<std::string>& tag) const {
  if (!tag) {
    return untagged_;
  }
  auto it = index_.find(*tag);
  if (it == index_.end()) {
    return std::nullopt;
  }
  return it->second;
}

const SaveValue* SaveFileData::Find(const std::optional<std::string>& tag) const {
  auto index = IndexOf(tag);
  // Points into entries_, so adding a new tag or removing one can invalidate it.
  return index ? &entries_[*index].value : nullptr;
}

void SaveFileData::Set(const std::optional<std::string>& tag, SaveValue value) {
  if (auto index = IndexOf(tag)) {
    entries_[*index].value = std::move(value);
    return;
  }
  entries_.push_back({tag, std::move(value)});
  if (tag) {
    // Appending moves no other position, so one new record is enough.
    index_[*tag] = entries_.size() - 1;
  } else {
    untagged_ = entries_.size() - 1;
  }
}

bool SaveFileData::Remove(const std::optional<std::string>& tag) {
  auto index = IndexOf(tag);
  if (!index) {
    return false;
  }
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(*index));
  // Entries behind the erased one move down: after removing position 1 of four, 2 and 3 become 1
  // and 2, and their recorded positions would be wrong.
  Reindex();
  return true;
}

void SaveFileData::Reindex() {
  index_.clear();
  untagged_.reset();
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].tag) {
      index_[*entries_[i].tag] = i;
    } else {
      untagged_ = i;
    }
  }
}

std::vector<std::string> SaveFileData::Tags() const {
  std::vector<std::string> tags;
  tags.reserve(entries_.size());
  for (const auto& entry : entries_) {
    if (entry.tag) {
      tags.push_back(*entry.tag);
    }
  }
  return tags;
}

// Order counts: the same tags and values inserted in another order compare unequal.
bool SaveFileData::operator==(const SaveFileData& other) const {
  if (entries_.size() != other.entries_.size()) {
    return false;
  }
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const auto& a = entries_[i];
    const auto& b = other.entries_[i];
    // The kinds must match before the visit below, where std::get would throw on a different type.
    if (a.tag != b.tag || a.value.index() != b.value.index()) {
      return false;
    }
    // Floats compare by bits so that NaN and -0 count as stored.
    bool same = std::visit(
        [&](const auto& x) {
          using T = std::decay_t<decltype(x)>;
          const T& y = std::get<T>(b.value);
          if constexpr (std::is_same_v<T, float>) {
            return std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(y);
          } else if constexpr (std::is_same_v<T, SaveColor>) {
            for (std::size_t c = 0; c < 4; ++c) {
              if (std::bit_cast<std::uint32_t>(x[c]) != std::bit_cast<std::uint32_t>(y[c])) {
                return false;
              }
            }
            return true;
          } else {
            return x == y;
          }
        },
        a.value);
    if (!same) {
      return false;
    }
  }
  return true;
}

}  // namespace engine

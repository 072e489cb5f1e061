/*
 * Teaches Resources to turn \".bytes\" files into BinaryAsset objects holding the unmodified
 * content.
 */
#include "engine/core/BinaryAsset.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Resources.h"

namespace engine {

void BinaryAsset::RegisterLoader() {
  // The static's initializer runs once even with concurrent callers.
  static const bool registered = [] {
    Resources::RegisterLoader<BinaryAsset>({".bytes"}, [](const ResourceFile& file) -> std::unique_ptr<BinaryAsset> {
      std::optional<std::vector<std::uint8_t>> bytes = file.ReadBytes();
      if (!bytes) return nullptr;
      const std::size_t slash = file.path.rfind('/');
      // The name is the part after the last slash, extension included: \"a/b.bytes\" gives
      // \"b.bytes\".
      return std::make_unique<BinaryAsset>(slash == std::string::npos ? file.path : file.path.substr(slash + 1),
                                           std::move(*bytes));
    });
    return true;
  }();
  (void)registered;
}

}  // namespace engine

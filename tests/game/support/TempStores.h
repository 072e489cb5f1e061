#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/stores/Stores.h"

namespace gametest {

// Opens the engine's stores in a fresh temporary folder for one test and removes it after.
class TempStores {
public:
    TempStores() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gamestoresXXXXXX").string();
        char* made = mkdtemp(pattern.data());
        folder_ = made != nullptr ? made : pattern;
        engine::Stores::Open(folder_);
    }
    ~TempStores() {
        engine::Stores::Close();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TempStores(const TempStores&) = delete;
    TempStores& operator=(const TempStores&) = delete;

    const std::string& Folder() const { return folder_; }

private:
    std::string folder_;
};

}  // namespace gametest

#pragma once

#include "engine/core/Component.h"

namespace game {

// The content downloader on the intro scene's object: fetches and unpacks the content archive
// once ("DownloadContent2"). Disabled in the scene; the intro enables it.
class ZipTest : public engine::Component {};

}  // namespace game

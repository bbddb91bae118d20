#pragma once
/// Writing pictures as PNG files.
#include <filesystem>

#include "engine/render/renderer.h"

namespace engine {

/// Writes `image` (rows top to bottom) as a PNG, making the folder first; false with a log line on failure.
bool WritePng(const std::filesystem::path& path, const PixelImage& image);

}  // namespace engine

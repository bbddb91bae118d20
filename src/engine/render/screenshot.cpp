/*
 * Checks a picture's size, drops its alpha, encodes it as PNG in memory and only then touches the
 * disk. A picture that is refused or can't be encoded therefore leaves an existing file at that
 * path as it was.
 */
#include "engine/render/screenshot.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <fstream>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

namespace {
// Matches the stb write callback, which may hand over the encoded data in several pieces;
// appending keeps them in order.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

bool WritePng(const std::filesystem::path& path, const PixelImage& image) {
  // The loop and the encoder rely on this exact size: a 2 by 2 picture must hold 16 bytes.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    Log::Error("Screenshot {}: no picture to write", path.string());
    return false;
  }
  std::vector<std::uint8_t> png;
  // Screens have no use for transparency: the picture is written opaque.
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(image.width) * image.height * 3);
  for (std::size_t i = 0, j = 0; i < image.rgba.size(); i += 4, j += 3) {
    rgb[j] = image.rgba[i];
    rgb[j + 1] = image.rgba[i + 1];
    rgb[j + 2] = image.rgba[i + 2];
  }
  if (!stbi_write_png_to_func(AppendBytes, &png, image.width, image.height, 3, rgb.data(), image.width * 3)) {
    Log::Error("Screenshot {}: the picture could not be encoded", path.string());
    return false;
  }
  // With an error code, create_directories reports failure without throwing. The code isn't read:
  // a missing folder makes the open fail, which the stream test below catches.
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (!out) {
    Log::Error("Screenshot {} could not be written", path.string());
    return false;
  }
  return true;
}

}  // namespace engine

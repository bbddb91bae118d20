// Checks a photo of the photo screen against two screen shots taken right after it from the same view: the clean
// preview (only its small button at the top left) and the screen with every control. The photo must show the frame
// as the preview does and none of the controls.
//   photo_check PHOTO_FOLDER PREVIEW.png WITH_CONTROLS.png
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  bool Load(const std::string& path) {
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 3);
    if (!data) return false;
    rgb.assign(data, data + static_cast<std::size_t>(width) * height * 3);
    stbi_image_free(data);
    return true;
  }
};

/// The mean difference per channel (0..255) of two pictures over a box in fractions of their size.
double MeanDifference(const Picture& a, const Picture& b, double x0, double y0, double x1, double y1) {
  double sum = 0;
  long count = 0;
  for (int y = static_cast<int>(y0 * a.height); y < static_cast<int>(y1 * a.height); ++y) {
    for (int x = static_cast<int>(x0 * a.width); x < static_cast<int>(x1 * a.width); ++x) {
      for (int c = 0; c < 3; ++c) {
        const std::size_t i = (static_cast<std::size_t>(y) * a.width + x) * 3 + c;
        sum += std::abs(static_cast<int>(a.rgb[i]) - static_cast<int>(b.rgb[i]));
        ++count;
      }
    }
  }
  return count ? sum / count : 0;
}

int Fail(const std::string& why) {
  std::fprintf(stderr, "photo check: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Fail("usage: photo_check PHOTO_FOLDER PREVIEW.png WITH_CONTROLS.png");
  std::vector<std::filesystem::path> photos;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(argv[1], ec)) {
    if (entry.path().extension() == ".png") photos.push_back(entry.path());
  }
  if (photos.size() != 1)
    return Fail("expected one photo in " + std::string(argv[1]) + ", found " + std::to_string(photos.size()));
  Picture photo, preview, controls;
  if (!photo.Load(photos[0].string())) return Fail("cannot read " + photos[0].string());
  if (!preview.Load(argv[2]) || !controls.Load(argv[3])) return Fail("cannot read the screen shots");
  if (photo.width != preview.width || photo.height != preview.height || photo.width != controls.width ||
      photo.height != controls.height) {
    return Fail("the photo and the shots differ in size");
  }
  // Below the preview's button the preview is the clean frame; only the studio's fan turns in between.
  const double frame = MeanDifference(photo, preview, 0, 0.2, 1, 1);
  // The sticks at the bottom corners and the switches at the top right are drawn only with the controls.
  const double sticks = MeanDifference(photo, controls, 0.02, 0.7, 0.17, 0.95);
  const double switches = MeanDifference(photo, controls, 0.75, 0.05, 0.97, 0.45);
  std::printf("frame %.2f, sticks %.2f, switches %.2f\n", frame, sticks, switches);
  if (frame > 4) return Fail("the photo does not show the frame the preview shows");
  if (sticks < 3 * frame + 8 || switches < 3 * frame + 8) return Fail("the photo holds the controls");
  return 0;
}

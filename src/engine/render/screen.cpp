/*
 * Holds one width and height for the whole run, fetched through Globals on each call; reads give
 * 1280 by 720 until SetSize.
 */
#include "engine/render/screen.h"

#include "engine/core/globals.h"

namespace engine {

namespace {
struct ScreenSize {
  int width = 1280;
  int height = 720;
};
}  // namespace

int Screen::width() { return Globals::Get<ScreenSize>().width; }
int Screen::height() { return Globals::Get<ScreenSize>().height; }
void Screen::SetSize(int width, int height) {
  auto& s = Globals::Get<ScreenSize>();
  s.width = width;
  s.height = height;
}

}  // namespace engine

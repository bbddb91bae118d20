#pragma once
/// The size of the screen that the game draws into, in pixels. The window sets it; UI and cameras read it.
namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int width, int height);
};

}  // namespace engine

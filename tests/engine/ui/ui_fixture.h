/*
 * Gives each UI test its own application, a 1920 by 1080 screen and one canvas, and turns calls
 * such as Tap and Key into events passed straight to the UI system. No renderer is added. The ui
 * and canvas pointers are set in SetUp and must not be used after TearDown.
 */
#pragma once
/// A fresh application with the UI module and one canvas, and helpers that act as fingers and keys.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "engine/ui/ui_system.h"
#include "engine/ui/widget_kit.h"
#include "support/test_app.h"

namespace engine {
// GoogleTest finds this by argument-dependent lookup, so it has to stay in Rect's namespace.
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}
}  // namespace engine

namespace ui_testing {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<engine::Application>(testing_support::TestOptions(dir.path()));
    ui = &engine::UiSystem::Get();
    ui->SetScreenSize({1920, 1080});
    canvas = &engine::WidgetKit::MakeCanvas("Canvas");
  }
  void TearDown() override { app.reset(); }

  engine::Transform& root() { return canvas->transform(); }
  engine::RectTransform& Element(const std::string& name, engine::Vector2 anchor, engine::Vector2 size,
                                 engine::Transform* parent = nullptr) {
    engine::RectTransform& rt = engine::WidgetKit::MakeElement(parent ? *parent : root(), name, size);
    rt.SetAnchor(anchor);
    return rt;
  }

  // The id links the phases of one finger; use different ids for simultaneous touches.
  void Down(std::int64_t id, engine::Vector2 p) {
    ui->HandleEvent(engine::PointerEvent{id, engine::PointerPhase::Began, p});
  }
  void Move(std::int64_t id, engine::Vector2 p) {
    ui->HandleEvent(engine::PointerEvent{id, engine::PointerPhase::Moved, p});
  }
  void Up(std::int64_t id, engine::Vector2 p) {
    ui->HandleEvent(engine::PointerEvent{id, engine::PointerPhase::Ended, p});
  }
  // Press and release share one point, with no frame run in between.
  void Tap(engine::GameObject& go, std::int64_t id = 1) {
    const engine::Vector2 c = ui->CenterOf(go);
    Down(id, c);
    Up(id, c);
  }
  void Key(const std::string& name, bool down) { ui->HandleEvent(engine::KeyEvent{name, down, false}); }
  void Frames(int n = 1) { testing_support::RunFrames(*app, n); }

  // Declared before app, so the folder outlives the application that uses it.
  testing_support::TempDir dir;
  std::unique_ptr<engine::Application> app;
  engine::UiSystem* ui = nullptr;
  engine::Canvas* canvas = nullptr;
};

}  // namespace ui_testing

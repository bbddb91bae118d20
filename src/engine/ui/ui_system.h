#pragma once
/// The screens' engine module: it lays out every canvas, routes fingers and keys to controls, draws the canvases
/// through the 2D batch, and answers the questions that the headless player and tests ask (which controls are on
/// screen, what texts are shown, what lies under a point).
///
/// Input arrives through HandleEvent, which the input module calls with the window's events.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/input_events.h"
#include "engine/render/ui_batch.h"
#include "engine/scene/application.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class InputField;
class Renderer;
class Texture;

class UiSystem : public Module {
 public:
  /// Virtual fingers of keys have ids from here up.
  static constexpr std::int64_t kKeyPointerBase = std::int64_t{1} << 40;
  /// Reference px a pressed finger travels before a scroll view takes the drag.
  static constexpr float kDragThreshold = 14;

  /// The module of the current application, or nullptr.
  static UiSystem* Find();
  /// The module of the current application, added when missing.
  static UiSystem& Get();

  void SetScreenSize(Vector2 pixels) { _screenSize = pixels; }
  Vector2 screenSize() const { return _screenSize; }
  /// Each control with a key binding shows its key; switched off by the first touch (a finger other than the
  /// mouse), since a touch screen needs no key hints.
  bool showKeyHints = true;
  /// Where the blurred 3D frame comes from (a GL texture name; 0 for none).
  std::function<std::uint32_t()> blurredBackground;

  void HandleEvent(const InputEvent& event);
  /// Events to take at the start of each frame (keys and text that the input module gathered), in order.
  std::function<std::vector<InputEvent>()> frameInput;
  /// Owns this module's subscriptions to other modules.
  const Lifetime& lifetime() const { return _lifetime; }

  /// Raised when a control is clicked: the place for the click sound.
  Event<GameObject&> controlClicked;

  // Queries. Every one lays the screens out first, so it sees the tree as it is now.
  struct ControlInfo {
    std::string name;
    std::string label;
    bool enabled = false;
    Rect rect;  // window px
  };
  /// The controls on screen (buttons, toggles, sliders, and any object with its own pointer handler), in drawing
  /// order.
  std::vector<ControlInfo> Controls();
  /// Every text a player can read now, in drawing order.
  std::vector<std::string> VisibleTexts();
  /// A UI object by name that is active in the tree; objects that hear fingers are preferred to others.
  GameObject* FindControl(const std::string& name);
  /// The control whose label reads `text`, or the object of a visible label that reads it.
  GameObject* FindByText(const std::string& text);
  /// The object whose graphic is drawn topmost at this window point and takes fingers, or nullptr.
  GameObject* HitTest(Vector2 screenPoint);
  /// Active, not fully faded, and at least partly on screen.
  bool IsVisible(GameObject& object);
  /// Something outside the object's own subtree is topmost at its centre, or nothing takes fingers there.
  bool IsCovered(GameObject& object);
  /// Visible, not covered, and (for a control) interactable: a finger at its centre would work it.
  bool IsTappable(GameObject& object);
  /// A window point on the object: its centre.
  Vector2 CenterOf(GameObject& object);
  /// The finger's last position lies on something that takes fingers (a button, a panel).
  bool IsPointerOverUI(std::int64_t pointerId);
  bool IsPointerDown(std::int64_t pointerId) const;

  /// Lays out and gathers every canvas into `batch` (Begin and Flush are the caller's).
  void Populate(UiBatch& batch);
  /// Lays out, gathers and draws into the bound framebuffer (needs a GL context).
  void Draw();
  int lastDrawCalls() const { return _batch.drawCalls(); }

  InputField* focusedField() const;
  void SetFocus(InputField* field);

  /// Draws every frame as the renderer's overlay, over the 3D picture, at the renderer's size; translucent panels
  /// get the renderer's blurred copy of that picture. Ends when this module does.
  void AttachTo(Renderer& renderer);

  void OnInput() override;
  void OnDraw(float interpolation) override;
  /// Draws in this module's own turn instead (no renderer: a bare GL context).
  bool drawsEachFrame = false;

 private:
  struct Item {
    Graphic* graphic = nullptr;
    GameObject* object = nullptr;
    bool shadow = false;  // the drop shadow of the object's image
    GraphicContext context;
    bool raycast = false;
    bool interactable = true;
    Rect clip;  // window px
  };
  struct Pointer {
    std::int64_t id = 0;
    Vector2 position{0};
    Vector2 pressPosition{0};
    bool pressed = false;
    bool fromKey = false;
    Ref<GameObject> pressTarget;
    Ref<GameObject> dragOwner;
    Ref<GameObject> hover;
  };

  void Rebuild();
  void Visit(GameObject& go, float alpha, bool interactable, bool blocks, Rect clip);
  const Item* TopItemAt(Vector2 p) const;
  Vector2 CenterNow(GameObject& object) const;
  bool CoveredNow(GameObject& object) const;
  GameObject* HandlerTarget(GameObject* hit) const;
  template <class F>
  void Send(GameObject* target, F&& call);
  PointerEventData DataFor(const Pointer& p, Vector2 delta = Vector2(0)) const;
  void UpdateHover(Pointer& p);

  void OnPointer(const PointerEvent& e);
  void Press(Pointer& p);
  void Release(Pointer& p, bool canceled);
  void OnKey(const KeyEvent& e);
  void OnFocus(const FocusEvent& e);
  void LiftAll();

  Vector2 _screenSize{1920, 1080};
  std::vector<Item> _items;
  std::map<std::int64_t, Pointer> _pointers;
  std::map<std::string, std::int64_t> _keyFingers;
  std::int64_t _nextKeyFinger = kKeyPointerBase;
  Ref<Component> _focused;
  UiBatch _batch;
  bool _wantsBlur = false;  // the last frame drew a blurred patch
  std::shared_ptr<Texture> _blur;
  std::unique_ptr<Lifetime> _overlay;
  Lifetime _lifetime;
};

}  // namespace engine

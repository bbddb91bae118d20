/*
 * Runs the interface from one flat list. Rebuild walks the active canvases and lists their
 * graphics in draw order with inherited alpha, clip and input flags; drawing reads the list
 * forwards and hit tests read it backwards, so what is drawn last is hit first. Input events
 * become calls on the handlers of the hit object or its nearest ancestor that has one, with state
 * kept per pointer from press to release. Keys act through pointers of their own. The list holds
 * raw pointers, so HandleEvent, Populate and the tree queries rebuild it first.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/font_library.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Turns position and size into two corners: x 10, y 20, width 30, height 40 gives 10, 20, 40, 60.
Vector4 ClipVector(const Rect& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }

// Climbs from the object to the top of its tree; an object counts as inside itself.
bool IsInside(const GameObject& object, const GameObject& root) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    if (&t->gameObject() == &root) return true;
  }
  return false;
}

bool HasActiveHandler(const GameObject& go) {
  for (const auto& c : go.components()) {
    // A disabled handler does not count, so a press passes on to an ancestor that can answer it.
    if (!c->isActiveAndEnabled()) continue;
    if (dynamic_cast<const PointerHandler*>(c.get())) return true;
  }
  return false;
}

}  // namespace

UiSystem* UiSystem::Find() {
  if (!Application::Exists()) return nullptr;
  return Application::Current().GetModule<UiSystem>();
}

// Adds the module on first use. Unlike Find, it needs an application to exist already.
UiSystem& UiSystem::Get() {
  if (UiSystem* ui = Find()) return *ui;
  return Application::Current().AddModule<UiSystem>();
}

// --- The tree --------------------------------------------------------------------------------------------------

void UiSystem::Rebuild() {
  _items.clear();
  std::vector<Canvas*> canvases;
  for (Canvas* c : FindObjectsOfType<Canvas>()) {
    if (!c->isActiveAndEnabled()) continue;
    const Transform* parent = c->transform().parent();
    // Visiting a nested canvas here as well would list its graphics twice, since the walk from the
    // outer canvas reaches it.
    if (parent && parent->gameObject().GetComponentInParent<Canvas>()) continue;  // nested: part of its parent
    canvases.push_back(c);
  }
  // The stable sort keeps canvases of equal sortOrder in the order they were found, so their
  // layering does not depend on the sort.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  const Rect screen{0, 0, _screenSize.x, _screenSize.y};
  for (Canvas* c : canvases) {
    // Layout comes before the walk because Visit reads the screen rectangles for clipping.
    c->Layout(_screenSize);
    Visit(c->gameObject(), 1, true, true, screen);
  }
}

void UiSystem::Visit(GameObject& go, float alpha, bool interactable, bool blocks, Rect clip) {
  if (!go.activeInHierarchy() || go.destroyed()) return;
  auto* rt = go.GetComponent<RectTransform>();
  // An object without a RectTransform ends the walk, so its children are not listed either.
  if (!rt) return;
  if (auto* group = go.GetComponent<CanvasGroup>(); group && group->enabled()) {
    alpha *= Clamp01(group->alpha);
    interactable = interactable && group->interactable;
    blocks = blocks && group->blocksRaycasts;
  }
  if (auto* mask = go.GetComponent<RectMask>(); mask && mask->enabled()) clip = clip.Intersect(rt->screenRect());

  GraphicContext context{alpha, ClipVector(clip)};
  auto* image = go.GetComponent<Image>();
  auto* shadow = go.GetComponent<DropShadow>();
  for (const auto& c : go.components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (!g || !g->enabled() || g->destroyed()) continue;
    // The shadow goes in just ahead of its image, so it is drawn beneath, and it takes no hits.
    if (g == image && shadow && shadow->enabled()) {
      _items.push_back({g, &go, true, context, false, interactable, clip});
    }
    // A fully transparent graphic stays in the list but cannot be hit, so what lies behind it
    // receives the finger.
    _items.push_back({g, &go, false, context, g->raycastTarget && blocks && alpha > 0, interactable, clip});
  }
  for (Transform* child : go.transform().children()) Visit(child->gameObject(), alpha, interactable, blocks, clip);
}

// Returns the topmost hit, whether or not it is interactable; callers check that themselves. The
// pointer refers into the list and is valid only until the next Rebuild.
const UiSystem::Item* UiSystem::TopItemAt(Vector2 p) const {
  for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
    if (!it->raycast || !it->clip.Contains(p)) continue;
    if (it->graphic->rectTransform().ContainsScreenPoint(p)) return &*it;
  }
  return nullptr;
}

// Climbs from the hit graphic to the nearest object that listens, so pressing a label on a button
// reaches the button.
GameObject* UiSystem::HandlerTarget(GameObject* hit) const {
  for (GameObject* go = hit; go; go = go->transform().parent() ? &go->transform().parent()->gameObject() : nullptr) {
    if (HasActiveHandler(*go)) return go;
  }
  return nullptr;
}

template <class F>
void UiSystem::Send(GameObject* target, F&& call) {
  if (!target || target->destroyed()) return;
  // A handler may switch screens; collect first, then call those still active.
  std::vector<Ref<Component>> handlers;
  for (const auto& c : target->components()) {
    if (dynamic_cast<PointerHandler*>(c.get())) handlers.emplace_back(c.get());
  }
  for (const Ref<Component>& h : handlers) {
    // Each handler is checked again right before its call, because an earlier one may have
    // disabled or destroyed it.
    Component* c = h.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    call(*dynamic_cast<PointerHandler*>(c));
  }
}

// --- Fingers ---------------------------------------------------------------------------------------------------

void UiSystem::HandleEvent(const InputEvent& event) {
  // The list is rebuilt for each event, so an event sees the screen as the previous one left it.
  Rebuild();
  if (const auto* p = std::get_if<PointerEvent>(&event)) {
    OnPointer(*p);
  } else if (const auto* k = std::get_if<KeyEvent>(&event)) {
    OnKey(*k);
  } else if (const auto* t = std::get_if<TextEvent>(&event)) {
    if (InputField* field = focusedField()) field->InsertText(t->text);
  } else if (const auto* f = std::get_if<FocusEvent>(&event)) {
    OnFocus(*f);
  }
}

PointerEventData UiSystem::DataFor(const Pointer& p, Vector2 delta) const {
  PointerEventData d;
  d.pointerId = p.id;
  d.position = p.position;
  d.delta = delta;
  d.pressPosition = p.pressPosition;
  d.fromKey = p.fromKey;
  return d;
}

void UiSystem::UpdateHover(Pointer& p) {
  const Item* top = TopItemAt(p.position);
  // A graphic that is not interactable still blocks: the pointer then hovers nothing, and not the
  // control beneath.
  GameObject* now = top && top->interactable ? HandlerTarget(top->object) : nullptr;
  if (p.hover.get() == now) return;
  const PointerEventData d = DataFor(p);
  // The old object hears the exit before the new one hears the enter, and the same object twice in
  // a row hears neither.
  if (GameObject* old = p.hover.get()) Send(old, [&](PointerHandler& h) { h.OnPointerExit(d); });
  p.hover = now;
  if (now) Send(now, [&](PointerHandler& h) { h.OnPointerEnter(d); });
}

void UiSystem::OnPointer(const PointerEvent& e) {
  // A touch hides the key hints; pointer 0 and ids from kKeyPointerBase up leave them as they are.
  if (e.pointerId != 0 && e.pointerId < kKeyPointerBase) showKeyHints = false;
  Pointer& p = _pointers[e.pointerId];
  p.id = e.pointerId;
  // Must be taken before the stored position is overwritten. Only the move phases use it, so the
  // meaningless first value of a new pointer does no harm.
  const Vector2 delta = e.position - p.position;
  p.position = e.position;
  switch (e.phase) {
    case PointerPhase::Began:
      p.pressPosition = e.position;
      UpdateHover(p);
      Press(p);
      break;
    case PointerPhase::Moved:
    case PointerPhase::Stationary: {
      UpdateHover(p);
      if (!p.pressed) break;
      const PointerEventData d = DataFor(p, delta);
      // Once a scroll view owns the drag, the movement goes to it alone, without another threshold
      // test.
      if (GameObject* owner = p.dragOwner.get()) {
        Send(owner, [&](PointerHandler& h) { h.OnDrag(d); });
        break;
      }
      GameObject* target = p.pressTarget.get();
      // Keeps the threshold in proportion to the window: at 960 by 540 the scale is 0.5, so half
      // the distance starts a drag.
      const float scale = _screenSize.y > 0 ? std::min(_screenSize.x / 1920.0F, _screenSize.y / 1080.0F) : 1.0F;
      if (glm::length(p.position - p.pressPosition) > kDragThreshold * scale) {
        bool keeps = false;
        // One handler that keeps its drags is enough to stop a scroll view from taking over; a
        // slider inside a list relies on this.
        if (target) Send(target, [&](PointerHandler& h) { keeps = keeps || h.KeepsDrag(); });
        if (!keeps) {
          // The nearest scroll view from the pressed object up (or from what lies under the start) takes the drag.
          GameObject* start = target;
          if (!start) {
            const Item* under = TopItemAt(p.pressPosition);
            start = under ? under->object : nullptr;
          }
          // The climb starts at the object itself, so a scroll view pressed directly can take its
          // own drag.
          for (GameObject* go = start; go;
               go = go->transform().parent() ? &go->transform().parent()->gameObject() : nullptr) {
            bool takes = false;
            Send(go, [&](PointerHandler& h) { takes = takes || h.TakesChildDrags(); });
            if (!takes) continue;
            // The control that was pressed gets a cancelled release, so it does not stay held
            // while the view scrolls. Clearing pressTarget afterwards rules out a click when the
            // finger lifts.
            if (target && target != go) {
              PointerEventData up = d;
              up.canceled = true;
              Send(target, [&](PointerHandler& h) { h.OnPointerUp(up); });
            }
            p.pressTarget = nullptr;
            p.dragOwner = go;
            // The view hears the start and then this same movement, so the distance of the current
            // event is not lost.
            Send(go, [&](PointerHandler& h) { h.OnBeginDrag(d); });
            Send(go, [&](PointerHandler& h) { h.OnDrag(d); });
            return;
          }
        }
      }
      // Below the threshold, or when nothing above takes the drag, the pressed control follows the
      // finger itself.
      if (target) Send(target, [&](PointerHandler& h) { h.OnDrag(d); });
      break;
    }
    case PointerPhase::Ended:
    case PointerPhase::Canceled:
      // Release needs the stored pointer for its release and click calls, so it runs before the
      // entry is erased.
      Release(p, e.phase == PointerPhase::Canceled);
      // A finger that leaves the glass hovers nowhere; the mouse (pointer 0) keeps hovering.
      if (e.pointerId != 0) {
        const PointerEventData d = DataFor(p);
        if (GameObject* old = p.hover.get()) Send(old, [&](PointerHandler& h) { h.OnPointerExit(d); });
        _pointers.erase(e.pointerId);
      }
      break;
  }
}

// Records what was pressed even when that is nothing: a press on an inert area leaves pressTarget
// null, yet the pointer counts as pressed, so a drag from there can still scroll.
void UiSystem::Press(Pointer& p) {
  p.pressed = true;
  p.dragOwner = nullptr;
  const Item* top = TopItemAt(p.position);
  GameObject* target = top && top->interactable ? HandlerTarget(top->object) : nullptr;
  p.pressTarget = target;
  // Pressing anywhere but the focused field ends its editing. This happens before the new target
  // hears the press.
  if (InputField* field = focusedField(); field && (!target || &field->gameObject() != target)) SetFocus(nullptr);
  const PointerEventData d = DataFor(p);
  if (target) Send(target, [&](PointerHandler& h) { h.OnPointerDown(d); });
}

// Ends a press in one of two ways. A drag owner hears only OnEndDrag, so scrolling never clicks; a
// pressed control hears OnPointerUp, then OnPointerClick if the press was not cancelled and ended
// over it.
void UiSystem::Release(Pointer& p, bool canceled) {
  if (!p.pressed) return;
  p.pressed = false;
  PointerEventData d = DataFor(p);
  d.canceled = canceled;
  if (GameObject* owner = p.dragOwner.get()) {
    Send(owner, [&](PointerHandler& h) { h.OnEndDrag(d); });
  } else if (GameObject* target = p.pressTarget.get()) {
    Send(target, [&](PointerHandler& h) { h.OnPointerUp(d); });
    // A key cannot slide off its control, so its release needs no hit test.
    bool over = p.fromKey;
    if (!over) {
      const Item* top = TopItemAt(p.position);
      // Ending on a child of the target, such as its label, still counts as over it.
      over = top && IsInside(*top->object, *target);
    }
    if (!canceled && over) Send(target, [&](PointerHandler& h) { h.OnPointerClick(d); });
  }
  p.pressTarget = nullptr;
  p.dragOwner = nullptr;
}

// --- Keys as fingers -------------------------------------------------------------------------------------------

void UiSystem::OnKey(const KeyEvent& e) {
  if (InputField* field = focusedField()) {
    // While a field has the keyboard, keys type; none presses a control.
    if (e.down) field->HandleKey(e.key);
    return;
  }
  // Auto-repeat must not press again while the key is held.
  if (e.repeat) return;
  if (e.down) {
    if (_keyFingers.count(e.key)) return;
    KeyBinding* chosen = nullptr;
    // Walks from the top of the draw order, so when several visible bindings share a key, the
    // topmost uncovered one gets it.
    for (auto it = _items.rbegin(); it != _items.rend() && !chosen; ++it) {
      auto* binding = dynamic_cast<KeyBinding*>(it->graphic);
      if (!binding || !it->interactable || !binding->Binds(e.key) || it->context.alpha <= 0) continue;
      // A control under a modal layer is not pressed through it.
      if (CoveredNow(*it->object)) continue;
      chosen = binding;
    }
    if (!chosen) return;
    GameObject* target = HandlerTarget(&chosen->gameObject());
    if (!target) return;
    // Every press gets a fresh id, so several keys can hold different controls at once, each with
    // its own pointer.
    const std::int64_t id = _nextKeyFinger++;
    Pointer& p = _pointers[id];
    p.id = id;
    p.fromKey = true;
    // The pointer sits at the centre of the binding's rectangle, which gives handlers that read
    // the position a sensible point.
    p.position = p.pressPosition = chosen->rectTransform().screenRect().center();
    p.pressed = true;
    p.pressTarget = target;
    // The hover is set directly, without a hit test, so that the release can send the matching
    // exit.
    p.hover = target;
    _keyFingers[e.key] = id;
    const PointerEventData d = DataFor(p);
    Send(target, [&](PointerHandler& h) { h.OnPointerEnter(d); });
    Send(target, [&](PointerHandler& h) { h.OnPointerDown(d); });
  } else {
    auto it = _keyFingers.find(e.key);
    if (it == _keyFingers.end()) return;
    const std::int64_t id = it->second;
    _keyFingers.erase(it);
    auto pit = _pointers.find(id);
    if (pit == _pointers.end()) return;
    Pointer& p = pit->second;
    Release(p, false);
    const PointerEventData d = DataFor(p);
    // The exit follows the release, mirroring the enter and press sent when the key went down.
    if (GameObject* old = p.hover.get()) Send(old, [&](PointerHandler& h) { h.OnPointerExit(d); });
    _pointers.erase(pit);
  }
}

void UiSystem::OnFocus(const FocusEvent& e) {
  // Releases may not arrive once the window has lost focus, so every held pointer is cancelled
  // now.
  if (!e.focused) LiftAll();
}

void UiSystem::LiftAll() {
  // Handlers may change the pointer map while it is being emptied, so the ids are copied first and
  // each is looked up again.
  std::vector<std::int64_t> ids;
  for (auto& [id, p] : _pointers) ids.push_back(id);
  for (std::int64_t id : ids) {
    auto it = _pointers.find(id);
    if (it == _pointers.end()) continue;
    Pointer& p = it->second;
    Release(p, true);
    const PointerEventData d = DataFor(p);
    if (GameObject* old = p.hover.get()) Send(old, [&](PointerHandler& h) { h.OnPointerExit(d); });
  }
  _pointers.clear();
  _keyFingers.clear();
}

bool UiSystem::IsPointerDown(std::int64_t pointerId) const {
  auto it = _pointers.find(pointerId);
  return it != _pointers.end() && it->second.pressed;
}

bool UiSystem::IsPointerOverUI(std::int64_t pointerId) {
  auto it = _pointers.find(pointerId);
  if (it == _pointers.end()) return false;
  // The interface may have changed since the pointer last moved, so its stored position is tested
  // against a fresh list.
  Rebuild();
  return TopItemAt(it->second.position) != nullptr;
}

// --- Focus -----------------------------------------------------------------------------------------------------

InputField* UiSystem::focusedField() const {
  Component* c = _focused.get();
  // A focused field that has been hidden or disabled counts as no focus, so keys go back to
  // pressing controls.
  if (!c || !c->isActiveAndEnabled()) return nullptr;
  return static_cast<InputField*>(c);
}

void UiSystem::SetFocus(InputField* field) {
  InputField* old = focusedField();
  if (old == field) return;
  // The new focus is stored before the old field ends its edit, so code run by EndEdit already
  // sees the new state.
  _focused = field;
  if (old) old->EndEdit();
}

// --- Queries ---------------------------------------------------------------------------------------------------

bool UiSystem::IsVisible(GameObject& object) {
  Rebuild();
  if (!object.activeInHierarchy()) return false;
  const Rect screen{0, 0, _screenSize.x, _screenSize.y};
  for (const Item& item : _items) {
    // The object is visible if at least one graphic of it or its descendants shows some area
    // within its clip and the window. Shadows and key bindings do not count.
    if (item.shadow || !IsInside(*item.object, object) || item.context.alpha <= 0) continue;
    if (dynamic_cast<KeyBinding*>(item.graphic)) continue;
    const Rect r = item.graphic->rectTransform().screenRect().Intersect(item.clip).Intersect(screen);
    if (r.width > 0 && r.height > 0) return true;
  }
  return false;
}

Vector2 UiSystem::CenterNow(GameObject& object) const {
  auto* rt = object.GetComponent<RectTransform>();
  if (!rt) return Vector2(0);
  // The third component of 1 makes the matrix apply its translation, and using the matrix keeps
  // the centre right for a rotated or scaled element.
  return Vector2(rt->toScreen() * glm::vec3(rt->rect().center(), 1));
}

// Tests the centre point only and uses the list as it stands. An object with no raycast target at
// its centre also counts as covered.
bool UiSystem::CoveredNow(GameObject& object) const {
  const Item* top = TopItemAt(CenterNow(object));
  return !top || !IsInside(*top->object, object) || !top->interactable;
}

Vector2 UiSystem::CenterOf(GameObject& object) {
  Rebuild();
  return CenterNow(object);
}

bool UiSystem::IsCovered(GameObject& object) {
  Rebuild();
  return CoveredNow(object);
}

bool UiSystem::IsTappable(GameObject& object) {
  // IsVisible has just rebuilt the list, so CoveredNow can use it without a second walk.
  if (!IsVisible(object) || CoveredNow(object)) return false;
  auto* s = object.GetComponent<Selectable>();
  // An object without a Selectable has no state that could refuse the tap.
  return !s || s->IsInteractable();
}

GameObject* UiSystem::HitTest(Vector2 screenPoint) {
  Rebuild();
  const Item* top = TopItemAt(screenPoint);
  return top ? top->object : nullptr;
}

std::vector<UiSystem::ControlInfo> UiSystem::Controls() {
  Rebuild();
  std::vector<ControlInfo> out;
  std::vector<GameObject*> seen;
  const Rect screen{0, 0, _screenSize.x, _screenSize.y};
  for (const Item& item : _items) {
    // A control is anything that hears fingers: the toolkit's widgets and a screen's own pointer handlers.
    GameObject* go = item.object;
    if (!HasActiveHandler(*go) || item.context.alpha <= 0) continue;
    // An object with several graphics appears several times in the list but is reported once, at
    // its first place in draw order.
    if (std::find(seen.begin(), seen.end(), go) != seen.end()) continue;
    // A control scrolled out of its view, or off the window, is not on screen.
    const Rect rect = go->GetComponent<RectTransform>()->screenRect();
    const Rect shown = rect.Intersect(item.clip).Intersect(screen);
    if (shown.width <= 0 || shown.height <= 0) continue;
    seen.push_back(go);
    auto* s = go->GetComponent<Selectable>();
    std::string label;
    if (s) {
      // A Selectable supplies its own label; other handlers borrow the first text found on or
      // below them.
      label = s->label();
    } else if (auto* t = go->GetComponentInChildren<Text>(); t) {
      label = t->displayedText();
    }
    // Reports the whole rectangle, even when only part of it is within the view.
    out.push_back({go->name(), std::move(label), item.interactable && (!s || s->IsInteractable()), rect});
  }
  return out;
}

std::vector<std::string> UiSystem::VisibleTexts() {
  Rebuild();
  std::vector<std::string> out;
  const Rect screen{0, 0, _screenSize.x, _screenSize.y};
  for (const Item& item : _items) {
    auto* t = dynamic_cast<Text*>(item.graphic);
    // The inherited alpha and the text's own colour can each hide it, so both are checked.
    if (!t || t->text().empty() || item.context.alpha <= 0 || t->color.a <= 0) continue;
    const Rect r = t->rectTransform().screenRect().Intersect(item.clip).Intersect(screen);
    if (r.width <= 0 || r.height <= 0) continue;
    out.push_back(t->displayedText());
  }
  return out;
}

GameObject* UiSystem::FindControl(const std::string& name) {
  Rebuild();
  GameObject* other = nullptr;
  for (const Item& item : _items) {
    if (item.object->name() != name) continue;
    // An object that listens for pointers wins at once; otherwise the first object of that name is
    // kept as a fallback. Visibility is not checked.
    if (HasActiveHandler(*item.object)) return item.object;
    if (!other) other = item.object;
  }
  return other;
}

GameObject* UiSystem::FindByText(const std::string& text) {
  for (const ControlInfo& c : Controls()) {
    if (c.label == text) return FindControl(c.name);
  }
  // No control carries this label, so plain texts are tried next, using the list that Controls has
  // just rebuilt.
  for (const Item& item : _items) {
    auto* t = dynamic_cast<Text*>(item.graphic);
    if (t && item.context.alpha > 0 && t->displayedText() == text) {
      // The control the label belongs to, when it is on one.
      if (auto* s = t->GetComponentInParent<Selectable>()) return &s->gameObject();
      return item.object;
    }
  }
  return nullptr;
}

// --- Drawing ---------------------------------------------------------------------------------------------------

void UiSystem::Populate(UiBatch& batch) {
  Rebuild();
  // Worked out anew on each pass, so the blur is no longer asked for once the last image wanting
  // it is gone or transparent.
  _wantsBlur = false;
  for (const Item& item : _items) {
    if (item.context.alpha <= 0) continue;
    if (auto* image = dynamic_cast<Image*>(item.graphic); image && image->blurBackground) _wantsBlur = true;
    if (item.shadow) {
      // The cast holds because Visit creates shadow items for Image graphics only.
      auto* image = static_cast<Image*>(item.graphic);
      image->PopulateShadow(batch, item.context, *item.object->GetComponent<DropShadow>());
      continue;
    }
    // Without hints a binding is not drawn but stays in the list, where OnKey looks for it.
    if (auto* binding = dynamic_cast<KeyBinding*>(item.graphic); binding && !showKeyHints) continue;
    item.graphic->Populate(batch, item.context);
  }
  FontLibrary& fonts = FontLibrary::Get();
  // The atlas is handed over after all items, because shaping their text can add glyphs to it.
  batch.SetGlyphAtlas(fonts.atlasWidth(), fonts.atlasHeight(), fonts.atlasPixels(), fonts.atlasVersion());
  batch.SetBlurTexture(blurredBackground ? blurredBackground() : 0);
}

void UiSystem::Draw() {
  _batch.Begin(_screenSize);
  Populate(_batch);
  _batch.Flush();
}

void UiSystem::OnInput() {
  // The input source is optional; without one, events have to come through HandleEvent.
  if (!frameInput) return;
  for (const InputEvent& e : frameInput()) HandleEvent(e);
}

void UiSystem::OnDraw(float /*interpolation*/) {
  // When this is off, drawing waits for a call to Draw or Populate.
  if (drawsEachFrame) Draw();
}

}  // namespace engine

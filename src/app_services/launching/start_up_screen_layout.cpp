/*
 * Builds the start-up screen on the object it is given and puts the runner on that same object, so
 * destroying it removes the widgets, the animator and the running coroutine together. The widgets
 * come first because the runner is handed their addresses at the end. The stages themselves are
 * not set here.
 */
#include "app_services/launching/services_initializer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget_kit.h"

namespace Initialization {

namespace wk = engine::WidgetKit;

// Anchored to the bottom edge (y runs down): the stage's status above a thin bar, both over the start-up background.
ServicesInitializer& ServicesInitializer::BuildScreen(engine::GameObject& root) {
  const engine::Theme& theme = engine::Theme::Get();
  root.SetName("ServicesInitializer");
  root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::Canvas>().sortOrder = 800;
  // Starts invisible, matching the first value of the "In" state, so the screen does not flash
  // before its fade begins.
  root.AddComponent<engine::CanvasGroup>().alpha = 0;
  auto& animator = root.AddComponent<engine::UIAnimator>();
  engine::UIAnimatorState in{FrowardAnimationName, 0.4F};
  in.fade = true;
  in.alphaFrom = 0;
  in.alphaTo = 1;
  engine::UIAnimatorState out{BackwardAnimationName, 0.5F};
  out.fade = true;
  out.alphaFrom = 1;
  out.alphaTo = 0;
  animator.AddState(in);
  animator.AddState(out);

  const float margin = theme.Space(6);
  engine::RectTransform& shade = wk::MakeElement(root.transform(), "Shade", {0, 360});
  // The anchors span the bottom edge, so a width of 0 means the full width of the parent; the
  // height stays 360.
  shade.anchorMin = {0, 1};
  shade.anchorMax = {1, 1};
  shade.pivot = {0.5F, 1};
  auto& shadeImage = shade.gameObject().AddComponent<engine::Image>();
  shadeImage.gradient = {true, {0, 0, 0, 0}, {0, 0, 0, 0.75F}, true};
  shadeImage.raycastTarget = false;

  engine::Text& status =
      wk::MakeLabel(root.transform(), "StatusText", "", theme.fontTitle, true, engine::HorizontalAlign::Center);
  engine::RectTransform& statusRt = status.rectTransform();
  statusRt.anchorMin = statusRt.anchorMax = statusRt.pivot = {0.5F, 1};
  // The pivot is the label's bottom edge, which therefore sits 150 above the bottom of the screen.
  statusRt.anchoredPosition = {0, -150};
  statusRt.sizeDelta = {1400, theme.fontTitle * 1.4F};

  engine::ProgressBar& bar = wk::MakeProgressBar(root.transform(), "StartUpBar", {0, 14});
  engine::RectTransform& barRt = *bar.gameObject().GetComponent<engine::RectTransform>();
  barRt.anchorMin = {0, 1};
  barRt.anchorMax = {1, 1};
  barRt.pivot = {0.5F, 1};
  barRt.anchoredPosition = {0, -80};
  // With stretched anchors the width is added to the parent's: a margin of 48 on a parent 1920
  // wide gives a bar of 1824.
  barRt.sizeDelta = {-2 * margin, 14};

  auto& runner = root.AddComponent<ServicesInitializer>();
  // Needed for the screen to show at all: without an animator RunStages skips both fades and the
  // alpha stays at 0.
  runner.animator = &animator;
  runner.initializationStatusText = &status;
  runner.initializationProgressBar = &bar;
  return runner;
}

}  // namespace Initialization

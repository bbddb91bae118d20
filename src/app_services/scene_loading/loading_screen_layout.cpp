#include <algorithm>

#include "app_services/scene_loading/animated_scene_loader_ui.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/widget_kit.h"

namespace SceneLoading {

namespace wk = engine::WidgetKit;

namespace {

/// Fills the screen with the picture at its own proportions, cropping the sides or the top and bottom, so that no
/// screen from 4:3 to 21:9 shows it squashed or stretched.
class PictureCover : public engine::Component {
 public:
  static constexpr float kPictureAspect = 16.0F / 9.0F;  // the ride pictures are rendered at 1280x720

 protected:
  void LateUpdate() override {
    auto* image = GetComponent<engine::Image>();
    auto* rt = GetComponent<engine::RectTransform>();
    if (!image || !rt || rt->rect().height <= 0) return;
    const float aspect = rt->rect().width / rt->rect().height;
    if (aspect >= kPictureAspect) {
      const float half = 0.5F * kPictureAspect / aspect;
      image->uvRect = {0, 0.5F + half, 1, 0.5F - half};
    } else {
      const float half = 0.5F * aspect / kPictureAspect;
      image->uvRect = {0.5F - half, 1, 0.5F + half, 0};
    }
  }
};

}  // namespace

// Anchored to the bottom-left corner, each element rises from its offset (y runs down).
/// A full-screen picture with the look's title, split line and description at the bottom left, over a bar across
/// the bottom edge. It fades in and out; while up it takes every finger.
AnimatedSceneLoader_UI& AnimatedSceneLoader_UI::BuildScreen(engine::GameObject& root) {
  const engine::Theme& theme = engine::Theme::Get();
  root.SetName("AnimatedSceneLoader");
  root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::Canvas>().sortOrder = 900;
  root.AddComponent<engine::CanvasGroup>().alpha = 0;
  auto& animator = root.AddComponent<engine::UIAnimator>();
  engine::UIAnimatorState in{FrowardAnimationName, 0.35F};
  in.fade = true;
  in.alphaFrom = 0;
  in.alphaTo = 1;
  engine::UIAnimatorState out{BackwardAnimationName, 0.45F};
  out.fade = true;
  out.alphaFrom = 1;
  out.alphaTo = 0;
  animator.AddState(in);
  animator.AddState(out);

  engine::RectTransform& background = wk::MakeElement(root.transform(), "Background", {0, 0});
  background.Stretch();
  auto& picture = background.gameObject().AddComponent<engine::Image>();
  background.gameObject().AddComponent<PictureCover>();

  engine::RectTransform& shade = wk::MakeElement(root.transform(), "Shade", {0, 0});
  shade.Stretch();
  auto& shadeImage = shade.gameObject().AddComponent<engine::Image>();
  shadeImage.gradient = {true, {0, 0, 0, 0}, {0, 0, 0, 0.82F}, true};
  shadeImage.raycastTarget = false;

  const float margin = theme.Space(6);
  engine::Text& title = wk::MakeLabel(root.transform(), "Title", "", theme.fontHero, true);
  engine::RectTransform& titleRt = title.rectTransform();
  titleRt.anchorMin = titleRt.anchorMax = titleRt.pivot = {0, 1};
  titleRt.anchoredPosition = {margin, -290};
  titleRt.sizeDelta = {1100, theme.fontHero * 1.3F};

  engine::RectTransform& line = wk::MakeElement(root.transform(), "SplitLine", {640, 8});
  line.anchorMin = line.anchorMax = line.pivot = {0, 1};
  line.anchoredPosition = {margin, -262};
  auto& lineImage = line.gameObject().AddComponent<engine::Image>();
  lineImage.cornerRadius = 4;
  lineImage.raycastTarget = false;

  engine::Text& description = wk::MakeLabel(root.transform(), "Description", "", theme.fontBody);
  description.upperCase = false;
  description.wrap = true;
  description.color = theme.textDim.WithAlpha(0.85F);
  description.verticalAlignment = engine::VerticalAlign::Top;
  engine::RectTransform& descriptionRt = description.rectTransform();
  descriptionRt.anchorMin = descriptionRt.anchorMax = descriptionRt.pivot = {0, 1};
  descriptionRt.anchoredPosition = {margin, -110};
  descriptionRt.sizeDelta = {1000, 120};

  engine::ProgressBar& bar = wk::MakeProgressBar(root.transform(), "LoadingBar", {0, 14});
  engine::RectTransform& barRt = *bar.gameObject().GetComponent<engine::RectTransform>();
  barRt.anchorMin = {0, 1};
  barRt.anchorMax = {1, 1};
  barRt.pivot = {0.5F, 1};
  barRt.anchoredPosition = {0, -64};
  barRt.sizeDelta = {-2 * margin, 14};

  auto& loader = root.AddComponent<AnimatedSceneLoader_UI>();
  loader.animator = &animator;
  loader.sceneLoadingProgressBar = &bar;
  loader.backgroundImage = &picture;
  loader.titleText = &title;
  loader.descriptionText = &description;
  loader.splitLineGradient = &lineImage;
  return loader;
}

}  // namespace SceneLoading

#pragma once
/// The full-screen loading screen that every scene change after start-up runs behind. It comes in, loads the scene,
/// drives its bar, calls the caller back once the new scene is active, optionally waits for a caller's condition,
/// goes away and removes itself. It exists only while a load runs and survives the scene change it performs.
/// One load runs at a time; callers do not start a second before the first has ended.
#include <functional>
#include <memory>
#include <string>

#include "app_services/scene_loading/loading_screen_appearance.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class AsyncOperation;
inline namespace graphics {
class Image;
}  // namespace graphics
class ProgressBar;
class Text;
class UIAnimator;
}  // namespace engine

namespace SceneLoading {

/// A scene by reference: a ride location's scene.
struct SceneReference {
  std::string sceneName;
};

class AnimatedSceneLoader_UI : public engine::Component {
 public:
  static constexpr const char* FrowardAnimationName = "ForwardSceneLoadingAnimation";
  static constexpr const char* BackwardAnimationName = "BackwardSceneLoadingAnimation";

  /// The living instance, else the first in the loaded scenes (others destroyed), else a new one from the
  /// `animatedSceneLoader` UI template.
  static AnimatedSceneLoader_UI& Instance();

  engine::Ref<engine::UIAnimator> animator;
  engine::Ref<engine::ProgressBar> sceneLoadingProgressBar;
  engine::Ref<engine::Image> backgroundImage;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Image> splitLineGradient;

  /// Applies the look, then loads the scene by name (the garage).
  void AnimateSceneLoading(const std::string& targetSceneName, const LoadingScreenAppearance& loadingScreenAppearance,
                           std::function<void()> onSceneLoaded);
  /// Applies the look, then loads the scene by reference with its activation held back (a ride location).
  void AnimateSceneLoading(const SceneReference& targetScene, const LoadingScreenAppearance& loadingScreenAppearance,
                           std::function<void()> onSceneLoaded, std::function<bool()> dissolveCondition);

  void SetAppearance(const LoadingScreenAppearance& appearance);

  /// The bar as the routine drives it: percent of `maxValue`.
  float currentPercent() const { return _currentPercent; }

  /// The screen's recipe: canvas, picture, texts, split line, bar and the two animator states.
  static AnimatedSceneLoader_UI& BuildScreen(engine::GameObject& root);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void ResetSceneLoadingProgressBar();
  engine::Routine WaitForAnimatorState(std::string state);
  engine::Routine LoadByReference(SceneReference targetScene, std::function<void()> onSceneLoaded,
                                  std::function<bool()> dissolveCondition);
  engine::Routine LoadByName(std::string targetSceneName, std::function<void()> onSceneLoaded);
  static void InvokeLoaded(const std::function<void()>& onSceneLoaded);

  // The bar's own state: a current percent of a maximum, filled by this routine (its own fill speed stays 0).
  float _currentPercent = 0;
  float _maxValue = 100;
  float _fillSpeed = 0;
  bool readyToTransition = false;
};

/// Holds a loaded scene's handle and lets it go when its object is destroyed (when a later load unloads the scene).
class AutoReleaseHandle : public engine::Component {
 public:
  std::shared_ptr<engine::AsyncOperation> handle;

 protected:
  void OnDestroy() override { handle.reset(); }
};

/// Static entry of animated scene loading.
class SceneLoader {
 public:
  static void LoadSceneAnimated(const std::string& targetSceneName,
                                const LoadingScreenAppearance& loadingScreenAppearance,
                                std::function<void()> onSceneLoaded = nullptr);
  static void LoadSceneAnimated(const SceneReference& targetScene,
                                const LoadingScreenAppearance& loadingScreenAppearance,
                                std::function<void()> onSceneLoaded = nullptr,
                                std::function<bool()> dissolveCondition = nullptr);
};

/// The start-up scene's background: each time it becomes active it shows the picture of its look.
class ServicesInitializationDynamicBackground : public engine::Component {
 public:
  engine::Ref<engine::Image> backgroundImage;
  LoadingScreenAppearance loadingScreenAppearance;

 protected:
  void OnEnable() override;
};

}  // namespace SceneLoading

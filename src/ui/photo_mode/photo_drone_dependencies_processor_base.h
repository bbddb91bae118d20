#pragma once
/// The scene's side of photo mode: hides the scene's own screens while the drone flies and brings them back after.
/// One such hook sits in each scene that offers photo mode; its photo button calls `ActivePhotoDrone`.
#include "engine/scene/component.h"

namespace UserInterfaceInteraction::PhotoDrone {

class PhotoDroneDependenciesProcessorBase : public engine::Component {
 public:
  virtual void BeforeEnterToPhotoMode() = 0;
  virtual void AfterExitFromPhotoMode() = 0;

  /// The photo button: enters photo mode from the current view.
  void ActivePhotoDrone();
};

}  // namespace UserInterfaceInteraction::PhotoDrone

#pragma once
/// The contract of one start-up stage: a short status text, whether it has finished, how far it is, and the call
/// that starts its work (which may finish at once or over several frames). The stage runner drives the stages.
#include <string>

#include "engine/scene/component.h"

namespace Initialization {

class InitializationStage : public engine::Component {
 public:
  /// The short upper-case text shown while the stage runs.
  virtual std::string StageStatusName() const = 0;
  virtual bool IsInitialized() const { return _isInitialized; }
  /// 0 to 1.
  virtual float Progress() const { return _progress; }
  virtual void Initialize() = 0;

 protected:
  bool _isInitialized = false;
  float _progress = 0;
};

}  // namespace Initialization

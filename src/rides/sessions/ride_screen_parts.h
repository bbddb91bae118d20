#pragma once
/// The parts of an in-ride screen that a session controller drives but that live above the rides (the on-screen
/// controls and the results panels). The screens implement these; the scene that builds a ride screen wires them.
namespace Gameplay::Sessions {

/// The on-screen car controls.
class ICarControlUI {
 public:
  virtual ~ICarControlUI() = default;
  /// Releases every on-screen press button: their inputs read 0 until pressed again.
  virtual void ResetCarInputFromUI() = 0;
};

/// The results panel of racing and of timed drift.
class IBaseEndSessionUI {
 public:
  virtual ~IBaseEndSessionUI() = default;
  /// Stores the results without showing them.
  virtual void SetCollectedData(int collectedPoints, int convertedPointsToMoney, float totalMoneyBoostersFactor,
                                int totalEarnedMoney) = 0;
  virtual void AnimateResults() = 0;
};

/// The results panel of drift and of online free drift.
class IRodeZuzovRideResultsPanel {
 public:
  virtual ~IRodeZuzovRideResultsPanel() = default;
  /// Stores the results without showing them.
  virtual void SetCollectedData(int collectedPoints, int convertedPointsToMoney, int boostedMoney,
                                int totalEarnedMoney) = 0;
  virtual void AnimateResults() = 0;
  /// Hides the panel's restart and finish buttons (a timed online session cannot be run again).
  virtual void DisableSessionBehavioursButtons() = 0;
};

}  // namespace Gameplay::Sessions

#pragma once
// Plain in-ride screens for tests: each ride template with its controller, scorer, timer and panels, and stand-ins
// for the on-screen controls and the results panels that record what the controller told them.
#include <string>

#include "engine/scene/component.h"
#include "rides/sessions/ride_screen_parts.h"

namespace ride_testing {

class RecordingControls : public engine::Component, public Gameplay::Sessions::ICarControlUI {
 public:
  void ResetCarInputFromUI() override { ++resets; }
  int resets = 0;
};

class RecordingResults : public engine::Component,
                         public Gameplay::Sessions::IBaseEndSessionUI,
                         public Gameplay::Sessions::IRodeZuzovRideResultsPanel {
 public:
  void SetCollectedData(int collected, int converted, float factor, int total) override {
    collectedPoints = collected;
    convertedMoney = converted;
    boosterFactor = factor;
    totalEarned = total;
    ++sets;
  }
  void SetCollectedData(int collected, int converted, int boosted, int total) override {
    collectedPoints = collected;
    convertedMoney = converted;
    boostedMoney = boosted;
    totalEarned = total;
    ++sets;
  }
  void AnimateResults() override { ++animations; }
  void DisableSessionBehavioursButtons() override { buttonsDisabled = true; }

  int collectedPoints = -1, convertedMoney = -1, boostedMoney = -1, totalEarned = -1;
  float boosterFactor = -1;
  int sets = 0, animations = 0;
  bool buttonsDisabled = false;
};

/// Registers the four ride templates under their UI resource names.
void RegisterRideScreens();

}  // namespace ride_testing

#pragma once
/// Turns every banked change of the drift total into credits at once and shows the running credits. A bank made
/// while the money booster is active is multiplied by its factor and counted apart, as boosted credits.
#include <cstdint>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace RemoteConfiguration {
class TempGameBalanceSettings;
}

namespace Gameplay::Scoring {

class DriftPointsCollecting;

class DriftPtsMoneyEquivalentProcessor : public engine::Component {
 public:
  engine::Ref<DriftPointsCollecting> driftPointsCollecting;
  engine::Ref<engine::Text> moneyText;                      // the running credits
  engine::Ref<engine::GameObject> moneyBoosterIndicatorGO;  // shown while the money booster is active

  /// Credits converted without the booster.
  std::int32_t GetTotalCollectedMoney() const { return _totalCollectedMoney; }
  /// Credits converted while the booster was active, its factor applied.
  std::int32_t GetTotalCollectedBoostedMoney() const { return _totalCollectedBoostedMoney; }

  /// Converts what the scorer holds beyond the last conversion, the open combo included, without touching the text.
  void CalculateTotalProfits();
  /// Handler of the scorer's banked total: converts the change and shows the running credits.
  void OnTotalPointsChanged(int newTotalPoints);

  /// The running-credits text for a sum of credits; empty from 1,000,000 on, where the text stays as it was.
  static std::string MoneyTextFor(std::int32_t credits);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Calculate(int newTotalPts);
  void ResetAll();
  void ShowBoosterIndicator(bool active);

  std::int32_t _totalCollectedMoney = 0;
  std::int32_t _totalCollectedBoostedMoney = 0;
  const RemoteConfiguration::TempGameBalanceSettings* gameBalanceSettings = nullptr;
  float tempTotalPts = 0;  // the scorer's total at the last conversion
  bool _subscribed = false;
};

}  // namespace Gameplay::Scoring

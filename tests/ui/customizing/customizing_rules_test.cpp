/*
 * Pins the arithmetic behind car customizing: upgrade prices, the selector index of a part's
 * level, and the texts and step mapping of the fine-tuning sliders. The catalogue test starts an
 * application before it asks for the parts holder; the others call the rules directly.
 */
#include <gtest/gtest.h>

#include "cars/model/tuning_components_holder.h"
#include "support/test_app.h"
#include "ui/customizing/adjustment_sliders.h"
#include "ui/customizing/car_component_upgrade_base_ui.h"

namespace {

using namespace UserInterfaceInteraction::CarCustomizing;

// For 1,000 and 25,000 the price is 1,000 + 1,250 = 2,250. Exact halves go to the even neighbour:
// 2,500.5 down to 2,500, but 2,501.5 up to 2,502.
TEST(UpgradePrice, IsThePartPlusFivePercentOfTheCarRoundedHalfToEven) {
  const struct {
    int part, car, price;
  } cases[] = {
      {1'000, 25'000, 2'250},
      {1'000, 30'010, 2'500},  // 2,500.5
      {1'000, 30'030, 2'502},  // 2,501.5
      {0, 0, 0},
      {4'000, 320'000, 20'000},
  };
  for (const auto& c : cases) EXPECT_EQ(TuningComponentPrice(c.part, c.car), c.price) << c.part << " " << c.car;
}

TEST(UpgradePanel, EveryCatalogueKindFillsTheSelectorByLevel) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  const auto& holder = Car::Management::TuningComponentsHolder::Instance();
  const auto engines = holder.GetAllEngineTuningComponents();
  ASSERT_EQ(engines.size(), 4U);
  for (std::size_t i = 0; i < engines.size(); ++i) {
    EXPECT_EQ(TuningComponentLevelIndex(*engines[i]), engines[i]->ComponentLevel().Order()) << engines[i]->ID();
  }
  EXPECT_EQ(TuningComponentLevelIndex(holder.GetDefaultBodyTuningComponent()), 0);
}

TEST(FineTuningSliders, PerAxleTextsShowTheirOwnUnits) {
  // Travel reads as centimetres above 0.2, so 0.35 gives 15.
  FrontSuspensionDistanceAdjustment travel;
  EXPECT_EQ(travel.ValueText(0.2F), "0");
  EXPECT_EQ(travel.ValueText(0.35F), "15");
  RearWheelBaseWidthAdjustment track;
  EXPECT_EQ(track.ValueText(1.56F), "156");
  FrontSuspensionSpringAdjustment spring;
  EXPECT_EQ(spring.ValueText(0.5F), "50.0");
  EXPECT_EQ(spring.ValueText(0.123F), "12.3");
  RearCamberAngleAdjustment camber;
  EXPECT_EQ(camber.ValueText(-2.4F), "-2");
}

TEST(FineTuningSliders, SevenStepSlidersMapStepsToBothAxles) {
  // One step is 12,500 around 62,500, and positions between steps are kept: (31,000 - 62,500) /
  // 12,500 = -2.52. 150,000 would be step 7 and is held at 3.
  SpringStiffnessAdjustment springs;
  EXPECT_FLOAT_EQ(springs.ValueAt(0), 62'500);
  EXPECT_FLOAT_EQ(springs.ValueAt(-3), 25'000);
  EXPECT_FLOAT_EQ(springs.ValueAt(3), 100'000);
  EXPECT_NEAR(springs.PositionOf(31'000), -2.52F, 1e-5);
  EXPECT_FLOAT_EQ(springs.PositionOf(150'000), 3);
  SuspensionDampingAdjustment dampers;
  EXPECT_FLOAT_EQ(dampers.ValueAt(0), 2'000);
  EXPECT_FLOAT_EQ(dampers.ValueAt(-3), 500);
  EXPECT_FLOAT_EQ(dampers.ValueAt(3), 3'500);
  // With 500 a step around 2,000 this would be -3.8, held at the lower end.
  EXPECT_FLOAT_EQ(dampers.PositionOf(100), -3);
}

}  // namespace

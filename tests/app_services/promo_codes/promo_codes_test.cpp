/*
 * Exercises checking, paying out and entering promo codes against a table of five codes that the
 * fixture installs itself. Start builds an application on a temporary directory and puts the table
 * in the asset store under the path the storage is read from. The tests then call
 * PromoCodeManagement directly or work the panel, and read the outcome from the wallet, the error
 * text or the labels. Because the directory outlives the application, a second Start acts as a
 * restart with the same saved data.
 */
#include <gtest/gtest.h>

#include "app_services/profile/cloud_wallet.h"
#include "app_services/promo_codes/promo_code_management.h"
#include "app_services/promo_codes/promo_code_ui.h"
#include "app_services/remote_config/balance_settings.h"
#include "app_services/remote_config/remote_value_ranges.h"
#include "app_services/storage/available_storages.h"
#include "cars/model/car_entities_holder.h"
#include "cars/model/car_entity_processor.h"
#include "engine/assets/assets.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "platform/links/links.h"
#include "support/service_helpers.h"

namespace {

using PromoCodes::PromoCodeManagement;

// A day in wall-clock ticks, the unit UtcNowTicks returns, so it can be added to or taken from
// that value before ToBinaryDate converts it.
constexpr std::int64_t kDay = 86400 * engine::WallClock::kTicksPerSecond;

class PromoTest : public ::testing::Test {
 protected:
  // The expiry dates come from the new application's clock, so the table can only be built once
  // the application exists.
  void Start() {
    app.reset();
    app = std::make_unique<engine::Application>(testing_support::ConfiguredOptions(dir.path()));
    const std::int64_t now = app->wallClock().UtcNowTicks();
    // Each record is there for one rule: OLD ended a day ago, SOON ends in a day, VIP lists only
    // another user, and DRIFT names a car that does not exist. FORTUNE's amount still fits a
    // 32-bit int, whose largest value is 2147483647.
    nlohmann::json codes = {
        {"promoCodes",
         {{{"promoCode", "DRIFT"}, {"moneyAmount", 5000}, {"carItemID", "no-such-car"}},
          {{"promoCode", "OLD"}, {"moneyAmount", 10}, {"expiryDate", engine::ToBinaryDate(now - kDay)}},
          {{"promoCode", "SOON"}, {"moneyAmount", 10}, {"expiryDate", engine::ToBinaryDate(now + kDay)}},
          {{"promoCode", "VIP"}, {"moneyAmount", 10}, {"allowedUserID", {"someone-else"}}},
          {{"promoCode", "FORTUNE"}, {"moneyAmount", 2000000000}}}}};
    auto storage = std::make_shared<RemoteConfiguration::PromoCodesStorage>();
    engine::OverwriteFromJson(codes, *storage);
    engine::Assets::Put(RemoteConfiguration::PromoCodesStorage::kResourcePath, storage);
  }
  // Drops the verdict of IsValid and keeps its text, so an empty string stands for an accepted
  // code.
  std::string Error(const std::string& code) {
    std::string error;
    PromoCodeManagement::IsValid(code, error);
    return error;
  }
  testing_support::TempDir dir;
  std::unique_ptr<engine::Application> app;
};

TEST_F(PromoTest, CodesReportTheirOneReasonInOrder) {
  Start();
  EXPECT_EQ(Error("NOPE"), "invalid code");
  EXPECT_EQ(Error("drift"), "invalid code") << "codes compare exactly";
  EXPECT_EQ(Error("VIP"), "no permission");
  EXPECT_EQ(Error("SOON"), "");
  // The key is PromoIsUsed followed by the code. With it set, OLD is both expired and used, so the
  // text shows which check wins.
  StorageServices::AvailableStorages::MainStorageService().SetBool("PromoIsUsedOLD", true);
  EXPECT_EQ(Error("OLD"), "promo code expired") << "the expiry is checked before the used flag";
}

TEST_F(PromoTest, ACodeAppliesOncePerPlayerAndSurvivesARestart) {
  Start();
  std::string error;
  ASSERT_TRUE(PromoCodeManagement::TryGetPromo("DRIFT", error));
  EXPECT_EQ(UserProfile::CloudUserRuntimeProfile::Wallet().GetAvailableCredits(), 5000);
  const auto& holder = Car::Management::CarEntitiesHolder::Instance();
  EXPECT_TRUE(Car::Management::CarEntityProcessor::GetCarBoughtState(holder.GetDefaultCarEntity()))
      << "an unknown car id grants the catalogue's default car";
  const std::string id = PromoCodeManagement::GetGeneratedUserID();
  EXPECT_EQ(id.size(), 22U);

  // The used flag and the id now have to come back from the directory. A wallet still at 5000, not
  // 10000, shows that the refused attempt paid nothing.
  Start();
  EXPECT_FALSE(PromoCodeManagement::TryGetPromo("DRIFT", error));
  EXPECT_EQ(error, "promo code is used");
  EXPECT_EQ(UserProfile::CloudUserRuntimeProfile::Wallet().GetAvailableCredits(), 5000);
  EXPECT_EQ(PromoCodeManagement::GetGeneratedUserID(), id) << "made once per device";
}

TEST_F(PromoTest, ACodePaysNoMoreThanTheTableOfSaneValuesAllows) {
  Start();
  std::string error;
  ASSERT_TRUE(PromoCodeManagement::TryGetPromo("FORTUNE", error));
  // The limit is looked up instead of written here, so the test still holds when the table's
  // maximum changes.
  const auto* range =
      RemoteConfiguration::RemoteValueRanges::Instance().Find("promo-codes-storage", "promoCodes.moneyAmount");
  ASSERT_NE(range, nullptr);
  EXPECT_EQ(UserProfile::CloudUserRuntimeProfile::Wallet().GetAvailableCredits(), static_cast<int>(range->max));
}

TEST_F(PromoTest, PanelUpperCasesShowsResultsAndCopiesTheId) {
  Start();
  std::string clipboard;
  platform::links::InstallHandlers({nullptr, [&](const std::string& t) { clipboard = t; }, nullptr});
  engine::GameObject& panel = engine::CreateGameObject("Promo");
  // Kept inactive until the references are set, because activation already writes the id text.
  panel.SetActive(false);
  auto& ui = panel.AddComponent<PromoCodes::PromoCodeUI>();
  ui.promoCodeInputField = &engine::CreateGameObject("Code", &panel.transform()).AddComponent<engine::InputField>();
  ui.userIDText = &engine::CreateGameObject("Id", &panel.transform()).AddComponent<engine::Text>();
  ui.resultText = &engine::CreateGameObject("Result", &panel.transform()).AddComponent<engine::Text>();
  panel.SetActive(true);
  EXPECT_EQ(ui.userIDText->text(), "ID:" + PromoCodeManagement::GetGeneratedUserID() + " (tap to copy)");

  // IsValid compares exactly, so lower-case input succeeds only if the panel upper-cases it first.
  ui.promoCodeInputField->SetText("soon");
  ui.ApplyPromoCode();
  EXPECT_EQ(ui.resultText->text(), "PROMO CODE APPLIED");
  EXPECT_EQ(ui.resultText->color, engine::Color(0, 1, 0, 1));
  // Nothing is typed again: the second press uses the text that a successful apply leaves in the
  // field.
  ui.ApplyPromoCode();
  EXPECT_EQ(ui.resultText->text(), "promo code is used");
  EXPECT_EQ(ui.resultText->color, engine::Color(1, 0, 0, 1));

  panel.SetActive(false);
  panel.SetActive(true);
  EXPECT_EQ(ui.resultText->text(), "");
  EXPECT_EQ(ui.promoCodeInputField->text(), "");
  ui.CopyUserID();
  EXPECT_EQ(clipboard, PromoCodeManagement::GetGeneratedUserID());
}

}  // namespace

#include "engine/ui/canvas.h"
#include "engine/ui/widget_kit.h"

namespace {

TEST_F(PromoTest, BuiltPanelIsWiredToItsControls) {
  Start();
  engine::Canvas& canvas = engine::WidgetKit::MakeCanvas("Garage");
  // The builder has to set the references itself; this test fills in none.
  PromoCodes::PromoCodeUI& ui = PromoCodes::BuildPromoCodePanel(canvas.transform());
  ASSERT_TRUE(ui.userIDText);
  EXPECT_EQ(ui.userIDText->text(), "ID:" + PromoCodeManagement::GetGeneratedUserID() + " (tap to copy)");
  ui.promoCodeInputField->SetText("nope");
  ui.ApplyPromoCode();
  EXPECT_EQ(ui.resultText->text(), "invalid code");
}

}  // namespace

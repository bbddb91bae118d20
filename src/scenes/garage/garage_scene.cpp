#include "scenes/garage/garage_scene.h"

#include "app_services/migration/old_local_data_migration.h"
#include "engine/scene/templates.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget_kit.h"
#include "scenes/garage/balance_label.h"
#include "scenes/online/online_screens.h"
#include "scenes/studio/studio.h"

namespace Scenes {
namespace {

namespace kit = engine::WidgetKit;

constexpr const char* kMigrationNoticeTemplate = "MessageToUserAboutDataMigrationPanel";

/// The balance: a panel with the credits icon and the amount, right-aligned beside the settings button.
void BuildTopBar(engine::Transform& screen) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::Button& settings = kit::MakeIconButton(screen, "settings", "settings");
  settings.GetComponent<engine::RectTransform>()->SetAnchor({1, 0});
  settings.GetComponent<engine::RectTransform>()->anchoredPosition = {-40, 36};

  engine::Image& balance = kit::MakePanel(screen, "balance", {380, 104});
  engine::RectTransform& rt = balance.rectTransform();
  rt.SetAnchor({1, 0});
  rt.anchoredPosition = {-40 - 104 - theme.Space(3), 36};
  engine::Icon& coin = kit::MakeIcon(balance.transform(), "credits-icon", "cash-multiple", 52);
  coin.color = theme.accent;
  coin.rectTransform().SetAnchor({0, 0.5F});
  coin.rectTransform().anchoredPosition = {28, 0};
  engine::Text& amount =
      kit::MakeLabel(balance.transform(), "credits", "0", theme.fontTitle * 0.8F, true, engine::HorizontalAlign::Right);
  amount.rectTransform().SetAnchor({1, 0.5F});
  amount.rectTransform().anchoredPosition = {-30, 0};
  amount.rectTransform().sizeDelta = {260, 64};
  balance.gameObject().AddComponent<BalanceLabel>().label = &amount;
}

/// The one-time notice that an earlier release's progress was carried over.
void RegisterMigrationNotice() {
  if (engine::Templates::Has(kMigrationNoticeTemplate)) return;
  engine::Templates::Register(
      {kMigrationNoticeTemplate, [](engine::GameObject& root) {
         const engine::Theme& theme = engine::Theme::Get();
         // Its own canvas: the notice may be made without a parent (see below).
         root.AddComponent<engine::RectTransform>();
         root.AddComponent<engine::Canvas>().sortOrder = 50;
         engine::Image& panel = kit::MakePanel(root.transform(), "migration-notice", {900, 0});
         auto& column = panel.gameObject().AddComponent<engine::VerticalLayout>();
         column.fitContent = true;
         column.padding = {48, 48, 40, 40};
         column.spacing = theme.Space(3);
         column.controlChildCrossSize = true;
         kit::MakeLabel(panel.transform(), "migration-title", "Welcome back", theme.fontTitle, true)
             .rectTransform()
             .sizeDelta = {0, theme.fontTitle * 1.3F};
         engine::Text& text =
             kit::MakeLabel(panel.transform(), "migration-message",
                            "Your credits and cars from the earlier version are in your garage.", theme.fontBody);
         text.upperCase = false;
         text.letterSpacing = 0;
         text.wrap = true;
         text.rectTransform().sizeDelta = {0, 110};
         kit::MakeButton(panel.transform(), "migration-ok", "OK", "", true, {0, 104});
       }});
}

}  // namespace

void BuildGarage(engine::Scene& scene) {
  BuildStudio(scene);

  engine::Canvas& canvas = kit::MakeCanvas("GarageUI");
  BuildTopBar(canvas.transform());
  engine::RectTransform& online = *Online::BuildOnlineButton(canvas.transform()).GetComponent<engine::RectTransform>();
  online.SetAnchor({1, 1});
  online.anchoredPosition = {-40, -36};

  RegisterMigrationNotice();
  // The notice's parent field holds a Transform, which a Ref cannot point at, so the notice comes without a parent
  // and brings its own canvas.
  auto& notice = canvas.gameObject().AddComponent<DataMigration::MessageToUserAboutDataMigration_UI>();
  notice.messagePanelTemplate = kMigrationNoticeTemplate;
}

}  // namespace Scenes

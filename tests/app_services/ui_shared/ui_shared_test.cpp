#include <gtest/gtest.h>

#include "app_services/ui_shared/ui_resources.h"
#include "app_services/ui_shared/ui_sound_management.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "support/test_app.h"

namespace {

using UIShared::UISoundManagement;

TEST(UISoundManagement, OneInstanceSurvivesLoadsAndExtrasGo) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  app.scenes().Register({"Next", nullptr, nullptr});
  auto& first = UISoundManagement::Build(engine::CreateGameObject("a"));
  auto& second = UISoundManagement::Build(engine::CreateGameObject("b"));
  engine::Ref<UISoundManagement> kept = &first, extra = &second;
  EXPECT_EQ(&UISoundManagement::Instance(), &first);
  app.RunFrame(1.0 / 60);
  EXPECT_FALSE(extra) << "the second one is destroyed";
  app.scenes().LoadScene("Next");
  ASSERT_TRUE(kept);
  EXPECT_EQ(&UISoundManagement::Instance(), kept.get());
}

TEST(UISoundManagement, MadeFromItsTemplateWithAFlatSourceAndItsClips) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  EXPECT_EQ(UIShared::UIResources::Instance().uiSoundManagement, "UISoundManagement");
  UISoundManagement& player = UISoundManagement::Instance();
  ASSERT_TRUE(player.mainAudioSource);
  EXPECT_EQ(player.mainAudioSource->spatialBlend, 0);
  ASSERT_TRUE(player.baseCashRegister);
  player.PlayBaseCashRegister();
  player.PlayBaseButtonClick();
}

}  // namespace

/*
 * Covers the player's stored personal data, the privacy policy window, the ad consent flow and the
 * yes/no consent panel. Each test builds applications on its own temporary folder; a second
 * application on the same folder plays the part of a restart and shows what was really stored. Two
 * fake consent managers drive the ad consent tests, one answering from a worker thread and the
 * other from inside the form's Load call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app_services/consent/ad_consent_agreement.h"
#include "app_services/consent/personal_user_info.h"
#include "app_services/consent/privacy_policy_initialization_stage.h"
#include "app_services/consent/user_gdrp.h"
#include "app_services/storage/available_storages.h"
#include "engine/scene/game_object.h"
#include "platform/ads/consent_manager.h"
#include "platform/storage/device_preferences.h"
#include "support/test_app.h"

namespace {

using namespace PersonalData;

// The platform goes into the options before the application is built. It also decides the age
// limit, so a test that names no platform works with the desktop's 16.
std::unique_ptr<engine::Application> App(const std::filesystem::path& dir, const char* platform = "desktop") {
  auto options = testing_support::TestOptions(dir);
  options.config.Set("platform", platform);
  return std::make_unique<engine::Application>(std::move(options));
}

TEST(PersonalUserInfo, InvalidDataIsDroppedAndValidDataIsKept) {
  testing_support::TempDir dir;
  auto app = App(dir.path());
  std::optional<PersonalUserData> data;
  EXPECT_FALSE(PersonalUserInfo::TryGetPersonalData(data));
  EXPECT_FALSE(data);
  // Each record breaks a single rule: an age above the maximum, an age one below the desktop
  // limit, a nickname of two letters, and a gender value outside the accepted ones.
  const PersonalUserData rejected[] = {
      {Gender::Male, 101, "Drifter"},
      {Gender::Female, 15, "Drifter"},
      {Gender::NonBinary, 30, "Dr"},
      {static_cast<Gender>(4), 30, "Drifter"},
  };
  for (const PersonalUserData& d : rejected) {
    PersonalUserInfo::SetPersonalUserData(d);
    EXPECT_FALSE(PersonalUserInfo::PersonalUserDataIsObtained()) << d.age << " " << d.nickname;
  }
  // The lowest age the desktop accepts, with a three-letter name that takes six bytes in UTF-8;
  // both must come back unchanged after the restart.
  PersonalUserInfo::SetPersonalUserData({Gender::Female, 16, "Ява"});
  EXPECT_TRUE(PersonalUserInfo::PersonalUserDataIsObtained());
  // The first application is ended before the second opens the same folder, so the data can only
  // come from storage.
  app.reset();
  app = App(dir.path());
  ASSERT_TRUE(PersonalUserInfo::TryGetPersonalData(data));
  EXPECT_EQ(*data, (PersonalUserData{Gender::Female, 16, "Ява"}));
}

TEST(PersonalUserInfo, AgeLimitFollowsThePlatform) {
  testing_support::TempDir dir;
  for (auto [platform, limit] : {std::pair{"iphone", 4}, std::pair{"android", 3}, std::pair{"desktop", 16}}) {
    // The application lives for one pass of the loop, so no two platforms are set up at the same
    // time.
    auto app = App(dir.path(), platform);
    EXPECT_EQ(PersonalUserInfo::AgeThreshold(), limit) << platform;
  }
}

TEST(PersonalUserInfo, AStoredRecordThatCannotBeReadCountsAsNone) {
  testing_support::TempDir dir;
  auto app = App(dir.path());
  // Two arbitrary bytes under the record's key do not form a record. The read has to answer false
  // instead of failing the start.
  StorageServices::AvailableStorages::LocalStorageService().SetBytes("PersonalUserDataKey", {7, 7});
  std::optional<PersonalUserData> data;
  EXPECT_FALSE(PersonalUserInfo::TryGetPersonalData(data));
}

TEST(PrivacyPolicy, AnOlderStampShowsTheWindowUntilAccepted) {
  testing_support::TempDir dir;
  auto app = App(dir.path());
  // Stamps are ordered as whole numbers: 2022011499 is too old, while 2022020100 further down is
  // recent enough.
  StorageServices::AvailableStorages::LocalStorageService().SetInt("latestAcceptedPrivacyPolicy", 2022011499);
  engine::GameObject& window = engine::CreateGameObject("Policy window");
  // Hidden first, so that finding it active later proves the stage opened it.
  window.SetActive(false);
  auto& stage = engine::CreateGameObject("Privacy").AddComponent<PrivacyPolicyInitializationStage>();
  stage.consentWindow = &window;
  stage.Initialize();
  // Several frames pass without an answer to show that the stage keeps waiting and does not finish
  // by itself.
  testing_support::RunFrames(*app, 5);
  EXPECT_TRUE(window.activeSelf());
  EXPECT_FALSE(stage.IsInitialized());
  stage.Accept();
  testing_support::RunFrames(*app, 1);
  EXPECT_TRUE(stage.IsInitialized());
  EXPECT_FALSE(window.activeSelf());
  EXPECT_TRUE(PrivacyPolicyChecker::LatestPrivacyPolicyIsAccepted());

  // The current stamp, or a later one, finishes at once.
  StorageServices::AvailableStorages::LocalStorageService().SetInt("latestAcceptedPrivacyPolicy", 2022020100);
  // This stage is given no window and no frame is run, so it has to finish within Initialize
  // without asking anything.
  auto& next = engine::CreateGameObject("Privacy").AddComponent<PrivacyPolicyInitializationStage>();
  next.Initialize();
  EXPECT_TRUE(next.IsInitialized());
}

/// A consent manager that needs no form and answers on another thread.
class NoDialogManager : public platform::ads::ConsentManager {
 public:
  void RequestConsentInfoUpdate(const std::string&, std::shared_ptr<platform::ads::ConsentInfoListener> l) override {
    // The thread holds its own reference to the listener, which keeps it alive until the answer is
    // given. Only one request may be made before a join, since assigning over a joinable
    // std::thread terminates the program.
    worker = std::thread([l] { l->OnConsentInfoUpdated(); });
  }
  bool ShouldShowConsentDialog() const override { return false; }
  std::shared_ptr<platform::ads::ConsentForm> CreateForm(std::shared_ptr<platform::ads::ConsentFormListener>) override {
    return nullptr;
  }
  platform::ads::Consent CurrentConsent() const override { return {}; }
  ~NoDialogManager() override {
    // Destroying a joinable std::thread also terminates the program, so a test that ends before
    // its own join is covered here.
    if (worker.joinable()) worker.join();
  }
  std::thread worker;
};

TEST(AdConsentAgreement, ResolvesOnceOnTheMainThreadWhenNoFormIsNeeded) {
  testing_support::TempDir dir;
  auto app = App(dir.path());
  auto manager = std::make_shared<NoDialogManager>();
  platform::ads::InstallConsentManager(manager);
  auto& agreement = engine::CreateGameObject("Consent").AddComponent<AdConsentAgreement>();
  int resolved = 0;
  const auto mainThread = std::this_thread::get_id();
  // Added before the first frame so that no answer can be missed. The thread comparison runs
  // inside the callback, because that is where the switch from the worker to the main thread has
  // to be visible.
  agreement.OnConsentIsResolved.Add([&] {
    ++resolved;
    EXPECT_TRUE(std::this_thread::get_id() == mainThread);
  });
  app->RunFrame(1.0 / 60.0);
  // The join makes certain that the answer has been given before the frames run; without it the
  // result would depend on thread timing. It also needs the request to have been made in the frame
  // above, as joining a thread that was never started throws.
  manager->worker.join();
  testing_support::RunFrames(*app, 3);
  EXPECT_EQ(resolved, 1);
}

/// The yes/no panel with its four parts, each first shown the wrong way round so that the panel has to set it.
struct GdprPanel {
  engine::GameObject* background = &engine::CreateGameObject("background");
  engine::GameObject* main = &engine::CreateGameObject("MainPanel");
  engine::GameObject* yes = &engine::CreateGameObject("YesPanel");
  engine::GameObject* no = &engine::CreateGameObject("NoPanel");
  UserGDRP* panel = nullptr;
  GdprPanel() {
    background->SetActive(false);
    main->SetActive(false);
    engine::GameObject& root = engine::CreateGameObject("UserGDRP");
    // The root stays inactive until all four parts are assigned. Activating it lets the panel
    // start, and the panel needs those parts to set what is shown.
    root.SetActive(false);
    panel = &root.AddComponent<UserGDRP>();
    panel->background = background;
    panel->MainPanel = main;
    panel->YesPanel = yes;
    panel->NoPanel = no;
    root.SetActive(true);
  }
};

/// Registers the scene that follows the panel and records every scene that loads.
void RecordLoads(engine::Application& app, std::vector<std::string>& loaded) {
  // The scene has an empty build function, as only the fact that it loads matters here.
  app.scenes().Register({"ServicesInitializing", nullptr, [](engine::Scene&) {}});
  app.scenes().sceneLoaded.Add([&loaded](const std::string& name) { loaded.push_back(name); });
}

TEST(UserGDRP, TheAnswerIsStoredAndOnceGivenTheNextSceneFollowsAtOnce) {
  testing_support::TempDir dir;
  std::vector<std::string> loaded;  // outlives the applications that record into it
  auto app = App(dir.path());
  RecordLoads(*app, loaded);
  {
    GdprPanel gdpr;
    EXPECT_TRUE(gdpr.background->activeSelf());
    EXPECT_TRUE(gdpr.main->activeSelf());
    EXPECT_FALSE(gdpr.yes->activeSelf());
    EXPECT_FALSE(gdpr.no->activeSelf());
    gdpr.panel->noBttn();
    // The default of -1 keeps "never answered" apart from a stored "no", which is 0.
    EXPECT_EQ(platform::DevicePreferences::GetInt(UserGDRP::kResultKey, -1), 0);
    EXPECT_FALSE(gdpr.main->activeSelf());
    EXPECT_TRUE(gdpr.no->activeSelf());
    // The answer can still be changed while the panel is open: "yes" overwrites the stored 0 with
    // 1 and swaps the two reply panels.
    gdpr.panel->yesBttn();
    EXPECT_EQ(platform::DevicePreferences::GetInt(UserGDRP::kResultKey, -1), 1);
    EXPECT_TRUE(gdpr.yes->activeSelf());
    EXPECT_FALSE(gdpr.no->activeSelf());
    testing_support::RunFrames(*app, 3);
    // Answering alone loads nothing, even after some frames; closing the panel is what moves on.
    EXPECT_TRUE(loaded.empty());
    gdpr.panel->closeGDRP_Panel();
    testing_support::RunFrames(*app, 3);
    EXPECT_EQ(loaded, std::vector<std::string>{"ServicesInitializing"});
  }

  // The next start: the stored answer goes straight on, and the question is not shown.
  app.reset();
  app = App(dir.path());
  loaded.clear();
  // Scene registrations and listeners belong to the application, so the new one needs them again.
  RecordLoads(*app, loaded);
  GdprPanel again;
  // GdprPanel hid this part during construction, so it being inactive shows that the panel left it
  // alone.
  EXPECT_FALSE(again.main->activeSelf());
  testing_support::RunFrames(*app, 3);
  EXPECT_EQ(loaded, std::vector<std::string>{"ServicesInitializing"});
}

/// A consent manager whose form answers its load at once and counts how often it is shown.
class FormManager : public platform::ads::ConsentManager {
 public:
  struct Form : platform::ads::ConsentForm {
    // Held weakly, so the form does not keep its listener alive; Load stays silent if the listener
    // is already gone.
    std::weak_ptr<platform::ads::ConsentFormListener> listener;
    int shown = 0;
    void Load() override {
      if (auto l = listener.lock()) l->OnConsentFormLoaded();
    }
    void ShowAsDialog() override { ++shown; }
  };
  // The request is never answered, so a form in the test below can only come from the button
  // itself.
  void RequestConsentInfoUpdate(const std::string&, std::shared_ptr<platform::ads::ConsentInfoListener>) override {}
  bool ShouldShowConsentDialog() const override { return true; }
  std::shared_ptr<platform::ads::ConsentForm> CreateForm(
      std::shared_ptr<platform::ads::ConsentFormListener> listener) override {
    form = std::make_shared<Form>();
    form->listener = listener;
    return form;
  }
  platform::ads::Consent CurrentConsent() const override { return {}; }
  std::shared_ptr<Form> form;
};

TEST(LimitAdTracking, ChangingYourMindShowsTheFormOnceItHasLoaded) {
  testing_support::TempDir dir;
  auto app = App(dir.path());
  auto manager = std::make_shared<FormManager>();
  platform::ads::InstallConsentManager(manager);
  auto& button = engine::CreateGameObject("Ad consent").AddComponent<LimitAdTracking>();
  // Load answers within the call, so creating, loading and showing the form all happen before
  // ChangeMind returns and no frame is needed.
  button.ChangeMind();
  ASSERT_NE(manager->form, nullptr);
  EXPECT_EQ(manager->form->shown, 1);
}

}  // namespace

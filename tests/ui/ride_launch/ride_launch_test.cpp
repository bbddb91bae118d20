// The ride launch screens against the real launcher, boosters and ad service, with ads that the test closes or fails.
#include <gtest/gtest.h>

#include "app_services/ads/ad_service.h"
#include "app_services/profile/local_user_runtime_profile.h"
#include "app_services/remote_config/balance_settings.h"
#include "app_services/scene_loading/animated_scene_loader_ui.h"
#include "app_services/scene_loading/loading_pictures.h"
#include "app_services/ui_shared/ui_resources.h"
#include "cars/configuring/car_entity_reader.h"
#include "cars/model/car_entities_holder.h"
#include "cars/model/car_entity_processor.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "engine/scene/single_instance.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/ads/ad_sdk.h"
#include "rides/boosters/available_boosters.h"
#include "rides/launcher/locations_info_holder.h"
#include "rides/launcher/ride_launcher.h"
#include "support/service_helpers.h"
#include "ui/ride_launch/drift_session_configurator.h"
#include "ui/ride_launch/location_info_card_ui.h"
#include "ui/ride_launch/ride_mode_locations_content_filler.h"
#include "ui/ride_launch/select_ride_mode.h"
#include "ui/ride_launch/special_offer_before_ride_launch.h"
#include "ui/ride_launch/test_drive_for_watching_ad_ui.h"

namespace {

namespace pads = platform::ads;
namespace launch = UserInterfaceInteraction::RideLaunch;
using Gameplay::Boosters::AvailableBoosters;
using Gameplay::RideModes::RideLauncher;

/// Ads whose loaded state the test sets per format; a shown ad waits for the test to close or fail it.
class TestAds : public pads::AdSdk {
 public:
  void SetUserGender(pads::AdGender) override {}
  void SetUserAge(int) override {}
  void SetUserId(const std::string&) override {}
  void Initialize(const std::string&, const std::vector<pads::AdFormat>&, const pads::Consent&) override {}
  // Listeners are filed under the format's integer value, the same index that `loaded` and `shown`
  // use.
  void SetListener(pads::AdFormat f, std::shared_ptr<pads::AdListener> l) override { listeners[int(f)] = l; }
  // Reads the array on each call, so a test can take an ad away after a screen has already seen it
  // loaded.
  bool IsLoaded(pads::AdFormat f) const override { return loaded[int(f)]; }
  // Only records the format. No callback comes from here, which lets a test look at the state
  // while the ad is still open.
  void Show(pads::AdFormat f) override { shown = int(f); }
  // Close and Fail pick the listener by `shown`, so an ad must have been shown first; the initial
  // -1 is no valid index.
  void Close() { listeners[shown]->OnAdClosed(true); }
  void Fail() { listeners[shown]->OnAdShowFailed("broken"); }
  bool loaded[2] = {false, false};  // interstitial, video
  // Stays -1 until the first Show, which is how a test proves that no ad was shown. Closing an ad
  // does not reset it.
  int shown = -1;
  std::shared_ptr<pads::AdListener> listeners[2];
};

// These two index TestAds::loaded and are compared with TestAds::shown, so they must keep the
// order of that array.
constexpr int kInterstitial = 0;
constexpr int kVideo = 1;

// One supported mode of a location: the key names the mode, and `type` names the launching data
// that belongs to it. The rotation (0, 0, 0, 1) is the identity quaternion, so the spawn is
// unrotated.
nlohmann::json Entry(const char* mode, const char* data) {
  return {{"key", mode},
          {"value",
           {{"type", data},
            {"defaultSpawnPosition", {{"x", 0}, {"y", 0.6}, {"z", 0}}},
            {"defaultSpawnRotation", {{"x", 0}, {"y", 0}, {"z", 0}, {"w", 1}}}}}};
}

// One id serves as GUID, display name and preview key. That is why the tests can compare ID(), a
// card's text and a registered picture with the same string.
nlohmann::json Location(const char* id, const nlohmann::json& modes) {
  return {{"itemGUID", id},
          {"sceneAssetReference", "TestLocation"},
          {"locationName", id},
          {"previewSprite", id},
          {"supportedRideModes", modes}};
}

/// The ad service on `sdk`, a yard that offers drift twice and racing between them, a loop with drift only, a
/// test-drive pad, and the scene they all load.
void PrepareGame(engine::Application& app, const std::shared_ptr<TestAds>& sdk) {
  // The SDK goes in before the service is initialised, so the service starts on the test's ads.
  pads::InstallSdk(sdk);
  AdvertisingServices::AdService::Initialize();
  // The same two entries are reused below. Going through yard and then loop, drift occurs at yard,
  // yard, loop and racing only at yard, which gives the card counts of 3 and 1 in the list tests.
  const nlohmann::json drift = Entry("DriftRideMode", "DriftRideModeLaunchingData");
  const nlohmann::json racing = Entry("RacingRideMode", "RacingRideModeLaunchingData");
  auto holder = std::make_shared<Gameplay::RideModes::LocationsInfoHolder>();
  from_json(
      nlohmann::json{
          {"testDriveLocation",
           Location("pad", nlohmann::json::array({Entry("TestDriveRideMode", "TestDriveRideModeLaunchingData")}))},
          {"locations",
           {{{"key", "yard"}, {"value", Location("yard", nlohmann::json::array({drift, racing, drift}))}},
            {{"key", "loop"}, {"value", Location("loop", nlohmann::json::array({drift}))}}}}},
      *holder);
  // Filed under the holder's own resource path, so that LocationsInfoHolder::Instance() gives this
  // catalogue.
  engine::Assets::Put(Gameplay::RideModes::LocationsInfoHolder::kResourcePath, holder);
  // The scene's build function is empty: a launch needs a registered scene to load, but no test
  // here looks at its content.
  app.scenes().Register({"TestLocation", nullptr, [](engine::Scene&) {}});
}

// Takes the presence of the loader's UI as the sign of a launch, so it says that loading was
// started, not that the scene has arrived.
bool Launched() { return engine::FindInstance<SceneLoading::AnimatedSceneLoader_UI>() != nullptr; }

// Must differ from white, or the preview test could not tell an untinted picture from an untouched
// card.
constexpr engine::Color kCardColour{0.16F, 0.16F, 0.18F, 1};

class RideLaunchTest : public ::testing::Test {
 protected:
  // Members are constructed before this body runs, so the application already exists when the
  // catalogue and the template are registered with the engine.
  RideLaunchTest() {
    PrepareGame(app, sdk);
    RegisterCard();
  }

  static void RegisterCard() {
    // Registered under the name UIResources holds for the card, so the list gets this card when it
    // asks for that template.
    engine::Templates::Register({UIShared::UIResources::Instance().locationInfoUICard, [](engine::GameObject& root) {
                                   auto& button = root.AddComponent<engine::Button>();
                                   auto& card = root.AddComponent<launch::LocationInfoCard_UI>();
                                   // A raised click goes straight to SetTargetLocation, so tests
                                   // choose a place by raising onClick, without pointer events.
                                   button.onClick.Add(card, [&card] { card.SetTargetLocation(); });
                                   auto& extension = root.AddComponent<Widgets::BaseButtonExtension>();
                                   auto& text =
                                       engine::CreateGameObject("Name", &root.transform()).AddComponent<engine::Text>();
                                   // Dark, as the game's own card is until its preview arrives.
                                   auto& preview = root.AddComponent<engine::Image>();
                                   preview.color = kCardColour;
                                   // Comes last because the text, the image and the button
                                   // extension must all exist before the card can be given them.
                                   card.Bind(text, preview, extension);
                                 }});
  }

  void Frame() { app.RunFrame(1.0 / 60); }
  // Runs one frame after the ad's callback, so the checks that follow see the state a frame after
  // the ad ended. Fail does the same.
  void Close() {
    sdk->Close();
    Frame();
  }
  void Fail() {
    sdk->Fail();
    Frame();
  }

  // The order matters: the application takes its path from `dir`, and destruction in reverse order
  // ends the application before its folder goes. The ads are created last but still before the
  // constructor body passes them on.
  testing_support::TempDir dir;
  engine::Application app{testing_support::ConfiguredOptions(dir.path())};
  std::shared_ptr<TestAds> sdk = std::make_shared<TestAds>();
};

// ---- mode buttons ---------------------------------------------------------------------------------------------

TEST_F(RideLaunchTest, TheRacingButtonFollowsTheBalanceFlags) {
  struct Case {
    bool active, inDev;
  };
  // The two flags act independently. `active` alone shows or hides the button, while `inDev` shows
  // the label and locks the button. With {false, true} the button is hidden and locked, yet the
  // label still shows.
  for (const Case c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
    auto& balance = RemoteConfiguration::TempGameBalanceSettings::Instance();
    balance.racingModeIsActive = c.active;
    balance.racingModeInDevKey = c.inDev;
    engine::GameObject& panel = engine::CreateGameObject("modes");
    // Kept inactive while the component is added and wired. Activating it later is what makes it
    // read the flags, which by then are set.
    panel.SetActive(false);
    engine::GameObject& racing = engine::CreateGameObject("racing", &panel.transform());
    engine::GameObject& label = engine::CreateGameObject("label", &panel.transform());
    auto& button = racing.AddComponent<engine::Button>();
    auto& state = panel.AddComponent<launch::RacingModeActivityStateProcessor>();
    state.racingModeSelectionButtonGO = &racing;
    state.racingModeInDevelopmentLabel = &label;
    state.racingModeSelectionButton = &button;
    panel.SetActive(true);
    EXPECT_EQ(racing.activeSelf(), c.active) << c.active << c.inDev;
    EXPECT_EQ(label.activeSelf(), c.inDev) << c.active << c.inDev;
    EXPECT_EQ(button.interactable, !c.inDev) << c.active << c.inDev;
  }
}

TEST_F(RideLaunchTest, ModeButtonsSetTheTargetMode) {
  engine::GameObject& go = engine::CreateGameObject("modes");
  go.AddComponent<launch::SelectRacingRideMode>().ChooseRacingRideMode();
  // Modes are compared by address, so this also relies on RacingRideMode() giving the same object
  // on each call. The second choice below must replace the first without a reset in between.
  EXPECT_EQ(RideLauncher::targetRideMode(), &RideLauncher::RacingRideMode());
  go.AddComponent<launch::SelectDriftRideMode>().ChooseDriftRideMode();
  EXPECT_EQ(RideLauncher::targetRideMode(), &RideLauncher::DriftRideMode());
}

// ---- location list --------------------------------------------------------------------------------------------

struct LocationList : RideLaunchTest {
  // These initialisers create scene objects, which works because the RideLaunchTest base, with its
  // application, is constructed first.
  engine::GameObject& locations = engine::CreateGameObject("locations");
  engine::GameObject& zone = engine::CreateGameObject("zone", &locations.transform());
  engine::GameObject& builder = engine::CreateGameObject("builder");
  launch::RideModeLocationsContentFiller* filler = nullptr;

  LocationList() {
    // Both panels start hidden, so a test can choose the mode first and then build the list by
    // activating `locations`.
    locations.SetActive(false);
    builder.SetActive(false);
    filler = &locations.AddComponent<launch::RideModeLocationsContentFiller>();
    filler->dynamicUIContentZone = &zone;
    filler->locationsPanel = &locations;
    filler->rideSettingsBuilderPanel = &builder;
  }
  // Counts active children only. After a rebuild, replaced cards may still hang in the zone until
  // the next frame, and they must not be taken for current ones.
  std::vector<engine::GameObject*> Cards() {
    std::vector<engine::GameObject*> cards;
    for (engine::Transform* child : zone.transform().children()) {
      if (child->gameObject().activeSelf()) cards.push_back(&child->gameObject());
    }
    return cards;
  }
  // Raises the event on the button itself, so it also reaches a card whose panel is already
  // hidden.
  void Click(engine::GameObject& card) { card.GetComponent<engine::Button>()->onClick.Raise(); }
};

TEST_F(LocationList, EachEntryOfTheModeGetsACardAndTheListIsRebuiltOnEveryShowing) {
  RideLauncher::targetRideMode() = &RideLauncher::DriftRideMode();
  locations.SetActive(true);
  std::vector<engine::GameObject*> cards = Cards();
  ASSERT_EQ(cards.size(), 3U) << "the yard offers drift twice";
  // Names count the cards, not the places: location-1 is the yard's second drift entry, and loop
  // comes third as location-2.
  EXPECT_EQ(cards[0]->name(), "location-0");
  EXPECT_EQ(cards[2]->name(), "location-2");
  EXPECT_EQ(cards[0]->GetComponent<launch::LocationInfoCard_UI>()->Location()->ID(), "yard");
  EXPECT_EQ(cards[1]->GetComponent<launch::LocationInfoCard_UI>()->Location()->ID(), "yard");
  EXPECT_EQ(cards[2]->GetComponent<launch::LocationInfoCard_UI>()->Location()->ID(), "loop");
  EXPECT_EQ(cards[2]->GetComponentInChildren<engine::Text>()->text(), "loop");

  // The list is built when the panel becomes active, so a change of mode takes effect only after
  // hiding and showing it.
  locations.SetActive(false);
  RideLauncher::targetRideMode() = &RideLauncher::RacingRideMode();
  locations.SetActive(true);
  ASSERT_EQ(Cards().size(), 1U) << "the old cards are gone at once";
  Frame();
  // childCount does not filter by active state as Cards() does, so here the three old cards must
  // really have left the zone.
  EXPECT_EQ(zone.transform().childCount(), 1);
}

TEST_F(LocationList, ACardShowsItsPlacesPreviewUntintedAndKeepsItsOwnColourWithoutOne) {
  // Registered before the list is shown, and for loop only. The yard cards therefore take the path
  // without a picture, and both paths are checked in one list.
  SceneLoading::LoadingPictures::Register("loop", 42);
  RideLauncher::targetRideMode() = &RideLauncher::DriftRideMode();
  locations.SetActive(true);
  const std::vector<engine::GameObject*> cards = Cards();
  ASSERT_EQ(cards.size(), 3U);
  const auto* withPreview = cards[2]->GetComponent<engine::Image>();
  EXPECT_EQ(withPreview->texture, 42U);
  EXPECT_EQ(withPreview->color, (engine::Color{1, 1, 1, 1})) << "a tint would show the place darker than it is";
  const auto* without = cards[0]->GetComponent<engine::Image>();
  // Zero means that no texture was assigned, in which case the colour from the template has to
  // survive.
  EXPECT_EQ(without->texture, 0U);
  EXPECT_EQ(without->color, kCardColour);
}

TEST_F(LocationList, ADriftCardSwitchesToTheBuilderOnceAndLaunchesNothing) {
  RideLauncher::targetRideMode() = &RideLauncher::DriftRideMode();
  locations.SetActive(true);
  // Holds on to the card, because the click hides the panel it sits in and the same card is
  // clicked again below.
  engine::GameObject& card = *Cards()[2];
  Click(card);
  EXPECT_EQ(RideLauncher::targetLocation()->ID(), "loop");
  EXPECT_TRUE(builder.activeSelf());
  EXPECT_FALSE(locations.activeSelf());
  EXPECT_FALSE(Launched());
  auto* button = card.GetComponent<Widgets::BaseButtonExtension>();
  EXPECT_TRUE(button->useAnimations);
  Click(card);
  // The first click put the builder into this list. Appending on each click would leave two
  // entries here.
  EXPECT_EQ(button->objToActivate.size(), 1U) << "a second choice adds no second switch";
}

TEST_F(LocationList, ARacingCardLaunchesAtOnce) {
  RideLauncher::targetRideMode() = &RideLauncher::RacingRideMode();
  locations.SetActive(true);
  // The only racing card is the yard's. Racing has no session to configure, so the click launches
  // without passing through the builder.
  Click(*Cards()[0]);
  EXPECT_EQ(RideLauncher::targetLocation()->ID(), "yard");
  EXPECT_TRUE(Launched());
  EXPECT_FALSE(builder.activeSelf());
}

// ---- drift session builder and special offer ------------------------------------------------------------------

struct Builder : RideLaunchTest {
  // The session's panels and indicators are children of `root`, so activating `root` shows the
  // builder as a whole.
  engine::GameObject& root = engine::CreateGameObject("builder");
  engine::GameObject& time = engine::CreateGameObject("time", &root.transform());
  engine::GameObject& offerPanel = engine::CreateGameObject("offer", &root.transform());
  engine::GameObject& raise = engine::CreateGameObject("raise", &root.transform());
  engine::GameObject& maxRaised = engine::CreateGameObject("max-raised", &root.transform());
  engine::GameObject& minRaised = engine::CreateGameObject("min-raised", &root.transform());
  launch::SpecialOfferBeforeRideLaunch* offer = nullptr;
  launch::DriftSessionConfigurator* session = nullptr;
  engine::Selector* minutes = nullptr;
  engine::Selector* seconds = nullptr;
  engine::Text* maxText = nullptr;
  engine::Text* minText = nullptr;

  Builder() {
    // Inactive until Show(), so that neither component starts before its references below are
    // filled in.
    root.SetActive(false);
    offerPanel.SetActive(false);
    offer = &root.AddComponent<launch::SpecialOfferBeforeRideLaunch>();
    offer->specialOfferPanel = &offerPanel;
    session = &root.AddComponent<launch::DriftSessionConfigurator>();
    // The session needs the offer, since a pending offer holds back the launch that showing the
    // builder would otherwise cause.
    session->specialOfferBeforeRideLaunch = offer;
    session->timeConfiguratorPanel = &time;
    minutes = &engine::CreateGameObject("minutes", &time.transform()).AddComponent<engine::Selector>();
    seconds = &engine::CreateGameObject("seconds", &time.transform()).AddComponent<engine::Selector>();
    session->minutesSelector = minutes;
    session->secondsSelector = seconds;
    session->increaseSessionTimeAndMaxPtsMultiplierGO = &raise;
    session->increasedMaxPointsMultiplierIndicator = &maxRaised;
    session->increasedMinPointsMultiplierIndicator = &minRaised;
    maxText = &engine::CreateGameObject("max", &root.transform()).AddComponent<engine::Text>();
    minText = &engine::CreateGameObject("min", &root.transform()).AddComponent<engine::Text>();
    session->maxPointsMultiplierText = maxText;
    session->minPointsMultiplierText = minText;
    // The builder itself chooses neither mode nor place; a launch takes both from RideLauncher, so
    // they are set here as a card would have done.
    RideLauncher::targetRideMode() = &RideLauncher::DriftRideMode();
    Gameplay::RideModes::LocationInfo* loop = nullptr;
    Gameplay::RideModes::LocationsInfoHolder::Instance().TryGetLocationInfo("loop", loop);
    RideLauncher::targetLocation() = loop;
  }
  void Show() { root.SetActive(true); }
  bool DetectsCollision() { return RideLauncher::targetDriftPointsCollectingSettings().detectCollision; }
  // True only with both boosters, as the offer grants them together.
  bool Boosted() {
    return AvailableBoosters::MoneyBooster().IsActive() && AvailableBoosters::NoCollisionDetectionBooster().IsActive();
  }
};

TEST_F(Builder, WithoutAnOfferShowingItLaunchesAtOnceWithItsValues) {
  // No ad is loaded, so there is nothing to offer and activation alone has to lead to the launch.
  Show();
  EXPECT_TRUE(Launched());
  EXPECT_FALSE(offerPanel.activeSelf());
  EXPECT_FALSE(time.activeSelf());
  // 60 seconds can only come from 1 min and 0 sec, the first item of each selector listed below.
  EXPECT_FLOAT_EQ(RideLauncher::driftSessionDuration(), 60);
  // The 1 and the 5 are the multipliers that the texts show as 1.0 and 5.0, and the final true is
  // collision detection.
  const Gameplay::Scoring::DriftPointsCollectingSettings expected{0.21F, 0.03F, 1, 5, 0.1F, true};
  EXPECT_EQ(RideLauncher::targetDriftPointsCollectingSettings(), expected);
  EXPECT_EQ(minText->text(), "1.0");
  EXPECT_EQ(maxText->text(), "5.0");
  EXPECT_FALSE(raise.activeSelf()) << "no video loaded";
  EXPECT_FALSE(minRaised.activeSelf());
  EXPECT_FALSE(maxRaised.activeSelf());
  EXPECT_EQ(minutes->items, (std::vector<std::string>{"1 min", "2 min", "3 min"}));
  EXPECT_EQ(seconds->items, (std::vector<std::string>{"0 sec", "15 sec", "30 sec"}));
}

// A plain TEST without the fixture, because each case builds its own application and folder.
// Boosters activated in one case then do not decide the next.
TEST(BuilderBoosters, TheBoostersDecideBetweenOfferAndCollisionDetection) {
  struct Case {
    bool money, noCollision;
    bool offered, detectCollision;
  };
  // An offer is made only when neither booster is active. Collision detection depends on the
  // second booster alone: {true, false} gets no offer but keeps collisions, while {false, true}
  // launches without them.
  for (const Case c : {Case{false, false, true, true}, Case{true, false, false, true}, Case{false, true, false, false},
                       Case{true, true, false, false}}) {
    testing_support::TempDir dir;
    engine::Application app{testing_support::ConfiguredOptions(dir.path())};
    auto sdk = std::make_shared<TestAds>();
    // A video is loaded in every case, so a missing offer can only come from the boosters.
    sdk->loaded[kVideo] = true;
    PrepareGame(app, sdk);
    const auto expiry = AvailableBoosters::CreateExpiringDateTime(0, 10);
    if (c.money) AvailableBoosters::MoneyBooster().ActivateBooster(2, expiry);
    if (c.noCollision) AvailableBoosters::NoCollisionDetectionBooster().ActivateBooster(1.15F, expiry);
    engine::GameObject& go = engine::CreateGameObject("builder");
    go.SetActive(false);
    auto& offer = go.AddComponent<launch::SpecialOfferBeforeRideLaunch>();
    offer.specialOfferPanel = &engine::CreateGameObject("offer", &go.transform());
    offer.specialOfferPanel->SetActive(false);
    // Only the offer is assigned. The selectors, texts and indicators stay unset, so showing the
    // builder has to work without them.
    go.AddComponent<launch::DriftSessionConfigurator>().specialOfferBeforeRideLaunch = &offer;
    RideLauncher::targetRideMode() = &RideLauncher::DriftRideMode();
    Gameplay::RideModes::LocationsInfoHolder::Instance().TryGetLocationInfo("loop", RideLauncher::targetLocation());
    go.SetActive(true);
    EXPECT_EQ(offer.OfferIsAvailable(), c.offered) << c.money << c.noCollision;
    EXPECT_EQ(offer.specialOfferPanel->activeSelf(), c.offered) << c.money << c.noCollision;
    EXPECT_EQ(Launched(), !c.offered) << c.money << c.noCollision;
    // Checked only where the ride was launched, since with an offer pending the answer to it still
    // decides about collisions.
    if (!c.offered) {
      EXPECT_EQ(RideLauncher::targetDriftPointsCollectingSettings().detectCollision, c.detectCollision)
          << c.money << c.noCollision;
    }
  }
}

TEST_F(Builder, TakingTheOfferGrantsBothBoostersThenLaunchesWithoutCollisions) {
  sdk->loaded[kInterstitial] = true;  // only an interstitial: the offer falls back to it
  Show();
  ASSERT_TRUE(offerPanel.activeSelf());
  EXPECT_FALSE(Launched());
  offer->TryGetOffer();
  EXPECT_EQ(sdk->shown, kInterstitial);
  EXPECT_FALSE(Launched()) << "nothing until the ad closes";
  Close();
  EXPECT_TRUE(Boosted());
  // 600 seconds are ten minutes. The tolerance of 1 covers the time that passes between the grant
  // and this check.
  EXPECT_NEAR(AvailableBoosters::MoneyBooster().GetBoosterRemainingTimeInSeconds(), 600, 1);
  EXPECT_FLOAT_EQ(AvailableBoosters::MoneyBooster().GetBoosterFactor(), 2);
  EXPECT_FLOAT_EQ(AvailableBoosters::NoCollisionDetectionBooster().GetBoosterFactor(), 1.15F);
  EXPECT_TRUE(Launched());
  // Holds only if the boosters are granted before the launch settings are made; the other order
  // would launch with collisions still on.
  EXPECT_FALSE(DetectsCollision());
}

TEST_F(Builder, AFailedOrSkippedOfferLaunchesWithCollisionsAndNoBoosters) {
  sdk->loaded[kVideo] = true;
  Show();
  offer->TryGetOffer();
  EXPECT_EQ(sdk->shown, kVideo);
  // A failed ad must not leave the player stuck at the offer: the ride starts all the same, just
  // without the reward.
  Fail();
  EXPECT_TRUE(Launched());
  EXPECT_TRUE(DetectsCollision());
  EXPECT_FALSE(AvailableBoosters::MoneyBooster().IsActive());
  EXPECT_FALSE(AvailableBoosters::NoCollisionDetectionBooster().IsActive());
}

TEST_F(Builder, AnOfferWhoseAdsAreGoneSkips) {
  sdk->loaded[kVideo] = true;
  Show();
  // The offer was made while a video was loaded, and the video is gone by the time the offer is
  // taken. Availability therefore has to be asked again at that moment, not remembered from the
  // showing.
  sdk->loaded[kVideo] = false;
  offer->TryGetOffer();
  EXPECT_EQ(sdk->shown, -1);
  EXPECT_TRUE(Launched());
  EXPECT_TRUE(DetectsCollision());
}

TEST_F(Builder, TheRewardedRaiseAllowsTenMinutesAndATenfoldMultiplier) {
  sdk->loaded[kVideo] = true;
  // The loaded video brings up both the raise button and the offer. The pending offer holds the
  // launch back, which leaves time to raise the limits and set the selectors.
  Show();
  ASSERT_TRUE(raise.activeSelf());
  session->TryIncreaseSessionTimeAndMaxPtsMultiplier();
  Close();
  EXPECT_FALSE(raise.activeSelf());
  EXPECT_TRUE(maxRaised.activeSelf());
  EXPECT_FALSE(minRaised.activeSelf());
  EXPECT_EQ(maxText->text(), "10.0");
  ASSERT_EQ(minutes->items.size(), 10U);
  EXPECT_EQ(minutes->items.back(), "10 min");
  // Items start at 1 min, so index 2 means 3 min. With seconds at index 2, which is 30 sec, the
  // length becomes 3 * 60 + 30 = 210 seconds.
  EXPECT_EQ(minutes->index(), 2);
  seconds->SetIndex(2);
  // Skipping ends the wait and launches, so the values checked next are the ones a ride would get.
  offer->SkipOffer();
  EXPECT_FLOAT_EQ(RideLauncher::driftSessionDuration(), 3 * 60 + 30) << "the length follows the selectors";
  EXPECT_FLOAT_EQ(RideLauncher::targetDriftPointsCollectingSettings().maxComboMultiplier, 10);

  // Hiding and showing sets the builder up again while the video still counts as loaded, so only
  // the remembered raise can keep the button hidden.
  root.SetActive(false);
  root.SetActive(true);
  EXPECT_FALSE(raise.activeSelf()) << "the raise is taken once per garage";
  EXPECT_TRUE(maxRaised.activeSelf());
}

TEST_F(Builder, AFailedRaiseHidesItsButtonAndChangesNothing) {
  sdk->loaded[kVideo] = true;
  Show();
  session->TryIncreaseSessionTimeAndMaxPtsMultiplier();
  Fail();
  // The video still counts as loaded, so the button is hidden because of the failure and not for
  // want of an ad.
  EXPECT_FALSE(raise.activeSelf());
  EXPECT_EQ(maxText->text(), "5.0");
  EXPECT_EQ(minutes->items.size(), 3U);
}

// ---- test drive -----------------------------------------------------------------------------------------------

struct TestDrive : RideLaunchTest {
  // The component sits on the slot and the button below it, so hiding the button does not
  // deactivate the component that has to show it again.
  engine::GameObject& slot = engine::CreateGameObject("slot");
  engine::GameObject& button = engine::CreateGameObject("test-drive", &slot.transform());
  launch::TestDriveForWatchingAd_UI* testDrive = nullptr;

  // The bought state is set before the car goes on show, because SetDrivenCar is what makes an
  // open test-drive slot decide about its button. The other order would let it judge by the old
  // state.
  void ShowCar(const char* id, bool bought) {
    const auto& car = Car::Management::CarEntitiesHolder::Instance().GetCarEntity(id);
    Car::Management::CarEntityProcessor::SetCarBoughtState(car, bought);
    auto& reader = engine::CreateGameObject(id).AddComponent<Car::Management::CarEntityReader>();
    reader.SetCarEntity(car);
    UserProfile::LocalUserRuntimeProfile::SetDrivenCar(&reader);
  }
  void Show() {
    // Hidden while the component is added, so that it starts with its button already assigned.
    slot.SetActive(false);
    testDrive = &slot.AddComponent<launch::TestDriveForWatchingAd_UI>();
    testDrive->testDriveButton = &button;
    slot.SetActive(true);
  }
};

TEST_F(TestDrive, TheButtonIsForACarNotOwnedWhileAVideoIsLoaded) {
  sdk->loaded[kVideo] = true;
  ShowCar("pipit", true);
  Show();
  EXPECT_FALSE(button.activeSelf()) << "an owned car";
  // The slot stays open here: putting another car on show is enough to update the button.
  ShowCar("kestrel", false);
  EXPECT_TRUE(button.activeSelf());
  // Changing these flags notifies nobody. The button is decided afresh when the next car is put on
  // show.
  sdk->loaded[kVideo] = false;
  sdk->loaded[kInterstitial] = true;
  ShowCar("tessera", false);
  EXPECT_FALSE(button.activeSelf()) << "an interstitial alone does not show it";
}

TEST_F(TestDrive, AfterTheAdTheCarOnShowDrivesOnTheTestDriveLocation) {
  sdk->loaded[kVideo] = true;
  ShowCar("kestrel", false);
  Show();
  testDrive->DoTestDrive();
  // Showing the ad starts nothing yet; the launch has to wait for Close().
  EXPECT_FALSE(Launched());
  Close();
  EXPECT_TRUE(Launched());
  EXPECT_EQ(RideLauncher::targetRideMode(), &RideLauncher::TestDriveRideMode());
  // The pad is the catalogue's separate testDriveLocation and not one of its listed locations.
  EXPECT_EQ(RideLauncher::targetLocation()->ID(), "pad");
}

TEST_F(TestDrive, AFailedAdHidesTheButtonAndDrivesNowhere) {
  sdk->loaded[kVideo] = true;
  ShowCar("kestrel", false);
  Show();
  testDrive->DoTestDrive();
  Fail();
  EXPECT_FALSE(button.activeSelf());
  EXPECT_FALSE(Launched());
  // Still null, so the mode must be set after the ad has closed well and not when the button is
  // pressed.
  EXPECT_EQ(RideLauncher::targetRideMode(), nullptr);
}

}  // namespace

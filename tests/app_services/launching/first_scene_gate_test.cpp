/*
 * Follows the first scene from its start to the load of the next one. Start builds the gate in an
 * application whose next scene merely counts its loads. With stored personal data the gate goes
 * straight to the ad consent step; otherwise the form must first be accepted through TryAccept,
 * which validates the fields and stores them. The tests read the outcome from active objects,
 * animator states, stored data and the load count.
 */
#include "app_services/launching/first_scene_gate.h"

#include <gtest/gtest.h>

#include "app_services/consent/ad_consent_agreement.h"
#include "app_services/consent/personal_user_info.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selector.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_animator.h"
#include "platform/network/reachability.h"
#include "support/service_helpers.h"

namespace {

using Launching::AppLauncherResolver;
using Launching::RequiredUserDataCollection;

class GateTest : public ::testing::Test {
 protected:
  // Anything the gate should find in storage has to be written before this call, because the
  // choice between form and ad consent is made within the two frames run here.
  void Start(const std::map<std::string, std::string>& config = {{"ads", "none"}}) {
    app = std::make_unique<engine::Application>(testing_support::ConfiguredOptions(dir.path(), config));
    // Counting the loads, where a flag would only show that one happened, lets a test tell one
    // scene change from two.
    app->scenes().Register({"ServicesInitializing", nullptr, [this](engine::Scene&) { ++loads; }});
    gate = &Launching::BuildFirstSceneGate();
    testing_support::RunFrames(*app, 2);  // the gate starts, then the form it shows
    form = gate->requiredUserDataCollection.get();
  }
  bool Loaded() {
    return testing_support::RunUntil(
        *app, [this] { return loads > 0; }, 3);
  }
  std::string Warned(const engine::Ref<Launching::EmptyDataAnimation>& field) {
    return field->animator->currentStateName();
  }
  // Fills the widgets without submitting them; nothing is checked until TryAccept is called.
  void Fill(const std::string& age, const std::string& nickname, bool consent) {
    form->ageInputField->SetText(age);
    form->nicknameInputField->SetText(nickname);
    form->userConsentToggle->SetIsOn(consent);
  }

  // Declared before the application and therefore destroyed after it, so the directory still
  // exists while the application shuts down.
  testing_support::TempDir dir;
  std::unique_ptr<engine::Application> app;
  AppLauncherResolver* gate = nullptr;
  RequiredUserDataCollection* form = nullptr;
  int loads = 0;
};

TEST_F(GateTest, StoredDataSkipsTheFormAndLoadsOnceTheAdConsentResolves) {
  {
    // This application ends with the block, before Start opens another on the same directory. The
    // gate therefore has to read the data back from storage, as after a real restart.
    engine::Application first(testing_support::ConfiguredOptions(dir.path()));
    PersonalData::PersonalUserInfo::SetPersonalUserData({PersonalData::Gender::Female, 30, "drifter"});
    PersonalData::UserConsentStates::SetPrivacyPolicyAndTermsAndConditionsConsent(true);
  }
  Start();
  EXPECT_TRUE(platform::ReachabilityNotifier::running()) << "the gate switches the network notifier on";
  EXPECT_FALSE(gate->requiredUserDataCollectionObject->activeSelf());
  EXPECT_TRUE(gate->animator->currentStateName().empty()) << "neither In nor Out plays";
  EXPECT_TRUE(gate->adConsentAgreementObject->activeSelf());
  // The step reports twice in a row: the scene still changes once.
  gate->adConsentAgreement->OnConsentIsResolved.Raise();
  gate->adConsentAgreement->OnConsentIsResolved.Raise();
  EXPECT_TRUE(gate->animator->currentStateName().empty());
  ASSERT_TRUE(Loaded());
  // Loaded returns at the first load, so a second one could still be on its way. The extra second
  // gives it time to show.
  testing_support::RunSeconds(*app, 1);
  EXPECT_EQ(loads, 1);
}

TEST_F(GateTest, EachFieldIsCheckedInOrderAndOnlyTheFirstFailureWarns) {
  Start({{"ads", "none"}, {"platform", "android"}});
  ASSERT_TRUE(gate->requiredUserDataCollectionObject->activeSelf());
  EXPECT_EQ(gate->animator->currentStateName(), "In");
  // With this configuration the title names a lowest age of 3, and the first case below, age 2,
  // falls just under it.
  EXPECT_EQ(form->ageInputFieldTitleText->text(), "AGE (3+)");
  std::map<std::string, engine::UIAnimator*> warnings = {
      {"age", form->ageEmptyDataAnimation->animator.get()},
      {"nickname", form->nicknameEmptyDataAnimation->animator.get()},
      {"consent", form->userConsentEmptyDataAnimation->animator.get()}};
  // Idle gives the animators a state to return to before each case. Without that reset, the In
  // state left by one case would pass for a warning of the next.
  for (auto& [name, animator] : warnings) animator->AddState({"Idle", 0.1F});
  struct Case {
    const char* age;
    const char* nickname;
    bool consent;
    const char* warned;
  };
  // The first case has all three fields wrong and still expects just the age warning, which fixes
  // the order age, nickname, consent. The ages cover too low, too high, not a number and empty;
  // the nicknames cover empty and one character short; the last case fails on consent alone.
  for (const Case& c :
       {Case{"2", "", false, "age"}, Case{"101", "drifter", true, "age"}, Case{"x7", "drifter", true, "age"},
        Case{"", "drifter", true, "age"}, Case{"30", "", true, "nickname"}, Case{"30", "ab", true, "nickname"},
        Case{"30", "drifter", false, "consent"}}) {
    SCOPED_TRACE(std::string(c.age) + "/" + c.nickname);
    for (auto& [name, animator] : warnings) animator->Play("Idle");
    Fill(c.age, c.nickname, c.consent);
    form->TryAccept();
    for (auto& [name, animator] : warnings) {
      // One comparison checks both directions: the expected field must be in In, and the other two
      // must not be.
      EXPECT_EQ(animator->currentStateName() == "In", name == c.warned) << name;
    }
    EXPECT_FALSE(PersonalData::PersonalUserInfo::PersonalUserDataIsObtained()) << "nothing is stored";
  }
  // The hint comes from the two-letter nickname "ab". An empty nickname does not add it, as the
  // next test shows.
  EXPECT_EQ(form->nicknameInputFieldTitleText->text(), "NICKNAME (at least 3 chars)");
}

TEST_F(GateTest, AnEmptyNicknameKeepsItsTitle) {
  Start();
  Fill("30", "", true);
  form->TryAccept();
  EXPECT_EQ(form->nicknameInputFieldTitleText->text(), "NICKNAME");
}

TEST_F(GateTest, AcceptedFormStoresEverythingThenPlaysOutAndLoads) {
  Start();
  form->genderSelector->SetIndex(3);
  // The blanks around the age are accepted, and 17 is what gets stored.
  Fill(" 17 ", "drifter", true);
  form->TryAccept();
  std::optional<PersonalData::PersonalUserData> stored;
  // An assertion that stops the test, because the optional is dereferenced right after it.
  ASSERT_TRUE(PersonalData::PersonalUserInfo::TryGetPersonalData(stored));
  EXPECT_EQ(stored->gender, PersonalData::Gender::NonBinary);
  EXPECT_EQ(stored->age, 17);
  EXPECT_TRUE(PersonalData::UserConsentStates::GetPrivacyPolicyAndTermsAndConditionsConsent());
  EXPECT_TRUE(PersonalData::PrivacyPolicyChecker::LatestPrivacyPolicyIsAccepted());
  EXPECT_FALSE(gate->requiredUserDataCollectionObject->activeSelf());
  EXPECT_TRUE(gate->adConsentAgreementObject->activeSelf());
  // Held in a Ref of its own because the wait may run into the scene change. The load count is
  // tested first, so the animator is not read once the next scene has loaded.
  engine::Ref<engine::UIAnimator> animator = gate->animator;
  ASSERT_TRUE(testing_support::RunUntil(*app, [&] { return loads > 0 || animator->currentStateName() == "Out"; }));
  EXPECT_EQ(loads, 0) << "Out plays before the scene changes";
  EXPECT_TRUE(Loaded());
}

}  // namespace

/*
 * These tests check which address each link button opens. Make builds a button that wakes fully
 * configured, a click or a lifted finger triggers it, and the installed handler records the
 * address in the opened list instead of launching anything. Mail addresses are cached when first
 * read, while the social links are looked up at the moment of the lift, so the point at which a
 * test calls OverwriteLinks decides what it sees.
 */
#include "platform/links/links.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app_services/remote_config/balance_settings.h"
#include "engine/host/device_info.h"
#include "engine/ui/button.h"
#include "support/service_helpers.h"
#include "ui/links/emails.h"

namespace {

using namespace UserInterfaceInteraction::Links;

class LinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<engine::Application>(testing_support::ConfiguredOptions(dir.path()));
    // Returning true reports the link as opened. The other two handlers are left empty.
    platform::links::InstallHandlers({[this](const std::string& url) {
                                        opened.push_back(url);
                                        return true;
                                      },
                                      nullptr, nullptr});
  }
  /// A button object with the component, woken.
  template <class T>
  T& Make(const std::function<void(T&)>& author = nullptr) {
    engine::GameObject& go = engine::CreateGameObject("Button");
    // The object stays off until the author callback has run, because the component reads its
    // settings on waking. An overrideEmail set later would come too late to keep the button's own
    // address.
    go.SetActive(false);
    go.AddComponent<engine::Button>();
    T& c = go.AddComponent<T>();
    if (author) author(c);
    go.SetActive(true);
    return c;
  }
  // This relies on the engine::Button that Make adds beside the component.
  void Click(engine::Component& c) { c.GetComponent<engine::Button>()->onClick.Raise(); }
  // The JSON goes into the shared settings instance, so the change reaches buttons that already
  // exist as well as later ones.
  static void OverwriteLinks(const std::string& json) {
    engine::OverwriteFromJson(nlohmann::json::parse(json), RemoteConfiguration::RemoteEmailsAndLinks::Instance());
  }

  // The application is built from this folder's path and is destroyed before the folder.
  testing_support::TempDir dir;
  std::unique_ptr<engine::Application> app;
  std::vector<std::string> opened;
};

TEST_F(LinksTest, EscapingWritesSpacesAsPercentTwentyAndKeepsPlusSignsApart) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  // A plus sign must become %2B, since some readers take a bare one for a space. Escaping works on
  // UTF-8 bytes, so the single letter é turns into the two escapes %C3%A9.
  for (const Case& c : {Case{"Bug report", "Bug%20report"}, Case{"1+1 = 2", "1%2B1%20%3D%202"},
                        Case{"Café\n", "Caf%C3%A9%0A"}, Case{"a-b_c.d~e", "a-b_c.d~e"}, Case{"", ""}}) {
    EXPECT_EQ(EmailUs::MyEscapeURL(c.text), c.escaped) << c.text;
  }
}

TEST_F(LinksTest, SupportMailGoesToTheRemoteAddressWithTheDeviceBlock) {
  // The address has to be replaced before the first mail button wakes and caches it.
  OverwriteLinks(R"({"supportEmail": "help@zarvo.example"})");
  auto& mail = Make<EmailUs>([](EmailUs& m) {
    m.mailSubject = "Need help";
    m.mailBody = "Hi";
  });
  Click(mail);
  ASSERT_EQ(opened.size(), 1U);
  const std::string body = "Hi\n\n***\nApp Version: " + engine::DeviceInfo::applicationVersion() +
                           "\nModel: " + engine::DeviceInfo::deviceModel() +
                           "\nOS: " + engine::DeviceInfo::operatingSystem() + "\n***";
  EXPECT_EQ(opened[0], "mailto:help@zarvo.example?subject=Need%20help&body=" + EmailUs::MyEscapeURL(body));
  // A raw space or plus anywhere in the link would mean that some part skipped the escaping.
  EXPECT_EQ(opened[0].find(' '), std::string::npos);
  EXPECT_EQ(opened[0].find('+'), std::string::npos);
}

TEST_F(LinksTest, AddressesAreReadOnceAndAnOverridingButtonKeepsItsOwn) {
  auto& first = Make<EmailUs>();
  EXPECT_EQ(first.emailTo, "support@zarvo.example");
  // Both addresses change here, but only the support one has been read so far. The bug report
  // address is still open to the new value.
  OverwriteLinks(R"({"supportEmail": "later@zarvo.example", "bugReportEmail": "bugs2@zarvo.example"})");
  EXPECT_EQ(Make<EmailUs>().emailTo, "support@zarvo.example") << "cached at the first mail button";
  EXPECT_EQ(Emails::BugReportEmail(), "bugs2@zarvo.example") << "each address is cached on its own first read";

  auto& own = Make<EmailUs>([](EmailUs& m) {
    m.overrideEmail = true;
    m.emailTo = "press@zarvo.example";
  });
  Click(own);
  ASSERT_EQ(opened.size(), 1U);
  // rfind with position 0 matches only at the start, so this is a prefix check. The empty subject
  // and body keep their parameter names in the link.
  EXPECT_EQ(opened[0].rfind("mailto:press@zarvo.example?subject=&body=", 0), 0U) << opened[0];
  EXPECT_EQ(EmailUs().emailTo, "support@zarvo.example") << "the built-in address is the defaultSupportEmail setting";
}

TEST_F(LinksTest, AnEmptyBugReportStillCarriesTheDeviceBlock) {
  // mailBody stays unset, so the text begins with the two line breaks that normally separate it
  // from the device block.
  auto& report = Make<WriteBugReportToEmail>([](WriteBugReportToEmail& r) { r.mailSubject = "Bug"; });
  EXPECT_EQ(report.FullBody().rfind("\n\n***\nApp Version: ", 0), 0U);
  Click(report);
  ASSERT_EQ(opened.size(), 1U);
  EXPECT_EQ(opened[0].rfind("mailto:bugs@zarvo.example?subject=Bug&body=%0A%0A%2A%2A%2A%0AApp%20Version%3A%20", 0), 0U)
      << opened[0];
}

TEST_F(LinksTest, SocialButtonsOpenTheCurrentLinkWhenTheFingerLifts) {
  auto& discord = Make<OpenDiscordURL>();
  auto& telegram = Make<OpenTelegramChannelURL>();
  auto& twitter = Make<OpenTwitterURL>();
  engine::PointerEventData up;
  discord.OnPointerDown(up);
  EXPECT_TRUE(opened.empty()) << "a press opens nothing";
  discord.OnPointerUp(up);
  telegram.OnPointerUp(up);
  // The Twitter button woke before this change and still opens the new link.
  OverwriteLinks(R"({"velmoraTwitterURL": "https://twitter.com/zarvo_new"})");
  twitter.OnPointerUp(up);
  engine::PointerEventData canceled;
  canceled.canceled = true;
  // A canceled lift must open nothing. The list below therefore holds three links for four lifts.
  twitter.OnPointerUp(canceled);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://discord.gg/zarvo", "https://t.me/zarvo_game",
                                              "https://twitter.com/zarvo_new"}));
}

TEST_F(LinksTest, StoreButtonShowsThePlatformsStoreAndOpensTheGamesPage) {
  auto& store = Make<PlatformStoreButton_UI>();
  store.OpenPlatformStorePage();
  ASSERT_EQ(opened.size(), 1U);
  EXPECT_EQ(opened[0], "https://zarvo.example/store");
}

}  // namespace

/*
 * The mail buttons settle their recipient in Awake and hook a click handler, which builds a mailto
 * link from subject, body and device block at the moment of the click. The social buttons skip the
 * button component and act on the pointer's release instead. Mail, social and store links all
 * leave through Open, which logs a warning when the platform refuses one. The two addresses are
 * cached in engine globals, while the social links are asked for again each time.
 */
#include "ui/links/emails.h"

#include <optional>

#include "app_services/remote_config/balance_settings.h"
#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/host/device_info.h"
#include "engine/scene/application.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/icon.h"
#include "platform/links/links.h"

namespace UserInterfaceInteraction::Links {
namespace {

using RemoteConfiguration::RemoteEmailsAndLinks;

constexpr const char* kDefaultSupportEmailKey = "defaultSupportEmail";
constexpr const char* kStorePageUrlKey = "storePageUrl";

struct EmailsCache {
  std::optional<std::string> _supportEmail;
  std::optional<std::string> _bugReportEmail;
};

// A missing key gives an empty string, so callers need no check of their own.
std::string ConfigValue(const char* key) {
  const engine::Config& config = engine::Application::Current().config();
  return config.Has(key) ? config.GetString(key) : std::string{};
}

void Open(const std::string& url) {
  if (!platform::links::OpenLink(url)) engine::Log::Warning("Links: could not open {}", url);
}

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

}  // namespace

const std::string& Emails::SupportEmail() {
  EmailsCache& cache = engine::Globals::Get<EmailsCache>();
  // The optional tells "not read yet" from "read but empty", so an empty address is not asked for
  // again. The returned reference points into the cache.
  if (!cache._supportEmail) cache._supportEmail = RemoteEmailsAndLinks::Instance().SupportEmail();
  return *cache._supportEmail;
}

const std::string& Emails::BugReportEmail() {
  EmailsCache& cache = engine::Globals::Get<EmailsCache>();
  if (!cache._bugReportEmail) cache._bugReportEmail = RemoteEmailsAndLinks::Instance().BugReportEmail();
  return *cache._bugReportEmail;
}

// Works byte by byte, so a character of several UTF-8 bytes becomes several escapes: "a+b c" gives
// "a%2Bb%20c", and "é" gives "%C3%A9".
std::string EmailUs::MyEscapeURL(const std::string& text) {
  // The form convention first (a space becomes "+", a literal "+" is escaped), then every "+" left is a space.
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Three output characters per byte is the worst case, so the string never has to grow in the
  // loop.
  out.reserve(text.size() * 3);
  for (const char ch : text) {
    // Where char is signed, bytes from 0x80 up are negative; unconverted, the shift below would
    // index outside kHex.
    const auto c = static_cast<unsigned char>(ch);
    if (Unreserved(c)) {
      out += ch;
    } else if (c == ' ') {
      out += "%20";
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

std::string MailButtonBase::FullBody() const {
  return mailBody + "\n\n***\nApp Version: " + engine::DeviceInfo::applicationVersion() +
         "\nModel: " + engine::DeviceInfo::deviceModel() + "\nOS: " + engine::DeviceInfo::operatingSystem() + "\n***";
}

std::string MailButtonBase::MailLink() const {
  // Subject and body must be escaped, or an "&" in them would end the field early and the line
  // breaks of the device block would not survive in the link.
  return "mailto:" + Recipient() + "?subject=" + EmailUs::MyEscapeURL(mailSubject) +
         "&body=" + EmailUs::MyEscapeURL(FullBody());
}

void MailButtonBase::OpenEmailApp() { Open(MailLink()); }

void MailButtonBase::HookButton() {
  engine::Button* button = GetComponent<engine::Button>();
  if (!button) {
    button = &gameObject().AddComponent<engine::Button>();
    button->pressedScale = 1;
  }
  // The link is built on each click, so changes to subject, body or recipient after Awake still
  // count.
  button->onClick.Add(*this, [this] { OpenEmailApp(); });
}

EmailUs::EmailUs() : emailTo(ConfigValue(kDefaultSupportEmailKey)) {}

void EmailUs::Awake() {
  // Runs after the constructor has filled in the built-in address, which this replaces unless
  // overrideEmail is set.
  if (!overrideEmail) emailTo = Emails::SupportEmail();
  HookButton();
}

void WriteBugReportToEmail::Awake() {
  emailTo = Emails::BugReportEmail();
  HookButton();
}

void SocialLinkButtonBase::OnPointerDown(const engine::PointerEventData& /*e*/) {}

void SocialLinkButtonBase::OnPointerUp(const engine::PointerEventData& e) {
  // A canceled touch also ends in a release, but must not open the link.
  if (e.canceled) return;
  Open(TargetURL());
}

const std::string& OpenDiscordURL::TargetURL() const {
  return RemoteEmailsAndLinks::Instance().VelmoraDiscordChannelURL();
}

const std::string& OpenTelegramChannelURL::TargetURL() const {
  return RemoteEmailsAndLinks::Instance().VelmoraTelegramChannelURL();
}

const std::string& OpenTwitterURL::TargetURL() const { return RemoteEmailsAndLinks::Instance().VelmoraTwitterURL(); }

void PlatformStoreButton_UI::Start() {
  if (!platformStoreImage) return;
  // Only the iPhone platform gets appStoreIcon; every other one falls to playMarketIcon.
  platformStoreImage->icon =
      engine::DeviceInfo::platform() == engine::RuntimePlatform::IPhone ? appStoreIcon : playMarketIcon;
}

// This link comes from the application config, not from RemoteEmailsAndLinks.
void PlatformStoreButton_UI::OpenPlatformStorePage() { Open(ConfigValue(kStorePageUrlKey)); }

}  // namespace UserInterfaceInteraction::Links

#pragma once
/// Ways to reach the game's makers from the settings screen: the support and bug-report mail buttons, which open
/// the mail app with a prepared message that names the app version and the device, the social channel buttons and
/// the store page button. Addresses and links come from the remotely configurable emails-and-links asset.
#include <string>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace engine {
class Icon;
}

namespace UserInterfaceInteraction::Links {

/// The two addresses, read once from the emails-and-links asset on first use and kept for the run.
class Emails {
 public:
  static const std::string& SupportEmail();
  static const std::string& BugReportEmail();
};

/// Shared by both mail buttons: the device block, the escaping and the link.
class MailButtonBase : public engine::Component {
 public:
  std::string mailSubject;
  std::string mailBody;  // placed before the device block

  /// Opens the mail app with the subject and the body followed by the app version, device model and system.
  void OpenEmailApp();
  /// The whole link that OpenEmailApp opens.
  std::string MailLink() const;
  /// The body as mailed: `mailBody` and the device block.
  std::string FullBody() const;

 protected:
  /// The recipient of this button.
  virtual const std::string& Recipient() const = 0;
  /// Hooks OpenEmailApp to the button on this object, adding one when there is none.
  void HookButton();
};

class EmailUs : public MailButtonBase {
 public:
  EmailUs();
  bool overrideEmail = false;  // keep the authored `emailTo` instead of the remote support address
  std::string emailTo;         // starts as the built-in support address ("supportEmail" setting)

  /// URL-escapes text in UTF-8 with spaces written as "%20" (and a literal plus sign escaped).
  static std::string MyEscapeURL(const std::string& text);

 protected:
  void Awake() override;
  const std::string& Recipient() const override { return emailTo; }
};

class WriteBugReportToEmail : public MailButtonBase {
 protected:
  void Awake() override;
  const std::string& Recipient() const override { return emailTo; }

 private:
  std::string emailTo;
};

/// Opens one social channel when a finger lifts off it; the link is read afresh at every release.
class SocialLinkButtonBase : public engine::Component, public engine::PointerHandler {
 public:
  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;

 protected:
  virtual const std::string& TargetURL() const = 0;
};

class OpenDiscordURL : public SocialLinkButtonBase {
 protected:
  const std::string& TargetURL() const override;
};

class OpenTelegramChannelURL : public SocialLinkButtonBase {
 protected:
  const std::string& TargetURL() const override;
};

class OpenTwitterURL : public SocialLinkButtonBase {
 protected:
  const std::string& TargetURL() const override;
};

/// The store button shows the store of the platform it runs on and opens this game's page there.
class PlatformStoreButton_UI : public engine::Component {
 public:
  engine::Ref<engine::Icon> platformStoreImage;
  std::string appStoreIcon = "apple";
  std::string playMarketIcon = "store";

  void OpenPlatformStorePage();

 protected:
  void Start() override;
};

}  // namespace UserInterfaceInteraction::Links

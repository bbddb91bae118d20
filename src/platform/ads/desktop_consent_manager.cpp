/*
 * Keeps the player's ad consent in memory and in a JSON file, and plays the part of a consent
 * service. Requests and form events are answered through the worker thread, while the dialog
 * itself is opened through the main thread's queue. The dialog's answer returns to Answer, which
 * updates the copy under the mutex, writes the file and then reports the form closed. The mode
 * decides whether requests fail and whether the dialog is wanted.
 */
#include "platform/ads/desktop_consent_manager.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "platform/ads/consent_form_screen.h"

namespace platform::ads {

namespace {

// Used for the info request and the form's loading; the opened and closed events use Later's
// default delay.
constexpr std::chrono::milliseconds kServiceDelay{100};

// Holds both manager and listener weakly, so the caller must keep the listener alive: once either
// is gone, Load and ShowAsDialog do nothing.
class DesktopConsentForm : public ConsentForm {
 public:
  DesktopConsentForm(std::weak_ptr<DesktopConsentManager> manager, const std::shared_ptr<ConsentFormListener>& listener)
      : _manager(std::move(manager)), _listener(listener) {}

  void Load() override {
    auto manager = _manager.lock();
    std::shared_ptr<ConsentFormListener> listener = _listener.lock();
    if (!manager || !listener) return;
    if (manager->mode() == AdsMode::Fails) {
      manager->Later([listener] { listener->OnConsentFormError("the consent form could not be loaded"); },
                     kServiceDelay);
    } else {
      manager->Later([listener] { listener->OnConsentFormLoaded(); }, kServiceDelay);
    }
  }

  void ShowAsDialog() override {
    auto manager = _manager.lock();
    if (!manager) return;
    std::weak_ptr<DesktopConsentManager> weak = manager;
    std::shared_ptr<ConsentFormListener> listener = _listener.lock();
    if (!listener) return;
    // May be called from the service's thread: the screen is made on the main thread.
    manager->mainThread().Post([weak, listener] {
      // Checked here rather than before queuing, so two calls queued together still open one
      // dialog.
      if (ConsentFormScreen::Showing()) return;
      ConsentFormScreen::Open(weak, listener);
      if (auto m = weak.lock(); m && listener) m->Later([listener] { listener->OnConsentFormOpened(); });
    });
  }

 private:
  std::weak_ptr<DesktopConsentManager> _manager;
  // Weak: the listener usually keeps its form, and a strong pointer back would keep both for ever.
  std::weak_ptr<ConsentFormListener> _listener;
};

Consent Read(const std::filesystem::path& file) {
  Consent consent;
  std::ifstream in(file);
  if (!in) return consent;
  try {
    const nlohmann::json j = nlohmann::json::parse(in);
    consent.asked = j.value("asked", false);
    consent.personalised = j.value("personalised", false);
  } catch (const std::exception& e) {
    engine::Log::Warning("ad consent file {} is unreadable, asking again: {}", file.string(), e.what());
    // Returns a fresh value because parsing may fail halfway: with "asked" true and "personalised"
    // a string, asked is already set when the second read throws. A missing key just counts as
    // false.
    return Consent{};
  }
  return consent;
}

}  // namespace

std::shared_ptr<DesktopConsentManager> DesktopConsentManager::Create(AdsMode mode) {
  engine::Application& app = engine::Application::Current();
  return std::make_shared<DesktopConsentManager>(mode, app.dataDir() / "ad_consent.json", app.mainThread());
}

// The initial consent is read from _file, so _file must stay declared before _consent in the
// class.
DesktopConsentManager::DesktopConsentManager(AdsMode mode, std::filesystem::path file,
                                             engine::MainThreadQueue& mainThread)
    : _mode(mode), _file(std::move(file)), _mainThread(mainThread), _consent(Read(_file)) {}

void DesktopConsentManager::Later(std::function<void()> action, std::chrono::milliseconds delay) {
  _thread.Post(std::move(action), delay);
}

void DesktopConsentManager::RequestConsentInfoUpdate(const std::string& /*appKey*/,
                                                     std::shared_ptr<ConsentInfoListener> listener) {
  if (!listener) return;
  if (_mode == AdsMode::Fails) {
    Later([listener] { listener->OnConsentInfoUpdateFailed("the consent service is unreachable"); }, kServiceDelay);
  } else {
    Later([listener] { listener->OnConsentInfoUpdated(); }, kServiceDelay);
  }
}

bool DesktopConsentManager::ShouldShowConsentDialog() const {
  if (_mode == AdsMode::None || _mode == AdsMode::Fails) return false;
  std::lock_guard lock(_mutex);
  // Depends on having answered, not on the answer: after a refusal asked is true and personalised
  // false, and the dialog stays away.
  return !_consent.asked;
}

std::shared_ptr<ConsentForm> DesktopConsentManager::CreateForm(std::shared_ptr<ConsentFormListener> listener) {
  // weak_from_this needs a manager owned by a shared_ptr, as Create makes it; otherwise the form
  // finds no manager.
  return std::make_shared<DesktopConsentForm>(weak_from_this(), listener);
}

Consent DesktopConsentManager::CurrentConsent() const {
  std::lock_guard lock(_mutex);
  return _consent;
}

void DesktopConsentManager::Answer(bool personalised, const std::shared_ptr<ConsentFormListener>& listener) {
  const Consent answer{true, personalised};
  {
    std::lock_guard lock(_mutex);
    _consent = answer;
  }
  Store(answer);
  if (listener) Later([listener] { listener->OnConsentFormClosed(); });
}

void DesktopConsentManager::Store(const Consent& consent) {
  const nlohmann::json j = {{"asked", consent.asked}, {"personalised", consent.personalised}};
  // Written beside the real file and renamed over it, so a failed write leaves the previous answer
  // in place.
  const std::filesystem::path temp = _file.string() + ".tmp";
  std::error_code ec;
  {
    std::ofstream out(temp, std::ios::trunc);
    out << j.dump() << '\n';
    // Flushed before the check, since buffered output may fail only when it reaches the disk.
    if (!out.flush()) {
      engine::Log::Error("could not write the ad consent to {}", temp.string());
      return;
    }
  }
  // The inner block has closed the stream by now; Windows may refuse to rename an open file.
  std::filesystem::rename(temp, _file, ec);
  if (ec) engine::Log::Error("could not keep the ad consent in {}: {}", _file.string(), ec.message());
}

}  // namespace platform::ads

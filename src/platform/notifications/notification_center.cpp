/*
 * Keeps the scheduled and displayed notifications in memory and writes both lists to one JSON file
 * after each change. The first Get loads that file and delivers what is overdue; from then on the
 * banner calls Deliver every frame. Deliver moves due entries to the displayed list, sets
 * repeating ones to their next moment and raises fellDue.
 */
#include "platform/notifications/notification_center.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/single_instance.h"
#include "platform/notifications/notification_banner.h"

namespace platform::notifications {

namespace {

nlohmann::json ToJson(const Notification& n) {
  return {{"title", n.title},
          {"subtitle", n.subtitle},
          {"body", n.body},
          {"channel", n.channel},
          {"deliveryUtcTicks", n.deliveryUtcTicks},
          {"repeatIntervalTicks", n.repeatIntervalTicks}};
}

Notification FromJson(const nlohmann::json& j) {
  Notification n;
  n.title = j.value("title", "");
  n.subtitle = j.value("subtitle", "");
  n.body = j.value("body", "");
  n.channel = j.value("channel", "");
  n.deliveryUtcTicks = j.value("deliveryUtcTicks", std::int64_t{0});
  // A negative interval from the file becomes 0, which means a one-off.
  n.repeatIntervalTicks = std::max<std::int64_t>(0, j.value("repeatIntervalTicks", std::int64_t{0}));
  return n;
}

struct CenterSlot {
  std::unique_ptr<NotificationCenter> center;
};

}  // namespace

NotificationCenter& NotificationCenter::Get() {
  CenterSlot& slot = engine::Globals::Get<CenterSlot>();
  // This first delivery runs before a caller has the centre to subscribe to, so overdue
  // notifications are recorded as displayed without a banner.
  if (!slot.center) {
    engine::Application& app = engine::Application::Current();
    slot.center = std::make_unique<NotificationCenter>(app.dataDir() / "notifications.json");
    // What fell due while the game was closed went to the tray.
    slot.center->Deliver(app.wallClock().UtcNowTicks());
  }
  return *slot.center;
}

NotificationCenter::NotificationCenter(std::filesystem::path file) : _file(std::move(file)) { Load(); }

void NotificationCenter::Initialize(const std::vector<NotificationChannel>& channels) {
  _channels = channels;
  _initialized = true;
  // The banner subscribes to the centre in its Awake and drives Deliver from its Update.
  engine::Instance<NotificationBanner>();
}

void NotificationCenter::Schedule(Notification notification) {
  // An unknown channel is only worth a warning: the notification is still scheduled.
  if (std::none_of(_channels.begin(), _channels.end(), [&](const auto& c) { return c.id == notification.channel; })) {
    engine::Log::Warning("notification '{}' goes to channel '{}', which was not created this run", notification.title,
                         notification.channel);
  }
  _scheduled.push_back(std::move(notification));
  Save();
}

void NotificationCenter::CancelAllScheduled() {
  _scheduled.clear();
  Save();
}

void NotificationCenter::CancelAllDisplayed() {
  _displayed.clear();
  Save();
  displayedCancelled.Raise();
}

// Expects a notification that is already due. Whole missed intervals are skipped in one step: due
// at 100, every 30, now 170 gives 70 / 30 + 1 = 3 intervals, so the next moment is 190. One due
// exactly now moves on by one interval, so the result lies after now and Deliver cannot pick it up
// again at once.
bool NotificationCenter::Advance(Notification& n, std::int64_t utcNowTicks) {
  if (n.repeatIntervalTicks <= 0) return false;
  const std::int64_t behind = utcNowTicks - n.deliveryUtcTicks;
  n.deliveryUtcTicks += (behind / n.repeatIntervalTicks + 1) * n.repeatIntervalTicks;
  return true;
}

void NotificationCenter::Deliver(std::int64_t utcNowTicks) {
  std::vector<Notification> due;
  for (auto it = _scheduled.begin(); it != _scheduled.end();) {
    if (it->deliveryUtcTicks > utcNowTicks) {
      ++it;
      continue;
    }
    // The copy is taken before Advance changes the delivery time, so listeners and the displayed
    // list see the moment that fell due.
    due.push_back(*it);
    if (Advance(*it, utcNowTicks)) {
      ++it;
    } else {
      it = _scheduled.erase(it);
    }
  }
  if (due.empty()) return;
  _displayed.insert(_displayed.end(), due.begin(), due.end());
  Save();
  // Raised last and from the local copies: the lists are already saved, and a listener may
  // schedule or cancel without disturbing this loop.
  for (const Notification& n : due) fellDue.Raise(n);
}

void NotificationCenter::Load() {
  std::ifstream in(_file);
  if (!in) return;
  try {
    const nlohmann::json j = nlohmann::json::parse(in);
    for (const auto& n : j.value("scheduled", nlohmann::json::array())) _scheduled.push_back(FromJson(n));
    for (const auto& n : j.value("displayed", nlohmann::json::array())) _displayed.push_back(FromJson(n));
  } catch (const std::exception& e) {
    engine::Log::Warning("notification schedule {} is unreadable and starts empty: {}", _file.string(), e.what());
    // Entries read before the error are dropped too, so a half-read schedule is not kept.
    _scheduled.clear();
    _displayed.clear();
  }
}

void NotificationCenter::Save() const {
  nlohmann::json j = {{"scheduled", nlohmann::json::array()}, {"displayed", nlohmann::json::array()}};
  for (const auto& n : _scheduled) j["scheduled"].push_back(ToJson(n));
  for (const auto& n : _displayed) j["displayed"].push_back(ToJson(n));
  // Writing to a second file and renaming it over the first keeps the old schedule in place if the
  // write fails. The inner block closes the stream before the rename.
  const std::filesystem::path temp = _file.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << j.dump(1) << '\n';
    if (!out.flush()) {
      engine::Log::Error("could not write the notification schedule to {}", temp.string());
      return;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, _file, ec);
  if (ec) engine::Log::Error("could not keep the notification schedule in {}: {}", _file.string(), ec.message());
}

}  // namespace platform::notifications

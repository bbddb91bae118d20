#pragma once
/// Local notifications: channels, one-off and repeating notifications, cancelling. On the desktop the schedule is
/// kept in "notifications.json" in the data folder; a notification that falls due while the game runs comes up as a
/// banner at the top of the screen. One that fell due while the game was closed counts as delivered to the tray;
/// a repeating one then moves on to its next moment.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace platform::notifications {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
};

struct Notification {
  std::string title;
  std::string subtitle;
  std::string body;
  std::string channel;                   // id of the channel (the group)
  std::int64_t deliveryUtcTicks = 0;     // the next moment it falls due
  std::int64_t repeatIntervalTicks = 0;  // 0: once
};

class NotificationCenter {
 public:
  /// The centre of this run, reading the stored schedule on first use.
  static NotificationCenter& Get();

  explicit NotificationCenter(std::filesystem::path file);

  /// Creates (or re-creates) the channels; later notifications may use them.
  void Initialize(const std::vector<NotificationChannel>& channels);
  bool initialized() const { return _initialized; }
  const std::vector<NotificationChannel>& channels() const { return _channels; }

  /// Keeps the notification until it falls due. A moment in the past falls due at the next check.
  void Schedule(Notification notification);
  void CancelAllScheduled();
  /// Takes away every delivered notification (the banners and the tray).
  void CancelAllDisplayed();

  const std::vector<Notification>& scheduled() const { return _scheduled; }
  const std::vector<Notification>& displayed() const { return _displayed; }

  /// Delivers everything due at `utcNowTicks` (main thread; the banner calls it every frame).
  void Deliver(std::int64_t utcNowTicks);

  /// Raised for each notification as it falls due while the game runs.
  engine::Event<const Notification&> fellDue;
  /// Raised when the displayed notifications are cancelled.
  engine::Event<> displayedCancelled;

 private:
  void Load();
  void Save() const;
  /// Moves a repeating notification past `utcNowTicks`; false for a one-off.
  static bool Advance(Notification& n, std::int64_t utcNowTicks);

  std::filesystem::path _file;
  std::vector<NotificationChannel> _channels;
  std::vector<Notification> _scheduled;
  std::vector<Notification> _displayed;
  bool _initialized = false;
};

}  // namespace platform::notifications

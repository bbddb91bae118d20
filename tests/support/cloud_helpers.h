#pragma once
/// Synchronising the cloud store of a test's application, as the authentication stage asks for it.
#include <optional>

#include "platform/storage/game_services.h"
#include "support/test_app.h"

namespace testing_support {

/// Asks the cloud store to synchronise and runs the frames that deliver the outcome; none when none came.
inline std::optional<bool> SynchronizeCloud(engine::Application& app) {
  std::optional<bool> synchronized;
  platform::CloudStore& cloud = platform::GameServices::Current().Cloud();
  const auto id = cloud.synchronizationCompleted.Add([&synchronized](bool ok) { synchronized = ok; });
  cloud.Synchronize();
  RunFrames(app, 2);
  cloud.synchronizationCompleted.Remove(id);
  return synchronized;
}

}  // namespace testing_support

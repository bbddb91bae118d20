#pragma once
/// The list of rooms in the session browser: one card per open session of the lobby, filtered by location, and a
/// label when there is none to show. It follows every session list the runner delivers.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/network_runner.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/selector.h"

namespace Multiplayer {

class AvailableGameSessionList : public engine::Component, public engine::net::INetworkRunnerCallbacks {
 public:
  engine::Ref<engine::GameObject> gameSessionUIRootGO;
  engine::Ref<engine::Selector> mapsSelector;
  engine::Ref<engine::GameObject> noActiveRoomsLabel;

  /// The last list the lobby sent; none once the runner has shut down.
  std::optional<std::vector<engine::net::SessionInfo>> lastUpdatedSessionList = std::vector<engine::net::SessionInfo>{};

  /// Empties the last list when there is one.
  void ClearSessionList();
  /// Rebuilds the cards from `list` under the active filter.
  void RefreshGameSessionsList(const std::optional<std::vector<engine::net::SessionInfo>>& list);

  void OnSessionListUpdated(engine::net::NetworkRunner& runner,
                            const std::vector<engine::net::SessionInfo>& sessions) override;
  void OnShutdown(engine::net::NetworkRunner& runner, engine::net::ShutdownReason reason) override;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ConfigureMapsToSelection();
  void SelectMap(int index);

  std::string _filteredLocationGUID;
  bool _showAllMaps = true;
  std::vector<std::function<void()>> _mapSelections;  // one per selector item
};

}  // namespace Multiplayer

#pragma once
/// The room-creation panel: a location choice and a room name, checked before the room is opened.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selector.h"
#include "online/browser/available_game_session_list.h"

namespace Multiplayer {

class NewGameSessionCreator : public engine::Component {
 public:
  engine::Ref<AvailableGameSessionList> availableGameSessionList;
  engine::Ref<engine::Selector> mapsSelector;
  engine::Ref<engine::InputField> roomName;

  /// Opens a new room on the chosen location under the typed name, or under "Room_" and the next room number when
  /// the name is empty or not acceptable.
  void LaunchNewGameSession();
  const std::string& targetLocation() const { return _targetLocation; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  std::string GetRoomNumber() const;
  std::string DefaultRoomName() const { return "Room_" + GetRoomNumber(); }

  std::string _targetLocation;
  std::vector<std::string> _locationIds;  // one per selector item
};

}  // namespace Multiplayer

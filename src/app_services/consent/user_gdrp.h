#pragma once
/// A simple yes/no consent panel. An answer already given goes straight on to the next scene.
#include <string>

#include "engine/scene/game_object.h"

namespace PersonalData {

class UserGDRP : public engine::Component {
 public:
  static constexpr const char* kResultKey = "GDRP_User_Result";  // device preference: 1 yes, 0 no
  engine::Ref<engine::GameObject> background;
  engine::Ref<engine::GameObject> MainPanel;
  engine::Ref<engine::GameObject> YesPanel;
  engine::Ref<engine::GameObject> NoPanel;
  /// The project's second scene, which follows the panel.
  std::string nextSceneName = "ServicesInitializing";

  void yesBttn();
  void noBttn();
  void learMoreBttn();
  void closeGDRP_Panel();

 protected:
  void Awake() override;
};

}  // namespace PersonalData

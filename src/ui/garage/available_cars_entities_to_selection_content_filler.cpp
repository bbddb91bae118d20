/*
 * Fills the garage list from the car catalogue and answers taps on it. Each button remembers its
 * own car, and a tap compares that car with the one in the player's profile before asking the
 * lobby to build it.
 */
#include "ui/garage/available_cars_entities_to_selection_content_filler.h"

#include "app_services/profile/local_user_runtime_profile.h"
#include "app_services/scene_loading/loading_pictures.h"
#include "app_services/ui_shared/ui_resources.h"
#include "cars/configuring/car_entity_reader.h"
#include "cars/instancing/lobby_car_entity_instancing.h"
#include "cars/model/car_entities_holder.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace UserInterfaceInteraction {

void AvailableCarsEntitiesToSelectionContentFiller::Start() {
  if (!contentHolderTransform) return;
  const std::string& buttonTemplate = UIShared::UIResources::Instance().carEntitySelectionButton;
  for (const Car::Management::CarEntity* car : Car::Management::CarEntitiesHolder::Instance().GetAllCarsEntities()) {
    engine::GameObject& item = engine::Templates::Instantiate(buttonTemplate, &contentHolderTransform->transform());
    item.SetName(car->carName);
    if (auto* button = item.GetComponent<engine::Button>()) {
      // Captures the catalogue pointer by value, since the loop variable is gone by the time of a
      // tap; the catalogue entry must outlive the button.
      button->onClick.Add(*this, [this, car] { OnCarButtonClicked(*car); });
    }
    // Car pictures are rendered from the models and registered under the car's icon name.
    // A card that has a picture area of its own shows it there, else on its whole face.
    engine::Transform* area = item.transform().Find("Picture");
    if (auto* image = area ? area->gameObject().GetComponent<engine::Image>() : item.GetComponent<engine::Image>()) {
      // Zero means no picture is registered, and the template's own image and colour then stay.
      if (std::uint32_t picture = SceneLoading::LoadingPictures::Find(car->previewIcon)) {
        image->texture = picture;
        image->color = {1, 1, 1, 1};
      }
    }
  }
}

void AvailableCarsEntitiesToSelectionContentFiller::OnCarButtonClicked(const Car::Management::CarEntity& car) {
  const Car::Management::CarEntityReader* onShow = UserProfile::LocalUserRuntimeProfile::DrivenCar();
  // Compares by address, so tapping the car already on show does not build it again. With no
  // driven car yet, any tap goes through.
  if (onShow && &onShow->CarEntity() == &car) return;
  if (lobbyCarEntityInstancing) lobbyCarEntityInstancing->InstantiateAndInitializeCarEntity(car);
}

}  // namespace UserInterfaceInteraction

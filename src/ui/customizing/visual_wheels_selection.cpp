/*
 * Connects the axle switch, the wheel cards and the car on show. Choosing an axle repaints the
 * switch, hands the processor a strategy object for that axle and turns the camera to it. Tapping
 * a card passes its wheel to the processor, which lets the current strategy apply it to the car.
 * Cards therefore know nothing of axles, and a card tapped after a switch acts on the newly chosen
 * one.
 */
#include "ui/customizing/visual_wheels_selection.h"

#include "app_services/scene_loading/loading_pictures.h"
#include "app_services/ui_shared/ui_resources.h"
#include "cars/configuring/car_entity_configuring.h"
#include "cars/configuring/car_entity_reader.h"
#include "cars/model/visual_wheels_entities_holder.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace UserInterfaceInteraction::CarCustomizing {

void VisualWheelsSideSelection::FrontSide::SetupVisualWheels(Car::Management::CarEntityConfiguring& configuring,
                                                             const Car::Management::VisualWheelEntity& wheel) const {
  configuring.SetupFrontVisualWheels(wheel);
}

void VisualWheelsSideSelection::RearSide::SetupVisualWheels(Car::Management::CarEntityConfiguring& configuring,
                                                            const Car::Management::VisualWheelEntity& wheel) const {
  configuring.SetupRearVisualWheels(wheel);
}

// Stateless: one constant instance each serves the whole run.
const IVisualWheelsSetup& VisualWheelsSideSelection::_frontSide() {
  // Built on the first call and kept until the program ends, so the address the processor stores
  // stays valid, also when its member initialiser asks for it.
  static const FrontSide side;
  return side;
}
const IVisualWheelsSetup& VisualWheelsSideSelection::_rearSide() {
  static const RearSide side;
  return side;
}

// The base call does the highlight; the processor and the camera are each optional, and a missing
// one does not stop the other.
void VisualWheelsSideSelection::SetFrontSide() {
  CarSideSwitcherBase::SetFrontSide();
  if (visualWheelsSelectionProcessor) visualWheelsSelectionProcessor->SetFrontSide(_frontSide());
  if (cinematicCameraController) cinematicCameraController->SetView(viewAtFrontData, true);
}

void VisualWheelsSideSelection::SetRearSide() {
  CarSideSwitcherBase::SetRearSide();
  if (visualWheelsSelectionProcessor) visualWheelsSelectionProcessor->SetRearSide(_rearSide());
  if (cinematicCameraController) cinematicCameraController->SetView(viewAtRearData, true);
}

// Each enabling returns to the front axle, so an earlier rear choice is not kept when the screen
// is opened again.
void VisualWheelsSelectionProcessor::OnEnable() {
  OnVisibleCarChangedBehaviour::OnEnable();
  SetDefaultSide();
}

void VisualWheelsSelectionProcessor::SetDefaultSide() {
  // Goes through the switch, which calls back into SetFrontSide below, so that highlight, strategy
  // and camera change together. Without a switch the processor keeps the axle it had, which is the
  // front one at first.
  if (visualWheelsSideSelection) visualWheelsSideSelection->SetFrontSide();
}

// Keeps the address and not a copy, so the strategy must outlive this processor. The strategy and
// the side value are set together and must name the same axle.
void VisualWheelsSelectionProcessor::SetFrontSide(const IVisualWheelsSetup& setup) {
  _visualWheelsSetupImpl = &setup;
  _currentWheelsSide = WheelsSide::Front;
}

void VisualWheelsSelectionProcessor::SetRearSide(const IVisualWheelsSetup& setup) {
  _visualWheelsSetupImpl = &setup;
  _currentWheelsSide = WheelsSide::Rear;
}

void VisualWheelsSelectionProcessor::SetupVisualWheels(const Car::Management::VisualWheelEntity& wheel) {
  // A tap with no car on show does nothing and is not remembered for the next car.
  if (carEntityReader && _visualWheelsSetupImpl) {
    _visualWheelsSetupImpl->SetupVisualWheels(carEntityReader->CarEntityConfiguring(), wheel);
  }
}

void VisualWheelSelector::FitToTargetVisualWheel() {
  if (visualWheelsSelectionProcessor && visualWheelEntity) {
    visualWheelsSelectionProcessor->SetupVisualWheels(*visualWheelEntity);
  }
}

void VisualWheelsContentFiller::Start() {
  if (!contentHolderTransform) return;
  const std::string& cardTemplate = UIShared::UIResources::Instance().visualWheelSelector;
  for (const Car::Management::VisualWheelEntity* wheel :
       Car::Management::VisualWheelsEntitiesHolder::Instance().GetAllVisualWheelsEntities()) {
    engine::GameObject& card = engine::Templates::Instantiate(cardTemplate, &contentHolderTransform->transform());
    auto* selector = card.GetComponent<VisualWheelSelector>();
    // A card without a selector stays in the list but gets neither picture nor wheel.
    if (!selector) continue;
    selector->visualWheelsSelectionProcessor = visualWheelsSelectionProcessor;
    // Wheel pictures are rendered from the models and registered under the wheel's icon name. A card that has a
    // picture area of its own shows it there, else on its whole face.
    engine::Transform* area = card.transform().Find("Picture");
    // The whole face is used only when there is no picture area. An area without an image gets no
    // picture, and the face is not tried instead.
    if (auto* image = area ? area->gameObject().GetComponent<engine::Image>() : card.GetComponent<engine::Image>()) {
      // Zero means no picture is registered under that name; the card then keeps the look of its
      // template.
      if (std::uint32_t picture = SceneLoading::LoadingPictures::Find(wheel->Icon())) {
        image->texture = picture;
        image->color = {1, 1, 1, 1};
      }
    }
    // The card holds a pointer into the catalogue, so the entries must outlive the cards.
    selector->visualWheelEntity = wheel;
  }
}

}  // namespace UserInterfaceInteraction::CarCustomizing

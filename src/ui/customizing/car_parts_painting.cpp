/*
 * Routes a tapped swatch to one of five paint setters on the car's configuring component. Choosing
 * a tab, an axle or a rim part ends by pointing CarPartsPainting at one strategy, which
 * PaintTargetCarPart later calls. The axle is stored in VisualWheelsPainting and the primary or
 * secondary choice in VisualWheelsPaintPartsSelection; a change of either combines both again into
 * a strategy. The axle therefore has to be stored before the part is chosen.
 */
#include "ui/customizing/car_parts_painting.h"

#include "app_services/ui_shared/ui_colors.h"
#include "cars/configuring/car_entity_configuring.h"
#include "cars/configuring/car_entity_reader.h"

namespace UserInterfaceInteraction::CarCustomizing {

using Car::Management::CarEntityConfiguring;
using Car::Management::CarPaintCard;
using UIShared::UIColors;

namespace {
// The three overloads skip an unset reference, so a screen with some widgets unassigned still
// switches its paint target.
void SetColor(const engine::Ref<engine::Image>& image, const engine::Color& color) {
  if (image) image->color = color;
}
void SetColor(const engine::Ref<engine::Icon>& icon, const engine::Color& color) {
  if (icon) icon->color = color;
}
void SetColor(const engine::Ref<engine::Text>& text, const engine::Color& color) {
  if (text) text->color = color;
}
}  // namespace

// The paint targets. Stateless: one constant instance each serves the whole run.

void CarPaintPartsSelection::BodyPaintPart::PaintCarPart(CarEntityConfiguring& c, const CarPaintCard& p) const {
  c.SetBodyPaint(p);
}
void VisualWheelsPaintPartsSelection::FrontPrimaryPaint::PaintCarPart(CarEntityConfiguring& c,
                                                                      const CarPaintCard& p) const {
  c.SetFrontPrimaryVisualWheelsPaint(p);
}
void VisualWheelsPaintPartsSelection::FrontSecondaryPaint::PaintCarPart(CarEntityConfiguring& c,
                                                                        const CarPaintCard& p) const {
  c.SetFrontSecondaryVisualWheelsPaint(p);
}
void VisualWheelsPaintPartsSelection::RearPrimaryPaint::PaintCarPart(CarEntityConfiguring& c,
                                                                     const CarPaintCard& p) const {
  c.SetRearPrimaryVisualWheelsPaint(p);
}
void VisualWheelsPaintPartsSelection::RearSecondaryPaint::PaintCarPart(CarEntityConfiguring& c,
                                                                       const CarPaintCard& p) const {
  c.SetRearSecondaryVisualWheelsPaint(p);
}

// Callers keep the address of the returned object, not a copy, so it must be static; a local
// object would leave the stored target dangling.
const IPaintCarPart& CarPaintPartsSelection::_bodyPaintPart() {
  static const BodyPaintPart part;
  return part;
}
const IPaintCarPart& VisualWheelsPaintPartsSelection::_frontPrimaryPaint() {
  static const FrontPrimaryPaint part;
  return part;
}
const IPaintCarPart& VisualWheelsPaintPartsSelection::_frontSecondaryPaint() {
  static const FrontSecondaryPaint part;
  return part;
}
const IPaintCarPart& VisualWheelsPaintPartsSelection::_rearPrimaryPaint() {
  static const RearPrimaryPaint part;
  return part;
}
const IPaintCarPart& VisualWheelsPaintPartsSelection::_rearSecondaryPaint() {
  static const RearSecondaryPaint part;
  return part;
}

// Painting.

void CarPartsPainting::OnEnable() {
  OnVisibleCarChangedBehaviour::OnEnable();
  // Going through the tab keeps target, highlight, rim options and camera in step, and replaces a
  // rim target left from an earlier visit.
  if (paintPartsSelection) paintPartsSelection->SetBodyForPaint();
}

void CarPartsPainting::PaintTargetCarPart(const CarPaintCard& paint) {
  // The target is null until the first SetTargetPaintPart, so a swatch tapped before that, or with
  // no car, does nothing.
  if (carEntityReader && _targetPaintCarPart) {
    _targetPaintCarPart->PaintCarPart(carEntityReader->CarEntityConfiguring(), paint);
  }
}

void setNewColorBttn::setNewMaterial() {
  if (carPartsPainting && newColorSettings) carPartsPainting->PaintTargetCarPart(*newColorSettings);
}

// Body or rims.

void CarPaintPartsSelection::SetBodyForPaint() {
  // Hiding the group also lets SetRimsForPaint run again, since that method returns early while
  // the group is active.
  if (visualWheelsPaintPartsGroupSelection) visualWheelsPaintPartsGroupSelection->SetActive(false);
  if (painting) painting->SetTargetPaintPart(_bodyPaintPart());
  HighlightTab(true);
  if (cinematicCameraController) cinematicCameraController->SetDefaultViewSetup();
}

void CarPaintPartsSelection::SetRimsForPaint() {
  // The group's active state is the record of which tab is open. A second tap on the rims tab
  // stops here, so it does not reset the axle and part already picked.
  if (!visualWheelsPaintPartsGroupSelection || visualWheelsPaintPartsGroupSelection->activeSelf()) return;
  visualWheelsPaintPartsGroupSelection->SetActive(true);
  if (visualWheelsPainting) {
    // The part is reset before the axle because SetFrontSide repaints the highlight from the
    // stored part. If Secondary were left over and the order reversed, the highlight would be
    // drawn for Secondary, and the later reset to Primary would not redraw it.
    if (visualWheelsPainting->paintPartsSelection) visualWheelsPainting->paintPartsSelection->SetDefaultPartForPaint();
    if (visualWheelsPainting->paintSideSelection) visualWheelsPainting->paintSideSelection->SetFrontSide();
  }
  HighlightTab(false);
}

// One flag drives both tabs, so they get opposite colours: the open one a white background, the
// other a black one.
void CarPaintPartsSelection::HighlightTab(bool body) {
  SetColor(bodyPaintBackground, body ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1});
  SetColor(bodyPaintText, body ? UIColors::blackText : UIColors::whiteText);
  SetColor(rimsPaintBackground, body ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1});
  SetColor(rimsPaintText, body ? UIColors::whiteText : UIColors::blackText);
}

// Rim axle and part.

void VisualWheelsPainting::SetDefaultParts() {
  if (paintPartsSelection) paintPartsSelection->SetDefaultPartForPaint();
  if (paintSideSelection) paintSideSelection->SetFrontSide();
}

void VisualWheelsPainting::SetPaintPart(const IPaintCarPart& part) {
  _currentPaintCarPart = &part;
  if (carPartsPainting) carPartsPainting->SetTargetPaintPart(part);
}

void VisualWheelsPaintPartsSelection::Choose(VisualWheelPaintParts part, const IPaintCarPart& front,
                                             const IPaintCarPart& rear) {
  visualWheelPaintParts = part;
  // The caller passes the strategies for both axles and the stored side decides. With
  // paintWheelsSide at Rear, SetSecondaryPaintParts ends with _rearSecondaryPaint as the target.
  if (painting) painting->SetPaintPart(painting->paintWheelsSide == WheelsSide::Rear ? rear : front);
  const bool primary = part == VisualWheelPaintParts::Primary;
  SetColor(primaryIcon, primary ? UIColors::quietBlack : UIColors::quietWhite);
  SetColor(primaryPaintBackground, primary ? UIColors::quietWhite : UIColors::quietBlack);
  SetColor(secondaryIcon, primary ? UIColors::quietWhite : UIColors::quietBlack);
  SetColor(secondaryPaintBackground, primary ? UIColors::quietBlack : UIColors::quietWhite);
}

void VisualWheelsPaintPartsSelection::SetPrimaryPaintParts() {
  Choose(VisualWheelPaintParts::Primary, _frontPrimaryPaint(), _rearPrimaryPaint());
}

void VisualWheelsPaintPartsSelection::SetSecondaryPaintParts() {
  Choose(VisualWheelPaintParts::Secondary, _frontSecondaryPaint(), _rearSecondaryPaint());
}

void VisualWheelsPaintPartsSelection::ProcessAutomatically() {
  if (visualWheelPaintParts == VisualWheelPaintParts::Secondary) {
    SetSecondaryPaintParts();
  } else {
    SetPrimaryPaintParts();
  }
}

void VisualWheelsPaintPartsSelection::SetDefaultPartForPaint() {
  visualWheelPaintParts = VisualWheelPaintParts::Primary;
  // This picks the front strategy whatever paintWheelsSide holds, so the callers here follow it
  // with SetFrontSide to bring the stored axle into line.
  if (painting) painting->SetPaintPart(_frontPrimaryPaint());
}

void VisualWheelsPaintSideSelection::SetFrontSide() {
  // The side is stored first because ProcessAutomatically leads to Choose, which reads it; stored
  // afterwards, a switch from rear to front would leave the rear strategy as the target.
  if (painting) painting->paintWheelsSide = WheelsSide::Front;
  CarSideSwitcherBase::SetFrontSide();
  if (visualWheelsPaintPartsSelection) visualWheelsPaintPartsSelection->ProcessAutomatically();
  if (cinematicCameraController) cinematicCameraController->SetView(viewAtFrontData, true);
}

void VisualWheelsPaintSideSelection::SetRearSide() {
  if (painting) painting->paintWheelsSide = WheelsSide::Rear;
  CarSideSwitcherBase::SetRearSide();
  // The part choice carries over to the new axle: with Secondary chosen at the front, the target
  // becomes the rear secondary paint.
  if (visualWheelsPaintPartsSelection) visualWheelsPaintPartsSelection->ProcessAutomatically();
  if (cinematicCameraController) cinematicCameraController->SetView(viewAtRearData, true);
}

}  // namespace UserInterfaceInteraction::CarCustomizing

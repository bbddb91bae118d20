// The garage screens on the real garage scene, started headless through start-up: buying, selecting, upgrading,
// tuning, re-wheeling and painting the car on show, and what of it a restart finds again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app_services/consent/personal_user_info.h"
#include "app_services/launching/services_initializer.h"
#include "app_services/profile/cloud_wallet.h"
#include "app_services/profile/local_user_runtime_profile.h"
#include "cars/configuring/car_entity_configuring.h"
#include "cars/configuring/car_entity_reader.h"
#include "cars/instancing/lobby_car_entity_instancing.h"
#include "cars/model/car_entities_holder.h"
#include "cars/model/car_entity_processor.h"
#include "cars/model/paints_holder.h"
#include "cars/model/visual_wheels_entities_holder.h"
#include "engine/core/text_format.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/virtual_camera.h"
#include "engine/ui/icon.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "scenes/game/game.h"
#include "scenes/garage/garage_navigator.h"
#include "support/test_app.h"
#include "ui/customizing/adjustment_sliders.h"
#include "ui/customizing/car_parts_painting.h"
#include "ui/customizing/component_upgrades.h"
#include "ui/customizing/visual_wheels_selection.h"
#include "ui/garage/choose_car.h"
#include "ui/widgets/text_convertor.h"
#include "vehicle_physics/vehicle_physics.h"

namespace {

using namespace Car::Management;
using namespace UserInterfaceInteraction;
using namespace UserInterfaceInteraction::CarCustomizing;
using UserProfile::CloudUserRuntimeProfile;
using UserProfile::LocalUserRuntimeProfile;

// Frames have a fixed length, so waits in these tests count game time and not the clock on the
// wall.
constexpr double kFrame = 1.0 / 60.0;

/// One start of the game on a data folder, by a player who has filled in the form already, run into the garage.
class Garage {
 public:
  // Makes the game from a command line, stores the player's details and consents, and only then
  // calls Start, so that start-up finds the form already filled in. It returns with a car on show
  // and the screens ready for taps, or throws.
  explicit Garage(const std::filesystem::path& dataDir, const std::string& size = "640x360") {
    const std::string data = dataDir.string();
    std::vector<std::string> args{"zarvo", "--data-dir", data, "--size", size, "--set", "ads=none"};
    std::vector<char*> argv;
    // The parser gets pointers into args, so the strings must not move or change until it returns.
    for (std::string& a : args) argv.push_back(a.data());
    Launch::ParseResult parsed = Launch::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), "zarvo", false);
    if (!parsed.options) throw std::runtime_error("bad test options");
    game = std::make_unique<Scenes::Game>(*parsed.options, Scenes::Presentation::Headless);
    PersonalData::PersonalUserInfo::SetPersonalUserData({PersonalData::Gender::DoNotIndicate, 30, "tester"});
    PersonalData::UserConsentStates::SetPrivacyPolicyAndTermsAndConditionsConsent(true);
    PersonalData::PrivacyPolicyChecker::AcceptPrivacyPolicy();
    game->Start();
    // Both conditions are needed: a car is on show and the start-up object is gone. The limit is
    // 90 seconds of game time, about 5,400 frames.
    if (!RunUntil(
            [] { return OnShow() != nullptr && !engine::FindObjectOfType<Initialization::ServicesInitializer>(); },
            90)) {
      throw std::runtime_error("the garage did not put a car on show");
    }
    Settle();
  }

  // Asks before each frame, so a condition that already holds costs no frame, and once more after
  // the last. With a condition that is never true it serves as a plain wait: 2 seconds are about
  // 120 frames.
  bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
    for (double t = 0; t < seconds; t += kFrame) {
      if (done()) return true;
      game->app().RunFrame(kFrame);
    }
    return done();
  }
  /// A car spawned on the stage holds the screens still for its first second.
  void Settle() {
    // 90 frames are one and a half seconds, which leaves some room past that first second.
    for (int i = 0; i < 90; ++i) game->app().RunFrame(kFrame);
  }
  static CarEntityReader* OnShow() { return LocalUserRuntimeProfile::DrivenCar(); }
  static const CarEntity& Car(const std::string& id) { return CarEntitiesHolder::Instance().GetCarEntity(id); }
  /// Puts a car on show, as a tap in the car list does.
  void Show(const std::string& id) {
    engine::FindObjectOfType<LobbyCarEntityInstancing>(true)->InstantiateAndInitializeCarEntity(Car(id));
    // There may be no car on show during the change, so the pointer is tested before the id is
    // read.
    RunUntil([&] { return OnShow() && OnShow()->CarEntity().ID() == id; });
    Settle();
  }
  template <class T>
  static T& Find() {
    // Throws when nothing is found, so the tests can use the reference without a check of their
    // own.
    T* found = engine::FindObjectOfType<T>(true);
    if (!found) throw std::runtime_error("a garage component is missing");
    return *found;
  }
  Scenes::GarageNavigator& navigator() { return Find<Scenes::GarageNavigator>(); }
  void Open(const std::string& screen) {
    // The frame that follows lets the screen update once before a test reads or taps it.
    navigator().Open(screen);
    game->app().RunFrame(kFrame);
  }
  void Back() {
    navigator().Back();
    game->app().RunFrame(kFrame);
  }
  static std::int32_t Credits() { return CloudUserRuntimeProfile::Wallet().GetAvailableCredits(); }
  /// Sets the balance through the wallet's own operations.
  static void SetCredits(std::int32_t credits) {
    // The wallet is emptied first and then filled: to go from 5,000 to 1,200 it spends 5,000 and
    // adds 1,200. Adding alone would leave the old balance in the sum.
    CloudUserRuntimeProfile::Wallet().TrySpendCreditsAmount(Credits());
    CloudUserRuntimeProfile::Wallet().FillUp(credits);
  }

  std::unique_ptr<Scenes::Game> game;
};

// Searches depth first, starting with the root itself, and returns the first match or null. Where
// two objects share a name, the one met first wins. Whether an object is active plays no part.
engine::GameObject* FindNamed(engine::GameObject& root, const std::string& name) {
  if (root.name() == name) return &root;
  for (engine::Transform* child : root.transform().children()) {
    if (engine::GameObject* found = FindNamed(child->gameObject(), name)) return found;
  }
  return nullptr;
}

// The weights add up to 1, so white gives 1 and black 0, with green counting most. Alpha is
// ignored.
float Luminance(const engine::Color& c) { return 0.2126F * c.r + 0.7152F * c.g + 0.0722F * c.b; }

// Each test gets a folder of its own that lasts until the test ends, so two garages started one
// after the other in a test share their saved data.
class GarageScreensTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
};

// Walks one car through the states of its button: BUY, then SELECT, then SELECTED. The same call
// serves each tap, and what it does depends on whether the car is owned.
TEST_F(GarageScreensTest, BuyingACarNeedsTheWholePriceAndASecondTapSelectsIt) {
  Garage garage(dir.path());
  // Kept from before any purchase, to show later that buying left the selection alone. The checks
  // compare addresses, so this must refer to the catalogue's own entry and not to a copy.
  const CarEntity& starter = LocalUserRuntimeProfile::SelectedCarEntity()
                                 ? *LocalUserRuntimeProfile::SelectedCarEntity()
                                 : Garage::Car("pipit");
  garage.Open("cars");
  garage.Show("kestrel");
  ChooseCar& choose = Garage::Find<ChooseCar>();
  const CarEntity& coupe = Garage::Car("kestrel");

  // One credit below the price is the closest case that must be refused; the exact price further
  // down is the closest that must pass.
  Garage::SetCredits(coupe.price - 1);
  choose.ChooseOrBuyCar();
  EXPECT_EQ(Garage::Credits(), coupe.price - 1) << "one credit short changes nothing";
  EXPECT_FALSE(CarEntityProcessor::GetCarBoughtState(coupe));
  EXPECT_EQ(choose.selectOrBuyCar->text(), "BUY");
  EXPECT_EQ(choose.price->text(), "CR. " + Widgets::TextConvertor::CreditsText(coupe.price));

  Garage::SetCredits(coupe.price);
  // The balance was changed behind the screen's back, so the screen is fitted again before the
  // price tag's colour is read.
  choose.FitUIWithDrivenCarEntity();
  EXPECT_EQ(choose.priceTagImage->color, ChooseCar::CanBuyColor);
  choose.ChooseOrBuyCar();
  EXPECT_EQ(Garage::Credits(), 0);
  EXPECT_TRUE(CarEntityProcessor::GetCarBoughtState(coupe));
  EXPECT_EQ(choose.price->text(), "BOUGHT");
  EXPECT_EQ(choose.selectOrBuyCar->text(), "SELECT");
  EXPECT_EQ(choose.priceTagImage->color, ChooseCar::DefaultColor);
  EXPECT_EQ(LocalUserRuntimeProfile::SelectedCarEntity(), &starter) << "buying does not select";

  choose.ChooseOrBuyCar();
  EXPECT_EQ(LocalUserRuntimeProfile::SelectedCarEntity(), &coupe);
  EXPECT_EQ(choose.selectOrBuyCar->text(), "SELECTED");
  EXPECT_EQ(CarEntityProcessor::GetLastSelectedCarEntity().ID(), "kestrel");

  // Leaving the list with a car not owned on show brings the selected car back.
  garage.Show("sports-saloon");
  garage.Back();
  // The selected car comes back over some frames, so the test waits for its id before checking it.
  garage.RunUntil([] { return Garage::OnShow() && Garage::OnShow()->CarEntity().ID() == "kestrel"; });
  EXPECT_EQ(Garage::OnShow()->CarEntity().ID(), "kestrel");
}

// Takes the engine part from stock to street, back to stock and up to street again, then tries for
// the next part with an empty wallet. Choosing a level only shows the part; the selection button
// buys or equips it.
TEST_F(GarageScreensTest, APartIsBoughtOnceForItsCarEquippedAndStored) {
  Garage garage(dir.path());
  garage.Open("upgrades");
  auto& engine = Garage::Find<EngineComponentUpgrade_UI>();
  CarEntityReader& car = *Garage::OnShow();
  const auto parts = engine.TuningComponents();
  ASSERT_GE(parts.size(), 2U);
  const EngineTuningComponent& stock = *parts[0];
  const EngineTuningComponent& street = *parts[1];
  EXPECT_EQ(engine.selectionButtonText->text(), "EQUIPPED") << "the stock part is owned by every car";

  engine.ChangeTuningComponentLevel(street);
  const std::int32_t price = engine.CalculatedTuningComponentPrice(street);
  EXPECT_EQ(engine.selectionButtonText->text(), "Cr. " + Widgets::TextConvertor::CreditsText(price));
  // With exactly the price in the wallet, the balance must end at 0, which shows that the whole
  // price was taken.
  Garage::SetCredits(price);
  engine.ProcessSelectionButton();
  EXPECT_EQ(Garage::Credits(), 0);
  EXPECT_EQ(engine.selectionButtonText->text(), "EQUIPPED");
  EXPECT_EQ(&car.CarEntityConfiguring().GetEngineTuningComponent(), &street);
  // Read from the saved data while the screen is still open, so the part must be stored on
  // purchase and not only on closing.
  EXPECT_EQ(CarEntityProcessor::LoadSavedCarTuningDataset(car.CarEntity())->savableTuningComponents.engineID,
            street.ID());

  // Back to stock and up again: owned parts cost nothing.
  engine.ChangeTuningComponentLevel(stock);
  EXPECT_EQ(engine.selectionButtonText->text(), "EQUIP");
  engine.ProcessSelectionButton();
  engine.ChangeTuningComponentLevel(street);
  engine.ProcessSelectionButton();
  // The wallet has been empty since the purchase, so a second charge for the street part could not
  // have been paid and the part would not be back on the car.
  EXPECT_EQ(Garage::Credits(), 0);
  EXPECT_EQ(&car.CarEntityConfiguring().GetEngineTuningComponent(), &street);

  // Short of credits, nothing changes.
  const EngineTuningComponent& pro = *parts[2];
  engine.ChangeTuningComponentLevel(pro);
  // Still at 0 credits, so the button shows the colour for a part out of reach and the tap that
  // follows must be refused.
  EXPECT_EQ(engine.selectionButtonImage->color, EngineComponentUpgrade_UI::CanNotBuyColor);
  engine.ProcessSelectionButton();
  EXPECT_EQ(&car.CarEntityConfiguring().GetEngineTuningComponent(), &street);
  EXPECT_FALSE(CarEntityProcessor::GetTuningComponentBoughtState(car.CarEntity(), pro));
}

// Checks both directions between sliders and car: opening a screen sets the sliders from the car
// without writing back, while moving a slider changes the car and the other sliders that show the
// same value.
TEST_F(GarageScreensTest, SlidersChangeTheCarOnShowAndAFitWritesNothing) {
  Garage garage(dir.path());
  CarEntityReader& car = *Garage::OnShow();
  car.CarEntityConfiguring().BrakeBalance(0.7F, 0.3F);
  // Opened and closed three times, so that a slider writing its own value while it is being fitted
  // would have moved the balance by the end.
  for (int i = 0; i < 3; ++i) {
    garage.Open("tuning");
    garage.Back();
  }
  EXPECT_EQ(car.CarPhysics().brakeBalance, engine::Vector2(0.7F, 0.3F)) << "opening the screen leaves the balance";

  garage.Open("tuning");
  auto& brake = Garage::Find<BrakeBalanceAdjustment>();
  // The slider holds the rear share: 0.3 means 70 in front and 30 behind, and 0.5 splits the
  // balance evenly.
  EXPECT_FLOAT_EQ(brake.adjustmentSlider->value(), 0.3F);
  EXPECT_EQ(brake.frontFactorText->text(), "70");
  EXPECT_EQ(brake.rearFactorText->text(), "30");
  brake.adjustmentSlider->SetValue(0.5F);
  EXPECT_EQ(car.CarPhysics().brakeBalance, engine::Vector2(0.5F, 0.5F));

  auto& springs = Garage::Find<SpringStiffnessAdjustment>();
  // This slider counts in steps, not in spring rates: step -3 puts 25,000 on both axles.
  springs.adjustmentSlider->SetValue(-3);
  EXPECT_FLOAT_EQ(car.CarPhysics().FrontSuspensionSpring(), 25'000);
  EXPECT_FLOAT_EQ(car.CarPhysics().RearSuspensionSpring(), 25'000);
  // The per-axle sliders show what the both-axles step wrote, and it follows them back.
  auto& frontSpring = Garage::Find<FrontSuspensionSpringAdjustment>();
  auto& rearSpring = Garage::Find<RearSuspensionSpringAdjustment>();
  EXPECT_FLOAT_EQ(frontSpring.adjustmentSlider->value(), 25'000);
  EXPECT_FLOAT_EQ(rearSpring.adjustmentSlider->value(), 25'000);
  // The label shows the spring rate times 100, so 25,000 is formatted as 2,500,000.
  EXPECT_EQ(rearSpring.sliderValueText->text(), engine::Format("{0:1}", 25'000 * 100.0F));
  frontSpring.adjustmentSlider->SetValue(50'000);
  // Moving the front slider to 50,000 must bring the slider for both axles to step -1 without it
  // being touched.
  EXPECT_FLOAT_EQ(springs.adjustmentSlider->value(), -1);
  auto& dampers = Garage::Find<SuspensionDampingAdjustment>();
  dampers.adjustmentSlider->SetValue(2);
  // Step 2 of the damping slider stands for 3,000, and both axles' sliders must show it.
  EXPECT_FLOAT_EQ(Garage::Find<FrontSuspensionDampingAdjustment>().adjustmentSlider->value(), 3'000);
  EXPECT_FLOAT_EQ(Garage::Find<RearSuspensionDampingAdjustment>().adjustmentSlider->value(), 3'000);

  auto& travel = Garage::Find<RearSuspensionDistanceAdjustment>();
  travel.adjustmentSlider->SetValue(0.35F);
  EXPECT_FLOAT_EQ(car.CarPhysics().RearSuspensionDistance(), 0.35F);
  // The label has a scale of its own: a distance of 0.35 reads as 15.
  EXPECT_EQ(travel.sliderValueText->text(), "15");
  // The value must reach the car's dataset as well as its physics, since the dataset is where a
  // restarted garage finds the work again.
  EXPECT_FLOAT_EQ(car.CarEntityConfiguring().RuntimeDataset().replaceableCarPhysicsConfig.rearSuspensionsDistance,
                  0.35F);
}

// Changes one axle or one part of a rim at a time and checks that its neighbours keep what they
// had.
TEST_F(GarageScreensTest, WheelsAndPaintGoOnTheChosenAxleAndPartOnly) {
  Garage garage(dir.path());
  CarEntityReader& car = *Garage::OnShow();
  const auto wheels = VisualWheelsEntitiesHolder::Instance().GetAllVisualWheelsEntities();
  ASSERT_GE(wheels.size(), 2U);
  // This is a copy, because the dataset changes below; a reference would show the new wheels in
  // both places and compare them with themselves.
  const CarVisualConfig before = car.CarEntityConfiguring().RuntimeDataset().carVisualConfig;

  garage.Open("wheels");
  auto& sides = Garage::Find<VisualWheelsSideSelection>();
  auto& processor = Garage::Find<VisualWheelsSelectionProcessor>();
  EXPECT_EQ(processor.CurrentWheelsSide(), WheelsSide::Front) << "the screen opens on the front axle";
  sides.SetRearSide();
  // Picks a model that is not on the rear axle yet: if the first is fitted, the second is taken.
  // Fitting the same one again would prove nothing.
  const VisualWheelEntity& other = *(before.rearVisualWheelsEntity == wheels[0] ? wheels[1] : wheels[0]);
  processor.SetupVisualWheels(other);
  const CarVisualConfig& after = car.CarEntityConfiguring().RuntimeDataset().carVisualConfig;
  EXPECT_EQ(after.rearVisualWheelsEntity, &other);
  EXPECT_EQ(after.frontVisualWheelsEntity, before.frontVisualWheelsEntity);
  garage.Back();

  garage.Open("paint");
  auto& tabs = Garage::Find<CarPaintPartsSelection>();
  auto& painting = Garage::Find<CarPartsPainting>();
  auto& rimSides = Garage::Find<VisualWheelsPaintSideSelection>();
  auto& rimParts = Garage::Find<VisualWheelsPaintPartsSelection>();
  const CarPaintCard& gold = PaintsHolder::Instance().GetPaint("Gold");
  tabs.SetRimsForPaint();
  rimSides.SetRearSide();
  rimParts.SetSecondaryPaintParts();
  tabs.SetRimsForPaint();  // tapping the open tab changes nothing
  EXPECT_EQ(rimParts.visualWheelPaintParts, UserInterfaceInteraction::CarCustomizing::VisualWheelPaintParts::Secondary);
  painting.PaintTargetCarPart(gold);
  const CarVisualConfig& painted = car.CarEntityConfiguring().RuntimeDataset().carVisualConfig;
  // Gold must be on the rear rims' secondary part alone. The two checks after this one catch paint
  // that spread to the primary part or to the front axle.
  EXPECT_EQ(painted.rearVisualWheelPaintParts.secondaryPaint, &gold);
  EXPECT_NE(painted.rearVisualWheelPaintParts.primaryPaint, &gold);
  EXPECT_NE(painted.frontVisualWheelPaintParts.secondaryPaint, &gold);
  garage.Back();

  // The paint screen always opens on the body again.
  garage.Open("paint");
  // The screen was left on the rims, so this also shows that the earlier choice of part is not
  // carried over.
  EXPECT_EQ(painting.TargetPaintCarPart(), &CarPaintPartsSelection::_bodyPaintPart());
  const CarPaintCard& red = PaintsHolder::Instance().GetPaint("Red");
  painting.PaintTargetCarPart(red);
  EXPECT_EQ(car.CarEntityConfiguring().RuntimeDataset().carVisualConfig.bodyPaint, &red);
}

// Changes a paint on one screen and a camber angle on another, closes each, and looks for both in
// a second garage on the same folder.
TEST_F(GarageScreensTest, ClosingACustomizingScreenKeepsTheWorkForTheNextStart) {
  {
    // The first garage ends with this block, so the second starts only after it is gone.
    Garage garage(dir.path());
    garage.Open("paint");
    Garage::Find<CarPartsPainting>().PaintTargetCarPart(PaintsHolder::Instance().GetPaint("Teal"));
    garage.Back();
    garage.Open("tuning");
    Garage::Find<FrontCamberAngleAdjustment>().adjustmentSlider->SetValue(-4);
    garage.Back();
  }
  Garage again(dir.path());
  const CarTuningDatasetProcessor& dataset = Garage::OnShow()->CarEntityConfiguring().RuntimeDataset();
  EXPECT_EQ(dataset.carVisualConfig.bodyPaint->colorName, "Teal");
  EXPECT_FLOAT_EQ(dataset.replaceableCarPhysicsConfig.frontCamberAngle, -4);
  // The dataset holding the angle is not enough: the car built from it must stand with that camber
  // too.
  EXPECT_FLOAT_EQ(Garage::OnShow()->CarPhysics().FrontCamberAngle(), -4);
}

TEST_F(GarageScreensTest, EveryPaintButtonReadsInEitherStateOnEveryScreenShape) {
  for (const char* size : {"1024x768", "1280x720", "2560x1080"}) {
    // Each size starts on a folder of its own, so no run begins with paint or choices left by the
    // one before.
    testing_support::TempDir data;
    Garage garage(data.path(), size);
    garage.Open("paint");
    auto& tabs = Garage::Find<CarPaintPartsSelection>();
    auto& rimSides = Garage::Find<VisualWheelsPaintSideSelection>();
    auto& rimParts = Garage::Find<VisualWheelsPaintPartsSelection>();
    engine::GameObject& dock = Garage::Find<CarPartsPainting>().gameObject();
    // Each button's label and icon stand out from its face, and the label is drawn whole at a readable size.
    const auto check = [&](const char* state) {
      // A frame runs first, so that the buttons have taken the colours of the state just chosen.
      garage.game->app().RunFrame(kFrame);
      for (const char* name :
           {"paint-body", "paint-rims", "rim-axle-front", "rim-axle-rear", "rim-primary", "rim-secondary"}) {
        engine::GameObject* button = FindNamed(dock, name);
        // A failed assertion here leaves only this lambda; the test goes on with the next state.
        ASSERT_NE(button, nullptr) << name;
        const float face = Luminance(button->GetComponent<engine::Image>()->color);
        auto* label = button->GetComponentInChildren<engine::Text>(true);
        auto* icon = button->GetComponentInChildren<engine::Icon>(true);
        ASSERT_TRUE(label && icon) << name;
        const engine::TextLayoutResult& shaped = label->Shape();
        const std::string where = std::string(name) + " at " + size + ", " + state;
        EXPECT_TRUE(shaped.fits) << where;
        EXPECT_GE(shaped.pixelSize, 11) << where;
        // The brightness must differ by more than half the range: on a face of 0.1 the label needs
        // over 0.6, on a face of 0.9 under 0.4.
        EXPECT_GT(std::abs(Luminance(label->color) - face), 0.5F) << where << ": the label";
        EXPECT_GT(std::abs(Luminance(icon->color) - face), 0.5F) << where << ": the icon";
      }
    };
    // Together the three states show every button both chosen and not chosen: front and primary
    // are chosen first, then rear and secondary, and the body last, in place of the rims.
    tabs.SetRimsForPaint();
    rimSides.SetFrontSide();
    rimParts.SetPrimaryPaintParts();
    check("rims, front, primary");
    rimSides.SetRearSide();
    rimParts.SetSecondaryPaintParts();
    check("rims, rear, secondary");
    tabs.SetBodyForPaint();
    check("body");
  }
}

TEST_F(GarageScreensTest, APartViewKeepsItsPartInFrameWhileTheWholeCarViewSpins) {
  Garage garage(dir.path());
  engine::Transform& camera = Garage::Find<engine::VirtualCamera>().transform();
  const auto cameraAfter = [&](double seconds) {
    // The condition never holds, so this runs the full time and then reads where the camera is.
    garage.RunUntil([] { return false; }, seconds);
    return camera.position();
  };
  struct Case {
    const char* screen;
    std::function<void()> choose;  // what the player picks on it
  };
  const std::vector<Case> cases{
      {"wheels", [] { Garage::Find<VisualWheelsSideSelection>().SetFrontSide(); }},
      {"paint",
       [] {
         Garage::Find<CarPaintPartsSelection>().SetRimsForPaint();
         Garage::Find<VisualWheelsPaintSideSelection>().SetFrontSide();
       }},
      {"tuning", [] {}},
  };
  for (const Case& c : cases) {
    // Some time on the main screen first, so that the turntable has turned away from where it was built.
    EXPECT_GT(glm::distance(cameraAfter(2), cameraAfter(3)), 0.2F) << "the whole car view spins";
    garage.Open(c.screen);
    c.choose();
    // Three seconds let the camera travel to the part; from there it may move less than 0.05 in
    // the next ten.
    const engine::Vector3 settled = cameraAfter(3);
    EXPECT_LT(glm::distance(settled, cameraAfter(10)), 0.05F) << c.screen << ": the part view holds still";
    garage.Back();
  }
}

}  // namespace

/// The window-pixel box (origin top left, y down) round the car on show as the garage's camera draws it.
engine::Rect CarOnScreen(const engine::Camera& camera) {
  engine::Bounds car{};
  bool any = false;
  for (engine::MeshRenderer* r : Garage::OnShow()->GetComponentsInChildren<engine::MeshRenderer>()) {
    // The first renderer's bounds are taken as they are. Growing an empty box instead would always
    // draw in the world's origin.
    if (any) {
      car.Encapsulate(r->bounds());
    } else {
      car = r->bounds();
      any = true;
    }
  }
  // The limits start far outside any window, the wrong way round, so the first corner sets both.
  engine::Vector2 lo{1e9F}, hi{-1e9F};
  for (int i = 0; i < 8; ++i) {
    // The three lowest bits of i choose the side on each axis: i = 5 gives right, bottom and far,
    // or +x, -y, +z.
    const engine::Vector3 corner =
        car.center + car.extents * engine::Vector3{i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1};
    const engine::Vector3 p = camera.WorldToScreenPoint(corner);
    // Screen points count y upwards and panels are measured downwards, so y is flipped: in a
    // window 720 high, 700 becomes 20.
    const engine::Vector2 flat{p.x, static_cast<float>(engine::Screen::height()) - p.y};
    lo = glm::min(lo, flat);
    hi = glm::max(hi, flat);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

/// The names of the garage's drawn panels and controls that overlap `box`.
std::vector<std::string> PanelsOver(const engine::Rect& box) {
  std::vector<std::string> over;
  for (engine::Image* image : engine::FindObjectsOfType<engine::Image>()) {
    // Images that are switched off or almost fully transparent do not hide the car and are passed
    // over.
    if (!image->isActiveAndEnabled() || image->color.a < 0.05F) continue;
    const engine::Rect r = image->rectTransform().screenRect();
    if (r.Overlaps(box)) over.push_back(image->gameObject().name());
  }
  return over;
}

// Measures the car's box on each screen and window shape, then checks that it lies inside the
// window, is large enough and meets no panel. The box encloses the car's bounds, so it can be
// somewhat larger than the car as drawn.
TEST_F(GarageScreensTest, NoPanelCoversTheCarOnAnyScreenAtAnyWindowShape) {
  for (const char* size : {"1280x720", "1024x768", "2520x1080"}) {
    testing_support::TempDir data;
    Garage garage(data.path(), size);
    const auto& camera = *Garage::Find<engine::VirtualCamera>().GetComponent<engine::Camera>();
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    // The empty name stands for the main screen, which is neither opened nor closed.
    for (const char* screen : {"", "cars", "upgrades", "tuning", "paint"}) {
      if (*screen) garage.Open(screen);
      // Two seconds give the camera time to reach the screen's view before the car is measured.
      garage.RunUntil([] { return false; }, 2);
      const engine::Rect car = CarOnScreen(camera);
      const std::string where = std::string(*screen ? screen : "main screen") + " at " + size;
      EXPECT_GE(car.x, 0) << where;
      EXPECT_LE(car.x + car.width, w) << where;
      EXPECT_GE(car.y, 0) << where;
      EXPECT_LE(car.y + car.height, h) << where;
      // In a window 1,280 wide, the box must be more than 384 pixels wide.
      EXPECT_GT(car.width, w * 0.3F) << where << ": the car fills the free part of the picture";
      // Compared with an empty list, not by its size, so a failure prints the names of the panels
      // in the way.
      EXPECT_EQ(PanelsOver(car), std::vector<std::string>{}) << where;
      if (*screen) garage.Back();
    }
  }
}

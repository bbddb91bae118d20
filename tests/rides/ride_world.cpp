/*
 * Builds a flat road-and-grass scene inside an application, puts a test car on it and steps its
 * frames. SpawnDrivenCar has to run before FreezeCar, SetReadings, car() or reader(), since these
 * dereference pointers that are null until then. FreezeCar comes before SetReadings, so that the
 * written values are not replaced by simulated ones.
 */
#include "ride_world.h"

#include "app_services/profile/local_user_runtime_profile.h"
#include "engine/physics/collider.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "vehicle_physics/car_rig.h"
#include "vehicle_physics/companions/vehicle_physics_scene_manager.h"
#include "vehicle_physics/vehicle_physics_wheel_collider.h"
#include "vehicle_physics/wheel_collider.h"

namespace ride_testing {

namespace {

engine::GameObject& Flat(const char* name, engine::Vector3 center, engine::Vector3 size, const char* tag,
                         const char* material) {
  engine::GameObject& go = engine::CreateGameObject(name);
  go.SetTag(tag);
  go.transform().SetPosition(center);
  auto& box = go.AddComponent<engine::BoxCollider>(engine::Vector3(0), size);
  box.material = engine::MakePhysicMaterial(material);
  return go;
}

}  // namespace

void BuildRoadScene() {
  engine::PhysicsWorld::Current();
  // Both slabs are 1 thick and centred at y = -0.5, so their tops lie level at y = 0 and meet
  // without a step at x = 300. SetReadings finds them by these names.
  Flat("Road", {0, -0.5F, 0}, {600, 1, 600}, "Road", "Asphalt");
  Flat("Grass", {450, -0.5F, 0}, {300, 1, 600}, "Untagged", "Grass");
}

RideWorld::RideWorld() {
  _app = std::make_unique<engine::Application>(testing_support::TestOptions(_dir.path()));
  BuildRoadScene();
}

RideWorld::~RideWorld() { _app.reset(); }

VehiclePhysics& RideWorld::SpawnDrivenCar(engine::Vector3 position) {
  VehiclePhysicsSceneManager::SetBehavior(0);
  // A template that is already registered is reused, so the rig options count only at the first
  // registration.
  if (!engine::Templates::Has("RideTestCar")) {
    CarRigOptions rig;
    rig.withEngineSound = false;
    CarRig::Register("RideTestCar", rig);
  }
  engine::GameObject& go = engine::Templates::Instantiate("RideTestCar", position, engine::Identity());
  engine::DontDestroyOnLoad(go);
  _car = go.GetComponent<VehiclePhysics>();
  _reader = &go.AddComponent<Car::Management::CarEntityReader>();
  _reader->SetReferences(_car, nullptr, &go.transform());
  UserProfile::LocalUserRuntimeProfile::SetDrivenCar(_reader);
  return *_car;
}

void RideWorld::FreezeCar() {
  _car->SetEnabled(false);
  for (VehiclePhysicsWheelCollider* wheel : _car->GetComponentsInChildren<VehiclePhysicsWheelCollider>(true)) {
    wheel->SetEnabled(false);
  }
  for (WheelCollider* wheel : _car->GetComponentsInChildren<WheelCollider>(true)) wheel->SetEnabled(false);
  // Disabling the components leaves the body itself simulated; kinematic, it no longer answers to
  // forces or gravity.
  if (engine::Rigidbody* body = _car->rigid.get()) body->SetIsKinematic(true);
}

void RideWorld::SetReadings(float speed, float driftAngle, Ground ground) {
  _car->speed = speed;
  _car->currentDriftAngle = driftAngle;
  VehiclePhysicsWheelCollider& wheel = *_car->FrontLeftWheelCollider;
  wheel.isGrounded = ground != Ground::Air;
  // Air also picks "Grass" here, but the collider is then set to null whatever the search finds.
  const char* name = ground == Ground::Road ? "Road" : "Grass";
  engine::GameObject* surface = nullptr;
  for (engine::GameObject* root : _app->scenes().activeScene().GetRootGameObjects()) {
    if (root->name() == name) surface = root;
  }
  wheel.wheelHit.collider = ground == Ground::Air || !surface ? nullptr : surface->GetComponent<engine::Collider>();
}

void RideWorld::Frames(int frames, double dt) { testing_support::RunFrames(*_app, frames, dt); }

bool RideWorld::RunUntil(const std::function<bool()>& done, double limit, double dt) {
  // The condition is tested before each frame and once more at the end: limit 1 with dt 0.25 gives
  // at most four frames and five tests. If it holds at the start, no frame runs.
  for (double t = 0; t < limit; t += dt) {
    if (done()) return true;
    _app->RunFrame(dt);
  }
  return done();
}

}  // namespace ride_testing

/*
 * Gives typed access to the parts of each tuning kind, by id, by default or as a full list.
 * Instance() supplies the one shared holder, filled from JSON by from_json, which checks that each
 * default exists. After that the getters only read, and the references and pointers they return
 * point at parts the dictionaries own.
 */
#pragma once
/// The tuning-part catalogue: one dictionary and one default per part kind.
#include <string>
#include <vector>

#include "cars/model/catalogue_dictionary.h"
#include "cars/model/tuning_components.h"

namespace Car::Management {

// Copying a holder does not compile, because the dictionaries keep their items in unique_ptr; bind
// Instance() to a reference.
class TuningComponentsHolder {
 public:
  // Relative to the content root; the asset loader adds ".json".
  static constexpr const char* kResourcePath = "ContentHolders/TuningComponentsHolder";
  static TuningComponentsHolder& Instance();

  const EngineTuningComponent& GetDefaultEngineTuningComponent() const;
  const TransmissionTuningComponent& GetDefaultTransmissionTuningComponent() const;
  const SuspensionTuningComponent& GetDefaultSuspensionTuningComponent() const;
  const BrakesTuningComponent& GetDefaultBrakesTuningComponent() const;
  const BodyTuningComponent& GetDefaultBodyTuningComponent() const;

  // The part with this id, else the default part of its kind.
  const EngineTuningComponent& GetEngineTuningComponent(const std::string& id) const;
  const TransmissionTuningComponent& GetTransmissionTuningComponent(const std::string& id) const;
  const SuspensionTuningComponent& GetSuspensionTuningComponent(const std::string& id) const;
  const BrakesTuningComponent& GetBrakesTuningComponent(const std::string& id) const;
  const BodyTuningComponent& GetBodyTuningComponent(const std::string& id) const;

  // Builds a new vector on each call, so keep the result when looping often. The pointers in it
  // stay owned by the catalogue.
  std::vector<const EngineTuningComponent*> GetAllEngineTuningComponents() const {
    return engineTuningComponents.All();
  }
  std::vector<const TransmissionTuningComponent*> GetAllTransmissionTuningComponents() const {
    return transmissionTuningComponents.All();
  }
  std::vector<const SuspensionTuningComponent*> GetAllSuspensionTuningComponents() const {
    return suspensionTuningComponents.All();
  }
  std::vector<const BrakesTuningComponent*> GetAllBrakesTuningComponents() const {
    return brakesTuningComponents.All();
  }
  std::vector<const BodyTuningComponent*> GetAllBodyTuningComponents() const { return bodyTuningComponents.All(); }

  // A friend because it fills the private fields below directly.
  friend void from_json(const nlohmann::json& j, TuningComponentsHolder& self);

 private:
  // Each default is a key into the dictionary of its own kind, not a part itself;
  // GetDefaultEngineTuningComponent looks it up on each call.
  std::string defaultEngineTuningComponent;
  std::string defaultTransmissionTuningComponent;
  std::string defaultSuspensionTuningComponent;
  std::string defaultBrakesTuningComponent;
  std::string defaultBodyTuningComponent;
  CatalogueDictionary<EngineTuningComponent> engineTuningComponents;
  CatalogueDictionary<TransmissionTuningComponent> transmissionTuningComponents;
  CatalogueDictionary<SuspensionTuningComponent> suspensionTuningComponents;
  CatalogueDictionary<BrakesTuningComponent> brakesTuningComponents;
  CatalogueDictionary<BodyTuningComponent> bodyTuningComponents;
};

}  // namespace Car::Management

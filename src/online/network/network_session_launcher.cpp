/*
 * Owns the network runner and mirrors its objects into the scene. Awake builds the runner and
 * registers this component as its callback receiver and object provider, and Update drives it.
 * OnSpawned and OnDespawned build and tear down scene instances, paired through a map keyed by
 * object id. A shutdown can start here or in the runner, and both ways end in destroying the
 * holder.
 */
#include "online/network/network_session_launcher.h"

#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/single_instance.h"
#include "engine/scene/templates.h"
#include "online/network/network_behaviour.h"
#include "online/network/networked_object.h"
#include "relay/relay_host.h"

namespace Multiplayer {

namespace {

// Lives in engine::Globals and not in the holder, so templates can be allowed before a holder
// exists and stay allowed when one is replaced.
struct NetworkedTemplates {
  std::set<std::string> names;
};

}  // namespace

NetworkSessionLauncher& NetworkSessionLauncher::Instance() { return engine::Instance<NetworkSessionLauncher>(); }

NetworkSessionLauncher* NetworkSessionLauncher::FindInstance() {
  NetworkSessionLauncher* found = engine::FindInstance<NetworkSessionLauncher>();
  return found && !found->destroyed() ? found : nullptr;
}

void NetworkSessionLauncher::AllowNetworkedTemplate(const std::string& templateName) {
  engine::Globals::Get<NetworkedTemplates>().names.insert(templateName);
}

void NetworkSessionLauncher::Awake() {
  if (!_localRunner) {
    const std::string relay = engine::Application::Current().config().GetString("relay");
    // Two copies of the game on one computer meet on a relay that the first of them hosts.
    relay::RelayHost::StartIfAbsent(relay);
    _localRunner = std::make_unique<engine::net::NetworkRunner>(relay);
    _localRunner->AddCallbacks(*this, *this);
    _localRunner->SetObjectProvider(this);
  }
  engine::DontDestroyOnLoad(gameObject());
}

void NetworkSessionLauncher::Update() {
  if (_localRunner) _localRunner->Update();
}

void NetworkSessionLauncher::Shutdown(engine::net::ShutdownReason reason) {
  if (_localRunner) _localRunner->Shutdown(reason);
  // The runner's shutdown may already have destroyed the holder through OnShutdown, hence the
  // check.
  if (!destroyed()) engine::Destroy(gameObject());
}

void NetworkSessionLauncher::OnShutdown(engine::net::NetworkRunner&, engine::net::ShutdownReason) {
  if (!destroyed()) engine::Destroy(gameObject());
}

void NetworkSessionLauncher::OnDestroy() {
  // Quitting, or the holder's object going with a scene: leave the session the same way a player does.
  if (_localRunner && !_localRunner->IsShutDown()) _localRunner->Shutdown(engine::net::ShutdownReason::Ok);
  // Detached only after the shutdown, because the despawns it causes still have to reach
  // OnDespawned.
  if (_localRunner) _localRunner->SetObjectProvider(nullptr);
}

void NetworkSessionLauncher::OnSpawned(engine::net::NetworkRunner&, engine::net::NetworkObject& object) {
  const NetworkedTemplates* allowed = engine::Globals::Find<NetworkedTemplates>();
  if (!allowed || !allowed->names.count(object.TemplateId()) || !engine::Templates::Has(object.TemplateId())) {
    engine::Log::Warning("Ignoring a networked object of unknown template \"{}\"",
                         engine::PrintableText(object.TemplateId()));
    // No map entry is made, so a later despawn of this object finds nothing and returns early.
    return;
  }
  engine::GameObject& root = engine::Templates::Instantiate(object.TemplateId());
  NetworkedObject* networked = root.GetComponent<NetworkedObject>();
  if (!networked) networked = &root.AddComponent<NetworkedObject>();
  // Must precede the loop below: behaviours reach Object() and Runner() through this link as soon
  // as they hear of the spawn.
  networked->_object = &object;
  _sceneObjects[object.Id()] = &root;
  for (NetworkBehaviour* behaviour : root.GetComponentsInChildren<NetworkBehaviour>(true)) {
    behaviour->InternalSpawned();
  }
}

void NetworkSessionLauncher::OnDespawned(engine::net::NetworkRunner&, engine::net::NetworkObject& object) {
  auto it = _sceneObjects.find(object.Id());
  if (it == _sceneObjects.end()) return;
  engine::GameObject* root = it->second.get();
  // The entry goes even when the scene object has already been destroyed and there is nobody left
  // to notify.
  _sceneObjects.erase(it);
  if (!root) return;
  for (NetworkBehaviour* behaviour : root->GetComponentsInChildren<NetworkBehaviour>(true)) {
    behaviour->InternalDespawned();
  }
  // Cut only after the behaviours have heard the despawn, since they unsubscribe and read their
  // blocks through this link.
  if (NetworkedObject* networked = root->GetComponent<NetworkedObject>()) networked->_object.Reset();
  engine::Destroy(*root);
}

}  // namespace Multiplayer

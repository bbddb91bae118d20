/*
 * Keeps the enabled listeners in the shared AudioState and answers for the newest of them: its
 * place, its speed, and where a world point lies in its frame. Sources read these for distance,
 * panning and Doppler. Volume and pause sit in the same state, so they hold without a listener.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>

#include "engine/audio/audio_state.h"
#include "engine/scene/transform.h"

namespace engine {

void AudioListener::SetVolume(float volume) { AudioState::Get().listenerVolume = Clamp01(volume); }
float AudioListener::volume() { return AudioState::Get().listenerVolume; }
void AudioListener::SetPause(bool paused) { AudioState::Get().listenerPause = paused; }
bool AudioListener::pause() { return AudioState::Get().listenerPause; }

AudioListener* AudioListener::Current() {
  AudioState* state = Globals::Find<AudioState>();
  return state && !state->listeners.empty() ? state->listeners.back() : nullptr;
}

Vector3 AudioListener::Position() {
  AudioListener* listener = Current();
  return listener ? listener->transform().position() : Vector3{0};
}

Vector3 AudioListener::Velocity() {
  AudioListener* listener = Current();
  return listener ? listener->_velocity : Vector3{0};
}

Vector3 AudioListener::ToDeviceFrame(const Vector3& worldPosition) {
  Vector3 local = worldPosition;
  if (AudioListener* listener = Current()) {
    const Transform& t = listener->transform();
    // A listener at (10, 0, 0) without rotation sees the point (13, 0, 4) at (3, 0, 4), returned
    // as (3, 0, -4).
    local = glm::inverse(t.rotation()) * (worldPosition - t.position());
  }
  // Mirroring z turns our left-handed frame (forward +z) into the device's right-handed one (forward -z) while
  // keeping right on the right.
  return {local.x, local.y, -local.z};
}

void AudioListener::Tick(float unscaledDeltaTime) {
  const Vector3 position = transform().position();
  // The first tick after enabling only records the position, so a jump made while disabled gives
  // no speed.
  if (_hasLastPosition && unscaledDeltaTime > 0) _velocity = (position - _lastPosition) / unscaledDeltaTime;
  _lastPosition = position;
  _hasLastPosition = true;
}

void AudioListener::OnEnable() {
  auto& listeners = AudioState::Get().listeners;
  // Moves a listener that is already listed to the end instead of listing it twice.
  std::erase(listeners, this);
  listeners.push_back(this);
  _hasLastPosition = false;
  _velocity = Vector3{0};
}

void AudioListener::OnDisable() {
  if (AudioState* state = Globals::Find<AudioState>()) std::erase(state->listeners, this);
}

}  // namespace engine

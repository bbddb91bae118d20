/*
 * Plays timed motions by turning a clock into each motion's progress and writing the blended value
 * to its target. Play rewinds and shows the first state at once, Update advances the clock, and
 * Evaluate works out the state from the time and direction alone. Motions apply in list order, so
 * if two drive the same property of one object, the later one wins.
 */
#include "engine/ui/feedback_sequence.h"

#include "engine/scene/application.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_animator.h"

namespace engine {

void PlayFeedbacksForward(FeedbackSequence& sequence) {
  sequence.direction = FeedbackSequence::Direction::TopToBottom;
  sequence.Play();
}

void PlayFeedbacksBackward(FeedbackSequence& sequence) {
  sequence.direction = FeedbackSequence::Direction::BottomToTop;
  sequence.Play();
}

float FeedbackSequence::totalDuration() const {
  float total = 0;
  // The latest end counts, not the sum, because motions may overlap: 0 + 0.2 and 0.1 + 0.3 give
  // 0.4.
  for (const Feedback& f : feedbacks) total = std::max(total, f.delay + f.duration);
  return total;
}

void FeedbackSequence::Play() {
  _time = 0;
  _playing = true;
  Evaluate(0);
}

void FeedbackSequence::Update() {
  if (!_playing) return;
  _time += unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  const float total = totalDuration();
  // The clamp lands the last update exactly on the end, however long the frame was. An empty
  // sequence finishes on its first update.
  Evaluate(std::min(_time, total));
  if (_time >= total) _playing = false;
}

void FeedbackSequence::Evaluate(float time) {
  const float total = totalDuration();
  // Running backward only mirrors the clock: with a total of 0.4, time 0.1 shows the state at 0.3.
  const float t = direction == Direction::TopToBottom ? time : total - time;
  for (const Feedback& f : feedbacks) {
    GameObject* go = f.target.get();
    if (!go) continue;
    // Each motion holds its start before its delay and its end after it, so a reversed run ends on the starts.
    const float k = EaseOutCubic(f.duration > 0 ? (t - f.delay) / f.duration : (t >= f.delay ? 1.0F : 0.0F));
    const Vector4 v = f.from + (f.to - f.from) * k;
    Transform& tr = go->transform();
    switch (f.kind) {
      case Feedback::Kind::Scale:
        tr.SetLocalScale({v.x, v.x, 1});
        break;
      case Feedback::Kind::Position:
        tr.SetLocalPosition({v.x, v.y, tr.localPosition().z});
        break;
      case Feedback::Kind::Rotation:
        // Negative angles become their positive equal: -30 turns into 330, the same orientation.
        tr.SetLocalEulerAngles({0, 0, v.x < 0 ? v.x + 360 : v.x});
        break;
      case Feedback::Kind::Alpha: {
        auto* group = go->GetComponent<CanvasGroup>();
        if (!group) group = &go->AddComponent<CanvasGroup>();
        group->alpha = v.x;
        break;
      }
      case Feedback::Kind::Color:
        if (auto* g = go->GetComponent<Graphic>()) g->color = {v.x, v.y, v.z, v.w};
        break;
    }
  }
}

}  // namespace engine

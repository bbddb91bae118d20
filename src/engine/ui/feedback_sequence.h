#pragma once
/// A short authored sequence of motions (a punch of scale, a nudge, a flash of colour or a fade) on UI objects,
/// each with a delay and a duration, played forward (top to bottom) or backward (bottom to top: the whole
/// sequence runs in reverse, each motion from its end value to its start).
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {

struct Feedback {
  enum class Kind { Scale, Position, Rotation, Alpha, Color };
  Kind kind = Kind::Scale;
  Ref<GameObject> target;
  float delay = 0;  // seconds from the start of the sequence
  float duration = 0.2F;
  Vector4 from{1}, to{1};  // Scale: x; Position: x, y (reference px); Rotation: x degrees; Alpha: x; Color: rgba
};

class FeedbackSequence : public Component {
 public:
  enum class Direction { TopToBottom, BottomToTop };
  std::vector<Feedback> feedbacks;
  Direction direction = Direction::TopToBottom;
  bool unscaledTime = true;

  void Play();
  void Stop() { _playing = false; }
  bool isPlaying() const { return _playing; }
  /// Seconds from the first motion's start to the last one's end.
  float totalDuration() const;

 protected:
  void Update() override;

 private:
  void Evaluate(float time);
  float _time = 0;
  bool _playing = false;
};

/// Plays a sequence top to bottom / bottom to top.
void PlayFeedbacksForward(FeedbackSequence& sequence);
void PlayFeedbacksBackward(FeedbackSequence& sequence);

}  // namespace engine

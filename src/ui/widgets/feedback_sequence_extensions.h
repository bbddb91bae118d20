#pragma once
/// Plays a feedback sequence in a chosen direction: forward runs its motions top to bottom, backward bottom to top.
#include "engine/ui/feedback_sequence.h"

namespace Widgets::FeedbackSequenceExtensions {

inline void PlayFeedbacksForward(engine::FeedbackSequence& sequence) {
  sequence.direction = engine::FeedbackSequence::Direction::TopToBottom;
  sequence.Play();
}

inline void PlayFeedbacksBackward(engine::FeedbackSequence& sequence) {
  sequence.direction = engine::FeedbackSequence::Direction::BottomToTop;
  sequence.Play();
}

}  // namespace Widgets::FeedbackSequenceExtensions

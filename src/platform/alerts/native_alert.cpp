/*
 * Hands each alert to the registered presenter, or logs and queues it while there is none.
 * Registering a presenter empties the queue into it in order.
 */
#include "platform/alerts/native_alert.h"

#include "engine/core/globals.h"
#include "engine/core/log.h"

namespace platform {
namespace {
struct AlertState {
  NativeAlerts::Presenter presenter;
  std::vector<NativeAlert> waiting;
};
AlertState& State() { return engine::Globals::Get<AlertState>(); }
}  // namespace

void NativeAlerts::Show(NativeAlert alert) {
  AlertState& state = State();
  if (state.presenter) {
    state.presenter(alert);
    return;
  }
  std::string buttons;
  // Labels "Yes" and "No" become "Yes | No".
  for (const AlertButton& b : alert.buttons) buttons += (buttons.empty() ? "" : " | ") + b.label;
  engine::Log::Warning("Alert \"{}\": {} [{}] (no presenter yet)", alert.title, alert.message, buttons);
  state.waiting.push_back(std::move(alert));
}

void NativeAlerts::SetPresenter(Presenter presenter) {
  AlertState& state = State();
  state.presenter = std::move(presenter);
  if (!state.presenter) return;
  // Taken out of the shared state first, so the loop walks a list that later calls to Show cannot
  // change.
  std::vector<NativeAlert> waiting = std::move(state.waiting);
  state.waiting.clear();
  for (const NativeAlert& alert : waiting) state.presenter(alert);
}

std::size_t NativeAlerts::WaitingCount() { return State().waiting.size(); }

}  // namespace platform

/*
 * Keeps only a weak pointer to the context's token, so once the token's owners drop it, copies
 * held by GPU objects expire too.
 */
#include "engine/render/gpu_context.h"

#include "engine/core/globals.h"

namespace engine::render_detail {

namespace {
struct ContextState {
  std::weak_ptr<int> current;
};
}  // namespace

std::weak_ptr<int> CurrentContext() {
  const auto* s = Globals::Find<ContextState>();
  return s ? s->current : std::weak_ptr<int>{};
}

void SetCurrentContext(const ContextToken& token) { Globals::Get<ContextState>().current = token; }

}  // namespace engine::render_detail

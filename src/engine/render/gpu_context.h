#pragma once
/// Which GL context GPU objects belong to. The renderer marks its context live for its own life; an object made
/// under a context that has since gone is neither deleted (its name may belong to a newer context) nor drawn
/// before it is uploaded again.
#include <memory>

namespace engine::render_detail {

using ContextToken = std::shared_ptr<int>;

/// The live context, or an empty pointer when no renderer is running.
std::weak_ptr<int> CurrentContext();
void SetCurrentContext(const ContextToken& token);

}  // namespace engine::render_detail

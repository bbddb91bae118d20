/*
 * Holds the quality levels and the current choices in one global state that State() fills on first
 * use. The public functions go through State(), so whichever is called first may load content.
 * Levels come from the content when it has them, else from the built-in three.
 */
#include "engine/render/quality_settings.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/globals.h"
#include "engine/core/log.h"

namespace engine {

namespace {

constexpr const char* kLevelsPath = "Render/QualityLevels";

struct QualityState {
  bool loaded = false;
  QualityLevels levels;
  int current = 1;
  int vSyncCount = 0;
  float resolutionScalingFactor = 1;
};

/// The built-in levels, used when the content has none.
QualityLevels BuiltInLevels() {
  QualityLevels l;
  l.levels = {{"LOW", false, 512, 40, false, 0, 0.5F, 250, 0, true},
              {"MEDIUM", true, 1024, 25, false, 0, 1, 400, 0},
              {"HIGH", true, 2048, 40, true, 4, 1, 700, 0}};
  l.defaultLevel = 1;
  return l;
}

QualityState& State() {
  auto& s = Globals::Get<QualityState>();
  if (s.loaded) return s;
  // Set before loading, so a failed load is logged once and not tried again; the built-in levels
  // assigned next stay in place if Load throws.
  s.loaded = true;
  s.levels = BuiltInLevels();
  try {
    if (Assets::Exists(kLevelsPath)) s.levels = Assets::Load<QualityLevels>(kLevelsPath);
  } catch (const std::exception& e) {
    Log::Error("Quality levels: {}", e.what());
  }
  // An empty list would leave nothing to index, and the clamp below would get an upper bound of
  // -1.
  if (s.levels.levels.empty()) s.levels = BuiltInLevels();
  s.current = Clamp(s.levels.defaultLevel, 0, static_cast<int>(s.levels.levels.size()) - 1);
  s.vSyncCount = s.levels.levels[static_cast<std::size_t>(s.current)].vSyncCount;
  return s;
}

}  // namespace

int QualitySettings::GetQualityLevel() { return State().current; }

void QualitySettings::SetQualityLevel(int index) {
  auto& s = State();
  // Index 7 of three levels becomes 2. The level's vertical sync then replaces a value set through
  // SetVSyncCount, while the resolution factor is kept.
  s.current = Clamp(index, 0, levelCount() - 1);
  s.vSyncCount = current().vSyncCount;
}

int QualitySettings::levelCount() { return static_cast<int>(State().levels.levels.size()); }

std::vector<std::string> QualitySettings::names() {
  std::vector<std::string> out;
  for (const auto& l : State().levels.levels) out.push_back(l.name);
  return out;
}

const QualityLevel& QualitySettings::current() {
  auto& s = State();
  return s.levels.levels[static_cast<std::size_t>(s.current)];
}

int QualitySettings::vSyncCount() { return State().vSyncCount; }
void QualitySettings::SetVSyncCount(int count) { State().vSyncCount = Clamp(count, 0, 1); }

float QualitySettings::resolutionScalingFactor() { return State().resolutionScalingFactor; }
void QualitySettings::SetResolutionScalingFactor(float factor) {
  // NaN compares false with both bounds, so it is caught before the clamp; infinities become 1 as
  // well.
  State().resolutionScalingFactor = std::isfinite(factor) ? Clamp(factor, 0.25F, 2.0F) : 1.0F;
}

}  // namespace engine

/*
 * Loads the theme on first use and resolves icon names to code points. Theme::Get fills a shared
 * ThemeState and passes the theme's font files to the font library. IconCodepoint goes through Get
 * first, then tries the theme's own table, and reads the icon style sheet only when a name is not
 * in that table.
 */
#include "engine/ui/theme.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/assets/assets.h"
#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/ui/font_library.h"

namespace engine {
namespace {

struct ThemeState {
  bool loaded = false;
  Theme theme;
  bool cssRead = false;
  std::unordered_map<std::string, char32_t> cssIcons;
};

/// Reads ".mdi-NAME:before { content: "\XXXX"; }" entries.
void ReadCss(const std::string& path, std::unordered_map<std::string, char32_t>& out) {
  std::ifstream in(path);
  if (!in) {
    Log::Warning("No icon style sheet at {}", path);
    return;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string css = buffer.str();
  const std::string prefix = ".mdi-";
  for (std::size_t pos = css.find(prefix); pos != std::string::npos; pos = css.find(prefix, pos + 1)) {
    const std::size_t nameEnd = css.find(":before", pos);
    const std::size_t brace = css.find('{', pos);
    // A missing part, or a ":before" that lies beyond the next brace and so belongs to a later
    // rule, means this match is no icon entry.
    if (nameEnd == std::string::npos || brace == std::string::npos || nameEnd > brace) continue;
    const std::size_t content = css.find("content:", brace);
    const std::size_t slash = css.find('\\', content);
    const std::size_t close = css.find('}', brace);
    // Searching from npos finds nothing, so a failed search for "content:" also ends here; a
    // backslash past the closing brace belongs to another rule.
    if (content == std::string::npos || slash == std::string::npos || slash > close) continue;
    std::size_t end = slash + 1;
    while (end < css.size() && std::isxdigit(static_cast<unsigned char>(css[end]))) ++end;
    if (end == slash + 1) continue;
    // For example, .mdi-x:before { content: "\F1"; } stores x as 0xF1. A later entry of the same
    // name replaces the earlier one.
    out[css.substr(pos + prefix.size(), nameEnd - pos - prefix.size())] =
        static_cast<char32_t>(std::stoul(css.substr(slash + 1, end - slash - 1), nullptr, 16));
  }
}

}  // namespace

float Theme::Space(int index) const {
  if (spacing.empty()) return 0;
  // With the default scale, index -1 gives 4 and index 9 gives 64.
  return spacing[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(spacing.size()) - 1))];
}

const Theme& Theme::Get() {
  ThemeState& s = Globals::Get<ThemeState>();
  if (!s.loaded) {
    // Set before loading, so a missing theme is warned about once and not on every call.
    s.loaded = true;
    if (Assets::Exists("ui/theme")) {
      s.theme = Assets::Load<Theme>("ui/theme");
    } else {
      Log::Warning("No ui/theme in the content; screens use the built-in look");
    }
    FontLibrary& fonts = FontLibrary::Get();
    if (!s.theme.regularFont.empty()) fonts.SetFontFile(FontStyle::Regular, s.theme.regularFont);
    if (!s.theme.boldFont.empty()) fonts.SetFontFile(FontStyle::Bold, s.theme.boldFont);
    if (!s.theme.iconFont.empty()) fonts.SetFontFile(FontStyle::Icons, s.theme.iconFont);
  }
  return s.theme;
}

char32_t IconCodepoint(const std::string& name) {
  const Theme& theme = Theme::Get();
  if (auto it = theme.icons.find(name); it != theme.icons.end()) {
    // The entry must start with a hex number, as std::stoul throws otherwise; "F1" gives 241.
    return static_cast<char32_t>(std::stoul(it->second, nullptr, 16));
  }
  ThemeState& s = Globals::Get<ThemeState>();
  if (!s.cssRead) {
    s.cssRead = true;
    if (!theme.iconCss.empty()) ReadCss(theme.iconCss, s.cssIcons);
  }
  if (auto it = s.cssIcons.find(name); it != s.cssIcons.end()) return it->second;
  return 0;
}

}  // namespace engine

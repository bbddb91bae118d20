/*
 * Turns one script line into a Command in two steps: Tokenize splits it at blanks and quotes, then
 * ParseCommand picks a branch by the first token, checks the arguments and fills in the fields
 * that verb uses. A mistake comes back as an error text without a command, and no state is kept
 * between lines.
 */
#include "play/command.h"

#include <cstdlib>

namespace play {
namespace {

// quoted has to be kept apart because text no longer holds the quotes, and targets, expected
// values and record stop depend on it.
struct Token {
  std::string text;
  bool quoted = false;
};

// Splits tap "PLAY NOW" into tap (not quoted) and PLAY NOW (quoted). Empty quotes still give a
// token, with empty text. On failure, out keeps the tokens read so far.
bool Tokenize(const std::string& line, std::vector<Token>& out, std::string& error) {
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    Token t;
    if (line[i] == '"') {
      t.quoted = true;
      ++i;
      while (i < line.size() && line[i] != '"') {
        // A backslash inside quotes makes the next character literal, so "a\"b" reads as a"b.
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        t.text += line[i++];
      }
      if (i >= line.size()) {
        error = "unterminated quote";
        return false;
      }
      // Steps over the closing quote; text directly after it starts a new token.
      ++i;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') t.text += line[i++];
    }
    out.push_back(std::move(t));
  }
  return true;
}

// The whole string must be used up: for "12s" strtod stops at the s, and the result is false
// although v is already 12.
bool ToNumber(const std::string& s, double& v) {
  if (s.empty()) return false;
  char* end = nullptr;
  v = std::strtod(s.c_str(), &end);
  return *end == '\0';
}

// Both numbers are parsed before c is touched, so a bad DY does not leave a new dx behind.
bool ToOffset(const std::string& x, const std::string& y, Command& c) {
  double dx = 0;
  double dy = 0;
  if (!ToNumber(x, dx) || !ToNumber(y, dy)) return false;
  c.dx = static_cast<float>(dx);
  c.dy = static_cast<float>(dy);
  return true;
}

}  // namespace

ParsedLine ParseCommand(const std::string& line) {
  std::vector<Token> t;
  std::string error;
  if (!Tokenize(line, t, error)) return {std::nullopt, error};
  // rfind from position 0 can match only at the start, so this tests for a leading #. The empty
  // result, with neither command nor error, means skip.
  if (t.empty() || t[0].text.rfind('#', 0) == 0) return {};
  const std::string& verb = t[0].text;
  Command c;
  // n counts the verb too: need(2) means one argument, and a bare "wait" gives "wait: expected 1
  // argument".
  auto need = [&](std::size_t n) -> bool {
    if (t.size() == n) return true;
    error = verb + ": expected " + std::to_string(n - 1) + " argument" + (n == 2 ? "" : "s");
    return false;
  };
  // Indexes without a check, so each branch verifies the token count first.
  auto target = [&](std::size_t i) { c.target = {t[i].text, t[i].quoted}; };
  if (verb == "wait") {
    if (!need(2)) return {std::nullopt, error};
    if (!ToNumber(t[1].text, c.seconds) || c.seconds < 0) return {std::nullopt, "wait: bad SECONDS"};
    c.verb = Command::Verb::Wait;
  } else if (verb == "until") {
    if (t.size() != 2 && t.size() != 3) return {std::nullopt, "until: expected TARGET [SECONDS]"};
    target(1);
    // An omitted time leaves seconds at 0, which stands for the default; a written 0 is therefore
    // refused.
    if (t.size() == 3 && (!ToNumber(t[2].text, c.seconds) || c.seconds <= 0))
      return {std::nullopt, "until: bad SECONDS"};
    c.verb = Command::Verb::Until;
  } else if (verb == "tap" || verb == "release") {
    if (!need(2)) return {std::nullopt, error};
    target(1);
    c.verb = verb == "tap" ? Command::Verb::Tap : Command::Verb::Release;
  } else if (verb == "press") {
    if (t.size() != 2 && t.size() != 4) return {std::nullopt, "press: expected TARGET [DX DY]"};
    target(1);
    // Without an offset dx and dy stay 0, which is the centre of the target.
    if (t.size() == 4 && !ToOffset(t[2].text, t[3].text, c)) return {std::nullopt, "press: bad DX DY"};
    c.verb = Command::Verb::Press;
  } else if (verb == "drag" || verb == "move") {
    if (!need(4)) return {std::nullopt, error};
    target(1);
    if (!ToOffset(t[2].text, t[3].text, c)) return {std::nullopt, verb + ": bad DX DY"};
    c.verb = verb == "drag" ? Command::Verb::Drag : Command::Verb::Move;
  } else if (verb == "focus") {
    // need comes first so that t[1] exists when it is read; its own message gives way to the one
    // that lists both choices.
    if (!need(2) || (t[1].text != "lost" && t[1].text != "gained"))
      return {std::nullopt, "focus: expected lost|gained"};
    c.focused = t[1].text == "gained";
    c.verb = Command::Verb::Focus;
  } else if (verb == "expect") {
    if (t.size() != 4) return {std::nullopt, "expect: expected PATH =|!=|<|> VALUE"};
    c.path = t[1].text;
    c.relation = t[2].text;
    c.text = t[3].text;
    c.textValue = t[3].quoted;
    double number = 0;
    if (c.path.empty() || c.path[0] != '/') return {std::nullopt, "expect: PATH must start with /"};
    if (c.relation != "=" && c.relation != "!=" && c.relation != "<" && c.relation != ">")
      return {std::nullopt, "expect: RELATION must be =, !=, < or >"};
    // number only proves that the text is numeric; the value itself stays in c.text. For = and !=
    // any value passes.
    if ((c.relation == "<" || c.relation == ">") && (c.textValue || !ToNumber(c.text, number)))
      return {std::nullopt, "expect: < and > compare numbers"};
    c.verb = Command::Verb::Expect;
  } else if (verb == "type") {
    if (t.size() < 2) return {std::nullopt, "type: expected TEXT"};
    // Runs of blanks between words shrink to one space; quoting the text keeps them.
    for (std::size_t i = 1; i < t.size(); ++i) c.text += (i > 1 ? " " : "") + t[i].text;
    c.verb = Command::Verb::Type;
  } else if (verb == "key") {
    if (t.size() < 3 || (t[1].text != "down" && t[1].text != "up")) return {std::nullopt, "key: expected down|up NAME"};
    // Joins the rest so that a name such as Left Shift needs no quotes.
    for (std::size_t i = 2; i < t.size(); ++i) c.text += (i > 2 ? " " : "") + t[i].text;
    c.verb = t[1].text == "down" ? Command::Verb::KeyDown : Command::Verb::KeyUp;
  } else if (verb == "shot") {
    if (!need(2)) return {std::nullopt, error};
    c.text = t[1].text;
    c.verb = Command::Verb::Shot;
  } else if (verb == "record") {
    if (!need(2)) return {std::nullopt, error};
    // `record stop` ends the recording; `record "stop"` records into a file of that name.
    c.text = t[1].text == "stop" && !t[1].quoted ? "" : t[1].text;
    c.verb = Command::Verb::Record;
  } else if (verb == "monkey") {
    if (!need(3)) return {std::nullopt, error};
    double seed = 0;
    double count = 0;
    if (!ToNumber(t[1].text, seed) || seed < 0 || !ToNumber(t[2].text, count) || count < 1)
      return {std::nullopt, "monkey: bad SEED COUNT"};
    // The casts drop any fraction, so a count of 1.9 becomes 1; the check above has already
    // refused anything below 1.
    c.seed = static_cast<std::uint32_t>(seed);
    c.count = static_cast<int>(count);
    c.verb = Command::Verb::Monkey;
  } else if (verb == "dump") {
    if (!need(1)) return {std::nullopt, error};
    c.verb = Command::Verb::Dump;
  } else if (verb == "memory") {
    if (!need(1)) return {std::nullopt, error};
    c.verb = Command::Verb::Memory;
  } else {
    return {std::nullopt, "unknown command '" + verb + "'"};
  }
  return {c, ""};
}

}  // namespace play

#pragma once
/// One line of the headless player's script: a verb and its arguments. A TARGET in double quotes is a visible text,
/// otherwise a control's name.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace play {

struct Target {
  std::string value;
  bool isText = false;  // written in double quotes
};

struct Command {
  enum class Verb {
    Wait,
    Until,
    Tap,
    Press,
    Release,
    Drag,
    Move,
    Type,
    KeyDown,
    KeyUp,
    Focus,
    Shot,
    Dump,
    Expect,
    Monkey,
    Memory,
    Record
  };
  Verb verb = Verb::Wait;
  Target target;
  double seconds = 0;      // wait, until (0: the default of 30)
  float dx = 0, dy = 0;    // drag, move: the way the finger goes; press: where it lands, from the centre
  std::string text;        // type, key name, shot file, record file (empty: stop); expect: the wanted value
  bool focused = false;    // focus: gained (true) or lost
  std::string path;        // expect: a JSON pointer into the dump ("/cars/driven/steer" picks the driven car)
  std::string relation;    // expect: "=", "!=", "<" or ">"
  bool textValue = false;  // expect: the value was written in double quotes
  std::uint32_t seed = 0;  // monkey
  int count = 0;           // monkey: how many actions
};

/// A parsed line, an empty line or comment (nullopt without error), or an error message.
struct ParsedLine {
  std::optional<Command> command;
  std::string error;
};

ParsedLine ParseCommand(const std::string& line);

}  // namespace play

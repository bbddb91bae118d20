/*
 * Checks that ParseCommand turns script lines into the expected Command fields, and that it tells
 * lines to skip from mistakes: neither yields a command, but only a mistake carries an error text.
 */
#include "play/command.h"

#include <gtest/gtest.h>

namespace {

using play::Command;
using play::ParseCommand;

TEST(PlayCommand, ParsesEveryVerb) {
  auto tap = ParseCommand(R"(tap "PLAY NOW")");
  // ASSERT stops the test here, since the checks below dereference the optional.
  ASSERT_TRUE(tap.command);
  EXPECT_EQ(tap.command->verb, Command::Verb::Tap);
  EXPECT_TRUE(tap.command->target.isText);
  EXPECT_EQ(tap.command->target.value, "PLAY NOW");

  auto until = ParseCommand("until play 12.5");
  ASSERT_TRUE(until.command);
  // Without quotes the target is a control's name, not visible text.
  EXPECT_FALSE(until.command->target.isText);
  EXPECT_DOUBLE_EQ(until.command->seconds, 12.5);

  auto drag = ParseCommand("drag steering -120 0");
  ASSERT_TRUE(drag.command);
  EXPECT_FLOAT_EQ(drag.command->dx, -120);

  auto key = ParseCommand("key down Left Shift");
  ASSERT_TRUE(key.command);
  EXPECT_EQ(key.command->verb, Command::Verb::KeyDown);
  EXPECT_EQ(key.command->text, "Left Shift");

  auto press = ParseCommand("press steering-wheel 0 -50");
  ASSERT_TRUE(press.command);
  EXPECT_FLOAT_EQ(press.command->dy, -50);
  EXPECT_EQ(ParseCommand("move steering-wheel 50 50").command->verb, Command::Verb::Move);
  EXPECT_TRUE(ParseCommand("focus gained").command->focused);
  EXPECT_FALSE(ParseCommand("focus lost").command->focused);

  auto expect = ParseCommand(R"(expect /cars/driven/id = "Cars/pipit")");
  ASSERT_TRUE(expect.command);
  EXPECT_EQ(expect.command->path, "/cars/driven/id");
  EXPECT_EQ(expect.command->relation, "=");
  // The quotes are gone from text, so this flag alone records that the value was written as a
  // string.
  EXPECT_TRUE(expect.command->textValue);
  EXPECT_EQ(expect.command->text, "Cars/pipit");

  // The words after the verb are joined again with single spaces.
  EXPECT_EQ(ParseCommand("type Drifter 42").command->text, "Drifter 42");
  EXPECT_EQ(ParseCommand("shot out.png").command->verb, Command::Verb::Shot);
  EXPECT_EQ(ParseCommand("dump").command->verb, Command::Verb::Dump);
  EXPECT_EQ(ParseCommand("memory").command->verb, Command::Verb::Memory);
  EXPECT_EQ(ParseCommand("wait 0.5").command->verb, Command::Verb::Wait);
  EXPECT_EQ(ParseCommand("record ride.wav").command->text, "ride.wav");
  // An empty name means stop, so a file really called stop has to be quoted, as in the next check.
  EXPECT_EQ(ParseCommand("record stop").command->text, "");
  EXPECT_EQ(ParseCommand("record \"stop\"").command->text, "stop");
}

TEST(PlayCommand, BlankAndCommentLinesAreSkippedAndMistakesExplained) {
  EXPECT_FALSE(ParseCommand("").command);
  EXPECT_TRUE(ParseCommand("").error.empty());
  EXPECT_TRUE(ParseCommand("# a comment").error.empty());
  // Some of these fail on value rather than form: "until play 0" is refused although wait accepts
  // 0, "> many" has no number to compare, and "Garage" in quotes cannot be ordered with <.
  for (const char* bad : {"jump", "wait", "wait -1", "wait soon", "tap", "tap \"open", "drag x 1", "key sideways A",
                          "until play 0", "dump now", "press x 1", "move x", "focus away", "expect credits = 1",
                          "expect /credits ~ 1", "expect /credits > many", "expect /scene < \"Garage\"", "record"}) {
    const auto r = ParseCommand(bad);
    EXPECT_FALSE(r.command) << bad;
    EXPECT_FALSE(r.error.empty()) << bad;
  }
}

}  // namespace

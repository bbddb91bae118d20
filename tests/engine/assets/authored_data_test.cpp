/*
 * Checks how authored JSON becomes dictionaries and records, and how bad text is refused. A
 * dictionary is written as an array of key and value pairs and keeps that order beside an index
 * for look-ups. Errors carry the path of the field at fault, and a failed read must leave the
 * target as it was. The small records below have recognisable defaults, so an untouched field can
 * be told from one that was read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/authored_dictionary.h"
#include "engine/assets/json_text.h"

namespace {

using engine::AuthoredDictionary;
using engine::ContentError;

struct Spawn {
  engine::Vector3 position{0};
  float yaw = 0;
  ZARVO_JSON_FIELDS(Spawn, position, yaw)
};

struct CountryAnswer {
  std::string country_code = "??";
  std::string city = "unknown";
  ZARVO_JSON_FIELDS(CountryAnswer, country_code, city)
};

// Fields of different widths and kinds, each starting at 7, so that a value changed by a refused
// text is noticed.
struct Sizes {
  std::int32_t credits = 7;
  std::uint16_t count = 7;
  std::int64_t date = 7;
  float factor = 7;
  ZARVO_JSON_FIELDS(Sizes, credits, count, date, factor)
};

std::vector<std::string> Keys(const AuthoredDictionary<std::string, Spawn>& d) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : d) keys.push_back(key);
  return keys;
}

TEST(AuthoredDictionary, ReadsPairsInAuthoredOrderAndLooksThemUp) {
  AuthoredDictionary<std::string, Spawn> spawns;
  nlohmann::json::parse(R"([
    {"key": "harbour", "value": {"position": [1, 2, 3], "yaw": 90}},
    {"key": "airfield", "value": {"yaw": 45}}
  ])")
      .get_to(spawns);

  // Sorting by key would put airfield first, so this order tells the two apart.
  EXPECT_EQ(Keys(spawns), (std::vector<std::string>{"harbour", "airfield"})) << "authored order, not sorted";
  ASSERT_NE(spawns.Find("harbour"), nullptr);
  EXPECT_EQ(spawns.Find("harbour")->position, engine::Vector3(1, 2, 3));
  EXPECT_EQ(spawns.at("airfield").yaw, 45);
  EXPECT_EQ(spawns.at("airfield").position, engine::Vector3(0)) << "fields not authored keep their defaults";
  EXPECT_EQ(spawns.Find("desert"), nullptr);
  EXPECT_THROW(spawns.at("desert"), std::out_of_range);

  Spawn out;
  // A value that no default would give, to show that a failed look-up leaves the output alone.
  out.yaw = -1;
  EXPECT_FALSE(spawns.TryGetValue("desert", out));
  EXPECT_EQ(out.yaw, -1);

  // Written back, it reads the same.
  AuthoredDictionary<std::string, Spawn> again;
  nlohmann::json(spawns).get_to(again);
  EXPECT_EQ(Keys(again), Keys(spawns));
  EXPECT_EQ(again.at("harbour").yaw, 90);
}

TEST(AuthoredDictionary, EditsKeepTheOrderAndTheIndexInStep) {
  AuthoredDictionary<std::string, int> d{{"a", 1}, {"b", 2}, {"c", 3}};
  EXPECT_FALSE(d.Add("b", 20)) << "an existing key is not replaced";
  EXPECT_EQ(d.at("b"), 2);
  // Removing the first pair moves b and c forward one place, from 1 and 2 to 0 and 1. An index
  // that was not updated would then find the wrong pair.
  EXPECT_TRUE(d.Remove("a"));
  EXPECT_FALSE(d.Remove("a"));
  // The subscript adds a missing key at the end, while on b it changes the value in place, from 2
  // to 3.
  d["d"] = 4;
  ++d["b"];
  std::vector<std::pair<std::string, int>> pairs(d.begin(), d.end());
  EXPECT_EQ(pairs, (std::vector<std::pair<std::string, int>>{{"b", 3}, {"c", 3}, {"d", 4}}));
  EXPECT_EQ(d.at("c"), 3) << "look-ups still find the right pair after a removal";
}

TEST(AuthoredDictionary, BadContentNamesThePair) {
  struct Case {
    const char* json;
    const char* field;
  };
  // Each text is paired with the path the error must name. For a duplicate key that is the second
  // pair, [1], not the first one that holds the key.
  const Case cases[] = {
      {R"({"harbour": {}})", "(dictionary)"},
      {R"([{"key": "a", "value": {}}, {"value": {}}])", "[1]"},
      {R"([{"key": "a", "value": {}}, {"key": "a", "value": {}}])", "[1]"},
      {R"([{"key": "a", "value": {"yaw": "north"}}])", "[0].value.yaw"},
      {R"([{"key": 7, "value": {}}])", "[0].key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // Holds a pair before the read. Several cases begin with a good pair, so a reader that filled
    // the dictionary as it went would lose this one.
    AuthoredDictionary<std::string, Spawn> d{{"kept", {}}};
    try {
      nlohmann::json::parse(c.json).get_to(d);
      ADD_FAILURE() << "read without an error";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.field(), c.field);
    }
    EXPECT_TRUE(d.ContainsKey("kept")) << "a failed read leaves the dictionary as it was";
  }
}

TEST(JsonText, BuildsOrOverwritesRecordsFromText) {
  // A key the record does not have is ignored, and a field the text leaves out keeps its default.
  const CountryAnswer answer = engine::FromJsonText<CountryAnswer>(R"({"country_code": "DE", "extra": 1})");
  EXPECT_EQ(answer.country_code, "DE");
  EXPECT_EQ(answer.city, "unknown");

  CountryAnswer existing;
  existing.country_code = "FR";
  engine::OverwriteFromJsonText(R"({"city": "Lyon"})", existing);
  EXPECT_EQ(existing.country_code, "FR");
  EXPECT_EQ(existing.city, "Lyon");

  // No text, broken text, an array where an object is needed and a value of the wrong type all end
  // in the same error type.
  for (const char* bad : {"", "not json", "[1, 2]", R"({"city": 5})"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(engine::FromJsonText<CountryAnswer>(bad), ContentError);
  }
}

TEST(JsonText, ANumberItsFieldCannotHoldIsRefusedNotWrapped) {
  struct Case {
    const char* json;
    const char* field;  // empty: read
  };
  // The first text holds values at or near the limits of each type and must be read; 2147483648 is
  // one past the 32-bit limit and must not wrap to a negative number. A whole number written as
  // 12.0 fits an integer field, but 2.5 does not.
  const Case cases[] = {
      {R"({"credits": 2147483647, "count": 65535, "date": -9223372036854775808, "factor": 3.4e38})", ""},
      {R"({"credits": 12.0})", ""},
      {R"({"credits": 2147483648})", "credits"},
      {R"({"credits": -2147483649})", "credits"},
      {R"({"credits": 1e12})", "credits"},
      {R"({"credits": 2.5})", "credits"},
      {R"({"count": -1})", "count"},
      {R"({"date": 9223372036854775808})", "date"},
      {R"({"date": 9.3e18})", "date"},
      {R"({"factor": 1e39})", "factor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    Sizes sizes;
    try {
      engine::OverwriteFromJsonText(c.json, sizes);
      // Reached when the text was read, which is right just for cases with an empty field; for the
      // others the comparison fails.
      EXPECT_STREQ(c.field, "") << "read";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.field(), c.field);
      EXPECT_EQ(sizes.credits, 7) << "a refused text changes nothing";
    }
  }
}

TEST(JsonText, TextNestedDeeperThanTheLimitIsRefusedBeforeItIsParsed) {
  // Three levels, for example, give [[[]]].
  const auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
  // The outer object, the array and the inner object make 3; the escaped quote does not end the
  // string.
  EXPECT_EQ(engine::JsonTextDepth(R"({"a": "[[[[\"[[", "b": [{}]})"), 3) << "brackets inside strings do not count";
  EXPECT_NO_THROW(engine::ParseJsonText(nested(engine::kMaxJsonTextDepth)));
  // One level past the limit checks the exact boundary, since the limit itself was accepted above.
  // The very deep text must get the same error and not exhaust the stack.
  for (const int levels : {engine::kMaxJsonTextDepth + 1, 100000}) {
    try {
      engine::ParseJsonText(nested(levels));
      ADD_FAILURE() << levels << " levels were parsed";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find("nested deeper than"), std::string::npos);
    }
  }
}

}  // namespace

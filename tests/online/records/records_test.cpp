/*
 * Pins down the byte layout of the networked records and what happens to values and text that
 * cross the wire. Most convertor tests start from one sample dataset, turn it into its networked
 * form, read that at raw offsets or damage it on purpose, and turn it back for comparison. The
 * string tests cover both directions: text into slots, and hand-filled slots back into text. Each
 * test builds its own records, so none depends on another having run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "online/records/car_entity_data_convertor.h"
#include "online/records/networked_records.h"

namespace {

using namespace Multiplayer;
using Car::Management::ReplaceableCarPhysicsConfig;
using Car::Management::SavableCarTuningDataset;

// Copies four bytes out instead of dereferencing a cast pointer, which would break the aliasing
// and alignment rules. The caller keeps offset + 4 within sizeof(T).
template <class T>
std::int32_t WordAt(const T& record, std::size_t offset) {
  std::int32_t word;
  std::memcpy(&word, reinterpret_cast<const std::uint8_t*>(&record) + offset, 4);
  return word;
}
template <class T>
float FloatAt(const T& record, std::size_t offset) {
  float value;
  std::memcpy(&value, reinterpret_cast<const std::uint8_t*>(&record) + offset, 4);
  return value;
}

// Front and rear values differ throughout, so a conversion that swaps them fails the round trip.
// The five component names also have five different lengths (10, 14, 16, 15 and 8), which lets a
// length word alone tell which name sits at an offset.
SavableCarTuningDataset SampleDataset() {
  SavableCarTuningDataset d;
  auto& p = d.replaceableCarPhysicsConfig;
  p.frontWheelbaseWidth = 1.51F;
  p.rearWheelbaseWidth = 1.53F;
  p.frontSuspensionsDistance = 0.21F;
  p.rearSuspensionsDistance = 0.22F;
  p.frontSpring = 52000;
  p.rearSpring = 48000;
  p.frontDamping = 2600;
  p.rearDamping = 2400;
  p.frontCamberAngle = -2.5F;
  p.rearCamberAngle = -1;
  p.brakeBalance = {0.62F, 0.38F};
  d.savableCarVisualConfig.bodyPaintID = "Sunset Orange";
  d.savableCarVisualConfig.frontVisualWheelsEntityID = "wheel-turbine";
  d.savableCarVisualConfig.rearVisualWheelsEntityID = "";  // missing on the sender
  d.savableCarVisualConfig.frontVisualWheelPaintParts = {"Gloss Black", "Chrome"};
  d.savableCarVisualConfig.rearVisualWheelPaintParts = {"Matte Grey", ""};
  d.savableTuningComponents = {"engine-pro", "gearbox-street", "suspension-stock", "brakes-advanced", "body-pro"};
  return d;
}

TEST(NetworkedRecords, LayoutsAreTheWireLayouts) {
  // A fixed string is a 4-byte length followed by 4 bytes per slot: 4 + 32 * 4 = 132, and 4 + 64 *
  // 4 = 260.
  EXPECT_EQ(sizeof(FixedString32), 132U);
  EXPECT_EQ(sizeof(FixedString64), 260U);
  EXPECT_EQ(sizeof(Networked_ReplaceableCarPhysicsConfig), 56U);
  EXPECT_EQ(sizeof(Networked_SavableVisualWheelPaintParts), 264U);
  // Three 32-slot strings and two paint pairs: 3 * 132 + 2 * 264 = 924. The whole dataset is then
  // 56 + 924 + 660 = 1640 with no padding between its parts.
  EXPECT_EQ(sizeof(Networked_SavableCarVisualConfig), 924U);
  EXPECT_EQ(sizeof(Networked_SavableTuningComponents), 660U);
  EXPECT_EQ(sizeof(Networked_SavableCarTuningDataset), 1640U);
  EXPECT_EQ(sizeof(Networked_VehicleInputData), 72U);

  const FixedString32 text("Ab");
  EXPECT_EQ(WordAt(text, 0), 2);
  EXPECT_EQ(WordAt(text, 4), 'A');
  EXPECT_EQ(WordAt(text, 8), 'b');
  EXPECT_EQ(WordAt(text, 12), 0) << "slots past the length are 0";

  // The offsets below count from the start of the dataset, whose first 56 bytes are the physics
  // values. The rear camber angle is the tenth 4-byte value, hence offset 9 * 4 = 36.
  const Networked_SavableCarTuningDataset n = CarEntityDataConvertor::ConvertToNetworked(SampleDataset());
  EXPECT_FLOAT_EQ(FloatAt(n, 36), -1) << "rearCamberAngle";
  EXPECT_FLOAT_EQ(FloatAt(n, 40), 0.62F) << "brakeBalance.x";
  EXPECT_FLOAT_EQ(FloatAt(n, 44), 0.38F) << "brakeBalance.y";
  EXPECT_EQ(WordAt(n, 48), 0) << "springStiffness";
  EXPECT_EQ(WordAt(n, 52), 0) << "suspensionDamping";
  EXPECT_EQ(WordAt(n, 56), 13) << "bodyPaintID's length opens the look";
  // 56 passes the physics values, 396 the three ID strings (3 * 132), and 132 the first paint name
  // of the front pair. What is left is the length of "Chrome", 6.
  EXPECT_EQ(WordAt(n, 56 + 396 + 132), 6) << "front wheels' secondary paint";
  EXPECT_EQ(WordAt(n, 980), 10) << "engineID's length opens the parts";
  // The parts start at 56 + 924 = 980, and four strings of 132 bytes (528) come before the fifth,
  // "body-pro".
  EXPECT_EQ(WordAt(n, 980 + 528), 8) << "bodyID";

  Networked_VehicleInputData state;
  state.currentGear = 3;
  state.direction = -1;
  state.changingGear = true;
  state.correctPlayerPos = engine::Vector3(1, 2, 3);
  state.rigidVelocity = engine::Vector3(7, 8, 9);
  state.updateTime = 12.5F;
  // The record is 18 words of 4 bytes. The flag fills a whole word and must read as exactly 1;
  // position starts at 28, so its z is at 36; rotation runs from 40 with w last at 52; velocity
  // starts at 56 and the time closes the record at 68.
  EXPECT_EQ(WordAt(state, 16), 3);
  EXPECT_EQ(WordAt(state, 20), -1);
  EXPECT_EQ(WordAt(state, 24), 1);
  EXPECT_FLOAT_EQ(FloatAt(state, 36), 3);
  EXPECT_FLOAT_EQ(FloatAt(state, 52), 1) << "the rotation's w";
  EXPECT_FLOAT_EQ(FloatAt(state, 56), 7);
  EXPECT_FLOAT_EQ(FloatAt(state, 68), 12.5F);
}

TEST(NetworkedRecords, DefaultsHoldTheIdentityRotation) {
  const Networked_VehicleInputData d = Networked_VehicleInputData::Defaults();
  EXPECT_EQ(d.correctPlayerRot.x, 0);
  EXPECT_EQ(d.correctPlayerRot.y, 0);
  EXPECT_EQ(d.correctPlayerRot.z, 0);
  // An all-zero quaternion is no rotation, so w has to start at 1 while the other fields start at
  // zero.
  EXPECT_EQ(d.correctPlayerRot.w, 1);
  EXPECT_EQ(d.direction, 0);
  EXPECT_FALSE(d.changingGear);
  EXPECT_EQ(d.updateTime, 0);
  EXPECT_TRUE(d.IsFinite());
}

TEST(CarEntityDataConvertor, RoundTripKeepsEveryValueAndId) {
  const SavableCarTuningDataset d = SampleDataset();
  const SavableCarTuningDataset back =
      CarEntityDataConvertor::ConvertToLocal(CarEntityDataConvertor::ConvertToNetworked(d));
  // Compares exactly, not within a tolerance: the conversion may not round any float on the way.
  EXPECT_EQ(back, d);
  EXPECT_EQ(back.savableCarVisualConfig.rearVisualWheelsEntityID, "");
}

TEST(CarEntityDataConvertor, PrivateSetUpValuesGoAsZero) {
  // The stored dataset may carry the two private values; they never travel.
  SavableCarTuningDataset d = SampleDataset();
  const ReplaceableCarPhysicsConfig before = d.replaceableCarPhysicsConfig;
  Networked_SavableCarTuningDataset n = CarEntityDataConvertor::ConvertToNetworked(d);
  // Four bytes of 0x7F read as a float give a huge but finite number, about 3.4e38. A check for
  // finite values would let it through, so this passes only if the convertor ignores the two words
  // altogether.
  std::memset(reinterpret_cast<std::uint8_t*>(&n) + 48, 0x7F, 8);  // what a careless sender might put there
  const SavableCarTuningDataset back = CarEntityDataConvertor::ConvertToLocal(n);
  EXPECT_EQ(back.replaceableCarPhysicsConfig, before) << "both private values read 0 again";
}

TEST(FixedString, CutsAfterTheLastSlotByCodePoint) {
  const std::string forty = "0123456789abcdefghijklmnopqrstuvwxyzABCD";
  EXPECT_EQ(FixedString32(forty).ToString(), forty.substr(0, 32));
  // 40 two-byte letters: cut after 32 letters, not 32 bytes.
  std::string wide;
  for (int i = 0; i < 40; ++i) wide += "\xC3\xA9";  // é
  // The text is 80 bytes long. The first 32 letters take 64 of them, so the cut never splits a
  // letter in half.
  const FixedString32 cut(wide);
  EXPECT_EQ(cut.length, 32);
  EXPECT_EQ(cut.ToString(), wide.substr(0, 64));
  EXPECT_EQ(FixedString64(std::string(70, 'n')).ToString(), std::string(64, 'n'));
  EXPECT_EQ(FixedString32("").ToString(), "");
  // Building a std::string from a null pointer is undefined behaviour, so the null has to be
  // caught before any such conversion.
  EXPECT_EQ(FixedString32(static_cast<const char*>(nullptr)).ToString(), "") << "a missing text is the empty text";
  // The emoji is four bytes in UTF-8 but a single code point above 0xFFFF, which fits one 32-bit
  // slot.
  EXPECT_EQ(FixedString32("Mat\xF0\x9F\x9A\x97").ToString(), "Mat\xF0\x9F\x9A\x97") << "a car emoji survives";
}

// Fills the record by hand, past the constructor, as bytes from another peer would. ToString must
// bound the length to 0..32 and replace each slot that is no valid character with U+FFFD.
TEST(FixedString, WhatArrivesIsClampedAndCleaned) {
  struct Case {
    const char* what;
    std::int32_t length;
    std::uint32_t slots[3];
    std::string expected;
  };
  // Literals are split after \xBD because a hex escape takes in every hex digit that follows, and
  // 'c' is one.
  const Case cases[] = {
      {"negative length", -7, {'a', 'b', 'c'}, ""},
      {"length past the slots", 1'000'000, {'a', 'b', 'c'}, ""},  // expected filled below
      {"surrogate", 2, {'a', 0xD800, 0}, "a\xEF\xBF\xBD"},
      {"past the last code point", 1, {0x110000, 0, 0}, "\xEF\xBF\xBD"},
      {"NUL inside the text",
       3,
       {'a', 0, 'c'},
       "a\xEF\xBF\xBD"
       "c"},
  };
  for (const Case& c : cases) {
    FixedString32 s;
    s.length = c.length;
    // The slots after the first three hold 'z', so reading beyond the length becomes visible. A
    // length of 1,000,000 is cut to 32 and yields "abc" plus 29 of them.
    s.slots.fill('z');
    for (int i = 0; i < 3; ++i) s.slots[i] = c.slots[i];
    std::string expected = c.expected;
    if (c.length > 32) expected = "abc" + std::string(29, 'z');
    EXPECT_EQ(s.ToString(), expected) << c.what;
  }
  // Malformed UTF-8 from this side is stored as replacement characters, never as stray bytes.
  EXPECT_EQ(FixedString32("a\xFF"
                          "b\xC3")
                .ToString(),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD");
  EXPECT_EQ(FixedString32("\xC0\xAF").ToString(), "\xEF\xBF\xBD") << "an overlong slash is one bad character";
}

// Replacement works per number, not per record: one bad component of the brake balance takes its
// default while the other keeps the sent value.
TEST(CarEntityDataConvertor, NumbersThatAreNotFiniteTakeTheCarsDefaults) {
  Networked_SavableCarTuningDataset n = CarEntityDataConvertor::ConvertToNetworked(SampleDataset());
  n.ReplaceableCarPhysicsConfig.frontSpring = std::numeric_limits<float>::quiet_NaN();
  n.ReplaceableCarPhysicsConfig.brakeBalance[1] = std::numeric_limits<float>::infinity();
  ReplaceableCarPhysicsConfig defaults;
  defaults.frontSpring = 50000;
  defaults.brakeBalance = {0.55F, 0.45F};
  const auto back = CarEntityDataConvertor::ConvertToLocal(n, defaults).replaceableCarPhysicsConfig;
  EXPECT_EQ(back.frontSpring, 50000);
  EXPECT_EQ(back.brakeBalance.y, 0.45F);
  EXPECT_EQ(back.brakeBalance.x, 0.62F) << "a finite neighbour is kept as sent";
  EXPECT_EQ(back.rearSpring, 48000);
}

TEST(NetworkedRecords, AStateWithANumberThatIsNotFiniteSaysSo) {
  Networked_VehicleInputData d;
  EXPECT_TRUE(d.IsFinite());
  d.correctPlayerRot.w = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(d.IsFinite());
  // Starts from a fresh record so that the NaN above cannot be the reason the next check fails.
  d = {};
  d.updateTime = -std::numeric_limits<float>::infinity();
  EXPECT_FALSE(d.IsFinite());
}

}  // namespace

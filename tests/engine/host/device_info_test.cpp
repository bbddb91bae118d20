/*
 * Checks that the static DeviceInfo calls answer from the running application's options, and that
 * the device texts are fit to print on one line.
 */
#include "engine/host/device_info.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/test_app.h"

namespace {

using engine::DeviceInfo;
using engine::RuntimePlatform;

TEST(DeviceInfo, PlatformAndVersionComeFromTheRunsSettings) {
  testing_support::TempDir dir;
  struct Case {
    const char* setting;
    RuntimePlatform platform;
  };
  for (const Case& c : {Case{"desktop", RuntimePlatform::Desktop}, Case{"android", RuntimePlatform::Android},
                        Case{"iphone", RuntimePlatform::IPhone}}) {
    SCOPED_TRACE(c.setting);
    engine::ApplicationOptions options = testing_support::TestOptions(dir.path());
    options.config.Set("platform", c.setting);
    options.version = "2.3.4";
    // DeviceInfo is handed no application, so it answers for the one alive now; this one is
    // destroyed at the end of the pass, before the next is built.
    engine::Application app(options);
    EXPECT_EQ(DeviceInfo::platform(), c.platform);
    EXPECT_EQ(DeviceInfo::applicationVersion(), "2.3.4");
  }
  engine::ApplicationOptions bare = testing_support::TestOptions(dir.path());
  bare.config = {};
  engine::Application app(bare);
  EXPECT_EQ(DeviceInfo::platform(), RuntimePlatform::Desktop) << "no setting: the desktop's rules";
}

TEST(DeviceInfo, DeviceTextsAreSingleLinesForABugReport) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  for (const std::string& text : {DeviceInfo::deviceModel(), DeviceInfo::operatingSystem()}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(text.empty());
    EXPECT_NE(text.front(), ' ');
    EXPECT_NE(text.back(), ' ');
    // Plain char may be signed, which would turn UTF-8 bytes from 0x80 up into negative numbers
    // and fail them; the cast keeps them at 128 to 255.
    for (char c : text) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "no line breaks or control characters";
  }
  EXPECT_NE(DeviceInfo::operatingSystem().find("Linux"), std::string::npos);
}

}  // namespace

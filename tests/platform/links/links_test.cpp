/*
 * Checks which addresses OpenLink passes on to the installed handler, using a handler that only
 * records them.
 */
#include "platform/links/links.h"

#include <gtest/gtest.h>

#include "support/test_app.h"

namespace {

TEST(Links, OnlyWebAndMailLinksReachTheHandler) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  std::vector<std::string> opened;
  platform::links::InstallHandlers({[&](const std::string& url) {
                                      opened.push_back(url);
                                      return true;
                                    },
                                    nullptr, nullptr});
  for (const char* url : {"https://example.org/zarvo", "http://example.org", "mailto:support@example.org?subject=Hi"}) {
    EXPECT_TRUE(platform::links::OpenLink(url)) << url;
  }
  // The third address has an allowed scheme but also a line break, so the scheme alone does not
  // decide.
  for (const char* url :
       {"file:///etc/passwd", "javascript:alert(1)", "https://example.org/\n; rm -rf ~", "", "ftp://x"}) {
    EXPECT_FALSE(platform::links::OpenLink(url)) << url;
  }
  // The count shows that the refused addresses never got as far as the handler.
  EXPECT_EQ(opened.size(), 3U);
}

}  // namespace

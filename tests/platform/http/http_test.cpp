/*
 * Exercises the HTTP client against a server on this machine, whose paths answer at once, late,
 * with an error or at too great a length. Await starts a request and runs frames until its
 * callback has filled in the answer, checking that no frame is held up meanwhile. The tests then
 * look at status, body and error, and the last one ends the application with a request still open.
 */
#include "platform/http/http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "support/loopback_http_server.h"
#include "support/test_app.h"

namespace {

using platform::Http;
using platform::HttpResponse;

/// A loopback server on a free port, stopped when the test ends.
class LoopbackServer {
 public:
  // The /config body is exactly 8 bytes long, which the limit test relies on.
  LoopbackServer() {
    http.server.Get("/config", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"a": 1})", "application/json");
    });
    http.server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // This lasts up to 40 x 25 ms, about a second, in short naps so that a stopping server is
      // not held for the whole time.
      for (int i = 0; i < 40 && !stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
      res.set_content("late", "text/plain");
    });
    http.server.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    // 64 MiB in chunks, with no length announced: only the reader's limit stops it.
    http.server.Get("/endless", [this](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/json", [this](std::size_t offset, httplib::DataSink& sink) {
        if (offset >= (std::size_t{64} << 20) || stopping) {
          sink.done();
          return true;
        }
        // Each chunk is 64 KiB, so it would take 1024 of them to reach the 64 MiB end.
        const std::string chunk(std::size_t{1} << 16, '[');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    http.server.Get("/sized", [](const httplib::Request&, httplib::Response& res) {
      // 3 MiB with its length announced, the counterpart to /endless: a reader can know it is too
      // long from the header.
      res.set_content(std::string(std::size_t{3} << 20, ' '), "application/json");
    });
    http.Start();
  }
  ~LoopbackServer() {
    // The flag goes up before Stop, so that handlers still sleeping or sending finish early.
    stopping = true;
    http.Stop();
  }
  std::string Url(const std::string& path) const { return http.Url(path); }

  // Declared before the server so that it is destroyed after it, since the handlers read it.
  std::atomic<bool> stopping{false};
  testing_support::LoopbackHttpServer http;
};

/// Runs frames until the answer arrives; counts the frames so that a test can see nothing waited inside one.
std::optional<HttpResponse> Await(engine::Application& app, const std::string& url, int timeoutMs, int* frames,
                                  std::size_t maxBodyBytes = Http::kDefaultMaxBodyBytes) {
  std::optional<HttpResponse> answer;
  Http::Get(
      url, timeoutMs, [&answer](const HttpResponse& r) { answer = r; }, maxBodyBytes);
  const auto start = std::chrono::steady_clock::now();
  *frames = 0;
  // Five seconds is more than the longest timeout passed in, 4000 ms, so a request that times out
  // still reports here.
  while (!answer && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
    const auto before = std::chrono::steady_clock::now();
    app.RunFrame(1.0 / 60.0);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(200))
        << "a frame waited for the network";
    ++*frames;
    // Frames advance simulated time only, so a short real sleep gives the network time to answer.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return answer;
}

TEST(Http, AnswersArriveOnTheMainThreadWithoutHoldingAFrame) {
  LoopbackServer server;
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  int frames = 0;

  auto ok = Await(app, server.Url("/config"), 2000, &frames);
  ASSERT_TRUE(ok);
  EXPECT_TRUE(ok->ok);
  EXPECT_EQ(ok->status, 200);
  EXPECT_EQ(ok->body, R"({"a": 1})");
  EXPECT_GE(frames, 1);

  auto missing = Await(app, server.Url("/missing"), 2000, &frames);
  ASSERT_TRUE(missing);
  EXPECT_FALSE(missing->ok);
  EXPECT_EQ(missing->status, 404);

  // The server needs about 1 s and the request allows 200 ms, so this one ends by its timeout.
  auto slow = Await(app, server.Url("/slow"), 200, &frames);
  ASSERT_TRUE(slow);
  EXPECT_FALSE(slow->ok);
  EXPECT_GT(frames, 5);  // frames went on while the request waited
  EXPECT_EQ(Http::InFlight(), 0);
}

TEST(Http, RefusesWhatIsNotAWebAddressAndReportsADeadServer) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  int frames = 0;
  // The first and last are not web addresses. The middle one is well formed, but nothing is
  // expected to listen on port 1, so it fails on connecting.
  for (const std::string url : {"file:///etc/passwd", "http://127.0.0.1:1/none", "not a url"}) {
    auto answer = Await(app, url, 1000, &frames);
    ASSERT_TRUE(answer) << url;
    EXPECT_FALSE(answer->ok) << url;
    EXPECT_TRUE(answer->body.empty()) << url;
    EXPECT_FALSE(answer->error.empty()) << url;
  }
  // Escaping works on UTF-8 bytes, so the accented letter becomes two escapes.
  EXPECT_EQ(Http::EscapeUrl("a b&c/é"), "a%20b%26c%2F%C3%A9");
}

TEST(Http, AnAnswerLongerThanTheLimitFailsWithoutBeingKept) {
  LoopbackServer server;
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  int frames = 0;
  for (const char* path : {"/endless", "/sized"}) {
    // The limit is 1 << 20, the 1048576 bytes named in the error text below.
    auto answer = Await(app, server.Url(path), 4000, &frames, std::size_t{1} << 20);
    ASSERT_TRUE(answer) << path;
    EXPECT_FALSE(answer->ok) << path;
    EXPECT_TRUE(answer->body.empty()) << path;
    EXPECT_NE(answer->error.find("longer than 1048576 bytes"), std::string::npos) << path << ": " << answer->error;
  }
  auto within = Await(app, server.Url("/config"), 2000, &frames, 8);
  ASSERT_TRUE(within);
  EXPECT_TRUE(within->ok) << "an answer of exactly the limit is whole";
}

TEST(Http, EndingTheRunWhileARequestWaitsIsSafe) {
  LoopbackServer server;
  testing_support::TempDir dir;
  // Declared outside the block because the callback refers to it and must not outlive it.
  bool called = false;
  {
    engine::Application app(testing_support::TestOptions(dir.path()));
    Http::Get(server.Url("/slow"), 5000, [&called](const HttpResponse&) { called = true; });
    app.RunFrame(1.0 / 60.0);
  }
  EXPECT_FALSE(called);
}

}  // namespace

/*
 * Runs each GET on its own thread with a blocking libcurl transfer and posts the result to the
 * main thread. The pool of workers lives in the run's globals; each Get first joins the threads
 * that have finished, then adds its own. One shared cancel flag links the pool's destructor to the
 * progress callback, which stops running transfers. The in-flight counter rises in Get and falls
 * in the posted completion.
 */
#include "platform/http/http.h"

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/globals.h"
#include "engine/scene/application.h"

namespace platform {
namespace {

constexpr long kMaxRedirects = 3;

/// libcurl's own process-wide set-up, made before the first request and undone when the application ends.
struct CurlLibrary {
  CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~CurlLibrary() { curl_global_cleanup(); }
};

/// The worker threads of this run. Ending the run cancels them and waits: a cancelled transfer stops within
/// libcurl's progress interval.
struct HttpWorkers {
  struct Worker {
    std::thread thread;
    // On the heap and shared with the thread, because the Worker itself moves when the vector
    // grows or erases.
    std::shared_ptr<std::atomic<bool>> finished = std::make_shared<std::atomic<bool>>(false);
  };
  std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);
  std::vector<Worker> workers;
  std::atomic<int> inFlight{0};

  ~HttpWorkers() {
    // Must come before the joins, or ending the run could wait for a request's full time-out.
    cancelled->store(true);
    for (Worker& w : workers) w.thread.join();
  }
  void JoinFinished() {
    std::erase_if(workers, [](Worker& w) {
      if (!w.finished->load()) return false;
      // Waits hardly at all, since setting the flag is the last thing the thread's function does.
      w.thread.join();
      return true;
    });
  }
};

struct Body {
  std::string& text;
  std::size_t limit;
  bool tooLarge = false;
};

/// Keeps what arrives up to the limit; past it, answering short makes the library stop the transfer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* sink) {
  Body& body = *static_cast<Body*>(sink);
  const std::size_t bytes = size * count;
  // Compares with the room left: with a limit of 10 and 8 bytes kept, 3 more are refused. The text
  // never exceeds the limit, so the subtraction cannot wrap.
  if (bytes > body.limit - body.text.size()) {
    body.tooLarge = true;
    return 0;
  }
  body.text.append(data, bytes);
  return bytes;
}

int Progress(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::atomic<bool>*>(cancelled)->load() ? 1 : 0;
}

HttpResponse Fetch(const std::string& url, int timeoutMs, std::size_t maxBodyBytes, std::atomic<bool>& cancelled) {
  HttpResponse response;
  Body body{response.body, maxBodyBytes};
  CURL* curl = curl_easy_init();
  if (!curl) {
    response.error = "the HTTP library could not start a request";
    return response;
  }
  char error[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirect targets get the same restriction, so a web server cannot send the request on to a
  // file address.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs));
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutMs));
  // Keeps libcurl from using signals for time-outs, which is not sound in a program with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  // Fails early when the server announces a size over the limit; Collect catches answers whose
  // size is not known in advance.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
  // Progress reports are off by default, and without them the cancel flag would not be looked at.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &cancelled);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  response.status = static_cast<int>(status);
  // Tested before the general failure, because libcurl reports Collect's short count only as a
  // write error.
  if (body.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    response.body.clear();
    response.error = "the answer is longer than " + std::to_string(maxBodyBytes) + " bytes";
  } else if (code != CURLE_OK) {
    // libcurl may leave the buffer empty, so its general text for the code stands in.
    response.error = error[0] ? error : curl_easy_strerror(code);
  } else if (status < 200 || status >= 300) {
    response.error = "HTTP status " + std::to_string(status);
  } else {
    response.ok = true;
  }
  return response;
}

}  // namespace

void Http::Get(const std::string& url, int timeoutMs, std::function<void(const HttpResponse&)> done,
               std::size_t maxBodyBytes) {
  engine::Globals::Get<CurlLibrary>();
  HttpWorkers& pool = engine::Globals::Get<HttpWorkers>();
  pool.JoinFinished();
  engine::MainThreadQueue* queue = &engine::Application::Current().mainThread();
  HttpWorkers::Worker worker;
  // Counted before the thread starts, so the completion cannot lower the counter first.
  ++pool.inFlight;
  worker.thread = std::thread([url, timeoutMs, maxBodyBytes, done = std::move(done), queue, cancelled = pool.cancelled,
                               finished = worker.finished, &pool]() mutable {
    HttpResponse response = Fetch(url, timeoutMs, maxBodyBytes, *cancelled);
    // After cancellation nothing is posted and `done` does not run.
    if (!cancelled->load()) {
      queue->Post([done = std::move(done), response = std::move(response), &pool] {
        // Lowered before the callback, so `done` sees a count without its own request.
        --pool.inFlight;
        done(response);
      });
    }
    finished->store(true);
  });
  pool.workers.push_back(std::move(worker));
}

int Http::InFlight() {
  // Find, not Get, so that asking does not create the pool.
  auto* pool = engine::Globals::Find<HttpWorkers>();
  return pool ? pool->inFlight.load() : 0;
}

std::string Http::EscapeUrl(const std::string& text) {
  engine::Globals::Get<CurlLibrary>();
  char* escaped = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
  std::string out = escaped ? escaped : "";
  curl_free(escaped);
  return out;
}

}  // namespace platform

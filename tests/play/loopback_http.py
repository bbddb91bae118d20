"""A small HTTP server on loopback for the play tests' stand-ins of outside services."""
import http.server
import threading


def serve(answer):
    """Serves GET requests with `answer(path)`, the body's bytes, on a free loopback port; runs until the process ends."""

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            body = answer(self.path)
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server

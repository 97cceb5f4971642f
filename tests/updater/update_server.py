"""A stand-in for the maker's update server, for the updater's tests.

Usage: update_server.py ROUTES.json LOG.jsonl
ROUTES maps a path to how it answers: {"status": 200, "file": "<path>"} or {"body": "<text>"},
optionally "truncate": n (announce the whole length, send n bytes, close) or "hang": true (never
answer); {"generate": n, "announce": m} sends n bytes "x" made on the fly with the length m
(n when absent); "trickle": s sends the body one byte every s seconds. Each request is appended to LOG as one JSON line: path, query, agent. The port is printed
on the first line of standard output once the server listens on 127.0.0.1.
"""
import http.server
import json
import sys
import threading
import time
import urllib.parse

routes_file, log_file = sys.argv[1], sys.argv[2]
log_lock = threading.Lock()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        with log_lock, open(log_file, "a", encoding="utf-8") as log:
            log.write(json.dumps({"path": url.path, "query": url.query,
                                  "agent": self.headers.get("User-Agent", "")}) + "\n")
        with open(routes_file, encoding="utf-8") as f:
            route = json.load(f).get(url.path)
        if route is None:
            route = {"status": 404, "body": "<!DOCTYPE html><html>Not found</html>"}
        if route.get("hang"):
            time.sleep(30)
            return
        if "generate" in route:
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", str(route.get("announce", route["generate"])))
            self.end_headers()
            left = route["generate"]
            chunk = b"x" * 65536
            try:
                while left > 0:
                    self.wfile.write(chunk[:min(left, len(chunk))])
                    left -= min(left, len(chunk))
            except OSError:
                pass
            self.close_connection = True
            return
        if "file" in route:
            with open(route["file"], "rb") as f:
                body = f.read()
        else:
            body = route.get("body", "").encode("utf-8")
        self.send_response(route.get("status", 200))
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(body)))
        if "truncate" in route:
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(body[:route["truncate"]])
            self.wfile.flush()
            self.close_connection = True
            return
        self.end_headers()
        if "trickle" in route:
            try:
                for i in range(len(body)):
                    self.wfile.write(body[i:i + 1])
                    self.wfile.flush()
                    time.sleep(route["trickle"])
            except OSError:
                pass
            self.close_connection = True
            return
        self.wfile.write(body)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
server.serve_forever()

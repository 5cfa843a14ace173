"""A model hub on the loopback, written with Python's standard library only, in the hub's shapes:
the revision listing with LFS entries, file downloads that send large files to a second host name
(302), byte ranges (206), the recursive file tree. Serves the files of one folder as the
repository owner/tiny-qwen. Prints its port, then logs one line per request to the log file:
"<path> <Authorization header or ->"."""
import hashlib
import http.server
import json
import os
import sys
import threading

origin, log_path = sys.argv[1], sys.argv[2]
commit = "feedface00000000000000000000000000000002"
lock = threading.Lock()


def files():
    return sorted(n for n in os.listdir(origin) if os.path.isfile(os.path.join(origin, n)))


def read(name):
    with open(os.path.join(origin, name), "rb") as f:
        return f.read()


def large(name):
    return name.endswith(".safetensors")


class Hub(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def send(self, status, body=b"", headers=()):
        self.send_response(status)
        for k, v in headers:
            self.send_header(k, v)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        path = self.path.split("?")[0]
        with lock, open(log_path, "a") as log:
            log.write("%s %s\n" % (path, self.headers.get("Authorization", "-")))
        base = "/api/models/owner/tiny-qwen"
        if path == base + "/revision/main":
            siblings = []
            for n in files():
                body = read(n)
                entry = {"rfilename": n, "size": len(body),
                         "blobId": hashlib.sha1(b"blob %d\0" % len(body) + body).hexdigest()}
                if large(n):
                    entry["lfs"] = {"sha256": hashlib.sha256(body).hexdigest(), "size": len(body)}
                siblings.append(entry)
            self.send(200, json.dumps({"sha": commit, "siblings": siblings}).encode(), [("Content-Type", "application/json")])
        elif path == base + "/tree/main":
            tree = []
            for n in files():
                size = len(read(n))
                entry = {"type": "file", "path": n, "size": 134 if large(n) else size}
                if large(n):
                    entry["lfs"] = {"size": size}
                tree.append(entry)
            self.send(200, json.dumps(tree).encode())
        elif path.startswith("/owner/tiny-qwen/resolve/%s/" % commit):
            name = path.rsplit("/", 1)[1]
            if large(name):
                port = self.server.server_address[1]
                self.send(302, headers=[("Location", "http://localhost:%d/storage/%s" % (port, name))])
            else:
                self.send(200, read(name), [("ETag", '"%s"' % hashlib.sha1(read(name)).hexdigest())])
        elif path.startswith("/storage/"):
            body = read(path[len("/storage/"):])
            first = 0
            rng = self.headers.get("Range")
            if rng and rng.startswith("bytes="):
                first = int(rng[6:].split("-")[0])
            if first:
                self.send(206, body[first:], [("Content-Range", "bytes %d-%d/%d" % (first, len(body) - 1, len(body)))])
            else:
                self.send(200, body)
        else:
            self.send(404, b"not found")


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Hub)
print(server.server_address[1], flush=True)
server.serve_forever()

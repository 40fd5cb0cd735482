#!/usr/bin/python3
"""Serves the browser build's page folder on loopback, and prints the address to open.

    scripts/web/serve.py SITE [--port N] [--also PREFIX=DIR ...]

--port 0 takes a free port. --also serves another folder under /PREFIX/ (the browser test's
scripts). Every answer says "no-store", so a rebuilt game is never an old one from the cache.
"""

import argparse
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".txt": "text/plain; charset=utf-8",
    }
    also = {}

    def translate_path(self, path):
        for prefix, folder in self.also.items():
            if path.startswith("/" + prefix + "/"):
                rest = path[len(prefix) + 2:].split("?", 1)[0].split("#", 1)[0]
                return os.path.join(folder, *[p for p in rest.split("/") if p not in ("", ".", "..")])
        return super().translate_path(path)

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):
        if os.environ.get("ROADLET_SERVE_LOG"):
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("--port", type=int, default=8045)
    parser.add_argument("--also", action="append", default=[], metavar="PREFIX=DIR")
    args = parser.parse_args()
    for item in args.also:
        prefix, _, folder = item.partition("=")
        Handler.also[prefix.strip("/")] = os.path.abspath(folder)
    handler = functools.partial(Handler, directory=os.path.abspath(args.site))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    print(f"Roadlet is at http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
"""Serves the browser edition's static site on 127.0.0.1 and prints its address.

serve_web.py SITE_DIR [PORT]: PORT 0 takes a free port. Used by make web-run and the browser
tests; any static file server does as well, given the WebAssembly module's type."""
import functools
import http.server
import sys
import threading

POLICY = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; object-src 'none'; "
          "base-uri 'none'; form-action 'none'; frame-ancestors 'none'")


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extra_headers = {}
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
    }

    def end_headers(self):
        self.send_header("Content-Security-Policy", POLICY)
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Cache-Control", "no-cache")
        for name, value in self.extra_headers.items():
            self.send_header(name, value)
        super().end_headers()

    def log_message(self, *args):
        pass


class SiteServer(http.server.ThreadingHTTPServer):
    daemon_threads = True


def serve(site, port=0, headers=None):
    """Starts serving `site` in a thread, with `headers` besides the usual; returns the server and
    its address."""
    handler = type("Handler", (SiteHandler,), {"extra_headers": headers or {}})
    server = SiteServer(("127.0.0.1", port), functools.partial(handler, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, "http://127.0.0.1:%d/" % server.server_address[1]


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    server, address = serve(sys.argv[1], int(sys.argv[2]) if len(sys.argv) == 3 else 0)
    print("ラダミオ is at %s (Ctrl+C stops the server)" % address, flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        server.shutdown()


if __name__ == "__main__":
    main()

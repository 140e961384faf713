#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
"""Serves the browser edition's static site on 127.0.0.1 and prints its address.

serve_web.py SITE_DIR [PORT]: PORT 0 takes a free port. Used by make web-run and the browser
tests; any static file server does as well, given the WebAssembly module's type."""
import http.server
import sys
import threading
import urllib.parse

# The page states its own policy in a meta element, with the digests of its inline scripts and
# styles; the server adds what a meta element cannot say. Every other file, the service worker
# among them, has the policy a worker needs.
PAGE_POLICY = "frame-ancestors 'none'"
POLICY = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; object-src 'none'; "
          "base-uri 'none'; form-action 'none'; frame-ancestors 'none'")


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
    }

    def __init__(self, request, client_address, server):
        super().__init__(request, client_address, server, directory=server.site)

    def send_head(self):
        self.server.requests.append(self.path)
        return super().send_head()

    def end_headers(self):
        # By the path, not the type: a revalidation's answer has no type, and its policy replaces
        # the one the browser kept.
        page = urllib.parse.urlsplit(self.path).path.endswith(("/", ".html"))
        headers = {
            "Content-Security-Policy": PAGE_POLICY if page else POLICY,
            "X-Content-Type-Options": "nosniff",
            "Cache-Control": "no-cache",
            **self.server.headers,
        }
        for name, value in headers.items():
            super().send_header(name, value)
        super().end_headers()

    def log_message(self, *args):
        pass


class SiteServer(http.server.ThreadingHTTPServer):
    """Serves the folder `site`, which may change while it runs, with `headers` in place of the
    usual ones or besides them; `requests` lists the paths asked for, in order."""
    daemon_threads = True
    # A page and its service worker ask for several files at once, each on a connection of its
    # own: more than the five a listening socket queues by default.
    request_queue_size = 64

    def __init__(self, address, site, headers):
        self.site = site
        self.headers = headers
        self.requests = []
        super().__init__(address, SiteHandler)


def serve(site, port=0, headers=None):
    """Starts serving `site` in a thread, with `headers` in place of the usual ones or besides
    them; returns the server and its address."""
    server = SiteServer(("127.0.0.1", port), site, headers or {})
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

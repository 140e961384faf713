#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
"""Makes the site from the page's folder: one index.html that holds its style and its scripts,
the files it names under names that carry their digest, and the service worker that keeps them.

build_site.py PAGE_DIR SITE_DIR

PAGE_DIR holds the page as written (index.html, its style sheets, its modules, the service
worker's template sw.js) and what the build made for it (shared.js, the module, the manifest,
the icons). SITE_DIR is made anew, with:
- index.html: each local style sheet inlined as a <style>; the entry module and every module it
  imports, in the order a browser runs them, as one <script type="module">; the modules'
  modulepreload links dropped; every other local file it names (icon, manifest, the
  WebAssembly module's preload link) renamed. Its Content-Security-Policy allows its inline
  scripts and styles by their sha256 digests, in place of 'self', and nothing else inline.
- each file the page and the manifest name, as NAME.DIGEST.EXT: a page of one build only ever
  fetches its own build's files, so that two builds never mix. A file the scripts fetch is
  named by a link in the page, as the WebAssembly module is by its preload link.
- sw.js, from its template: @SITE_FILES@ becomes the page and those files, each with its
  subresource-integrity digest, @SITE_VERSION@ a digest of them all.
What the step cannot carry over faithfully stops the build with a message naming the file: it
never writes a page that would break.
"""
import base64
import hashlib
import html
import html.parser
import json
import os
import re
import shutil
import sys

# Enough hex digits of a file's sha256 in its name that two builds' files never share one.
NAME_DIGEST_DIGITS = 10


class BuildError(Exception):
    pass


def integrity(data):
    """Subresource integrity's form of the data's sha256."""
    return "sha256-" + base64.b64encode(hashlib.sha256(data).digest()).decode()


def is_local(url):
    """A file of the page's own folder, named relatively: no scheme, no host, no absolute path."""
    return bool(url) and not re.match(r"([a-zA-Z][a-zA-Z0-9+.-]*:|/|#)", url)


# The modules: ES modules that import one another by relative paths, joined into one module
# script. Each module's body becomes an async function, run as a browser runs the module: after
# the modules it imports, each module once, at once where these ran to their end, and where one
# of them awaits at its top level, once it is done. It hands the modules that import it a frozen
# object of its exports, which they read as they start: so a module never reassigns what it
# exports (export let and export var are refused).

IDENT = r"[A-Za-z_$][\w$]*"
SOURCE = r"(?P<quote>['\"])(?P<source>[^'\"\n]+)(?P=quote)"
END = r"[ \t]*;?[ \t]*(?://[^\n]*)?$"
IMPORT = re.compile(r"^import\s+(?:(?P<clause>[^'\"]*?)\s+from\s+)?%s%s" % (SOURCE, END), re.M)
EXPORT_FROM = re.compile(r"^export\s+(?P<clause>\*(?:\s*as\s+%s)?|\{[^}]*\})\s+from\s+%s%s"
                         % (IDENT, SOURCE, END), re.M)
EXPORT_LIST = re.compile(r"^export\s+\{(?P<names>[^}]*)\}%s" % END, re.M)
EXPORT_DECLARATION = re.compile(
    r"^export\s+(?P<default>default\s+)?"
    r"(?P<kind>(?:async\s+)?function\b\s*\*?|class\b|const\b|let\b|var\b)\s*(?P<name>%s)?"
    % IDENT, re.M)
EXPORT_DEFAULT = re.compile(r"^export\s+default\s+", re.M)
# What the step cannot carry over: modules loaded at run time, a module's own URL, and any
# import or export the forms above do not take.
REFUSED = [
    (re.compile(r"\bimport\s*\("), "imports a module at run time (import())"),
    (re.compile(r"\bimport\s*\.\s*meta\b"), "uses its own URL (import.meta)"),
    (re.compile(r"^[ \t]*(import|export)\b", re.M),
     "has an import or export the step does not take: static imports of the page's modules "
     "by relative paths, and exports of declarations, lists and defaults"),
]
# The names the step gives: the function that runs a module, a module's record, a default
# export's value, and what hands a module's exports over.
RUNNER = "__module"
MODULE_VARIABLE = "__module%d"
DEFAULT_VARIABLE = "__default"
EXPORTS = "__exports"
RESERVED = r"__(module\d*|default|exports)"
# Runs a module's body once the modules it imports have run, and returns its record: `exports`
# once the body has handed them over at its end, and `pending` while it awaits.
RUN_MODULE = """\
const %(runner)s = (imports, body) => {
  const module = { exports: null, pending: null };
  const run = () => {
    const done = body((exports) => {
      module.exports = exports;
    });
    return module.exports ? null : done;
  };
  const waiting = imports.filter((m) => m.pending).map((m) => m.pending);
  module.pending = waiting.length ? Promise.all(waiting).then(run) : run();
  module.pending = module.pending?.then(() => {
    module.pending = null;
  });
  return module;
};
""" % {"runner": RUNNER}


def named_list(names, where):
    """`a, b as c` as [(a, a), (b, c)]: what a list names, and under what name."""
    out = []
    for item in re.sub(r"//[^\n]*|/\*.*?\*/", "", names, flags=re.S).split(","):
        item = item.strip()
        if not item:
            continue
        m = re.fullmatch(r"(%s)(?:\s+as\s+(%s))?" % (IDENT, IDENT), item)
        if not m:
            raise BuildError("%s: cannot read %r in an import or export list" % (where, item))
        out.append((m.group(1), m.group(2) or m.group(1)))
    return out


class Module:
    def __init__(self, path, number):
        self.path = path
        self.variable = MODULE_VARIABLE % number
        self.imports = []  # paths of the modules it imports, in the order it names them
        self.wanted = []  # (path, name): the names it takes from other modules
        self.exports = {}  # exported name: what gives its value inside the module
        self.star_exports = []  # modules all of whose exports it exports as well
        self.bindings = []  # lines that read its imports from the modules' exports
        self.body = ""


def reference(path):
    """What stands for the exports of the module at `path` until every module has its name."""
    return "\0%s\0" % path


class Translation:
    """Reads one module: its imports and exports into its Module, its body without them."""

    def __init__(self, modules, module):
        self.modules = modules
        self.module = module
        self.where = modules.name(module.path)

    def body(self, source):
        body = IMPORT.sub(self.imported, source)
        body = EXPORT_FROM.sub(self.exported_from, body)
        body = EXPORT_LIST.sub(self.exported_list, body)
        body = EXPORT_DECLARATION.sub(self.exported_declaration, body)
        body = EXPORT_DEFAULT.sub(self.exported_default, body)
        for pattern, what in REFUSED:
            found = pattern.search(body)
            if found:
                raise BuildError("%s, line %d, %s" % (
                    self.where, body.count("\n", 0, found.start()) + 1, what))
        return body.strip("\n")

    def imported(self, m):
        module = self.module
        path = self.modules.resolve(module, m.group("source"))
        clause = (m.group("clause") or "").strip()
        default = re.match(r"(%s)\s*(,|$)" % IDENT, clause)
        if default:
            module.bindings.append("const %s = %s.default;" % (default.group(1), reference(path)))
            module.wanted.append((path, "default"))
            clause = clause[default.end():].strip()
        namespace = re.fullmatch(r"\*\s*as\s+(%s)" % IDENT, clause)
        if namespace:
            module.bindings.append("const %s = %s;" % (namespace.group(1), reference(path)))
        elif clause.startswith("{") and clause.endswith("}"):
            named = named_list(clause[1:-1], self.where)
            module.wanted += [(path, name) for name, _ in named]
            if named:
                module.bindings.append("const { %s } = %s;" % (", ".join(
                    a if a == b else "%s: %s" % (a, b) for a, b in named), reference(path)))
        elif clause:
            raise BuildError("%s: cannot read the import %r" % (self.where, m.group(0)))
        return ""

    def exported_from(self, m):
        module = self.module
        path = self.modules.resolve(module, m.group("source"))
        clause = m.group("clause")
        namespace = re.fullmatch(r"\*(?:\s*as\s+(%s))?" % IDENT, clause)
        if namespace and namespace.group(1):
            module.exports[namespace.group(1)] = reference(path)
        elif namespace:
            module.star_exports.append(path)
        else:
            for name, alias in named_list(clause[1:-1], self.where):
                module.exports[alias] = "%s.%s" % (reference(path), name)
                module.wanted.append((path, name))
        return ""

    def exported_list(self, m):
        for name, alias in named_list(m.group("names"), self.where):
            self.module.exports[alias] = name
        return ""

    def exported_declaration(self, m):
        kind, name = re.sub(r"\s+", " ", m.group("kind")).strip(), m.group("name")
        if name == "extends":
            name = None
        declaration = m.group(0)[m.start("kind") - m.start():]
        if kind in ("let", "var"):
            raise BuildError("%s exports a variable (export %s %s): only constants" % (
                self.where, kind, name))
        if m.group("default"):
            if name is None or kind == "const":
                return m.group(0)  # an expression: the default's own rule takes it
            self.module.exports["default"] = name
            return declaration
        if name is None:
            raise BuildError("%s: cannot read the name in %r" % (self.where, m.group(0)))
        self.module.exports[name] = name
        return declaration

    def exported_default(self, m):
        self.module.exports["default"] = DEFAULT_VARIABLE
        return "const %s = " % DEFAULT_VARIABLE


class Modules:
    """The graph of modules from the page's entries, read and joined."""

    def __init__(self, root):
        self.root = root
        self.modules = {}  # path: Module
        self.order = []  # paths, each after the modules it imports

    def read(self, entry):
        """Reads an entry and the modules it imports that no entry read before imported."""
        self._visit(os.path.normpath(entry), [])
        for module in self.modules.values():
            for path, name in module.wanted:
                if name not in self.exported_names(path):
                    raise BuildError("%s imports %s, which %s does not export" % (
                        self.name(module.path), name, self.name(path)))

    def name(self, path):
        return os.path.relpath(path, self.root)

    def _visit(self, path, importers):
        if path in importers:
            cycle = importers[importers.index(path):] + [path]
            raise BuildError("modules import one another: " +
                             " -> ".join(self.name(p) for p in cycle))
        if path in self.modules:
            return
        if not os.path.isfile(path):
            raise BuildError("%s imports %s, which is not there" % (
                self.name(importers[-1]) if importers else "index.html", self.name(path)))
        with open(path, encoding="utf-8") as f:
            source = f.read()
        module = Module(path, len(self.modules))
        self.modules[path] = module
        used = re.search(r"(?<![\w$])%s(?![\w$])" % RESERVED, source)
        if used:
            raise BuildError("%s uses the name %s, which the step keeps for itself" % (
                self.name(path), used.group(0)))
        module.body = Translation(self, module).body(source)
        for imported in module.imports:
            self._visit(imported, importers + [path])
        self.order.append(path)

    def resolve(self, module, source):
        if not source.startswith(("./", "../")):
            raise BuildError("%s imports %r: only the page's own modules, by relative paths" % (
                self.name(module.path), source))
        path = os.path.normpath(os.path.join(os.path.dirname(module.path), source))
        if self.name(path).startswith(".."):
            raise BuildError("%s imports %r from outside the page's folder" % (
                self.name(module.path), source))
        if path not in module.imports:
            module.imports.append(path)
        return path

    def exported_names(self, path, seen=()):
        module = self.modules[path]
        names = set(module.exports)
        for star in module.star_exports:
            if star not in seen:
                names |= self.exported_names(star, seen + (path,)) - {"default"}
        return names

    def script(self):
        """The modules as the text of one module script."""
        parts = [RUN_MODULE]
        for path in self.order:
            module = self.modules[path]
            exports = ["...%s.exports" % self.modules[p].variable for p in module.star_exports]
            exports += ["%s: %s" % (json.dumps(name), value)
                        for name, value in sorted(module.exports.items())]
            handed = "%s(Object.freeze({%s}));" % (EXPORTS, " %s " % ", ".join(exports)
                                                   if exports else "")
            body = re.sub("\0([^\0]*)\0", lambda m: self.modules[m.group(1)].variable +
                          ".exports", "\n".join(module.bindings + [module.body, handed]))
            imports = ", ".join(self.modules[p].variable for p in module.imports)
            parts.append("// %s\nconst %s = %s([%s], async (%s) => {\n%s\n});\n" % (
                self.name(path), module.variable, RUNNER, imports, EXPORTS, body))
        return "\n" + "\n".join(parts)


# The page.

class Tags(html.parser.HTMLParser):
    """The page's elements, with where each lies in its text."""

    def __init__(self, text):
        super().__init__(convert_charrefs=True)
        self.line_starts = [0] + [m.end() for m in re.finditer("\n", text)]
        self.found = []  # (tag, attributes, start, end of its start tag)
        self.inline = []  # (tag, start, end) of the text of each <script> and <style>
        self.open = None
        self.feed(text)
        self.close()

    def _offset(self):
        line, column = self.getpos()
        return self.line_starts[line - 1] + column

    def handle_starttag(self, tag, attrs):
        start = self._offset()
        end = start + len(self.get_starttag_text())
        self.found.append((tag, dict(attrs), start, end))
        if tag in ("script", "style"):
            self.open = (tag, end)

    def handle_endtag(self, tag):
        if self.open and self.open[0] == tag:
            self.inline.append((tag, self.open[1], self._offset()))
            self.open = None

    def policy(self):
        """The Content-Security-Policy's meta element: its attributes, start and end."""
        for tag, attributes, start, end in self.found:
            if tag == "meta" and (attributes.get("http-equiv") or "").lower() == \
                    "content-security-policy":
                return attributes, start, end
        raise BuildError("index.html has no Content-Security-Policy to hold the digests")


def start_tag(tag, attributes):
    out = "<" + tag
    for name, value in attributes.items():
        out += " " + name if value is None else ' %s="%s"' % (
            name, html.escape(value, quote=False).replace('"', "&quot;"))
    return out + ">"


def inline(tag, attributes, text, where):
    """An inline element holding `text`, which must not end it early."""
    for ending in ("</" + tag, "<!--"):
        if ending in text.lower():
            raise BuildError("%s holds %r, which would end its inline <%s> early" % (
                where, ending, tag))
    return "%s%s</%s>" % (start_tag(tag, attributes), text, tag)


def edited(text, edits):
    """The text with each (start, end, new text) put in."""
    for start, end, new in sorted(edits, reverse=True):
        text = text[:start] + new + text[end:]
    return text


def with_digests(policy, digests):
    """The policy with the inline scripts and styles allowed by their digests, in place of 'self'
    in script-src and style-src (added where the policy has none)."""
    directives = [d.split() for d in policy.split(";") if d.strip()]
    for name, sources in digests.items():
        directive = next((d for d in directives if d[0].lower() == name), None)
        if directive is None:
            directive = [name]
            directives.append(directive)
        if "'unsafe-inline'" in directive:
            raise BuildError("index.html: %s allows every inline element" % name)
        directive[1:] = sources + [s for s in directive[1:] if s != "'self'"] or ["'none'"]
    return "; ".join(" ".join(d) for d in directives)


# Where the page's module scripts go, until they are read.
MODULE_SCRIPT = object()


class Site:
    def __init__(self, page_dir):
        self.page_dir = page_dir
        self.files = {}  # the site's files besides the page and the worker: name, bytes
        self.renamed = {}  # a file's name in the page's folder: its name in the site

    def read(self, name, where):
        path = os.path.join(self.page_dir, name)
        if not os.path.isfile(path):
            raise BuildError("%s names %s, which is not in %s" % (where, name, self.page_dir))
        with open(path, "rb") as f:
            return f.read()

    def keep(self, name, where, data=None):
        """Puts a local file in the site under its digest name; returns that name."""
        name = os.path.normpath(name)
        if name not in self.renamed:
            data = self.read(name, where) if data is None else data
            stem, dot, extension = os.path.basename(name).partition(".")
            digest = hashlib.sha256(data).hexdigest()[:NAME_DIGEST_DIGITS]
            self.renamed[name] = os.path.join(os.path.dirname(name),
                                              stem + "." + digest + dot + extension)
            self.files[self.renamed[name]] = data
        return self.renamed[name]

    def keep_manifest(self, name):
        """The web app manifest, with the files it names renamed."""
        manifest = json.loads(self.read(name, "index.html"))

        def renamed(value):
            if isinstance(value, dict):
                return {k: self.keep(v, name) if k == "src" and is_local(v) else renamed(v)
                        for k, v in value.items()}
            if isinstance(value, list):
                return [renamed(v) for v in value]
            return value

        text = json.dumps(renamed(manifest), ensure_ascii=False, indent=2) + "\n"
        return self.keep(name, "index.html", text.encode())

    def style(self, name):
        text = self.read(name, "index.html").decode()
        for pattern, what in ((r"@import\b", "@import"), (r"\burl\s*\(", "url()")):
            if re.search(pattern, text):
                raise BuildError("%s uses %s: the step inlines plain style sheets" % (name, what))
        return text

    def renamed_link(self, tag, attributes, rel, href):
        keep = self.keep_manifest if "manifest" in rel else lambda n: self.keep(n, "index.html")
        return start_tag(tag, {**attributes, "href": keep(href)})

    def classic_script(self, attributes, src):
        """A classic script inline runs where it stands: one that was to wait is refused."""
        if "defer" in attributes or "async" in attributes:
            raise BuildError("index.html: <script src=%s> waits (defer or async), which an "
                             "inline classic script cannot: make it a module" % src)
        rest = {k: v for k, v in attributes.items() if k != "src"}
        return inline("script", rest, self.read(src, "index.html").decode(), src)

    def module_script(self, entries, preloaded):
        """The page's module scripts, in their order, as one inline module script: a module
        that two of them import runs once, as in the browser. `preloaded`: the modules the page
        preloads."""
        modules = Modules(self.page_dir)
        for attributes, src in entries:
            if "async" in attributes:
                raise BuildError("index.html: <script type=module src=%s async> runs as soon as "
                                 "it can, which the step does not keep: leave it deferred" % src)
            modules.read(os.path.join(self.page_dir, src))
        stray = preloaded - set(modules.order)
        if stray:
            raise BuildError("index.html preloads modules its entry does not import: " +
                             ", ".join(sorted(modules.name(p) for p in stray)))
        return inline("script", {"type": "module"}, modules.script(), entries[0][1])

    def page(self):
        """index.html as the site serves it."""
        text = self.read("index.html", "the build").decode()
        tags = Tags(text)
        for tag, attributes, _, _ in tags.found:
            refused = [n for n in attributes if n == "style" or n.startswith("on")]
            if refused:
                raise BuildError("index.html: <%s %s=…>: the policy refuses inline styles and "
                                 "handlers in attributes" % (tag, refused[0]))
        return with_policy(edited(text, self.edits(text, tags)))

    def edits(self, text, tags):
        """What the step changes in the page: (start, end, new text) for each element."""
        preloaded = {os.path.normpath(os.path.join(self.page_dir, a["href"]))
                     for tag, a, _, _ in tags.found
                     if tag == "link" and "modulepreload" in (a.get("rel") or "").split()}
        edits = []
        entries = []  # the module scripts: their attributes and sources
        for tag, attributes, start, end in tags.found:
            rel = (attributes.get("rel") or "").lower().split()
            href, src = attributes.get("href"), attributes.get("src")
            if tag == "link" and is_local(href):
                if "stylesheet" in rel:
                    media = {k: v for k, v in attributes.items() if k == "media"}
                    edits.append((start, end, inline("style", media, self.style(href), href)))
                elif "modulepreload" in rel:
                    edits.append((start, through_line(text, end), ""))
                else:
                    edits.append((start, end, self.renamed_link(tag, attributes, rel, href)))
            elif tag == "script" and is_local(src):
                close = re.compile(r"</script\s*>", re.I).search(text, end)
                if not close:
                    raise BuildError("index.html: <script src=%s> has no end tag" % src)
                if (attributes.get("type") or "").lower() != "module":
                    edits.append((start, close.end(), self.classic_script(attributes, src)))
                    continue
                # All of them go where the first stands: they run in order once the page is
                # read.
                entries.append((attributes, src))
                edits.append((start, close.end(), MODULE_SCRIPT) if len(entries) == 1 else
                             (start, through_line(text, close.end()), ""))
            elif tag in ("img", "source", "audio", "video") and is_local(src):
                edits.append((start, end, start_tag(tag, {**attributes,
                                                          "src": self.keep(src, "index.html")})))
        if entries:
            script = self.module_script(entries, preloaded)
            edits = [(a, b, script if new is MODULE_SCRIPT else new) for a, b, new in edits]
        return edits


def through_line(text, end):
    """`end`, or past the line's end where `end` is one."""
    return end + (text[end:end + 1] == "\n")


def with_policy(text):
    """The page with the digests of what is inline in it, as it will be served, in its policy."""
    tags = Tags(text)
    digests = {"script-src": [], "style-src": []}
    for tag, start, end in tags.inline:
        digests[tag + "-src"].append("'%s'" % integrity(text[start:end].encode()))
    attributes, start, end = tags.policy()
    policy = with_digests(attributes["content"], digests)
    return edited(text, [(start, end, start_tag("meta", {**attributes, "content": policy}))])


def worker(site, page):
    """sw.js from its template: the page first, then the files it names, with their digests."""
    template = site.read("sw.js", "the build").decode()
    listed = [("index.html", page)] + sorted(site.files.items())
    files = ", ".join("[%s, %s]" % (json.dumps("./" + name), json.dumps(integrity(data)))
                      for name, data in listed)
    version = hashlib.sha256("".join("%s %s\n" % (name, integrity(data))
                                     for name, data in listed).encode()).hexdigest()[:16]
    for placeholder in ("@SITE_FILES@", "@SITE_VERSION@"):
        if placeholder not in template:
            raise BuildError("sw.js: the template has no %s" % placeholder)
    return template.replace("@SITE_FILES@", files).replace("@SITE_VERSION@", version).encode()


def build(page_dir, site_dir):
    site = Site(page_dir)
    page = site.page().encode()
    files = {**site.files, "index.html": page, "sw.js": worker(site, page)}
    if os.path.isdir(site_dir):
        shutil.rmtree(site_dir)
    for name, data in files.items():
        path = os.path.join(site_dir, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        build(os.path.abspath(sys.argv[1]), sys.argv[2])
    except (BuildError, OSError, UnicodeDecodeError, json.JSONDecodeError) as error:
        sys.exit("build_site.py: %s" % error)


if __name__ == "__main__":
    main()

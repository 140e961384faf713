# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# Writes the site's service worker from its template: the list of the site's files, and as its
# version a digest of all of them, so that a browser takes up any change at its next visit.
# cmake -DTEMPLATE=sw.js -DSITE=dir -DFILES="a;b" -P stamp_worker.cmake
set(digests "")
set(quoted "'./'")
foreach(name IN LISTS FILES)
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND digests "${name} ${digest}\n")
  string(APPEND quoted ", './${name}'")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
set(SITE_FILES "${quoted}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)

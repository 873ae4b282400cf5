#!/usr/bin/env python3
"""Writes the site's service worker: sw.js.in with @VERSIE@ replaced by a
hash of the site's files, so that every build replaces what browsers keep.

Usage: maak-werker.py SW.JS.IN SITEMAP
"""
import hashlib
import sys
from pathlib import Path

sjabloon, site = Path(sys.argv[1]), Path(sys.argv[2])
h = hashlib.sha256()
for naam in ('index.html', 'index.js', 'index.wasm', 'manifest.webmanifest'):
    h.update((site / naam).read_bytes())
(site / 'sw.js').write_text(sjabloon.read_text(encoding='utf-8').replace('@VERSIE@', h.hexdigest()[:16]),
                            encoding='utf-8')

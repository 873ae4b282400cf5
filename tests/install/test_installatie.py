#!/usr/bin/env python3
"""The installed quiz: the system layout, the desktop files and both packages.

Every install goes into a temporary folder (DESTDIR or a prefix of its own);
nothing here touches the machine's /usr or /etc.

    test_installatie.py --bouwmap BUILD --bronmap SOURCE --versie 1.0.0
                        --cmake CMAKE --cpack CPACK --met-venster 1|0
                        [unittest options]
"""

import argparse
import ctypes
import filecmp
import glob
import gzip
import json
import os
import re
import select
import shutil
import signal
import struct
import subprocess
import sys
import tarfile
import tempfile
import unittest
import zlib

APP_ID = "nl.zivanto.quiz"
ICON_SIZES = (32, 64, 128, 256)
# The longest wait for the program to come up; only a guard against a hang,
# the program normally reads its menu within a second.
START_TIMEOUT = 60

ARGS = None


# --- Helpers -----------------------------------------------------------------

def run(command, **kwargs):
    return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True, **kwargs)


def ontbreekt(test, reden):
    """A tool the set-up installs is missing: a skip on a developer's machine,
    a failure in CI, where scripts/pakketten.sh has run and nothing may be
    passed over."""
    if os.environ.get("CI") == "true":
        test.fail(reden)
    test.skipTest(reden)


def files_below(folder):
    """Paths of all files and links below `folder`, relative to it."""
    found = set()
    for parent, dirs, files in os.walk(folder):
        for name in files + [d for d in dirs if os.path.islink(os.path.join(parent, d))]:
            found.add(os.path.relpath(os.path.join(parent, name), folder))
    return found


def assert_same_tree(test, expected, actual):
    """`actual` holds the same files with the same bytes as `expected`."""
    test.assertEqual(files_below(expected), files_below(actual), f"{actual} against {expected}")
    for name in files_below(expected):
        test.assertTrue(filecmp.cmp(os.path.join(expected, name), os.path.join(actual, name),
                                    shallow=False), f"{name} differs from the source")


def assert_link(test, root, link, target):
    """`root` + `link` is a symbolic link to `target` (both paths as on the
    installed system), written as Debian's policy asks: relative within one
    top-level folder, so that the tree works wherever it is unpacked, and
    absolute from one top-level folder into another."""
    path = root + link
    test.assertTrue(os.path.islink(path), f"{link} is no symbolic link")
    written = os.readlink(path)
    if link.split("/")[1] == target.split("/")[1]:
        test.assertFalse(os.path.isabs(written),
                         f"{link} -> {written} is absolute: it would leave an unpacked tree")
        test.assertEqual(os.path.realpath(path), os.path.realpath(root + target),
                         f"{link} -> {written} resolves elsewhere than {target}")
    else:
        test.assertEqual(written, target, f"{link} leads from one top-level folder into another")


class Inotify:
    """Tells when a file is opened (by any process)."""

    IN_OPEN = 0x20
    IN_CLOEXEC = 0o2000000

    def __init__(self, path):
        self.libc = ctypes.CDLL(None, use_errno=True)
        self.fd = self.libc.inotify_init1(self.IN_CLOEXEC)
        if self.fd < 0:
            raise OSError(ctypes.get_errno(), "inotify_init1")
        if self.libc.inotify_add_watch(self.fd, os.fsencode(path), self.IN_OPEN) < 0:
            os.close(self.fd)
            raise OSError(ctypes.get_errno(), f"inotify_add_watch {path}")

    def wait_opened(self, process, timeout):
        """True once the file has been opened; False when `process` ended first
        or the time ran out."""
        waited = 0.0
        while waited < timeout:
            ready, _, _ = select.select([self.fd], [], [], 0.2)
            if ready:
                data = os.read(self.fd, 4096)
                offset = 0
                while offset < len(data):
                    _, mask, _, length = struct.unpack_from("iIII", data, offset)
                    if mask & self.IN_OPEN:
                        return True
                    offset += 16 + length
            if process.poll() is not None:
                return False
            waited += 0.2
        return False

    def close(self):
        os.close(self.fd)


def assert_program_reads_menu(test, launcher, menu_file):
    """Starting `launcher` (without a display) makes the program open `menu_file`:
    the quiz builds its menu bar from it at start-up, the Vragenmaker opens
    it for editing."""
    watch = Inotify(menu_file)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    with tempfile.TemporaryDirectory() as elsewhere:
        # Started from another folder, so only the program's own path leads
        # to its menu.
        process = subprocess.Popen([launcher], cwd=elsewhere, env=env,
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        try:
            opened = watch.wait_opened(process, START_TIMEOUT)
        finally:
            watch.close()
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
            try:
                output, _ = process.communicate(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                output, _ = process.communicate()
    test.assertTrue(opened, f"{launcher} did not open {menu_file} "
                            f"(exit status {process.returncode}): {output.decode(errors='replace')}")


def read_xpm(path):
    """Pixels of an XPM picture as rows of (r, g, b, a)."""
    with open(path, encoding="ascii") as f:
        strings = re.findall(r'"([^"]*)"', f.read())
    width, height, ncolours, cpp = (int(v) for v in strings[0].split()[:4])
    colours = {}
    for line in strings[1:1 + ncolours]:
        value = line[cpp:].split()[-1]
        colours[line[:cpp]] = (0, 0, 0, 0) if value == "None" else \
            tuple(int(value[i:i + 2], 16) for i in (1, 3, 5)) + (255,)
    return [[colours[row[x * cpp:(x + 1) * cpp]] for x in range(width)]
            for row in strings[1 + ncolours:1 + ncolours + height]]


def read_png(path):
    """(width, height, rows of (r, g, b, a)) of an 8-bit RGBA or RGB PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is no PNG")
    offset, idat, header = 8, b"", None
    while offset < len(data):
        length, kind = struct.unpack_from(">I4s", data, offset)
        body = data[offset + 8:offset + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        offset += 12 + length
    width, height, depth, colour_type, _, _, interlace = header
    if depth != 8 or colour_type not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB(A) without interlacing is read here")
    channels = 4 if colour_type == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else (up if pb <= pc else corner)
                line[i] = (line[i] + pred) & 0xFF
        rows.append([tuple(line[x * channels:(x + 1) * channels]) + ((255,) if channels == 3 else ())
                     for x in range(width)])
        previous = line
    return width, height, rows


def check_menu(test, quiz_check, menu_file, cwd=None):
    """Runs quiz-check on a menu file (None: on the content beside the real
    program, as it does without file names); returns {question file: number
    of questions} after asserting that every subject's file was found."""
    result = run([quiz_check, "--json"] + ([menu_file] if menu_file else []), cwd=cwd)
    test.assertEqual(result.returncode, 0, result.stdout)
    subjects = [s for c in json.loads(result.stdout)[0]["categorieen"] for s in c["onderwerpen"]]
    test.assertTrue(subjects, "the menu has no subjects")
    for subject in subjects:
        test.assertTrue(subject["gevonden"], f"{subject['bestand']} not found from {menu_file}")
    return {s["bestand"]: s["vragen"] for s in subjects}


def desktop_entry(path):
    entry = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if "=" in line and not line.startswith("#"):
                key, value = line.rstrip("\n").split("=", 1)
                entry[key] = value
    return entry


def read_text(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def render_manual_page(path):
    """The manual page as plain text, without hyphenation or filling tricks."""
    result = subprocess.run(["man", "--nh", "--nj", "-E", "UTF-8", "-l", "-Tutf8", path],
                            env=dict(os.environ, LC_ALL="C.UTF-8", MANROFFSEQ="", MANWIDTH="200",
                                     GROFF_NO_SGR="1", MAN_KEEP_FORMATTING=""),
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    # Plain text: no overstriking, no soft hyphens, one kind of hyphen.
    text = re.sub(r".\x08", "", result.stdout)
    return text.replace("\u2010", "-").replace("\u2212", "-").replace("\u00ad", "")


# Words that the meaning of each exit status of quiz-check has in every text
# that tells it, in Dutch and in English.
EXIT_STATUS_WORDS = {
    "nl": {0: r"\bbruikbaar\b", 1: r"\bmis\b", 2: r"\baanroep\b"},
    "en": {0: r"\busable\b", 1: r"\bwrong\b", 2: r"\bcall\b"},
}


def passage(text, keyword):
    """The first passage of `text` that tells exit statuses: from an
    appearance of `keyword` to the end of its paragraph, or of the next one
    when the statuses follow there (a list below a heading or a colon)."""
    for found in re.finditer(keyword, text, re.I):
        paragraphs = text[found.start():].split("\n\n")
        for length in (1, 2):
            candidate = "\n\n".join(paragraphs[:length])
            if exit_statuses(candidate):
                return candidate
    return ""


def exit_statuses(text):
    """{status: what it means} from a text that tells each exit status as a
    digit followed by its meaning: in a table or list (the digit first on its
    line, or followed by a colon or a wide gap) or in prose ("0 als ...",
    "0 if ...")."""
    parts = re.split(r"(?m)(?:^[ \t]*(?:[-*][ \t]+)?`?|(?<=\s))([0-9])`?"
                     r"(?=:|[ \t]{2,}|[ \t]+(?:als|if|when)\b)", text)
    return {int(parts[i]): parts[i + 1] for i in range(1, len(parts) - 1, 2)}


# --- The system layout -------------------------------------------------------

def installeer_systeem(cls, voorvoegsel):
    """`cmake --install --prefix /usr` into a DESTDIR of the test class's own,
    removed after the class: sets cls.tmp, cls.root and cls.usr."""
    cls.tmp = tempfile.mkdtemp(prefix=voorvoegsel)
    cls.addClassCleanup(shutil.rmtree, cls.tmp)
    cls.root = os.path.join(cls.tmp, "root")
    result = run([ARGS.cmake, "--install", ARGS.bouwmap, "--prefix", "/usr"],
                 env=dict(os.environ, DESTDIR=cls.root))
    if result.returncode != 0:
        raise AssertionError(f"cmake --install failed:\n{result.stdout}")
    cls.usr = os.path.join(cls.root, "usr")


class SysteemInstallatie(unittest.TestCase):
    """`cmake --install --prefix /usr` into DESTDIR: the Debian package's layout."""

    @classmethod
    def setUpClass(cls):
        installeer_systeem(cls, "quiz-installatie-")
        cls.program_dir = os.path.join(cls.usr, "lib", "quiz")
        cls.content_dir = os.path.join(cls.root, "etc", "quiz")
        cls.programs = ["quiz-check"] + (["quiz"] if ARGS.met_venster else [])

    def test_installs_only_into_the_known_places(self):
        # Catches files of the portable folder, or stray files, landing in
        # the system layout.
        allowed = ("etc/quiz/", "usr/bin/quiz", "usr/lib/quiz/", "usr/share/applications/",
                   "usr/share/metainfo/", "usr/share/icons/hicolor/", "usr/share/doc/quiz/",
                   "usr/share/man/", "usr/share/lintian/overrides/quiz",
                   "usr/share/polkit-1/actions/nl.zivanto.quiz")
        for name in files_below(self.root):
            self.assertTrue(name.startswith(allowed), f"unexpected file {name}")

    def test_launchers_on_path_are_relative_links_to_the_programs(self):
        for program in self.programs:
            with self.subTest(program=program):
                real = os.path.join(self.program_dir, program)
                self.assertTrue(os.path.isfile(real) and not os.path.islink(real))
                self.assertTrue(os.access(real, os.X_OK))
                assert_link(self, self.root, f"/usr/bin/{program}", f"/usr/lib/quiz/{program}")

    def test_program_folder_leads_to_the_sample_content_under_etc(self):
        for folder in ("DATA", "MENUS"):
            with self.subTest(folder=folder):
                assert_link(self, self.root, f"/usr/lib/quiz/{folder}", f"/etc/quiz/{folder}")
                self.assertFalse(os.path.islink(os.path.join(self.content_dir, folder)))
                assert_same_tree(self, os.path.join(ARGS.bronmap, folder),
                                 os.path.join(self.content_dir, folder))

    def test_conffiles_name_every_file_under_etc(self):
        # dpkg only keeps a teacher's edits to the files the list names.
        with open(os.path.join(ARGS.bouwmap, "packaging", "debian", "conffiles")) as f:
            listed = set(f.read().split())
        under_etc = {"/etc/quiz/" + name for name in files_below(self.content_dir)}
        self.assertEqual(listed, under_etc)

    def test_quiz_check_through_its_launcher_accepts_the_installed_menu(self):
        check_menu(self, os.path.join(self.usr, "bin", "quiz-check"),
                   os.path.join(self.content_dir, "MENUS", "MENUS.TXT"))

    def test_desktop_entry_starts_the_launcher_with_the_installed_icon(self):
        path = os.path.join(self.usr, "share", "applications", APP_ID + ".desktop")
        entry = desktop_entry(path)
        self.assertEqual(entry["Name"], "Quiz")
        self.assertEqual(entry["Type"], "Application")
        self.assertTrue(os.path.lexists(os.path.join(self.usr, "bin", entry["Exec"].split()[0])),
                        f"Exec={entry['Exec']} is no installed launcher")
        for size in ICON_SIZES:
            self.assertTrue(os.path.isfile(os.path.join(
                self.usr, "share", "icons", "hicolor", f"{size}x{size}", "apps",
                entry["Icon"] + ".png")), f"no {size}x{size} icon named {entry['Icon']}")

    def test_desktop_entries_pass_the_validator_without_hints(self):
        # Every entry the package installs (the Vragenmaker brings its own).
        validator = shutil.which("desktop-file-validate")
        if validator is None:
            ontbreekt(self, "desktop-file-validate is not installed (scripts/pakketten.sh installs it)")
        entries = glob.glob(os.path.join(self.usr, "share", "applications", "*.desktop"))
        self.assertIn(os.path.join(self.usr, "share", "applications", APP_ID + ".desktop"), entries)
        for path in entries:
            with self.subTest(entry=os.path.basename(path)):
                result = run([validator, path])
                self.assertEqual(result.returncode, 0, result.stdout)
                self.assertEqual(result.stdout, "", "errors, warnings or hints")

    def test_metainfo_describes_the_installed_program(self):
        path = os.path.join(self.usr, "share", "metainfo", APP_ID + ".metainfo.xml")
        with open(path, encoding="utf-8") as f:
            xml = f.read()
        self.assertIn(f"<id>{APP_ID}</id>", xml)
        launchable = re.search(r'<launchable type="desktop-id">([^<]+)</launchable>', xml).group(1)
        self.assertTrue(os.path.isfile(os.path.join(self.usr, "share", "applications", launchable)))
        self.assertRegex(xml, rf'<release version="{re.escape(ARGS.versie)}" date="\d{{4}}-\d\d-\d\d"')
        validator = shutil.which("appstreamcli")
        if validator is None:
            ontbreekt(self, "appstreamcli is not installed (scripts/pakketten.sh installs it)")
        for path in glob.glob(os.path.join(self.usr, "share", "metainfo", "*.xml")):
            with self.subTest(metainfo=os.path.basename(path)):
                result = run([validator, "validate", "--pedantic", "--no-net", path])
                self.assertEqual(result.returncode, 0, result.stdout)
                # Pedantic notes too (P:), and infos, warnings and errors.
                self.assertNotRegex(result.stdout, r"(?m)^[PIWE]: ", result.stdout)

    def manual_pages(self):
        """{(program, language): path} of the installed manual pages."""
        pages = {}
        for path in glob.glob(os.path.join(self.usr, "share", "man", "**", "*.gz"), recursive=True):
            relative = os.path.relpath(path, os.path.join(self.usr, "share", "man")).split(os.sep)
            language = relative[0] if len(relative) == 3 else "en"
            pages[(re.sub(r"\.[0-9]\.gz$", "", relative[-1]), language)] = path
        return pages

    def test_every_launcher_has_a_manual_page_in_english_and_dutch_that_man_renders(self):
        pages = self.manual_pages()
        for program in os.listdir(os.path.join(self.usr, "bin")):
            for language in ("en", "nl"):
                with self.subTest(program=program, language=language):
                    self.assertIn((program, language), pages)
        for (program, language), path in pages.items():
            with self.subTest(page=os.path.relpath(path, self.usr)):
                # As lintian reads it: any warning of man, groff or preconv is a fault.
                result = subprocess.run(
                    ["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", path],
                    env=dict(os.environ, LC_ALL="C.UTF-8", MANROFFSEQ=""),
                    stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stderr, "")
                # The NAME line is what apropos and whatis show.
                whatis = run(["lexgrog", path])
                self.assertIn(f'"{program} - ', whatis.stdout)

    def test_documents_name_only_folders_and_files_the_package_installs(self):
        # The README, the guides and the manual pages each tell where things
        # are; every /etc or /usr path they name must be in the installed
        # tree (a teacher's own file only needs its folder there).
        documents = {os.path.relpath(p, ARGS.bronmap): read_text(p)
                     for p in [os.path.join(ARGS.bronmap, "README.md")]
                     + glob.glob(os.path.join(ARGS.bronmap, "docs", "*.md"))}
        for (program, language), path in self.manual_pages().items():
            documents[f"{program}({language})"] = render_manual_page(path)
        for name, text in documents.items():
            for path in sorted(set(re.findall(r"(?<![\w.~/-])/(?:etc|usr)(?:/[\w.+~-]+)+", text))):
                path = path.rstrip(".")
                with self.subTest(document=name, path=path):
                    self.assertTrue(os.path.lexists(self.root + path)
                                    or (path.startswith("/etc/quiz/")
                                        and os.path.isdir(os.path.dirname(self.root + path))),
                                    f"{name} names {path}, which the package does not install")

    def test_exit_statuses_of_quiz_check_are_told_alike_everywhere(self):
        quiz_check = os.path.join(self.usr, "bin", "quiz-check")
        menu = os.path.join(self.content_dir, "MENUS", "MENUS.TXT")
        # What the program really returns ...
        with tempfile.TemporaryDirectory() as empty:
            returned = {0: run([quiz_check, menu]).returncode,
                        1: run([quiz_check, os.path.join(empty, "weg.txt")]).returncode,
                        2: run([quiz_check, "--onbekend", menu]).returncode}
        self.assertEqual(returned, {0: 0, 1: 1, 2: 2})
        statuses = set(returned)
        # ... is what its --help, its manual pages, the README and the guides
        # tell, each status with the words that mean it.
        help_text = run([quiz_check, "--help"]).stdout
        told = {"quiz-check --help": ("nl", exit_statuses(help_text.split("Afsluitcode:")[1]))}
        for language, section in (("en", "EXIT STATUS"), ("nl", "AFSLUITSTATUS")):
            page = render_manual_page(self.manual_pages()[("quiz-check", language)])
            told[f"quiz-check({language})"] = (language, exit_statuses(
                re.search(rf"(?ms)^{section}\n(.*?)^\S", page).group(1)))
        told["README.md"] = ("en", exit_statuses(passage(read_text(
            os.path.join(ARGS.bronmap, "README.md")), "Exit status")))
        for name in ("handleiding-leerkracht.md", "installeren.md"):
            text = read_text(os.path.join(ARGS.bronmap, "docs", name))
            if re.search("afsluit(status|code)", text, re.I):
                told[name] = ("nl", exit_statuses(passage(text, "afsluit(?:status|code)")))
        for name, (language, meanings) in told.items():
            with self.subTest(document=name):
                self.assertTrue(meanings, "no exit status found")
                if not name.endswith(".md") or name == "README.md":
                    # The guides for teachers may leave out the wrong call.
                    self.assertEqual(set(meanings), statuses)
                for status, meaning in meanings.items():
                    self.assertIn(status, statuses)
                    self.assertRegex(meaning.lower(), EXIT_STATUS_WORDS[language][status],
                                     f"status {status} is told as {meaning!r}")

    def test_icons_are_the_xpm_scaled_up_pixel_for_pixel(self):
        source = read_xpm(os.path.join(ARGS.bronmap, "resources", "icoon.xpm"))
        for size in ICON_SIZES:
            with self.subTest(size=size):
                width, height, pixels = read_png(os.path.join(
                    self.usr, "share", "icons", "hicolor", f"{size}x{size}", "apps", APP_ID + ".png"))
                self.assertEqual((width, height), (size, size))
                factor = size // len(source)
                expected = [[source[y // factor][x // factor] for x in range(size)] for y in range(size)]
                self.assertTrue(pixels == expected, "the icon is not a pixel-for-pixel enlargement")


class AnderPrefix(unittest.TestCase):
    """With the prefix /usr/local the content goes to /usr/local/etc, not /etc."""

    def test_content_follows_the_prefix(self):
        with tempfile.TemporaryDirectory(prefix="quiz-installatie-") as root:
            result = run([ARGS.cmake, "--install", ARGS.bouwmap, "--prefix", "/usr/local"],
                         env=dict(os.environ, DESTDIR=root))
            self.assertEqual(result.returncode, 0, result.stdout)
            self.assertFalse(os.path.exists(os.path.join(root, "etc")))
            local = os.path.join(root, "usr", "local")
            for folder in ("DATA", "MENUS"):
                assert_link(self, root, f"/usr/local/lib/quiz/{folder}", f"/usr/local/etc/quiz/{folder}")
            menu = os.path.join(local, "lib", "quiz", "MENUS", "MENUS.TXT")
            self.assertTrue(os.path.isfile(menu))
            # Within one top-level folder every link is relative, so the
            # programs work from the temporary tree: through their launchers
            # they find the content beside their real files.
            check_menu(self, os.path.join(local, "bin", "quiz-check"), menu)
            self.assertEqual(check_menu(self, os.path.join(local, "bin", "quiz-check"), None),
                             check_menu(self, os.path.join(local, "bin", "quiz-check"), menu))
            if ARGS.met_venster:
                assert_program_reads_menu(self, os.path.join(local, "bin", "quiz"),
                                          os.path.join(local, "etc", "quiz", "MENUS", "MENUS.TXT"))


# --- The packages ----------------------------------------------------------------

class Pakketten(unittest.TestCase):
    """The .deb and the portable .tar.gz, made by cpack from this build."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="quiz-pakketten-")
        cls.addClassCleanup(shutil.rmtree, cls.tmp)

    def make(self, generator, pattern):
        result = run([ARGS.cpack, "-G", generator, "-B", self.tmp,
                      "--config", os.path.join(ARGS.bouwmap, "CPackConfig.cmake")],
                     cwd=ARGS.bouwmap)
        self.assertEqual(result.returncode, 0, result.stdout)
        made = [n for n in os.listdir(self.tmp) if re.fullmatch(pattern, n)]
        self.assertEqual(len(made), 1, f"{made} in {os.listdir(self.tmp)}")
        return os.path.join(self.tmp, made[0])

    def test_debian_package(self):
        for tool in ("dpkg-deb", "dpkg-shlibdeps", "file"):
            if shutil.which(tool) is None:
                ontbreekt(self, f"{tool} is not installed (scripts/pakketten.sh installs it)")
        deb = self.make("DEB", r"quiz_.*\.deb")

        fields = run(["dpkg-deb", "--field", deb]).stdout
        self.assertRegex(fields, r"(?m)^Package: quiz$")
        self.assertRegex(fields, rf"(?m)^Version: {re.escape(ARGS.versie)}-\d+$")
        depends = re.search(r"(?m)^Depends: (.*)$", fields).group(1)
        # The Qt libraries come from dpkg-shlibdeps; the fonts are named by hand.
        for package in ("libqt6widgets6", "fonts-liberation"):
            self.assertIn(package, depends)

        tree = os.path.join(self.tmp, "deb")
        control = os.path.join(self.tmp, "control")
        self.assertEqual(run(["dpkg-deb", "-x", deb, tree]).returncode, 0)
        self.assertEqual(run(["dpkg-deb", "-e", deb, control]).returncode, 0)
        with open(os.path.join(control, "conffiles")) as f:
            conffiles = set(f.read().split())
        self.assertEqual(conffiles, {"/etc/quiz/" + n for n in files_below(os.path.join(tree, "etc", "quiz"))})
        self.assertEqual(sorted(os.listdir(tree)), ["etc", "usr"])

        assert_link(self, tree, "/usr/lib/quiz/DATA", "/etc/quiz/DATA")
        check_menu(self, os.path.join(tree, "usr", "bin", "quiz-check"),
                   os.path.join(tree, "etc", "quiz", "MENUS", "MENUS.TXT"))
        if ARGS.met_venster:
            assert_link(self, tree, "/usr/bin/quiz", "/usr/lib/quiz/quiz")

        # The newest entry of changelog.Debian is this package's version.
        with gzip.open(os.path.join(tree, "usr", "share", "doc", "quiz", "changelog.Debian.gz"),
                       "rt", encoding="utf-8") as f:
            version = re.search(r"(?m)^Version: (.*)$", fields).group(1)
            newest = f.readline()
            self.assertTrue(newest.startswith(f"quiz ({version}) "), f"{newest!r} for {version}")
        # `man quiz` finds the English page, and the Dutch one for Dutch users.
        for program in os.listdir(os.path.join(tree, "usr", "bin")):
            with self.subTest(program=program):
                for locale, folder in (("C.UTF-8", ""), ("nl", "nl/")):
                    # Through MANPATH, as a system's manual folders are
                    # searched, with their language folders (-M skips those).
                    found = run(["man", "-L", locale, "-w", program],
                                env=dict(os.environ, MANPATH=os.path.join(tree, "usr", "share", "man")))
                    self.assertEqual(found.returncode, 0, found.stdout)
                    self.assertRegex(found.stdout.strip(),
                                     rf"/usr/share/man/{folder}man[16]/{re.escape(program)}\.[16]\.gz$")

        lintian = shutil.which("lintian")
        if lintian is None:
            ontbreekt(self, "lintian is not installed (scripts/pakketten.sh installs it)")
        # Informational tags too: each one is mended or overridden with a reason
        # (the sanitizer build, made without the hardening flags, checks only
        # errors and warnings).
        soorten = os.environ.get("QUIZ_LINTIAN_SOORTEN", "EWI")
        result = subprocess.run([lintian, "--info", "--display-info", deb], stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
        self.assertNotRegex(result.stdout, rf"(?m)^[{soorten}]: ", "lintian:\n" + result.stdout)
        self.assertIn(result.returncode, (0, 1), result.stderr)

    def test_portable_archive(self):
        archive = self.make("TGZ", r"quiz-.*\.tar\.gz")
        with tarfile.open(archive) as tar:
            tops = {m.name.split("/")[0] for m in tar.getmembers()}
            self.assertEqual(len(tops), 1, f"the archive has more than one folder at its top: {tops}")
            self.assertFalse([m.name for m in tar.getmembers() if m.issym() or m.islnk()],
                             "the portable folder holds links")
            tar.extractall(os.path.join(self.tmp, "tgz"))
        folder = os.path.join(self.tmp, "tgz", tops.pop())
        for program in ["quiz-check"] + (["quiz", "vragenmaker"] if ARGS.met_venster else []):
            self.assertTrue(os.access(os.path.join(folder, program), os.X_OK), program)
        for content in ("DATA", "MENUS"):
            assert_same_tree(self, os.path.join(ARGS.bronmap, content), os.path.join(folder, content))

        # A teacher's own subject beside the samples, checked and played from there.
        with open(os.path.join(folder, "DATA", "eigen.txt"), "w", encoding="utf-8") as f:
            for i in range(1, 11):
                f.write(f"{i + 1};{i + 2};{i + 3};Hoeveel is {i} + 1?\n")
        with open(os.path.join(folder, "MENUS", "MENUS.TXT"), "a", encoding="utf-8") as f:
            f.write("\nEigen vragen\nOptellen met 1;eigen\n")
        found = check_menu(self, os.path.join(folder, "quiz-check"), "MENUS/MENUS.TXT", cwd=folder)
        self.assertEqual(found.get("eigen.txt"), 10)
        if ARGS.met_venster:
            assert_program_reads_menu(self, os.path.join(folder, "quiz"),
                                      os.path.join(folder, "MENUS", "MENUS.TXT"))
            # The Vragenmaker, started without a folder, opens the content
            # beside it for editing.
            assert_program_reads_menu(self, os.path.join(folder, "vragenmaker"),
                                      os.path.join(folder, "MENUS", "MENUS.TXT"))


# --- The Vragenmaker ----------------------------------------------------------

class VragenmakerInstallatie(unittest.TestCase):
    """The teachers' editor and its save helper in the system layout."""

    @classmethod
    def setUpClass(cls):
        installeer_systeem(cls, "quiz-vragenmaker-installatie-")

    def test_helper_and_its_polkit_action(self):
        helper = os.path.join(self.usr, "lib", "quiz", "quiz-opslaan")
        self.assertTrue(os.access(helper, os.X_OK))
        policy = os.path.join(self.usr, "share", "polkit-1", "actions", "nl.zivanto.quiz.policy")
        with open(policy, encoding="utf-8") as f:
            xml = f.read()
        self.assertIn('<action id="nl.zivanto.quiz.opslaan">', xml)
        # The password every time: no pupil saves at a teacher's unlocked PC.
        self.assertIn("<allow_active>auth_admin</allow_active>", xml)
        self.assertNotIn("auth_admin_keep", xml)
        # pkexec runs exactly the installed helper under this action.
        self.assertIn('"org.freedesktop.policykit.exec.path">/usr/lib/quiz/quiz-opslaan<', xml)
        if shutil.which("xmllint"):
            self.assertEqual(run(["xmllint", "--noout", policy]).returncode, 0)

    def test_editor_launcher_and_desktop_entry(self):
        if not ARGS.met_venster:
            self.skipTest("the build has no window programs (QUIZ_BUILD_UI is off)")
        assert_link(self, self.root, "/usr/bin/quiz-vragenmaker", "/usr/lib/quiz/vragenmaker")
        path = os.path.join(self.usr, "share", "applications", "nl.zivanto.quiz.vragenmaker.desktop")
        entry = desktop_entry(path)
        self.assertEqual(entry["Name"], "Quiz: vragen maken")
        self.assertEqual(entry["Exec"].split()[0], "quiz-vragenmaker")
        for size in ICON_SIZES:
            self.assertTrue(os.path.isfile(os.path.join(
                self.usr, "share", "icons", "hicolor", f"{size}x{size}", "apps", entry["Icon"] + ".png")))
        validator = shutil.which("desktop-file-validate")
        if validator:
            result = run([validator, path])
            self.assertEqual(result.returncode, 0, result.stdout)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--bouwmap", required=True)
    parser.add_argument("--bronmap", required=True)
    parser.add_argument("--versie", required=True)
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--cpack", required=True)
    parser.add_argument("--met-venster", type=int, choices=(0, 1), required=True)
    ARGS, rest = parser.parse_known_args()
    ARGS.bouwmap = os.path.abspath(ARGS.bouwmap)
    ARGS.bronmap = os.path.abspath(ARGS.bronmap)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()

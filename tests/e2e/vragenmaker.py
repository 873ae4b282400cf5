#!/usr/bin/env python3
"""Makes a subject with the real Vragenmaker under Xvfb, with real X events.

A program folder of its own holds a copy of the quiz and of the sample
content. The Vragenmaker opens it; the keys and clicks of a teacher make a
new category "Wereld" and in it the subject "Landen en steden", type ten
questions into the table and save. With a further change, Ctrl+Q and the
window's close box must not end the program while it asks about saving.
Then the saved files must be what the
quiz reads: the menu names the subject, quiz-check finds ten questions in
its file, and in the quiz itself, started on that content, a child
chooses the subject and plays a round of exactly its ten questions.
Screenshots of the Vragenmaker and the quiz, when a folder is given.

Usage: vragenmaker.py VRAGENMAKER QUIZ QUIZ-CHECK [SCREENSHOT-FOLDER].
Exits 77 (skipped) when a tool is missing.
"""

import ctypes
import ctypes.util
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import speel as speel_py  # noqa: E402  (the quiz's own end-to-end run: its screenshots and places)

# Seconds; only a guard against a hang, generous for a loaded machine and
# the sanitizer build.
WACHTTIJD = 120
speel_py.WACHTTIJD = WACHTTIJD
_schermafdruk = speel_py.schermafdruk


def _heel_schermafdruk():
    """xwd walks the window tree and fails when a window (a menu closing, a
    tooltip) goes while it does; the next try sees the tree as it is then."""
    for _ in range(20):
        try:
            return _schermafdruk()
        except subprocess.CalledProcessError:
            pass
    return _schermafdruk()


speel_py.schermafdruk = _heel_schermafdruk
BREEDTE, HOOGTE = 1280, 800


class Fout(Exception):
    pass


def voer_uit(*opdracht, invoer=None, check=True):
    return subprocess.run(opdracht, check=check, stdout=subprocess.PIPE, input=invoer,
                          timeout=WACHTTIJD).stdout


def wacht(voorwaarde, omschrijving):
    einde = time.monotonic() + WACHTTIJD
    while True:
        uitkomst = voorwaarde()
        if uitkomst:
            return uitkomst
        if time.monotonic() > einde:
            raise Fout("timed out waiting for: " + omschrijving)
        time.sleep(0.2)


def venster(naam):
    """The id of a visible window whose name matches `naam`, or None."""
    uit = voer_uit("xdotool", "search", "--onlyvisible", "--name", naam, check=False).split()
    return uit[-1].decode() if uit else None


def toets(*toetsen):
    voer_uit("xdotool", "key", "--delay", "0", *toetsen)


def typ(tekst):
    """Types at full speed, as a fast typist on a slow computer: the keys
    queue up while the program is busy, and none may be lost."""
    voer_uit("xdotool", "type", "--delay", "0", tekst)


def schermafdruk(pad):
    for _ in range(20):
        xwd = subprocess.run(["xwd", "-root", "-silent"], stdout=subprocess.PIPE, timeout=WACHTTIJD)
        if xwd.returncode == 0:
            break
    voer_uit("convert", "xwd:-", pad, invoer=xwd.stdout)


def dialoog(titel, tekst):
    """Types `tekst` into the input dialog `titel` and confirms it."""
    # Qt puts the program's name after the title, behind a dash.
    d = wacht(lambda: venster("^" + titel), "the dialog " + titel)
    actief(d)
    typ(tekst)
    toets("Return")
    wacht(lambda: not venster("^" + titel), "the dialog " + titel + " to close")


def actief(w):
    """Makes `w` the active window and waits until it is."""
    voer_uit("xdotool", "windowactivate", "--sync", w, check=False)
    wacht(lambda: voer_uit("xdotool", "getactivewindow", check=False).strip().decode() == w, "window %s active" % w)


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5), ("opvulling", ctypes.c_long * 12)]


def sluitknop(w):
    """What the window manager sends to `w` when its close box is clicked:
    WM_PROTOCOLS with WM_DELETE_WINDOW. Sent and flushed before the next
    xdotool key, so the program gets it first."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    scherm = x11.XOpenDisplay(None)
    if not scherm:
        raise Fout("cannot open the display to close a window")
    try:
        bericht = _ClientMessage()
        bericht.type = 33  # ClientMessage
        bericht.window = int(w)
        bericht.message_type = x11.XInternAtom(scherm, b"WM_PROTOCOLS", 0)
        bericht.format = 32
        bericht.l[0] = x11.XInternAtom(scherm, b"WM_DELETE_WINDOW", 0)
        bericht.l[1] = 0  # CurrentTime
        x11.XSendEvent(scherm, int(w), 0, 0, ctypes.byref(bericht))
        x11.XSync(scherm, 0)
    finally:
        x11.XCloseDisplay(scherm)


def sluiten_wacht_op_antwoord(vm, w, titel):
    """Unsaved work and Ctrl+Q: the question "Niet opgeslagen". The close
    box while it is open must wait for its answer (the program once ended
    there, the work lost), and Escape means Annuleren. Then Ctrl+Shift+S
    must open "Opslaan als" on a desktop without an environment of its own
    (Qt's standard key for it exists only in some desktops' schemes). Two
    undos leave nothing unsaved again."""
    toets("ctrl+Return")
    typ("Nog een vraag?")
    toets("Return")
    wacht(lambda: titel().startswith("*"), "the title's mark of unsaved work")
    toets("ctrl+q")
    vraag = wacht(lambda: venster("^Niet opgeslagen"), "the question on closing")
    sluitknop(w)
    actief(vraag)
    toets("Escape")
    wacht(lambda: not venster("^Niet opgeslagen"), "Escape to close the question")
    if vm.poll() is not None or venster("/prog") != w:
        raise Fout("the close box while the question on closing was open ended the Vragenmaker")
    actief(w)
    toets("ctrl+shift+s")
    kopie = wacht(lambda: venster("^Kopie opslaan"), "Ctrl+Shift+S to open the dialog for a copy")
    actief(kopie)
    toets("Escape")
    wacht(lambda: not venster("^Kopie opslaan"), "the dialog for a copy to close")
    actief(w)
    toets("ctrl+z", "ctrl+z")
    wacht(lambda: not titel().startswith("*"), "the title without the unsaved mark after undoing")


def klik_knop(vm, dx, dy):
    geometrie = dict(r.split("=") for r in voer_uit("xdotool", "getwindowgeometry", "--shell", vm).decode().split())
    x, y = int(geometrie["X"]) + dx, int(geometrie["Y"]) + dy
    voer_uit("xdotool", "mousemove", "--sync", str(x), str(y), "click", "1")


def maak_onderwerp(vm_programma, prog, schermen):
    omgeving = dict(os.environ)
    omgeving.pop("QT_QPA_PLATFORM", None)
    vm = subprocess.Popen([vm_programma, prog], env=omgeving)
    try:
        # The title is the folder, then the program's name after a dash that
        # xdotool's patterns do not match across.
        w = wacht(lambda: venster("/prog"), "the Vragenmaker's window")
        voer_uit("xdotool", "windowsize", "--sync", w, "1100", "740", check=False)
        voer_uit("xdotool", "windowmove", "--sync", w, "0", "0", check=False)
        actief(w)
        # The window's "Menu" menu (Alt+M): its first item makes a category,
        # its second a subject.
        toets("alt+m", "Return")
        dialoog("Nieuwe categorie", "Wereld")
        toets("alt+m", "Down", "Return")
        dialoog("Nieuw onderwerp", "Landen en steden")
        actief(w)
        # No pause anywhere: the keys go out as fast as xdotool sends them,
        # while the program is still making each new row.
        for i in range(1, 11):
            # Ctrl+Return adds a row and opens its question cell; Tab goes on
            # to the next cell, and typing there starts editing it.
            toets("ctrl+Return")
            typ("Wat is de hoofdstad van land %d?" % i)
            toets("Tab")
            typ("Stad %d" % i)
            toets("Tab")
            typ("Dorp %d" % i)
            toets("Tab")
            typ("Gehucht %d" % i)
            toets("Return")
        toets("ctrl+s")
        menu = os.path.join(prog, "MENUS", "MENUS.TXT")
        wacht(lambda: b"Landen en steden;" in open(menu, "rb").read(), "the saved menu")
        # Saved, so every key before Ctrl+S has been handled: the window
        # shows the ten rows (and the title drops its "*" as it repaints).
        def titel():
            return voer_uit("xdotool", "getwindowname", w, check=False).decode(errors="replace")

        try:
            wacht(lambda: titel().startswith(prog), "the title without the unsaved mark")
        except Fout:
            raise Fout("the title still marks unsaved work after saving: %r" % titel())
        if schermen:
            schermafdruk(os.path.join(schermen, "vragenmaker.png"))
        sluiten_wacht_op_antwoord(vm, w, titel)
        toets("ctrl+q")
        try:
            code = vm.wait(timeout=WACHTTIJD)
        except subprocess.TimeoutExpired:
            raise Fout("the Vragenmaker did not close after saving (it asked something?)")
        if code != 0:
            raise Fout("the Vragenmaker ended with exit code %d" % code)
    finally:
        if vm.poll() is None:
            vm.kill()
            vm.wait()


def controleer(prog, quiz_check):
    with open(os.path.join(prog, "MENUS", "MENUS.TXT"), "rb") as f:
        menu = f.read()
    if not menu.endswith(b"Wereld\r\nLanden en steden;landen-en-steden\r\n"):
        raise Fout("the menu does not end in the new category and subject: %r" % menu[-80:])
    with open(os.path.join(prog, "DATA", "landen-en-steden.txt"), "rb") as f:
        regels = f.read().split(b"\r\n")
    verwacht = [b"Stad %d;Dorp %d;Gehucht %d;Wat is de hoofdstad van land %d?" % (i, i, i, i) for i in range(1, 11)]
    if regels != verwacht + [b""]:
        raise Fout("the question file is not the ten questions typed: %r" % regels)
    uit = voer_uit(quiz_check, "--json", os.path.join(prog, "MENUS", "MENUS.TXT"), check=False)
    tekst = json.dumps(json.loads(uit))
    if '"landen-en-steden.txt"' not in tekst:
        raise Fout("quiz-check does not see the new subject's file")
    gevonden = []

    def zoek(knoop):
        if isinstance(knoop, dict):
            if knoop.get("bestand") == "landen-en-steden.txt":
                gevonden.append(knoop.get("vragen"))
            for v in knoop.values():
                zoek(v)
        elif isinstance(knoop, list):
            for v in knoop:
                zoek(v)
    zoek(json.loads(uit))
    if gevonden != [10]:
        raise Fout("quiz-check counts %s questions in the new subject, not 10" % gevonden)


def speel(prog, schermen):
    """Plays the new subject in the quiz, by X events as a child would: a
    name, the new category (the last one on the menu bar: the first menu
    clicked open, Left wraps to Help, one more Left) and its subject, the
    repeat box off, start, and ten answers. The round must end after the
    tenth with the line that says so, and then the stop button must lead
    straight back to the start screen: the subject held exactly the ten
    questions typed, so none is left for a further round (a sample subject,
    of forty or more, would offer one)."""
    omgeving = dict(os.environ)
    omgeving.pop("QT_QPA_PLATFORM", None)
    quiz = subprocess.Popen([os.path.join(prog, "quiz")], env=omgeving)
    try:
        w = wacht(lambda: venster("Quiz$"), "the quiz window")
        voer_uit("xdotool", "windowactivate", "--sync", w, check=False)
        wx, wy, _, _ = speel_py.klantvlak(w)
        # The client area starts under the menu bar, where the silver begins;
        # MainPanel stands where the layout puts it on this screen.
        beeld = speel_py.wacht(lambda b: b.pixel(wx + 2, wy + 200) == speel_py.ZILVER, "the quiz's silver surface")
        boven = next(y for y in range(wy, wy + 100) if beeld.pixel(wx + 2, y) == speel_py.ZILVER)
        mx, my = wx + (BREEDTE - 760) // 2, boven + (HOOGTE - 540) // 2 - 50
        speel_py.wacht(lambda b: b.pixel(mx, my) == speel_py.WIT and b.pixel(mx - 1, my - 1) == speel_py.ZILVER,
                       "MainPanel's raised edge")

        # The repeat box off, so that every answered question leaves the
        # subject: after ten answers it is empty.
        def herhaal_aangevinkt(b):
            return any(max(b.pixel(x, y)) < 80 for x in range(mx + 356, mx + 367) for y in range(my + 158, my + 169))

        speel_py.wacht(herhaal_aangevinkt, "the repeat box, ticked as the quiz starts")
        speel_py.klik(mx + 360, my + 163)
        speel_py.wacht(lambda b: not herhaal_aangevinkt(b), "the repeat box cleared")
        speel_py.klik(mx + 2 + 160 + 80, my + 131 + 152 + 13)
        typ("Sanne")
        speel_py.klik(wx + 20, wy + (boven - wy) // 2)
        speel_py.wacht(lambda b: b.pixel(wx + 30, boven + 8) != speel_py.ZILVER, "the drop-down under the menu bar")
        # From the first category leftwards round the bar: Help, Opties, then
        # the new category, the last one the menu file gives.
        toets("Left", "Left", "Left", "Down", "Return")

        sx, sy = mx + 2 + 24, my + 411 + 35

        def start_ingeschakeld(b):
            return any(max(b.pixel(x, y)) < 80 for x in range(sx + 40, sx + 265) for y in range(sy + 15, sy + 35))

        beeld = speel_py.wacht(start_ingeschakeld, "the start button to be enabled")
        ax, ay = mx + 1 + 26 + 4, my + 1 + 184 + 4  # the first answer
        # What the start screen shows where the quiz screen has its first answer.
        startscherm = beeld.pixel(ax + 385, ay + 16)
        if startscherm in (speel_py.GEEL, speel_py.LIMOEN, speel_py.ROOD):
            raise Fout("the start screen has an answer's colour where the first answer will be")
        if schermen:
            schermafdruk(os.path.join(schermen, "quiz.png"))
        speel_py.klik(sx + 152, sy + 24)

        vx, vy = mx + 473 + 40 + 8, my + 1 + 264 + 8  # the next-question button
        # KwisInfoLabel: the verdict, and after the round's last answer a
        # second line under it.
        ix, iy = mx + 1 + 26, my + 1 + 356

        def tekstregels(b):
            """The height of the dark text in KwisInfoLabel, in pixels."""
            rijen = [y for y in range(iy, iy + 53) if any(max(b.pixel(x, y)) < 80 for x in range(ix, ix + 401, 2))]
            return rijen[-1] - rijen[0] + 1 if rijen else 0

        een_regel = 0  # the tallest one-line verdict
        for vraag in range(1, 11):
            speel_py.wacht(lambda b: b.pixel(ax + 385, ay + 16) == speel_py.GEEL,
                           "question %d, its first answer yellow" % vraag)
            speel_py.klik(ax + 195, ay + 16)
            if vraag < 10:
                beeld = speel_py.wacht(
                    lambda b: b.pixel(ax + 385, ay + 16) in (speel_py.LIMOEN, speel_py.ROOD)
                    and b.pixel(vx + 20, vy + 40) == speel_py.BLAUW,
                    "question %d judged and the next-question button enabled" % vraag)
                een_regel = max(een_regel, tekstregels(beeld))
                speel_py.klik(vx + 40, vy + 40)
        if not een_regel:
            raise Fout("no verdict seen under the answers")
        speel_py.wacht(lambda b: b.pixel(ax + 385, ay + 16) in (speel_py.LIMOEN, speel_py.ROOD)
                       and tekstregels(b) > een_regel * 1.6,
                       "the line under the tenth verdict that the round is over")
        if schermen:
            schermafdruk(os.path.join(schermen, "quiz-einde.png"))
        speel_py.klik(mx + 473 + 160 + 48, my + 1 + 264 + 48)
        speel_py.wacht(lambda b: b.pixel(ax + 385, ay + 16) == startscherm or venster("^Verder met dit onderwerp"),
                       "the start screen after the round")
        if venster("^Verder met dit onderwerp"):
            raise Fout("a further round was offered: the subject played held more than the ten questions typed")
        if quiz.poll() is not None:
            raise Fout("the quiz ended on the new content")
    finally:
        if quiz.poll() is None:
            quiz.terminate()
            quiz.wait(timeout=WACHTTIJD)


def main():
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    for hulpmiddel in ("Xvfb", "xdotool", "xwd", "xwininfo", "xprop", "convert"):
        if not shutil.which(hulpmiddel):
            print("SKIP: %s is not installed" % hulpmiddel)
            return 77
    vm_programma, quiz, quiz_check = (os.path.realpath(a) for a in sys.argv[1:4])
    schermen = sys.argv[4] if len(sys.argv) > 4 else None
    with tempfile.TemporaryDirectory() as werk:
        prog = os.path.join(werk, "prog")
        os.makedirs(prog)
        shutil.copy2(quiz, os.path.join(prog, "quiz"))
        bron = os.path.dirname(quiz)
        for map_ in ("DATA", "MENUS"):
            shutil.copytree(os.path.join(bron, map_), os.path.join(prog, map_))
        lezen, schrijven = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(schrijven), "-screen", "0", "%dx%dx24" % (BREEDTE, HOOGTE), "-nolisten", "tcp"],
            pass_fds=(schrijven,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(schrijven)
        wm = None
        try:
            with os.fdopen(lezen) as uit:
                nummer = uit.readline().strip()
            if not nummer:
                raise Fout("Xvfb did not start")
            os.environ["DISPLAY"] = ":" + nummer
            os.environ["HOME"] = werk
            os.environ["XDG_RUNTIME_DIR"] = werk
            if shutil.which("openbox"):
                wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL)
                # openbox runs once it has announced itself on the root window.
                wacht(lambda: b"window id" in voer_uit("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False),
                      "openbox")
            maak_onderwerp(vm_programma, prog, schermen)
            controleer(prog, quiz_check)
            speel(prog, schermen)
            print("PASS")
            return 0
        except (Fout, subprocess.CalledProcessError, subprocess.TimeoutExpired, OSError) as fout:
            print("FAIL:", fout)
            return 1
        finally:
            for proces in (wm, xvfb):
                if proces and proces.poll() is None:
                    proces.terminate()
                    proces.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main())

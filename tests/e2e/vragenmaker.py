#!/usr/bin/env python3
"""Makes a subject with the real Vragenmaker under Xvfb, with real X events.

A program folder of its own holds a copy of the quiz and of the sample
content. The Vragenmaker opens it; the keys and clicks of a teacher make a
new category "Wereld" and in it the subject "Landen en steden", type ten
questions into the table and save. Then the saved files must be what the
quiz reads: the menu names the subject, quiz-check finds ten questions in
its file, and the quiz itself starts on that content and shows the
subject's choice. Screenshots: Vragenmaker and quiz, when a folder is given.

Usage: vragenmaker.py VRAGENMAKER QUIZ QUIZ-CHECK [SCREENSHOT-FOLDER].
Exits 77 (skipped) when a tool is missing.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

WACHTTIJD = 30  # seconds; only a guard against a hang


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
    voer_uit("xdotool", "key", "--delay", "60", *toetsen)


def typ(tekst):
    voer_uit("xdotool", "type", "--delay", "30", tekst)


def schermafdruk(pad):
    voer_uit("convert", "xwd:-", pad, invoer=voer_uit("xwd", "-root", "-silent"))


def dialoog(titel, tekst):
    """Types `tekst` into the input dialog `titel` and confirms it."""
    # Qt puts the program's name after the title, behind a dash.
    d = wacht(lambda: venster("^" + titel), "the dialog " + titel)
    voer_uit("xdotool", "windowactivate", "--sync", d, check=False)
    time.sleep(0.3)
    typ(tekst)
    toets("Return")
    wacht(lambda: not venster("^" + titel), "the dialog " + titel + " to close")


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
        voer_uit("xdotool", "windowactivate", "--sync", w, check=False)
        time.sleep(1)
        # The window's "Menu" menu (Alt+M): its first item makes a category,
        # its second a subject.
        toets("alt+m", "Return")
        dialoog("Nieuwe categorie", "Wereld")
        toets("alt+m", "Down", "Return")
        dialoog("Nieuw onderwerp", "Landen en steden")
        time.sleep(0.5)
        for i in range(1, 11):
            # Ctrl+Return adds a row and opens its question cell; Tab goes on
            # to the next cell, and typing there starts editing it.
            toets("ctrl+Return")
            time.sleep(0.2)
            typ("Wat is de hoofdstad van land %d?" % i)
            toets("Tab")
            typ("Stad %d" % i)
            toets("Tab")
            typ("Dorp %d" % i)
            toets("Tab")
            typ("Gehucht %d" % i)
            toets("Return")
        time.sleep(0.5)
        if schermen:
            schermafdruk(os.path.join(schermen, "vragenmaker.png"))
        toets("ctrl+s")
        menu = os.path.join(prog, "MENUS", "MENUS.TXT")
        wacht(lambda: b"Landen en steden;" in open(menu, "rb").read(), "the saved menu")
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
    """Starts the quiz on the content and chooses the new subject from its
    menu bar by keys: F10 opens the first menu, Left wraps to Help, one
    more Left to the last category (the new one)."""
    omgeving = dict(os.environ)
    omgeving.pop("QT_QPA_PLATFORM", None)
    quiz = subprocess.Popen([os.path.join(prog, "quiz")], env=omgeving)
    try:
        w = wacht(lambda: venster("Quiz$"), "the quiz window")
        voer_uit("xdotool", "windowactivate", "--sync", w, check=False)
        time.sleep(1.5)
        # The last category's drop-down: click the menu bar, then keys.
        geometrie = dict(r.split("=") for r in voer_uit("xdotool", "getwindowgeometry", "--shell", w).decode().split())
        x, y = int(geometrie["X"]), int(geometrie["Y"])
        voer_uit("xdotool", "mousemove", "--sync", str(x + 20), str(y + 10), "click", "1")
        time.sleep(0.5)
        toets("Left", "Left", "Down", "Return")
        time.sleep(1)
        if schermen:
            schermafdruk(os.path.join(schermen, "quiz.png"))
        if quiz.poll() is not None:
            raise Fout("the quiz ended on the new content")
    finally:
        if quiz.poll() is None:
            quiz.terminate()
            quiz.wait(timeout=10)


def main():
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    for hulpmiddel in ("Xvfb", "xdotool", "xwd", "convert"):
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
            ["Xvfb", "-displayfd", str(schrijven), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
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
                wm = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                time.sleep(0.5)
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

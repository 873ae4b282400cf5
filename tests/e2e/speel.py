#!/usr/bin/env python3
"""Plays the real program under Xvfb with real X events.

Starts Xvfb (1024 x 768) on a free display and the program with the sample
content beside it, types a name, chooses the first subject of the first
category through the menu bar, starts the quiz, clicks the first answer and
waits until the caterpillar has finished. Then it checks the screen at places
that the layout fixes: MainPanel at (132, 64) of the client area, the clicked
answer lime or red, the teal track, the yellow caterpillar where the verdict
puts it, the green hill. Finally the two stop buttons end the program.

Usage: speel.py PROGRAM [SCREENSHOT.png]. Exits 77 (skipped) when a tool is
missing.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

BREEDTE, HOOGTE = 1024, 768
ZILVER = (192, 192, 192)
WIT = (255, 255, 255)
TEAL = (0, 128, 128)
GEEL = (255, 255, 0)
LIMOEN = (0, 255, 0)
ROOD = (255, 0, 0)
BLAUW = (0, 0, 255)
WACHTTIJD = 30  # seconds; only a guard against a hang


class Fout(Exception):
    pass


class Beeld:
    """A screenshot as RGB rows."""

    def __init__(self, ppm):
        # Binary PPM: "P6", width, height, maximum, one whitespace, then data.
        velden = []
        i = 0
        while len(velden) < 4:
            while ppm[i:i + 1].isspace():
                i += 1
            if ppm[i:i + 1] == b"#":
                i = ppm.index(b"\n", i) + 1
                continue
            j = i
            while not ppm[j:j + 1].isspace():
                j += 1
            velden.append(ppm[i:j])
            i = j
        if velden[0] != b"P6" or velden[3] != b"255":
            raise Fout("unexpected screenshot format")
        self.breedte, self.hoogte = int(velden[1]), int(velden[2])
        self.data = ppm[i + 1:]

    def pixel(self, x, y):
        k = 3 * (y * self.breedte + x)
        return tuple(self.data[k:k + 3])


def voer_uit(*opdracht, invoer=None):
    return subprocess.run(opdracht, check=True, stdout=subprocess.PIPE, input=invoer, timeout=WACHTTIJD).stdout


def schermafdruk():
    xwd = voer_uit("xwd", "-root", "-silent")
    return Beeld(voer_uit("convert", "xwd:-", "ppm:-", invoer=xwd))


def wacht(voorwaarde, omschrijving):
    """Takes screenshots until `voorwaarde(beeld)` holds; returns that one."""
    einde = time.monotonic() + WACHTTIJD
    while True:
        beeld = schermafdruk()
        if voorwaarde(beeld):
            return beeld
        if time.monotonic() > einde:
            raise Fout("timed out waiting for: " + omschrijving)
        time.sleep(0.1)


def klik(x, y):
    voer_uit("xdotool", "mousemove", "--sync", str(x), str(y), "click", "1")


def velden(regel):
    """The fields of a line split at ";" (a ";" in last place adds none)."""
    if regel == "":
        return []
    stukken = regel.split(";")
    if regel.endswith(";"):
        stukken.pop()
    return stukken


def eerste_onderwerp(map_):
    """The question file of the first subject in MENUS.TXT."""
    with open(os.path.join(map_, "MENUS", "MENUS.TXT"), encoding="latin-1") as f:
        categorie = False
        for regel in f.read().splitlines():
            if regel.startswith("*"):
                continue
            v = velden(regel)
            if len(v) == 1:
                categorie = True
            elif len(v) >= 2 and categorie:
                return os.path.join(map_, "DATA", v[1] + ".txt")
    raise Fout("no subject in the sample menu")


def aantal_vragen(bestand):
    with open(bestand, encoding="latin-1") as f:
        tekst = f.read().split("\x1a")[0]
    return sum(1 for r in tekst.splitlines() if not r.startswith("*") and len(velden(r)) == 4)


def speel(programma, bewaar):
    map_ = os.path.dirname(os.path.realpath(programma))
    n = min(10, aantal_vragen(eerste_onderwerp(map_)))
    if n < 5:
        raise Fout("the first sample subject has too few questions for a round")
    stap = round(436 / n)  # a half to the even neighbour, as the game rounds

    venster = voer_uit("xdotool", "search", "--sync", "--name", "^ZIVANTO - Quiz$").split()[0].decode()
    geometrie = dict(
        regel.split("=")
        for regel in voer_uit("xdotool", "getwindowgeometry", "--shell", venster).decode().split()
    )
    wx, wy = int(geometrie["X"]), int(geometrie["Y"])

    # The client area starts under the menu bar, where the silver begins.
    beeld = wacht(lambda b: b.pixel(wx + 2, wy + 200) == ZILVER, "the window's silver surface")
    boven = next(y for y in range(wy, wy + 100) if beeld.pixel(wx + 2, y) == ZILVER)
    mx, my = wx + 132, boven + 64  # MainPanel on a 1024 x 768 screen
    beeld = wacht(lambda b: b.pixel(mx, my) == WIT and b.pixel(mx + 1, my + 1) != ZILVER,
                  "MainPanel's raised edge at (132, 64)")
    if beeld.pixel(mx - 1, my - 1) != ZILVER:
        raise Fout("silver expected around MainPanel")

    # The start screen: a name, then the first subject from the menu bar.
    klik(mx + 2 + 160 + 80, my + 131 + 152 + 13)
    voer_uit("xdotool", "type", "--delay", "20", "Sanne")
    klik(wx + 20, wy + (boven - wy) // 2)
    wacht(lambda b: b.pixel(wx + 30, boven + 8) != ZILVER, "the drop-down under the menu bar")
    voer_uit("xdotool", "key", "--delay", "50", "Down", "Return")

    # The start button's caption turns black once it is enabled.
    sx, sy = mx + 2 + 24, my + 411 + 35

    def start_ingeschakeld(b):
        return any(max(b.pixel(x, y)) < 80 for x in range(sx + 40, sx + 265) for y in range(sy + 15, sy + 35))

    wacht(start_ingeschakeld, "the start button to be enabled")
    klik(sx + 152, sy + 24)

    # The quiz screen: the answers are yellow until one is clicked.
    ax, ay = mx + 1 + 26 + 4, my + 1 + 184 + 4
    wacht(lambda b: b.pixel(ax + 385, ay + 16) == GEEL, "the first answer, yellow")
    klik(ax + 195, ay + 16)

    # The next-question arrow turns blue when the caterpillar has finished.
    vx, vy = mx + 473 + 40 + 8, my + 1 + 264 + 8
    beeld = wacht(lambda b: b.pixel(vx + 20, vy + 40) == BLAUW, "the next-question button to be enabled")

    kleur = beeld.pixel(ax + 385, ay + 16)
    if kleur not in (LIMOEN, ROOD):
        raise Fout("the clicked answer should be lime or red, it is %s" % (kleur,))
    gx, gy = mx + 1 + 24, my + 424 + 8  # GrotPanel1
    if beeld.pixel(gx + 300, gy + 16) != TEAL:
        raise Fout("teal track expected")
    if beeld.pixel(gx + 620, gy + 25) != LIMOEN:
        raise Fout("green hill expected at the right end of the track")
    rups = 129 + (stap if kleur == LIMOEN else 0)
    geel = [x for x in range(129, 532) if beeld.pixel(gx + x, gy + 28) == GEEL]
    if not geel or geel[0] != rups + 1:
        raise Fout("the caterpillar's body should begin at %d, found %s" % (rups + 1, geel[:1]))

    if bewaar:
        voer_uit("convert", "xwd:-", bewaar, invoer=voer_uit("xwd", "-root", "-silent"))

    # The quiz screen's stop button returns to the start screen, whose stop
    # button ends the program.
    klik(mx + 473 + 160 + 48, my + 1 + 264 + 48)
    wacht(lambda b: b.pixel(ax + 385, ay + 16) != kleur, "the start screen")
    klik(mx + 2 + 632 + 48, my + 411 + 14 + 48)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    for hulpmiddel in ("Xvfb", "xdotool", "xwd", "convert"):
        if not shutil.which(hulpmiddel):
            print("SKIP: %s is not installed" % hulpmiddel)
            return 77
    programma = os.path.realpath(sys.argv[1])
    bewaar = sys.argv[2] if len(sys.argv) > 2 else None

    with tempfile.TemporaryDirectory() as werk:
        # Xvfb picks a free display and writes its number to the pipe.
        lezen, schrijven = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(schrijven), "-screen", "0", "%dx%dx24" % (BREEDTE, HOOGTE),
             "-nolisten", "tcp"],
            pass_fds=(schrijven,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(schrijven)
        quiz = None
        try:
            with os.fdopen(lezen) as uit:
                nummer = uit.readline().strip()
            if not nummer:
                raise Fout("Xvfb did not start")
            os.environ["DISPLAY"] = ":" + nummer
            omgeving = dict(os.environ, HOME=werk, XDG_RUNTIME_DIR=werk)
            omgeving.pop("QT_QPA_PLATFORM", None)
            quiz = subprocess.Popen([programma], env=omgeving, cwd=werk)
            speel(programma, bewaar)
            try:
                code = quiz.wait(timeout=WACHTTIJD)
            except subprocess.TimeoutExpired:
                raise Fout("the stop button did not end the program")
            if code != 0:
                raise Fout("the program ended with exit code %d" % code)
            print("PASS")
            return 0
        except (Fout, subprocess.CalledProcessError, subprocess.TimeoutExpired) as fout:
            print("FAIL:", fout)
            return 1
        finally:
            for proces in (quiz, xvfb):
                if proces and proces.poll() is None:
                    proces.terminate()
                    try:
                        proces.wait(timeout=10)
                    except subprocess.TimeoutExpired:
                        proces.kill()
                        proces.wait()


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Plays the real program under Xvfb with real X events.

Starts Xvfb (1024 x 768) on a free display, with --wm also the window
manager openbox, and the program with the sample content beside it (given
Qt options on its command line, which it must ignore). Checks that the
window's outer frame is the work area, also (under openbox) after a panel
has taken the bottom of the screen. Types a name, chooses the first
subject of the first category through the menu bar, starts the quiz, clicks
the first answer and waits until the caterpillar has finished. Then it checks
the screen at places that the layout fixes: MainPanel at (132, 64) of the
client area, the clicked answer lime or red, the teal track, the yellow
caterpillar where the verdict puts it, the green hill. Two more questions
follow, each with Return and Space pressed after the next-question click;
the round must go on. Finally the two stop buttons end the program.

With --schaal 2 the screen is 3840 x 2160 and the desktop is set to 200 %
(Xft.dpi 192), as a 4K screen usually is: every place of the layout is then
twice as far, MainPanel at (580, 220) of the 1920 x 1080 layout, and the
pictures must be sharp, each of their pixels a 2 x 2 block of one colour.

With --weston the program runs under weston's headless backend with its
desktop shell (a panel at the top), as a Wayland client; the check is that
the window stands in the area under the panel, bottom edge included, with
MainPanel where the layout puts it. With --schaal 2 as well, weston's output
has scale 2 (2560 x 2048 pixels) and the layout's places are doubled.

Usage: speel.py PROGRAM [--wm | --weston | --groot | --schaal 2] [SCREENSHOT.png]. Exits 77
(skipped) when a tool is missing.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

BREEDTE, HOOGTE = 1024, 768
GROOT = False
SCHAAL = 1  # screen pixels per layout pixel (the desktop's scale factor)
ZILVER = (192, 192, 192)
WIT = (255, 255, 255)
TEAL = (0, 128, 128)
GEEL = (255, 255, 0)
LIMOEN = (0, 255, 0)
ROOD = (255, 0, 0)
BLAUW = (0, 0, 255)
# Every wait is for a state of the screen or the window, never for a time;
# the deadline only guards against a hang, and is generous: the program may
# run under the sanitizers on a loaded machine.
WACHTTIJD = 90  # seconds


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


def controleer_leeft(proces):
    if proces is not None and proces.poll() is not None:
        raise Fout("the program ended early, with exit code %d" % proces.returncode)


def wacht(voorwaarde, omschrijving, proces=None):
    """Takes screenshots until `voorwaarde(beeld)` holds; returns that one."""
    einde = time.monotonic() + WACHTTIJD
    while True:
        beeld = schermafdruk()
        if voorwaarde(beeld):
            return beeld
        controleer_leeft(proces)
        if time.monotonic() > einde:
            raise Fout("timed out waiting for: " + omschrijving)
        time.sleep(0.1)


def wacht_op_rust(meting, bezwaar, omschrijving, afdruk=schermafdruk, proces=None):
    """Takes screenshots until two in a row give the same measurement
    `meting(beeld)` and `bezwaar(waarde)` finds nothing wrong with it (None).
    A single screenshot can show a passing state: the first frame drawn
    before the window has its final size, or a repaint flushed in part. At
    the deadline the objection to the last measurement is the failure.
    Returns the last screenshot and its measurement."""
    einde = time.monotonic() + WACHTTIJD
    vorige = goed = None
    waarde = None
    reden = "no screenshot"
    while True:
        beeld = afdruk()
        if beeld is not None:
            waarde = meting(beeld)
            reden = bezwaar(waarde)
            if reden is None and goed and vorige == waarde:
                return beeld, waarde
            vorige, goed = waarde, reden is None
        controleer_leeft(proces)
        if time.monotonic() > einde:
            raise Fout("%s: %s" % (omschrijving, reden or "it kept changing, last %s" % (waarde,)))
        time.sleep(0.1)


def klantvlak(venster):
    """The client area's place on the screen and its size (xdotool counts a
    window manager's frame twice)."""
    info = voer_uit("xwininfo", "-id", venster).decode()

    def veld(naam):
        return int(next(r for r in info.splitlines() if r.strip().startswith(naam)).split(":")[1])

    return veld("Absolute upper-left X"), veld("Absolute upper-left Y"), veld("Width"), veld("Height")


def werkgebied_en_kader(venster):
    """The work area (x, y, w, h) and the window's outer frame, from the
    client's place and size and the frame extents the window manager sets."""
    x, y, w, h = klantvlak(venster)

    def getallen(*opdracht):
        uit = subprocess.run(opdracht, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                             timeout=WACHTTIJD).stdout.decode()
        if "=" not in uit:
            return None
        return [int(g) for g in uit.split("=", 1)[1].replace(",", " ").split()]

    rand = getallen("xprop", "-id", venster, "_NET_FRAME_EXTENTS") or [0, 0, 0, 0]
    werk = getallen("xprop", "-root", "_NET_WORKAREA")
    werk = tuple(werk[:4]) if werk else (0, 0, BREEDTE, HOOGTE)
    links, rechts, boven, onder = rand
    return werk, (x - links, y - boven, w + links + rechts, h + boven + onder)


def wacht_op_kader(venster, hoogte=None, proces=None):
    """Waits until the window's outer frame is the work area (of the given
    height), on two readings in a row."""
    einde = time.monotonic() + WACHTTIJD
    vorige = None
    while True:
        werk, kader = werkgebied_en_kader(venster)
        if kader == werk and hoogte in (None, werk[3]):
            if vorige == (werk, kader):
                return
            vorige = (werk, kader)
        else:
            vorige = None
        controleer_leeft(proces)
        if time.monotonic() > einde:
            raise Fout("the window's frame %s is not the work area %s" % (kader, werk))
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


def voeg_paneel_toe(venster, omgeving, quiz):
    """Reserves the bottom 30 pixels of the screen for a panel, as a taskbar
    does, and waits until the window's frame follows the smaller work area."""
    paneel = subprocess.Popen(["xclock", "-geometry", "%dx30+0+%d" % (BREEDTE, HOOGTE - 30)], env=omgeving,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        klok = voer_uit("xdotool", "search", "--sync", "--class", "XClock").split()[0].decode()
        voer_uit("xprop", "-id", klok, "-f", "_NET_WM_STRUT", "32c", "-set", "_NET_WM_STRUT", "0, 0, 0, 30")
        wacht_op_kader(venster, HOOGTE - 30, quiz)
    finally:
        paneel.terminate()
        paneel.wait()


def s(lengte):
    """A length of the layout in screen pixels."""
    return lengte * SCHAAL


def scherp(beeld, x0, y0, breedte, hoogte):
    """Whether every layout pixel of the area is one colour on the screen: a
    picture scaled by blending neighbours would show mixed colours."""
    for y in range(y0, y0 + s(hoogte), SCHAAL):
        for x in range(x0, x0 + s(breedte), SCHAAL):
            kleur = beeld.pixel(x, y)
            if any(beeld.pixel(x + dx, y + dy) != kleur for dx in range(SCHAAL) for dy in range(SCHAAL)):
                return "screen pixel (%d, %d) differs from the rest of its block" % (x - x0, y - y0)
    return None


def speel(programma, quiz, bewaar, wm=False):
    map_ = os.path.dirname(os.path.realpath(programma))
    n = min(10, aantal_vragen(eerste_onderwerp(map_)))
    if n < 5:
        raise Fout("the first sample subject has too few questions for a round")
    stap = round(436 / n)  # a half to the even neighbour, as the game rounds

    venster = voer_uit("xdotool", "search", "--sync", "--name", "^ZIVANTO - Quiz$").split()[0].decode()
    wacht_op_kader(venster, proces=quiz)
    wx, wy, _, _ = klantvlak(venster)

    def wacht_op(voorwaarde, omschrijving):
        return wacht(voorwaarde, omschrijving, quiz)

    # The client area starts under the menu bar, where the silver begins.
    beeld = wacht_op(lambda b: b.pixel(wx + 2, wy + 200) == ZILVER, "the window's silver surface")
    boven = next(y for y in range(wy, wy + 100) if beeld.pixel(wx + 2, y) == ZILVER)
    # MainPanel on a 1024 x 768 layout, or a 1920 x 1080 one at 200 %.
    px, py = (132, 64) if SCHAAL == 1 else ((BREEDTE // SCHAAL - 760) // 2, (HOOGTE // SCHAAL - 540) // 2 - 50)
    mx, my = wx + s(px), boven + s(py)
    beeld = wacht_op(lambda b: b.pixel(mx, my) == WIT and b.pixel(mx + s(1), my + s(1)) != ZILVER,
                  "MainPanel's raised edge at (%d, %d)" % (px, py))
    if beeld.pixel(mx - 1, my - 1) != ZILVER:
        raise Fout("silver expected around MainPanel")

    # The start screen: a name, then the first subject from the menu bar.
    klik(mx + s(2 + 160 + 80), my + s(131 + 152 + 13))
    voer_uit("xdotool", "type", "--delay", "20", "Sanne")
    klik(wx + s(20), wy + (boven - wy) // 2)
    wacht_op(lambda b: b.pixel(wx + s(30), boven + s(8)) != ZILVER, "the drop-down under the menu bar")
    voer_uit("xdotool", "key", "--delay", "50", "Down", "Return")

    # The start button's caption turns black once it is enabled.
    sx, sy = mx + s(2 + 24), my + s(411 + 35)

    def start_ingeschakeld(b):
        return any(max(b.pixel(x, y)) < 80 for x in range(sx + s(40), sx + s(265))
                   for y in range(sy + s(15), sy + s(35)))

    wacht_op(start_ingeschakeld, "the start button to be enabled")
    klik(sx + s(152), sy + s(24))

    # The quiz screen: the answers are yellow until one is clicked.
    ax, ay = mx + s(1 + 26 + 4), my + s(1 + 184 + 4)
    wacht_op(lambda b: b.pixel(ax + s(385), ay + s(16)) == GEEL, "the first answer, yellow")
    klik(ax + s(195), ay + s(16))

    # The next-question arrow turns blue when the caterpillar has finished;
    # from then on the screen stands still until the next click.
    vx, vy = mx + s(473 + 40 + 8), my + s(1 + 264 + 8)
    gx, gy = mx + s(1 + 24), my + s(424 + 8)  # GrotPanel1

    def na_antwoord(b):
        geel = [x for x in range(129, 532) if b.pixel(gx + s(x), gy + s(28)) == GEEL]
        return (b.pixel(vx + s(20), vy + s(40)), b.pixel(ax + s(385), ay + s(16)), b.pixel(gx + s(300), gy + s(16)),
                b.pixel(gx + s(620), gy + s(25)), geel[0] if geel else None)

    def bezwaar_na_antwoord(meting):
        pijl, kleur, spoor, heuvel, rug = meting
        if pijl != BLAUW:
            return "the next-question button is not enabled"
        if kleur not in (LIMOEN, ROOD):
            return "the clicked answer should be lime or red, it is %s" % (kleur,)
        if spoor != TEAL:
            return "teal track expected"
        if heuvel != LIMOEN:
            return "green hill expected at the right end of the track"
        rups = 129 + (stap if kleur == LIMOEN else 0)
        if rug != rups + 1:
            return "the caterpillar's body should begin at %d, found %s" % (rups + 1, rug)
        return None

    beeld, meting = wacht_op_rust(na_antwoord, bezwaar_na_antwoord,
                                  "the first answer judged and the caterpillar at rest", proces=quiz)
    # The pictures at rest, sharp at the desktop's scale: the hill, and the
    # caterpillar on its track (where the track shows through it, it is teal
    # too).
    rups = meting[4] - 1
    for naam, x0, y0, breedte, hoogte in (("the hill", gx + s(532), gy, 165, 33),
                                          ("the caterpillar", gx + s(rups), gy, 33, 33)):
        fout = scherp(beeld, x0, y0, breedte, hoogte)
        if fout:
            raise Fout("%s is not sharp: %s" % (naam, fout))

    if bewaar:
        voer_uit("convert", "xwd:-", bewaar, invoer=voer_uit("xwd", "-root", "-silent"))

    # Two more questions. The next-question button is disabled by its own
    # click while it has the focus; Return and Space after it must not end
    # the round, so the next answer is still taken and judged.
    for vraag in (2, 3):
        klik(vx + s(40), vy + s(40))
        voer_uit("xdotool", "key", "--delay", "50", "Return", "space", "KP_Enter")
        wacht_op(lambda b: b.pixel(ax + s(385), ay + s(16)) == GEEL, "question %d, its first answer yellow" % vraag)
        if vraag == 3:
            break
        klik(ax + s(195), ay + s(16))
        wacht_op(lambda b: b.pixel(ax + s(385), ay + s(16)) in (LIMOEN, ROOD) and b.pixel(vx + s(20), vy + s(40)) == BLAUW,
                 "question %d judged and the next-question button enabled" % vraag)

    if wm:
        voeg_paneel_toe(venster, dict(os.environ), quiz)

    # The quiz screen's stop button returns to the start screen, whose stop
    # button ends the program.
    klik(mx + s(473 + 160 + 48), my + s(1 + 264 + 48))
    wacht_op(lambda b: b.pixel(ax + s(385), ay + s(16)) != GEEL, "the start screen")
    klik(mx + s(2 + 632 + 48), my + s(411 + 14 + 48))


def groot_scherm():
    """With --groot on a 1920 x 1080 screen: F11 enlarges the panel to the
    client area's height, centred; its stop button, enlarged, ends the
    program."""
    venster = voer_uit("xdotool", "search", "--sync", "--name", "^ZIVANTO - Quiz$").split()[0].decode()
    wacht_op_kader(venster)
    wx, wy, _, _ = klantvlak(venster)
    beeld = wacht(lambda b: b.pixel(wx + 2, wy + 200) == ZILVER, "the window's silver surface")
    boven = next(y for y in range(wy, wy + 100) if beeld.pixel(wx + 2, y) == ZILVER)
    onder = HOOGTE - 1
    midden = BREEDTE // 2
    # The normal layout leaves silver below the panel.
    wacht(lambda b: b.pixel(midden, onder - 3) == ZILVER, "silver below the normal panel")
    voer_uit("xdotool", "windowfocus", "--sync", venster)
    voer_uit("xdotool", "key", "F11")
    # The menu bar grows with the panel, so the client area below it starts
    # lower: the panel fills what is left, found anew in each picture.
    maat = {}

    def vergroot(b):
        rand = next((y for y in range(wy, wy + 200) if b.pixel(wx + 2, y) == ZILVER), None)
        if rand is None or rand < boven:
            return False
        hoogte = onder + 1 - rand
        factor = min(BREEDTE / 760, hoogte / 540)
        links = (BREEDTE - round(760 * factor)) // 2
        maat.update(boven=rand, factor=factor, links=links)
        return (b.pixel(midden, onder - 3) != ZILVER and b.pixel(links - 3, rand + hoogte // 2) == ZILVER
                and b.pixel(links + 3, rand + hoogte // 2) != ZILVER)

    beeld = wacht(vergroot, "the panel enlarged to the screen's height")
    boven, factor, links = maat["boven"], maat["factor"], maat["links"]
    if beeld.pixel(midden, boven + 2) == ZILVER:
        raise Fout("the enlarged panel should start at the top of the client area")
    # The stop button of the start screen, at its place times the factor.
    klik(links + round((1 + 632 + 48) * factor), boven + round((410 + 14 + 48) * factor))


def stop(*processen):
    for proces in processen:
        if proces and proces.poll() is None:
            proces.terminate()
            try:
                proces.wait(timeout=10)
            except subprocess.TimeoutExpired:
                proces.kill()
                proces.wait()


# Qt's own options: read, they would mirror the layout or change the style.
QT_OPTIES = ["-reverse", "-stylesheet", "/dev/null"]


def speel_x11(programma, bewaar, wm, werk):
    # Xvfb picks a free display and writes its number to the pipe.
    lezen, schrijven = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(schrijven), "-screen", "0", "%dx%dx24" % (BREEDTE, HOOGTE),
         "-nolisten", "tcp"] + (["-noreset"] if SCHAAL != 1 else []),
        pass_fds=(schrijven,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(schrijven)
    beheerder = quiz = None
    try:
        with os.fdopen(lezen) as uit:
            nummer = uit.readline().strip()
        if not nummer:
            raise Fout("Xvfb did not start")
        os.environ["DISPLAY"] = ":" + nummer
        omgeving = dict(os.environ, HOME=werk, XDG_RUNTIME_DIR=werk)
        omgeving.pop("QT_QPA_PLATFORM", None)
        omgeving.pop("WAYLAND_DISPLAY", None)
        for naam in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI"):
            omgeving.pop(naam, None)
        if SCHAAL != 1:
            # The desktop's scale factor, as desktops set it on X11 (kept by
            # -noreset after xrdb, then the only client, has gone).
            voer_uit("xrdb", "-nocpp", "-merge", invoer=b"Xft.dpi: %d\n" % (96 * SCHAAL))
        if wm:
            beheerder = subprocess.Popen(["openbox", "--sm-disable"], env=omgeving,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            # openbox runs once it has announced itself on the root window.
            einde = time.monotonic() + WACHTTIJD
            while b"window id" not in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout:
                if time.monotonic() > einde or beheerder.poll() is not None:
                    raise Fout("openbox did not start")
                time.sleep(0.1)
        quiz = subprocess.Popen([programma] + QT_OPTIES, env=omgeving, cwd=werk)
        if GROOT:
            groot_scherm()
        else:
            speel(programma, quiz, bewaar, wm)
        try:
            code = quiz.wait(timeout=WACHTTIJD)
        except subprocess.TimeoutExpired:
            raise Fout("the stop button did not end the program")
        if code != 0:
            raise Fout("the program ended with exit code %d" % code)
    finally:
        stop(quiz, beheerder, xvfb)


def speel_weston(programma, bewaar, werk):
    breedte, hoogte = s(1280), s(1024)
    omgeving = dict(os.environ, HOME=werk, XDG_RUNTIME_DIR=werk, QT_QPA_PLATFORM="wayland")
    for naam in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI"):
        omgeving.pop(naam, None)
    omgeving.pop("DISPLAY", None)
    socket = "quiz-e2e"
    omgeving["WAYLAND_DISPLAY"] = socket
    weston = subprocess.Popen(
        ["weston", "--backend=headless-backend.so", "--use-pixman", "--width=%d" % (breedte // SCHAAL),
         "--height=%d" % (hoogte // SCHAAL), "--shell=desktop-shell.so", "--debug", "--socket=" + socket,
         "--idle-time=0", "--scale=%d" % SCHAAL],
        env=omgeving, cwd=werk, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    quiz = None
    try:
        einde = time.monotonic() + WACHTTIJD
        while not os.path.exists(os.path.join(werk, socket)):
            if time.monotonic() > einde or weston.poll() is not None:
                raise Fout("weston did not start")
            time.sleep(0.1)

        def afdruk():
            """A screenshot, or None while weston cannot take one yet."""
            for oud in os.listdir(werk):
                if oud.startswith("wayland-screenshot"):
                    os.remove(os.path.join(werk, oud))
            if weston.poll() is not None:
                raise Fout("weston ended, with exit code %d" % weston.returncode)
            if subprocess.run(["weston-screenshooter"], env=omgeving, cwd=werk, timeout=WACHTTIJD,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode != 0:
                return None
            png = next((os.path.join(werk, f) for f in os.listdir(werk) if f.startswith("wayland-screenshot")),
                       None)
            if png is None:
                return None
            beeld = Beeld(voer_uit("convert", png, "ppm:-"))
            beeld.png = png
            return beeld

        # The desktop shell is a client of its own: the program starts once
        # its panel (32 pixels at the top) shows over the background, so that
        # the work area is the screen less the panel.
        def paneel(b):
            return b.pixel(breedte // 2, 10), b.pixel(breedte // 2, hoogte // 2)

        def geen_paneel(kleuren):
            balk, achtergrond = kleuren
            return None if balk != (0, 0, 0) and balk != achtergrond else "no panel over the background"

        wacht_op_rust(paneel, geen_paneel, "weston's desktop shell", afdruk)
        quiz = subprocess.Popen([programma] + QT_OPTIES, env=omgeving, cwd=werk)

        def vlak(b):
            # The silver client surface: its first row and column at the
            # middle of the screen, and its last row; whether MainPanel's
            # raised edge stands where the layout puts it.
            # A run of silver pixels, not a single one: the window title's
            # grey letters, smoothed, can have a pixel of just that colour.
            run = s(20)
            kolom = [b.pixel(breedte // 2, y) == ZILVER for y in range(hoogte)]
            rijen = [y for y in range(hoogte - run + 1) if all(kolom[y:y + run])]
            if not rijen:
                return None
            boven, onder = rijen[0], rijen[-1] + run - 1
            rij = [b.pixel(x, boven + s(5)) == ZILVER for x in range(breedte)]
            links = next((x for x in range(breedte - run + 1) if all(rij[x:x + run])), None)
            if links is None:
                return None
            mx, my = links + s(260), boven + s(192)  # MainPanel on a 1280 x 1024 layout
            paneel_ziet_goed = b.pixel(mx, my) == WIT and b.pixel(mx - 1, my - 1) == ZILVER
            return boven, onder, links, paneel_ziet_goed

        def bezwaar(meting):
            if meting is None or not meting[3]:
                return "no window with MainPanel at (260, 192) of its client area appeared"
            boven, onder, _, _ = meting
            # The panel holds the top of the screen, and the window's frame
            # ends within the screen: below the client surface lies the
            # frame's edge.
            if boven <= s(32):
                return "the client area starts at %d, under the panel's %d pixels no room for a title bar" % (
                    boven, s(32))
            if onder >= hoogte - 1:
                return "the client area reaches the screen's bottom edge: the frame lies below the screen"
            return None

        # The first frame may be drawn before the window has its final size;
        # what counts is where the window comes to rest.
        beeld, _ = wacht_op_rust(vlak, bezwaar, "the window's place under weston", afdruk, quiz)
        if bewaar:
            shutil.copy(beeld.png, bewaar)
    finally:
        stop(quiz, weston)


def main():
    argumenten = sys.argv[1:]
    if not argumenten:
        print(__doc__)
        return 2
    programma = os.path.realpath(argumenten.pop(0))
    wm = "--wm" in argumenten
    global GROOT, BREEDTE, HOOGTE, SCHAAL
    GROOT = "--groot" in argumenten
    if GROOT:
        BREEDTE, HOOGTE = 1920, 1080
    if "--schaal" in argumenten:
        i = argumenten.index("--schaal")
        SCHAAL = int(argumenten[i + 1])
        del argumenten[i:i + 2]
        BREEDTE, HOOGTE = 1920 * SCHAAL, 1080 * SCHAAL
    op_weston = "--weston" in argumenten
    argumenten = [a for a in argumenten if a not in ("--wm", "--weston", "--groot")]
    bewaar = argumenten[0] if argumenten else None
    if op_weston:
        nodig = ("weston", "weston-screenshooter", "convert")
    else:
        nodig = ("Xvfb", "xdotool", "xwd", "xwininfo", "xprop", "convert") + (("openbox",) if wm else ()) \
            + (("xrdb",) if SCHAAL != 1 else ())
    for hulpmiddel in nodig:
        if not shutil.which(hulpmiddel):
            print("SKIP: %s is not installed" % hulpmiddel)
            return 77
    if op_weston and not os.path.exists("/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so") \
            and not any(os.path.exists(os.path.join(d, "qt6/plugins/platforms/libqwayland-generic.so"))
                        for d in ("/usr/lib", "/usr/lib64")):
        print("SKIP: Qt's Wayland platform (qt6-wayland) is not installed")
        return 77

    with tempfile.TemporaryDirectory() as werk:
        os.chmod(werk, 0o700)
        try:
            if op_weston:
                speel_weston(programma, bewaar, werk)
            else:
                speel_x11(programma, bewaar, wm, werk)
            print("PASS")
            return 0
        except (Fout, subprocess.CalledProcessError, subprocess.TimeoutExpired) as fout:
            print("FAIL:", fout)
            return 1


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""The quiz window as a screen reader sees it, through the real AT-SPI bus.

Run inside a D-Bus session of its own (dbus-run-session). Starts Xvfb,
openbox and the accessibility bus (at-spi-bus-launcher), and the program in a folder of
its own with a small menu and question file. Then, through pyatspi alone: the
start screen's controls are found by name and role, the name is typed into
the name box, the subject is chosen from the menu, the start button and an
answer are pressed through their actions, and the verdict is heard as the
focus moving to the verdict line, named after the verdict. Along the way every control a
child can use must have a name.

Usage: boom.py PROGRAM. Fails when a part of the stack cannot be started.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

WACHTTIJD = 30  # seconds; only a guard against a hang

MENU = b"Rekenen\r\nSommen;sommen\r\n"
VRAGEN = b"".join(b"goed %d;fout1 %d;fout2 %d;vraag %d\r\n" % (i, i, i, i) for i in range(12))


class Fout(Exception):
    pass


def start_xvfb():
    lezen, schrijven = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(schrijven), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            pass_fds=(schrijven,), stderr=subprocess.DEVNULL)
    os.close(schrijven)
    nummer = b""
    while not nummer.endswith(b"\n"):
        stuk = os.read(lezen, 16)
        if not stuk:
            raise Fout("Xvfb did not start")
        nummer += stuk
    os.close(lezen)
    return xvfb, ":" + nummer.decode().strip()


def start_openbox(omgeving):
    """The window manager: it makes the window active, and only the active
    window's focus reaches a screen reader."""
    beheerder = subprocess.Popen(["openbox", "--sm-disable"], env=omgeving, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
    einde = time.monotonic() + WACHTTIJD
    while b"window id" not in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=omgeving,
                                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout:
        if time.monotonic() > einde or beheerder.poll() is not None:
            beheerder.kill()
            raise Fout("openbox did not start")
        time.sleep(0.1)
    return beheerder


def vul_programmamap(map_, programma, menu, vragen):
    """Puts a copy of the quiz in map_ with a menu and one question file,
    DATA/sommen.txt, beside it; returns the copy's path."""
    for sub in ("MENUS", "DATA"):
        os.makedirs(os.path.join(map_, sub), exist_ok=True)
    with open(os.path.join(map_, "MENUS", "MENUS.TXT"), "wb") as f:
        f.write(menu)
    with open(os.path.join(map_, "DATA", "sommen.txt"), "wb") as f:
        f.write(vragen)
    kopie = os.path.join(map_, "quiz")
    shutil.copy2(programma, kopie)
    return kopie


def voer_uit(main):
    """Runs a test's main and ends with its status; a Fout fails the test with its reason."""
    try:
        sys.exit(main())
    except Fout as e:
        print("FAIL:", e)
        sys.exit(1)


def stop(processen):
    """Ends the processes a test started, the last started first."""
    for p in reversed(processen):
        p.terminate()
        try:
            p.wait(10)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()


def wacht(voorwaarde, omschrijving):
    einde = time.monotonic() + WACHTTIJD
    while True:
        waarde = voorwaarde()
        if waarde:
            return waarde
        if time.monotonic() > einde:
            raise Fout("timed out waiting for: " + omschrijving)
        time.sleep(0.1)


def boom(node):
    """Every node below `node`, depth first."""
    stapel = [node]
    while stapel:
        n = stapel.pop()
        if n is None:
            continue
        yield n
        try:
            stapel.extend(reversed([n.getChildAtIndex(i) for i in range(n.childCount)]))
        except Exception:
            pass


def controleer(app):
    import pyatspi

    def zichtbaar(n):
        return n.getState().contains(pyatspi.STATE_SHOWING)

    def zoek(naam, rol=None, verborgen=False):
        """The control on the screen with this name (and role)."""
        for n in boom(app):
            if n.name == naam and (rol is None or n.getRole() == rol) and (verborgen or zichtbaar(n)):
                return n
        return None

    def benoemd(scherm):
        """Every control that a child can use on the screen has a name."""
        bruikbaar = 0
        for n in boom(app):
            if not zichtbaar(n):
                continue
            rol = n.getRole()
            if rol in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_CHECK_BOX,
                       pyatspi.ROLE_RADIO_BUTTON):
                bruikbaar += 1
                if not n.name:
                    raise Fout("%s: a %s without a name" % (scherm, n.getRoleName()))
        if bruikbaar < 5:
            raise Fout("%s: only %d controls found" % (scherm, bruikbaar))

    def druk(n):
        actie = n.queryAction()
        namen = [actie.getName(i) for i in range(actie.nActions)]
        for voorkeur in ("Press", "press", "click", "Toggle"):
            if voorkeur in namen:
                actie.doAction(namen.index(voorkeur))
                return
        actie.doAction(0)

    # Start screen.
    naam = wacht(lambda: zoek("Naam speler 1"), "the name box")
    if naam.getRole() not in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
        raise Fout("the name box has role " + naam.getRoleName())
    if not naam.getState().contains(pyatspi.STATE_FOCUSABLE):
        raise Fout("the name box cannot take the focus")
    start = zoek("Beginnen met de quiz", pyatspi.ROLE_PUSH_BUTTON)
    if start is None or start.getState().contains(pyatspi.STATE_ENABLED):
        raise Fout("the start button is missing or enabled before a name and subject")
    if zoek("Stop", pyatspi.ROLE_PUSH_BUTTON) is None:
        raise Fout("no stop button named Stop on the start screen")
    if zoek("Fout beantwoorde vragen opnieuw laten zien", pyatspi.ROLE_CHECK_BOX) is None:
        raise Fout("no repeat check box")
    benoemd("start screen")

    naam.queryEditableText().setTextContents("Ada")
    onderwerp = wacht(lambda: zoek("Sommen", pyatspi.ROLE_MENU_ITEM, verborgen=True), "the subject's menu item")
    druk(onderwerp)
    wacht(lambda: start.getState().contains(pyatspi.STATE_ENABLED), "the start button enabled")
    druk(start)

    # Quiz screen: every draw of the real program is random, so the answers
    # are found by their names' form.
    vraag = wacht(lambda: next((n for n in boom(app) if n.name.startswith("Vraag: vraag ") and zichtbaar(n)), None),
                  "the question")
    if vraag.getRole() != pyatspi.ROLE_STATIC and vraag.getRole() != pyatspi.ROLE_LABEL:
        raise Fout("the question has role " + vraag.getRoleName())
    antwoorden = {}
    for letter in "ABC":
        a = next((n for n in boom(app) if n.name.startswith("Antwoord %s: " % letter)), None)
        if a is None or a.getRole() != pyatspi.ROLE_PUSH_BUTTON:
            raise Fout("answer %s is not a named button" % letter)
        antwoorden[letter] = a
    for verwacht in ("Volgende vraag", "Stop", "Goed van Ada: 0", "Fout van Ada: 0", "Rups van Ada"):
        n = zoek(verwacht)
        if n is None:
            raise Fout("nothing named %r on the quiz screen" % verwacht)
    if not zoek("Rups van Ada").description.startswith("0 van de 10 stappen"):
        raise Fout("the track does not tell how far: " + zoek("Rups van Ada").description)
    benoemd("quiz screen")

    # The answer, pressed through its action; the verdict arrives as the
    # focus on a control named after it.
    from gi.repository import GLib
    gehoord = []

    def gefocust():
        return next((n for n in boom(app) if n.getState().contains(pyatspi.STATE_FOCUSED)), None)

    def luister(gebeurtenis):
        if gebeurtenis.type.startswith("object:state-changed:focused") and gebeurtenis.detail1:
            gehoord.append(gebeurtenis.source)
            pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(luister, "object:state-changed:focused")
    GLib.timeout_add(200, lambda: druk(antwoorden["A"]) and False)
    GLib.timeout_add(WACHTTIJD * 1000, lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()
    if not gehoord:
        raise Fout("no control took the focus after the answer")
    # The name as it is now (the event may carry a name from before).
    focus = wacht(gefocust, "the focused control")
    oordeel = [focus.name] if focus.name.startswith(("Goed", "Niet goed")) else []
    if not oordeel:
        raise Fout("the focus went to %r (%s), not to the verdict" % (focus.name, focus.getRoleName()))
    if focus.getRole() not in (pyatspi.ROLE_STATIC, pyatspi.ROLE_LABEL):
        raise Fout("the verdict line has role " + focus.getRoleName())
    goed = "1" if oordeel[0].startswith("Goed.") else "0"
    if zoek("Goed van Ada: " + goed) is None:
        raise Fout("the score cell does not show the answer")


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    programma = os.path.realpath(sys.argv[1])
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        raise Fout("run inside dbus-run-session")
    map_ = tempfile.mkdtemp(prefix="quiz-a11y-")
    processen = []
    try:
        kopie = vul_programmamap(map_, programma, MENU, VRAGEN)

        xvfb, scherm = start_xvfb()
        processen.append(xvfb)
        os.environ["DISPLAY"] = scherm
        os.environ.pop("WAYLAND_DISPLAY", None)
        processen.append(start_openbox(os.environ))
        bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                               stderr=subprocess.DEVNULL)
        processen.append(bus)
        omgeving = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                        QT_ACCESSIBILITY="1")
        quiz = subprocess.Popen([kopie], env=omgeving)
        processen.append(quiz)

        import pyatspi
        app = wacht(lambda: next((a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == "quiz"),
                                 None), "the quiz on the accessibility bus")
        controleer(app)
        print("ok: names, roles, states and the verdict seen on the accessibility bus")
        return 0
    finally:
        stop(processen)
        shutil.rmtree(map_, ignore_errors=True)


if __name__ == "__main__":
    voer_uit(main)

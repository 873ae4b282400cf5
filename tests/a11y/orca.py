#!/usr/bin/python3
"""A round of the quiz played by keys alone, as a blind child plays it with Orca.

Run inside a D-Bus session of its own (dbus-run-session). Starts Xvfb, the
window manager openbox, the accessibility bus, a speech-dispatcher of its own
(espeak-ng, sound to libao's null driver) and Debian's Orca with a private
home, so that no setting of the real user is read or written. Orca writes
every utterance to its debug file as "SPEECH OUTPUT: '...'"; the test reads
what Orca said from there. The child types a name, opens the subject menu
with Alt and Down, chooses the subject, starts the round and answers every
question with keys (Tab to hear the answers, a letter or Enter to choose),
and must hear the chosen subject, each question, its three answers, each
verdict with the score, and nothing may go wrong inside Orca.

Usage: orca.py PROGRAM. Exits 77 when Orca or another tool is missing,
unless CI=true: then that is a failure.
"""

import os
import re
import runpy
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from boom import Fout, start_openbox, start_xvfb, stop, voer_uit, vul_programmamap  # noqa: E402

WACHTTIJD = 90  # seconds; only a guard against a hang (Orca is slow on a loaded machine)
OVERSLAAN = 77

MENU = b"Rekenen\r\nSommen;sommen\r\n"
AANTAL = 5  # one player's smallest round: every question of the file
# Each question holds a sum: Orca must say it in words ("gedeeld door"), not
# as its sign or not at all, whatever its punctuation level.
VRAGEN = b"".join(b"goed %d;fout1 %d;fout2 %d;vraag %d, 14 : 2\r\n" % (i, i, i, i) for i in range(AANTAL))

HULPMIDDELEN = ("orca", "Xvfb", "openbox", "xdotool", "xprop", "speech-dispatcher", "/usr/libexec/at-spi-bus-launcher")

# Orca as Debian starts it, except that another Orca of the same user (a
# screen reader in use on this machine, another run of this test) does not
# stop this one: that one is on another D-Bus session and another display.
# Its debug file is written line by line, so that the test reads what Orca
# says while it says it.
ORCA_STARTER = """
import builtins, runpy, sys
sys.argv = ['orca'] + sys.argv[1:]
g = runpy.run_path('/usr/bin/orca', run_name='orca_test')
g['main'].__globals__['otherOrcas'] = lambda: []
g['main'].__globals__['open'] = lambda naam, modus='r': builtins.open(naam, modus, buffering=1, encoding='utf-8')
sys.exit(g['main']())
"""


class Gehoord:
    """What Orca has said, read from its debug file."""

    REGEL = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)?(?:\{.*\})?[ \t]*$", re.M)

    def __init__(self, pad, orca):
        self.pad = pad
        self.orca = orca
        self.gelezen = 0  # utterances already matched by wacht()

    def alles(self):
        try:
            with open(self.pad, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def zinnen(self):
        return self.REGEL.findall(self.alles())

    def wacht(self, patroon, omschrijving):
        """The first utterance after the ones matched before that matches
        `patroon`; waits for it."""
        regex = re.compile(patroon)
        einde = time.monotonic() + WACHTTIJD
        while True:
            zinnen = self.zinnen()
            for i in range(self.gelezen, len(zinnen)):
                m = regex.search(zinnen[i])
                if m:
                    self.gelezen = i + 1
                    return m
            if self.orca.poll() is not None:
                raise Fout("Orca ended while waiting for %s" % omschrijving)
            if time.monotonic() > einde:
                raise Fout("Orca did not say %s; it said since: %r" % (omschrijving, zinnen[self.gelezen:][-15:]))
            time.sleep(0.1)


def toets(*toetsen):
    subprocess.run(["xdotool", "key", "--delay", "100"] + list(toetsen), check=True)


def speel(gehoord):
    # Start screen: the name, the subject through the menu bar, the start.
    gehoord.wacht(r"Naam speler 1", "the name box")
    subprocess.run(["xdotool", "type", "--delay", "60", "Ada"], check=True)
    toets("alt")
    toets("Down")
    gehoord.wacht(r"Sommen", "the subject in the opened menu")
    toets("Return")
    gehoord.wacht(r"Gekozen onderwerp: Rekenen - Sommen", "the chosen subject")
    toets("Tab")
    gehoord.wacht(r"Beginnen met de quiz", "the start button")
    toets("Return")

    # The repeat box is ticked: a question answered wrongly comes back.
    goed = fout = 0
    for beurt in range(AANTAL):
        vraag = gehoord.wacht(r"Vraag: (vraag \d+), 14 gedeeld door 2", "question %d with its sum in words"
                              % (beurt + 1)).group(1)
        nummer = vraag.split()[1]
        antwoorden = {}
        for letter in "ABC":
            toets("Tab")
            antwoorden[letter] = gehoord.wacht(r"Antwoord %s: ([^']+?)(?: push button|$)" % letter,
                                               "answer %s of %s" % (letter, vraag)).group(1).strip()
        if sorted(antwoorden.values()) != sorted(["goed " + nummer, "fout1 " + nummer, "fout2 " + nummer]):
            raise Fout("the answers heard for %s: %r" % (vraag, antwoorden))
        juist = next(l for l, a in antwoorden.items() if a == "goed " + nummer)
        # Right on even turns, wrong on odd ones; the first answer is chosen
        # with Enter on the focused answer, the others with their letter.
        kies = juist if beurt % 2 == 0 else next(l for l in "ABC" if l != juist)
        if beurt == 0:
            toets(*["shift+Tab"] * ("C" > kies and (ord("C") - ord(kies))), "Return")
        else:
            toets(kies.lower())
        if kies == juist:
            goed += 1
            verwacht = r"^Goed\."
        else:
            fout += 1
            verwacht = r"^Niet goed, het moest zijn: goed %s\." % nummer
        # The child plays by keys: the keys that stop the round, not a click.
        laatste = (r" Dit was de laatste vraag\. Druk op Tab en dan op Enter om te stoppen\."
                   if beurt + 1 == AANTAL else "")
        gehoord.wacht(verwacht + laatste + r" Ada: %d goed, %d fout" % (goed, fout),
                      "the verdict with the score on %s" % vraag)
        if beurt + 1 < AANTAL:
            toets("Return")

    # The round is over: Tab reaches the stop button, Enter ends the round.
    toets("Tab")
    gehoord.wacht(r"^Stop", "the stop button")
    toets("Return")
    gehoord.wacht(r"Naam speler 1", "the name box of the start screen")


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    ontbrekend = [h for h in HULPMIDDELEN if not shutil.which(h)]
    if ontbrekend:
        if os.environ.get("CI") == "true":
            print("FAIL: missing in CI:", " ".join(ontbrekend))
            return 1
        print("SKIP: missing: %s (bash scripts/pakketten.sh installs them)" % " ".join(ontbrekend))
        return OVERSLAAN
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        raise Fout("run inside dbus-run-session")
    programma = os.path.realpath(sys.argv[1])

    map_ = tempfile.mkdtemp(prefix="quiz-orca-")
    processen = []
    bewaar = os.environ.get("QUIZ_ORCA_LOG")  # where to keep Orca's debug file, if anywhere
    log = os.path.join(map_, "orca.log")
    try:
        for sub in ("thuis", "config", "data", "cache", "run", "spraak/modules", "spraaklog"):
            os.makedirs(os.path.join(map_, sub))
        os.chmod(os.path.join(map_, "run"), 0o700)
        kopie = vul_programmamap(map_, programma, MENU, VRAGEN)

        # A home of the test's own: Orca's settings, speech-dispatcher's
        # socket and libao's choice of driver live there.
        thuis = os.path.join(map_, "thuis")
        omgeving = dict(os.environ, HOME=thuis, XDG_CONFIG_HOME=os.path.join(map_, "config"),
                        XDG_DATA_HOME=os.path.join(map_, "data"), XDG_CACHE_HOME=os.path.join(map_, "cache"),
                        XDG_RUNTIME_DIR=os.path.join(map_, "run"), LANG="C.UTF-8", LANGUAGE="", LC_ALL="C.UTF-8")
        for naam in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_ACCESSIBILITY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
                     "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"):
            omgeving.pop(naam, None)
        with open(os.path.join(thuis, ".libao"), "w") as f:
            f.write("default_driver=null\n")
        with open(os.path.join(map_, "spraak", "speechd.conf"), "w") as f:
            f.write('AudioOutputMethod "libao"\nAddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                    'DefaultModule espeak-ng\nLogDir "%s"\n' % os.path.join(map_, "spraaklog"))
        open(os.path.join(map_, "spraak", "modules", "espeak-ng.conf"), "w").close()
        socket = os.path.join(map_, "run", "speechd.sock")
        omgeving["SPEECHD_ADDRESS"] = "unix_socket:" + socket

        xvfb, scherm = start_xvfb()
        processen.append(xvfb)
        omgeving["DISPLAY"] = scherm
        os.environ["DISPLAY"] = scherm
        processen.append(start_openbox(omgeving))
        processen.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                          env=omgeving, stderr=subprocess.DEVNULL))
        spraak = subprocess.Popen(["speech-dispatcher", "--run-single", "--timeout", "600", "--config-dir",
                                   os.path.join(map_, "spraak"), "--socket-path", socket, "--pid-file",
                                   os.path.join(map_, "run", "speechd.pid")], env=omgeving,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        processen.append(spraak)
        einde = time.monotonic() + WACHTTIJD
        while not os.path.exists(socket):
            if time.monotonic() > einde or spraak.poll() is not None:
                raise Fout("speech-dispatcher did not start")
            time.sleep(0.1)

        # No braille display and no windows of Orca's own.
        orca = subprocess.Popen([sys.executable, "-c", ORCA_STARTER, "--debug-file", log, "-u",
                                 os.path.join(map_, "data", "orca"), "--disable", "braille", "--disable",
                                 "braille-monitor", "--disable", "main-window", "--disable", "splash-window"], env=omgeving, stdout=subprocess.DEVNULL,
                                stderr=subprocess.STDOUT)
        processen.append(orca)
        gehoord = Gehoord(log, orca)
        gehoord.wacht(r"Screen reader on", "that it has started")

        quiz = subprocess.Popen([kopie], env=omgeving, cwd=map_)
        processen.append(quiz)
        speel(gehoord)

        inhoud = gehoord.alles()
        # The start button was heard only once it could be pressed; the
        # child used keys throughout.
        gezegd = "\n".join(gehoord.zinnen())
        for onjuist in ("Kan pas als", "Klik op STOP"):
            if onjuist in gezegd:
                raise Fout("Orca said %r" % onjuist)
        for teken in ("Traceback", "IndexError"):
            if teken in inhoud:
                plek = inhoud.index(teken)
                raise Fout("Orca's log has an error:\n" + inhoud[max(0, plek - 2000):plek + 1500])
        print("ok: Orca said the subject, %d questions with their answers, each verdict with the score" % AANTAL)
        return 0
    finally:
        if bewaar and os.path.exists(log):
            shutil.copy(log, bewaar)
        stop(processen)
        shutil.rmtree(map_, ignore_errors=True)


if __name__ == "__main__":
    voer_uit(main)

#!/usr/bin/env python3
"""Start-up of the quiz against a floor window, under one Xvfb.

Starts the real program (bin/quiz, with DATA and MENUS beside it) and the
floor (bin/opstartvloer: a bare Qt Widgets main window with four menus and
40 labels, as large as the quiz window) N times each, in turns, through
bin/vensterwacht, which times process start until the MapNotify of the
program's top-level window and reads VmHWM once the window has been mapped
and the event loop has settled. Prints median, min and max of the time and
the peak resident memory of both, and the ratios program / floor.

    python3 bench/opstart.py [--bin build-bench/bin] [--runs 20] [--nazorg 300]

bench/opstart.sh builds what this needs and runs it. Python standard library
only. A measurement, never a test: the goals are reported, not asserted.
"""

import argparse
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

TITEL_PROGRAMMA = "ZIVANTO - Quiz"
TITEL_VLOER = "Opstartvloer"
DOEL_TIJD = 1.2
DOEL_GEHEUGEN = 1.3


def start_xvfb(scherm):
    """Starts Xvfb on a display number it picks itself; returns (proc, ':N')."""
    lees, schrijf = os.pipe()
    proc = subprocess.Popen(
        ["Xvfb", "-displayfd", str(schrijf), "-screen", "0", scherm, "-nolisten", "tcp", "-noreset"],
        pass_fds=(schrijf,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(schrijf)
    nummer = b""
    eind = time.monotonic() + 20
    while not nummer.endswith(b"\n"):
        rest = eind - time.monotonic()
        if rest <= 0 or proc.poll() is not None:
            proc.kill()
            raise SystemExit("opstart: Xvfb does not start")
        klaar, _, _ = select.select([lees], [], [], rest)
        if klaar:
            deel = os.read(lees, 16)
            if not deel:
                break
            nummer += deel
    os.close(lees)
    return proc, ":" + nummer.decode().strip()


def cpu_druk():
    """(seconds waited by some runnable task for a CPU, monotonic time), or None.

    From /proc/pressure/cpu: shows how busy the machine was during the runs.
    """
    try:
        with open("/proc/pressure/cpu") as f:
            for regel in f:
                if regel.startswith("some"):
                    totaal = int(regel.split("total=")[1])
                    return totaal / 1e6, time.monotonic()
    except (OSError, ValueError, IndexError):
        pass
    return None


def meet(wacht, titel, programma, nazorg, omgeving):
    """One start through the watcher; returns its key=value line as a dict."""
    r = subprocess.run([wacht, "--titel", titel, "--nazorg", str(nazorg), "--", programma],
                       env=omgeving, capture_output=True, text=True, timeout=60)
    if r.returncode != 0:
        raise SystemExit(f"opstart: no window of {programma} (status {r.returncode})\n{r.stderr[-2000:]}")
    velden = dict(paar.split("=", 1) for paar in r.stdout.split())
    return {"ms": float(velden["zichtbaar_ms"]), "cpu": float(velden["cpu_ms"]), "kib": int(velden["piek_kib"]), "einde": velden["einde"]}


def main():
    hier = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description="Start-up time and peak memory of the quiz against a floor window.")
    ap.add_argument("--bin", default=os.path.join(hier, "..", "build-bench", "bin"),
                    help="folder with quiz, opstartvloer and vensterwacht (default build-bench/bin)")
    ap.add_argument("--runs", type=int, default=20, help="starts of each program (default 20)")
    ap.add_argument("--warm", type=int, default=1, help="starts of each, not counted, before (default 1)")
    ap.add_argument("--nazorg", type=int, default=300, help="ms after mapping before VmHWM is read (default 300)")
    ap.add_argument("--scherm", default="1280x1024x24", help="Xvfb screen (default 1280x1024x24)")
    a = ap.parse_args()

    bin_map = os.path.abspath(a.bin)
    wacht = os.path.join(bin_map, "vensterwacht")
    kandidaten = {"program": (os.path.join(bin_map, "quiz"), TITEL_PROGRAMMA),
                  "floor": (os.path.join(bin_map, "opstartvloer"), TITEL_VLOER)}
    for pad in [wacht] + [p for p, _ in kandidaten.values()]:
        if not os.access(pad, os.X_OK):
            raise SystemExit(f"opstart: {pad} is missing; build it first (bash bench/opstart.sh)")

    xvfb, display = start_xvfb(a.scherm)
    runtime = tempfile.mkdtemp(prefix="opstart-")
    os.chmod(runtime, 0o700)
    try:
        # Both programs see exactly the same environment.
        omgeving = dict(os.environ)
        for sleutel in ("WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_DEBUG_PLUGINS"):
            omgeving.pop(sleutel, None)
        omgeving.update({"DISPLAY": display, "QT_QPA_PLATFORM": "xcb", "XDG_RUNTIME_DIR": runtime})

        for _ in range(a.warm):
            for naam, (pad, titel) in kandidaten.items():
                meet(wacht, titel, pad, a.nazorg, omgeving)

        druk_begin = cpu_druk()
        uitslag = {naam: [] for naam in kandidaten}
        volgorde = list(kandidaten)
        for i in range(a.runs):
            # In turns, the order swapped every run, so that a drift in the
            # machine's load falls on both alike.
            for naam in (volgorde if i % 2 == 0 else volgorde[::-1]):
                pad, titel = kandidaten[naam]
                uitslag[naam].append(meet(wacht, titel, pad, a.nazorg, omgeving))
        druk_eind = cpu_druk()
    finally:
        xvfb.terminate()
        try:
            xvfb.wait(5)
        except subprocess.TimeoutExpired:
            xvfb.kill()
        shutil.rmtree(runtime, ignore_errors=True)

    def cijfers(metingen):
        tijden = [m["ms"] for m in metingen]
        piek = statistics.median(m["kib"] for m in metingen) / 1024
        cpu = statistics.median(m["cpu"] for m in metingen)
        return statistics.median(tijden), min(tijden), max(tijden), piek, cpu

    rijen = {naam: cijfers(m) for naam, m in uitslag.items()}
    print(f"Start-up until the window is mapped; {a.runs} runs each on Xvfb {display} {a.scherm}, "
          f"QT_QPA_PLATFORM=xcb; VmHWM {a.nazorg} ms after mapping")
    print(f"{'':10} {'median ms':>10} {'min ms':>8} {'max ms':>8} {'peak MiB':>9} {'cpu ms':>8}")
    for naam, (med, lo, hi, mib, cpu) in rijen.items():
        print(f"{naam:10} {med:10.1f} {lo:8.1f} {hi:8.1f} {mib:9.1f} {cpu:8.1f}")
    p, v = rijen["program"], rijen["floor"]
    tijd, geheugen = p[0] / v[0], p[3] / v[3]
    print(f"{'ratio':10} {tijd:10.2f} {p[1] / v[1]:8.2f} {p[2] / v[2]:8.2f} {geheugen:9.2f} {p[4] / v[4]:8.2f}")
    print("median ms: process start until the window is mapped (wall clock); cpu ms: median CPU time of all the "
          "process's threads by then")
    print(f"goal time <= {DOEL_TIJD}x floor: {'met' if tijd <= DOEL_TIJD else 'MISSED'} ({tijd:.2f}x); "
          f"goal memory <= {DOEL_GEHEUGEN}x floor: {'met' if geheugen <= DOEL_GEHEUGEN else 'MISSED'} "
          f"({geheugen:.2f}x)")
    if druk_begin and druk_eind:
        aandeel = (druk_eind[0] - druk_begin[0]) / max(druk_eind[1] - druk_begin[1], 1e-9)
        print(f"CPU pressure during the runs: {100 * aandeel:.0f}% of the time some runnable task waited "
              f"for a CPU (/proc/pressure/cpu); high values mean other work competed with the starts")
    gedood = sum(m["einde"] != "gesloten" for ms in uitslag.values() for m in ms)
    if gedood:
        print(f"note: {gedood} start(s) did not close on WM_DELETE_WINDOW and were killed", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Every sample text as a child hears it.

Runs each question file of a DATA folder through `quiz-check --voorlezen`
(core's spoken form, each part with its language), then each part through
espeak-ng's Dutch or English voice (the library that speech-dispatcher uses),
and checks:
  - what the spoken text must no longer hold anywhere: a lone letter left to
    the voice, a clock time in digits, a year after "in" in digits, an
    abbreviation in capitals that is not said as a word;
  - that the English subjects speak their English in English;
  - a table of known-good phonemes for the kinds of text that were heard
    wrongly: English, spelled v and w, names and loanwords, years,
    abbreviations, the English "I", an amount that gave the answer away,
    clock times.
Usage: uitspraak.py QUIZ_CHECK DATA_FOLDER
"""
import ctypes
import pathlib
import re
import subprocess
import sys

# The English subjects: each must have its "* Voorlezen: Engels" line.
ENGELSE_ONDERWERPEN = ["engels.txt", "engelse-zinnen.txt", "engels-begin.txt"]
ENGELS_REGEL = "* Voorlezen: Engels"

# Abbreviations in capitals that are said as a word (core's table).
WOORDEN_IN_HOOFDLETTERS = {"NAVO", "NATO", "NASA", "UNESCO", "UNICEF", "HAVO", "MAVO", "AIDS", "OPEC", "IJ",
                           "STOP", "START", "JA", "NEE", "NIET", "GEEN"}

# (kind, file, a piece of the question line as the file has it, field, phonemes that must be heard,
#  phonemes that must not be heard). A field is "vraag", "goed", "fout1" or "fout2".
FONEEMCONTROLES = [
    ("Engels", "engels.txt", '"Thursday"', "vraag", r"T'3:zdeI", r"t'8rzda:j"),
    ("Engels", "engels.txt", '"boek"', "goed", r"b'Uk", r"b'o:k"),
    ("Engels", "engels.txt", '"dertien"', "fout2", r"Tr'i:", r"tr'e:"),
    ("Engels", "engelse-zinnen.txt", '"Ik zwom gisteren"', "goed", r"j'Est3d,eI", r"j'Est@rda:j"),
    ("gespelde v en w", "werkwoorden.txt", "Hij ... elke ochtend", "goed", r"^v#'e: ", None),
    ("gespelde v en w", "ei-ij.txt", "Mijn arm past", "goed", r"^v#'e: ", r"^f'e:"),
    ("namen", "provincies.txt", "Texel", "vraag", r"t'Es@l", r"tEks"),
    ("namen", "bestuur.txt", "Curaçao", "*", r"k'yra:z,VU", r"k'VU"),
    ("namen", "geschiedenis.txt", "de Ruyter", "goed", r"r'Wyt@r", r"r'yit@r"),
    ("namen", "geschiedenis.txt", "Julius Caesar", "fout1", r"s'e:zAr", r"k'a:zAr"),
    ("namen", "klok.txt", "stopwatch", "vraag", r"st'Opv#OtS", r"v#Atx"),
    ("namen", "ei-ij.txt", "skatebaan", "vraag", r"sk'e:tba:n", r"sk'a:t@"),
    ("jaartallen", "geschiedenis.txt", "in 1648", "vraag", r"z,Estinh,Ond@rd,Axt@nv'I:rt@x", r"d'WyzEnt"),
    ("jaartallen", "geschiedenis.txt", "in 1584", "vraag", r"v,EIftinh,Ond@rd", r"d'WyzEnt"),
    ("afkortingen", "geschiedenis.txt", "handelscompagnie", "goed", r"v'e: _!'o: s'e:", r"v'Ok"),
    ("afkortingen", "geschiedenis.txt", "handelscompagnie", "fout1", r"v#'e: _!'i s'e:", r"v#'Ik"),
    ("afkortingen", "heelal.txt", "ruimtestation ISS", "vraag", r"_!'i _!'Es _!'Es", None),
    ("afkortingen", "bestuur.txt", "elke vijf jaar", "fout2", r"n'a:vo:", r"'En _!'a:"),
    ("Engelse I", "engelse-zinnen.txt", "Mag ik naar de wc", "fout2", r"kan aI t@", r"'e:rst@"),
    ("kloktijden", "klok.txt", "staat 14:00", "vraag", r"vI:rt'in _!'yr", r"n'8l"),
    ("kloktijden", "klok.txt", "staat 07:05", "vraag", r"z'e:v@n _!'yr v'EIf", r"n'8l"),
]


class Espeak:
    """espeak-ng's phonemes (as `espeak-ng -x` writes them), from its library."""

    def __init__(self):
        self.lib = ctypes.CDLL("libespeak-ng.so.1")
        self.lib.espeak_Initialize.argtypes = [ctypes.c_int, ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
        self.lib.espeak_SetVoiceByName.argtypes = [ctypes.c_char_p]
        self.lib.espeak_TextToPhonemes.restype = ctypes.c_char_p
        self.lib.espeak_TextToPhonemes.argtypes = [ctypes.POINTER(ctypes.c_void_p), ctypes.c_int, ctypes.c_int]
        if self.lib.espeak_Initialize(2, 0, None, 0) < 0:  # synchronous, no sound
            raise SystemExit("espeak-ng start niet")
        self.stem = None

    def fonemen(self, tekst, stem):
        if stem != self.stem:
            if self.lib.espeak_SetVoiceByName(stem.encode()) != 0:
                raise SystemExit(f"espeak-ng heeft geen stem {stem}")
            self.stem = stem
        buf = ctypes.create_string_buffer(tekst.encode())
        p = ctypes.c_void_p(ctypes.addressof(buf))
        uit = []
        while p.value:
            r = self.lib.espeak_TextToPhonemes(ctypes.byref(p), 1, 0)  # UTF-8 in, ASCII phonemes out
            if r:
                uit.append(r.decode())
        return " ".join(uit)


def lees_tekst(pad):
    data = pad.read_bytes()
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return data.decode("cp1252", errors="replace")


def delen(regel):
    """A line of quiz-check --voorlezen as (language, text) parts."""
    uit = []
    stukken = re.split(r"\[Engels: (.*?)\]", regel)
    for i, stuk in enumerate(stukken):
        if i % 2:
            uit.append(("en", stuk))
        elif stuk.strip():
            uit.append(("nl", stuk.strip()))
    return uit


def voorgelezen(quiz_check, pad):
    """The entries of a file as quiz-check says they are heard."""
    r = subprocess.run([quiz_check, "--voorlezen", str(pad)], capture_output=True, text=True, check=True)
    items = []
    for regel in r.stdout.splitlines():
        m = re.match(r"regel (\d+)$", regel)
        if m:
            items.append({"regel": int(m.group(1)), "fout": []})
            continue
        m = re.match(r"  (vraag|goed|fout): +(.*)$", regel)
        if m and items:
            if m.group(1) == "fout":
                items[-1][f"fout{len(items[-1]['fout']) + 1}"] = delen(m.group(2))
                items[-1]["fout"].append(None)
            else:
                items[-1][m.group(1)] = delen(m.group(2))
    return items


LOSSE_LETTER = re.compile(r"(?<![\w'’\-.])(?!u\b|I\b)[A-Za-z](?![\w'’\-])")
KLOKTIJD = re.compile(r"\b\d{1,2}:\d{2}\b")
JAAR_IN_CIJFERS = re.compile(r"\b(in|rond|sinds|na|voor|van|tot|vanaf|jaar|omstreeks|tussen) 1[1-8]\d\d\b", re.I)
HOOFDLETTERS = re.compile(r"\b[A-Z]{2,6}\b")


def algemene_fouten(tekst):
    fouten = []
    if LOSSE_LETTER.search(tekst):
        fouten.append("een losse letter die de stem moet raden")
    if KLOKTIJD.search(tekst):
        fouten.append("een kloktijd in cijfers")
    if JAAR_IN_CIJFERS.search(tekst):
        fouten.append("een jaartal in cijfers")
    for w in HOOFDLETTERS.findall(tekst):
        if w not in WOORDEN_IN_HOOFDLETTERS and not re.fullmatch(r"[IVX]+", w):
            fouten.append(f"de afkorting {w} als woord")
    return fouten


def main():
    quiz_check, data = sys.argv[1], pathlib.Path(sys.argv[2])
    espeak = Espeak()
    fouten = []
    teksten = 0
    bestanden = {}
    for pad in sorted(data.glob("*.txt")):
        if pad.name in ENGELSE_ONDERWERPEN and not any(
                r.strip().lower() == ENGELS_REGEL.lower() for r in lees_tekst(pad).splitlines()):
            fouten.append(f"{pad.name} mist de regel '{ENGELS_REGEL}'")
        bestanden[pad.name] = pad

    gehoord = {}  # (file, line in the file) -> {field: (parts, phonemes)}
    for naam, pad in bestanden.items():
        regels = lees_tekst(pad).splitlines()
        for item in voorgelezen(quiz_check, pad):
            bron = regels[item["regel"] - 1]
            velden = {}
            for veld in ("vraag", "goed", "fout1", "fout2"):
                ds = item.get(veld, [])
                teksten += 1
                for taal, tekst in ds:
                    if taal == "nl":
                        for f in algemene_fouten(tekst):
                            fouten.append(f"{naam}:{item['regel']} {veld}: {f}: {tekst}")
                velden[veld] = (ds, " ".join(espeak.fonemen(t, taal) for taal, t in ds))
            gehoord[(naam, bron)] = velden
            # An English subject: English answers where the question asks
            # "in het Engels", English quotes where it does not.
            if naam in ENGELSE_ONDERWERPEN:
                vraag = bron.split(";")[-1]
                if "in het engels" in vraag.lower():
                    for veld in ("goed", "fout1", "fout2"):
                        if any(taal != "en" for taal, _ in velden[veld][0]):
                            fouten.append(f"{naam}:{item['regel']} {veld}: niet in het Engels")
                elif '"' in vraag and not any(taal == "en" for taal, _ in velden["vraag"][0]):
                    fouten.append(f"{naam}:{item['regel']} vraag: het Engelse woord niet in het Engels")

    for soort, naam, stuk, veld, moet, mag_niet in FONEEMCONTROLES:
        gevonden = [v for (n, bron), v in gehoord.items() if n == naam and stuk in bron]
        if not gevonden:
            fouten.append(f"{soort}: geen regel met {stuk!r} in {naam}")
            continue
        for velden in gevonden:
            kandidaten = velden.values() if veld == "*" else [velden[veld]]
            fon = " | ".join(f for _, f in kandidaten)
            if moet and not re.search(moet, fon, re.M):
                fouten.append(f"{soort}: {naam} {stuk!r} {veld}: {moet!r} niet gehoord in {fon!r}")
            if mag_niet and re.search(mag_niet, fon):
                fouten.append(f"{soort}: {naam} {stuk!r} {veld}: {mag_niet!r} gehoord in {fon!r}")

    print(f"{teksten} teksten uit {len(bestanden)} bestanden beluisterd, {len(FONEEMCONTROLES)} foneemcontroles.")
    for f in fouten:
        print("FOUT", f)
    return 1 if fouten else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Builds the page's shell: quiz.html.in with the style sheet, the page's
script, the pictures (from the XPM files in resources/, as PNG) and the
subset fonts (WOFF2, from Debian's Liberation Sans) written into it. What
emscripten adds (the game compiled to WebAssembly) goes where the shell says
{{{ SCRIPT }}}; the single file's shell also says {{{ KERN }}} where its
module goes (see maak-enkel.py).

Usage: maak-pagina.py WEBMAP RESOURCES FONTMAP INDELING.json UIT.html [ICOONMAP]
INDELING.json is the panel's layout table, as core's table writes it.
With ICOONMAP the program's icon is also written there as PNG, 192 and 512
pixels wide, for the installable site.
"""
import base64
import io
import json
import re
import struct
import sys
import zlib
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

# The characters a Dutch classroom file uses: ASCII, Latin-1, the
# Windows-1252 extras (quotes, dashes, euro, ellipsis) and the arrows.
TEKENS = (list(range(0x20, 0x7F)) + list(range(0xA0, 0x100)) +
          [0x152, 0x153, 0x160, 0x161, 0x178, 0x17D, 0x17E, 0x192, 0x2C6, 0x2DC,
           0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E,
           0x2020, 0x2021, 0x2022, 0x2026, 0x2030, 0x2039, 0x203A, 0x20AC, 0x2122])


def lees_xpm(pad):
    """An XPM picture as (width, height, rows of (r, g, b, a))."""
    regels = re.findall(r'"((?:[^"\\]|\\.)*)"', Path(pad).read_text(encoding='latin-1'))
    breedte, hoogte, kleuren, per = (int(x) for x in regels[0].split()[:4])
    palet = {}
    for regel in regels[1:1 + kleuren]:
        sleutel, rest = regel[:per], regel[per:].split()
        waarde = rest[rest.index('c') + 1]
        if waarde.lower() == 'none':
            palet[sleutel] = (0, 0, 0, 0)
        else:
            h = waarde.lstrip('#')
            palet[sleutel] = (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), 255)
    rijen = []
    for regel in regels[1 + kleuren:1 + kleuren + hoogte]:
        rijen.append([palet[regel[i:i + per]] for i in range(0, breedte * per, per)])
    return breedte, hoogte, rijen


def png(breedte, hoogte, rijen, schaal=1):
    def blok(soort, data):
        return struct.pack('>I', len(data)) + soort + data + struct.pack('>I', zlib.crc32(soort + data))
    ruw = bytearray()
    for rij in rijen:
        regel = bytearray()
        for pixel in rij:
            regel += bytes(pixel) * schaal
        for _ in range(schaal):
            ruw += b'\0' + regel
    kop = struct.pack('>IIBBBBB', breedte * schaal, hoogte * schaal, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + blok(b'IHDR', kop) + blok(b'IDAT', zlib.compress(bytes(ruw), 9)) +
            blok(b'IEND', b''))


def plaatje(pad, transparant):
    breedte, hoogte, rijen = lees_xpm(pad)
    if transparant:
        # The colour of the bottom-left pixel is see-through, as in the window.
        doorzichtig = rijen[-1][0]
        rijen = [[(0, 0, 0, 0) if p == doorzichtig else p for p in rij] for rij in rijen]
    return 'data:image/png;base64,' + base64.b64encode(png(breedte, hoogte, rijen)).decode()


def font(pad):
    opties = subset.Options()
    opties.flavor = 'woff2'
    opties.layout_features = ['kern']
    opties.name_IDs = ['*']
    opties.notdef_outline = True
    f = TTFont(pad)
    s = subset.Subsetter(opties)
    s.populate(unicodes=TEKENS)
    s.subset(f)
    uit = io.BytesIO()
    f.flavor = 'woff2'
    f.save(uit)
    return base64.b64encode(uit.getvalue()).decode()


# Liberation Sans for where Arial is missing, as the page's own fonts. They
# are handed to the browser as blob: URLs, which it fetches and decodes only
# when a text needs them, as it would a style sheet's @font-face.
LETTERS = """for (const gewicht of ['400', '700']) {
  const blok = document.getElementById('letter-' + gewicht);
  const tekst = blok.textContent;
  blok.remove();
  const bytes = uitBase64(tekst);
  const adres = URL.createObjectURL(new Blob([bytes], { type: 'font/woff2' }));
  document.fonts.add(new FontFace('Liberation Sans', `url(${adres}) format('woff2')`, { weight: gewicht }));
}
"""


def main():
    webmap, bronnen, fontmap, indeling, uit = (Path(a) for a in sys.argv[1:6])
    icoonmap = Path(sys.argv[6]) if len(sys.argv) > 6 else None

    plaatjes = {}
    for xpm in sorted(bronnen.glob('*.xpm')):
        if xpm.name == 'icoon.xpm':
            continue
        plaatjes[xpm.name] = {'gewoon': plaatje(xpm, False), 'transparant': plaatje(xpm, True)}
    # The program's icon: its own transparent colour is "None".
    icoon = 'data:image/png;base64,' + base64.b64encode(png(*lees_xpm(bronnen / 'icoon.xpm'))).decode()

    stijl = (webmap / 'quiz.css').read_text(encoding='utf-8')
    # The fonts as base64 in blocks of their own, not as data: URLs in the
    # style sheet, which the browser would have to read through at every
    # start even where Arial is there and they are never used (LETTERS).
    letters = ''.join(
        '<script type="application/octet-stream" id="letter-%s">%s</script>\n'
        % (gewicht, font(fontmap / bestand))
        for gewicht, bestand in (('400', 'LiberationSans-Regular.ttf'), ('700', 'LiberationSans-Bold.ttf')))
    letters += '<script>\n%s</script>' % LETTERS
    script = (webmap / 'quiz.js').read_text(encoding='utf-8')
    sjabloon = (webmap / 'quiz.html.in').read_text(encoding='utf-8')
    site = ('<link rel="manifest" href="manifest.webmanifest">\n<script>const QUIZ_SITE = true;</script>'
            if icoonmap else '')
    # The single file gets the game's module near the top (maak-enkel.py);
    # the site loads it from a file of its own.
    kern = '' if icoonmap else '{{{ KERN }}}'
    pagina = (sjabloon.replace('@SITE@', site)
              .replace('@KERN@\n', kern + '\n' if kern else '')
              .replace('@STIJL@', stijl)
              .replace('@LETTERS@', letters)
              .replace('@ICOON@', icoon)
              .replace('@PLAATJES@', json.dumps(plaatjes))
              .replace('@INDELING@', json.dumps(json.loads(indeling.read_text(encoding='utf-8')),
                                                ensure_ascii=False, separators=(',', ':')).replace('</', '<\\/'))
              .replace('@SCRIPT@', script))
    Path(uit).write_text(pagina, encoding='utf-8')

    if icoonmap:
        icoonmap.mkdir(parents=True, exist_ok=True)
        breedte, hoogte, rijen = lees_xpm(bronnen / 'icoon.xpm')
        for maat in (192, 512):
            schaal = maat // breedte
            (icoonmap / f'icoon-{maat}.png').write_bytes(png(breedte, hoogte, rijen, schaal))


if __name__ == '__main__':
    main()

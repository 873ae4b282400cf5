#!/usr/bin/env python3
"""Writes the single quiz.html: the page's shell with the game's script and
its WebAssembly module written in, from the site's build of the same game.

The module stands near the top of the page, compressed and as base64 in a
block of its own (not inside a script, which the browser would have to
parse as code), and is unpacked and compiled while the browser reads the
rest of the page; the game's script then takes the compiled module through
emscripten's instantiateWasm hook instead of decoding a data: URL after the
page has been read.

Usage: maak-enkel.py SCHIL.html KERN.js KERN.wasm UIT.html
"""
import base64
import subprocess
import sys
from pathlib import Path

# Unpacks and compiles the module. It is written compressed (zlib's
# format), which takes some 150 KB off the page: the browser reads every
# byte of the page before it can start the game. A browser without
# DecompressionStream (Safari before 16.4, Firefox before 113) unpacks it
# with the page's own inflater (inflate.js). A browser that cannot compile
# it (older than 2021: no WebAssembly exception handling) gets the reason in
# the page's own message box instead of a grey page.
KERN = """<script type="application/octet-stream" id="kern">%s</script>
<script>
%s
const QUIZ_KERN = (() => {
  const blok = document.getElementById('kern');
  const tekst = blok.textContent;
  blok.remove();
  const bytes = uitBase64(tekst);
  if (typeof DecompressionStream === 'function') {
    // Compiled as it is unpacked: the browser's streaming compiler is done
    // well before the game's script asks for the module.
    const uit = new Response(bytes).body.pipeThrough(new DecompressionStream('deflate'));
    return WebAssembly.compileStreaming(new Response(uit, { headers: { 'Content-Type': 'application/wasm' } }));
  }
  return Promise.resolve().then(() => WebAssembly.compile(inflate(bytes.subarray(2))));
})();
</script>"""

# The game's script, after the hook that hands it the module. The magic
# comment (as at the top of quiz.js) asks chromium to compile every function
# of the script at once rather than each on its first call: nearly all of
# them run while the game starts, and compiling them one by one took some
# 10 ms more.
HAAK = """<script>
Module.instantiateWasm = (imports, klaar) => {
  QUIZ_KERN.then((module) => WebAssembly.instantiate(module, imports)).then((instance) => klaar(instance), () => {
    document.getElementById('meldingtitel').textContent = 'Quiz';
    document.getElementById('meldingtekst').textContent =
      'Deze browser is te oud voor de quiz. Open hem in een nieuwere versie van Chrome, Edge, Firefox of Safari.';
    document.getElementById('meldingscherm').hidden = false;
  });
  return {};
};
</script>
<script>
//# allFunctionsCalledOnLoad
%s
</script>"""


def main():
    schil, script, module, uit = (Path(a) for a in sys.argv[1:5])
    code = script.read_text(encoding='utf-8')
    if '</script' in code.lower():
        sys.exit(f'{script}: the script contains "</script", which would end it inside the page')
    pagina = schil.read_text(encoding='utf-8')
    for merk in ('{{{ KERN }}}', '{{{ SCRIPT }}}'):
        if pagina.count(merk) != 1:
            sys.exit(f'{schil}: {merk} should stand once')
    inflater = (Path(__file__).parent / 'inflate.js').read_text(encoding='utf-8')
    # zopfli writes the same zlib format as zlib itself, some 6 % smaller:
    # about 5 KB off the page, which the browser unpacks just the same.
    pakket = base64.b64encode(subprocess.run(['zopfli', '--zlib', '-c', str(module)], check=True,
                                             stdout=subprocess.PIPE).stdout).decode()
    pagina = (pagina.replace('{{{ KERN }}}', KERN % (pakket, inflater))
              .replace('{{{ SCRIPT }}}', HAAK % code))
    uit.write_text(pagina, encoding='utf-8')


if __name__ == '__main__':
    main()

// How the single file brings the game in: the module is written compressed
// into the page and unpacked by the browser's DecompressionStream, or by the
// page's own inflater where the browser has none; a browser that cannot run
// the game says so in the page.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { openBrowser, laad, kiesOnderwerp, tekst, QUIZ_URL, SITE } from './hulp.mjs';

const inflate = new Function(`${fs.readFileSync(new URL('../inflate.js', import.meta.url), 'utf8')}\nreturn inflate;`)();

const vragen = Buffer.from('Wat is de hoofdstad van Nederland?|Den Haag|Amsterdam|Rotterdam\r\n'.repeat(400));
// [what, bytes, zlib's options, the first block's type: 0 stored, 1 fixed, 2 dynamic]
const gevallen = [
  ['random bytes', crypto.randomBytes(150000), {}, 0],
  ['a short text', Buffer.from('Goed zo!'), {}, 1],
  ['a question file', vragen, {}, 2],
  ['a question file, fixed codes only', vragen, { strategy: zlib.constants.Z_FIXED }, 1],
  ['a question file, not packed', vragen, { level: 0 }, 0],
  ['the game\'s module', fs.readFileSync(path.join(SITE, 'index.wasm')), { level: 9 }, 2],
];

for (const [wat, bytes, opties, soort] of gevallen) {
  test(`the page's inflater unpacks what zlib packed: ${wat}`, () => {
    const gepakt = zlib.deflateSync(bytes, opties);
    assert.equal((gepakt[2] >> 1) & 3, soort, 'the block type this case is for');
    assert.ok(Buffer.from(inflate(gepakt.subarray(2))).equals(bytes));
  });
}

test('the page\'s inflater refuses a stream that ends early', () => {
  assert.throws(() => inflate(zlib.deflateSync(vragen).subarray(2, 60)), /ends early/);
});

test('a browser without DecompressionStream and fromBase64 unpacks the game itself and plays', async () => {
  const b = await openBrowser();
  const { page } = b;
  try {
    await page.addInitScript(() => {
      delete window.DecompressionStream;
      delete Uint8Array.fromBase64;
    });
    await laad(page, QUIZ_URL);
    assert.equal(await page.evaluate(() => typeof DecompressionStream), 'undefined');
    await page.locator('#NaamSpeler1Edit').fill('Anaïs');
    await kiesOnderwerp(page, 'Rekenen', 'Getallen tot 20 (groep 3)');
    await page.locator('#StartKwisButton').click();
    await page.locator('#Labela:enabled').waitFor();
    assert.notEqual(await tekst(page, 'Labelvraag'), '');
    assert.deepEqual(b.fouten, []);
  } finally {
    await b.sluit();
  }
});

test('a browser that cannot compile the game says so in Dutch', async () => {
  const b = await openBrowser();
  const { page } = b;
  try {
    await page.addInitScript(() => {
      const weiger = () => Promise.reject(new WebAssembly.CompileError('exception handling'));
      WebAssembly.compile = weiger;
      WebAssembly.compileStreaming = weiger;
    });
    await page.goto(QUIZ_URL);
    const melding = page.getByRole('alertdialog');
    await melding.waitFor();
    assert.match(await melding.textContent(), /Deze browser is te oud voor de quiz\./);
  } finally {
    await b.sluit();
  }
});

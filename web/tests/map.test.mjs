// The teacher's own folder: picked with "Map kiezen…" (here through the
// folder input that browsers without the File System Access API use), read
// through the game's own look-up rules, and never written to.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { openBrowser, laad, kiesOnderwerp, tekst, QUIZ_URL } from './hulp.mjs';

const cp1252 = (s) => Buffer.from(s, 'latin1');  // the texts below hold Latin-1 letters only

// A folder as copied from a Windows PC: other cases of the names, a menu in
// Windows-1252 that names its question file with an accent, and that file
// under its UTF-8 name. Quotes and a backslash stand in the texts as
// teachers type them.
function juffrouwsMap() {
  const wortel = fs.mkdtempSync(path.join(os.tmpdir(), 'quiz-map-'));
  const map = path.join(wortel, 'Juf Anaïs');
  fs.mkdirSync(path.join(map, 'Data'), { recursive: true });
  fs.mkdirSync(path.join(map, 'menus'));
  fs.writeFileSync(path.join(map, 'menus', 'Menus.txt'),
                   cp1252('* Menu van juf Anaïs\r\nTopografie\r\nProvinciën van Fryslân;fryslân\r\n' +
                          'Steden \\ dorpen;fryslân\r\n'));
  const vragen = ['Leeuwarden;Groningen;Assen;Wat is de hoofdstad van "Fryslân"?',
                  'Sneek;Zwolle;Emmen;Welke stad ligt in "Fryslân"?',
                  'Waddenzee;Noordzee;Oostzee;Welke zee ligt ten noorden van "Fryslân"?',
                  'Friese;Groningse;Drentse;Hoe heet de taal van "Fryslân" in het Nederlands?',
                  'Elfstedentocht;Vierdaagse;Zevenheuvelenloop;Welke schaatstocht gaat door "Fryslân"?',
                  'Terschelling;Texel;Rottum;Welk eiland hoort bij "Fryslân"?'];
  fs.writeFileSync(path.join(map, 'Data', 'Fryslân.txt'), cp1252(vragen.join('\r\n') + '\r\n'));
  return { wortel, map };
}

// Every file's path, size, time and content.
function afdruk(map) {
  const uit = [];
  for (const naam of fs.readdirSync(map, { recursive: true }).sort()) {
    const pad = path.join(map, naam);
    const s = fs.statSync(pad);
    uit.push([naam, s.size, s.mtimeMs,
              s.isFile() ? crypto.createHash('sha256').update(fs.readFileSync(pad)).digest('hex') : 'map']);
  }
  return uit;
}

async function kiesMap(page, map) {
  const kiezer = page.waitForEvent('filechooser');
  await page.getByRole('button', { name: 'Opties' }).click();
  await page.getByRole('button', { name: 'Map kiezen\u2026' }).click();
  await (await kiezer).setFiles(map);
}

test('a Windows folder with an accented Windows-1252 menu is read, played and left as it was', async () => {
  const { wortel, map } = juffrouwsMap();
  const voor = afdruk(map);
  const b = await openBrowser();
  const { page } = b;
  try {
    // As in a browser that offers no folder handles.
    await page.addInitScript(() => { delete window.showDirectoryPicker; });
    await laad(page, QUIZ_URL);
    await kiesMap(page, map);
    await page.getByRole('button', { name: 'Topografie', exact: true }).waitFor();
    assert.equal(await page.getByRole('button', { name: 'Rekenen', exact: true }).count(), 0);
    assert.match(await page.locator('#menubalk').textContent(), /Steden \\ dorpen/);

    await page.locator('#NaamSpeler1Edit').fill('Anaïs');
    await kiesOnderwerp(page, 'Topografie', 'Provinciën van Fryslân');
    assert.equal(await tekst(page, 'GekozenCategorieLabel'), 'Gekozen onderwerp: Topografie - Provinciën van Fryslân');
    await page.locator('#StartKwisButton').click();
    assert.match(await tekst(page, 'Labelvraag'), /"Fryslân"/);
    await page.locator('#Labela').click();
    assert.match(await tekst(page, 'KwisInfoLabel'), /^(Goed|Niet goed, het moest zijn: .+)$/);
    assert.deepEqual(b.fouten, []);
    assert.deepEqual(afdruk(map), voor);
  } finally {
    await b.sluit();
    fs.rmSync(wortel, { recursive: true, force: true });
  }
});

test('a folder without DATA and MENUS gives a message and keeps what was loaded', async () => {
  const wortel = fs.mkdtempSync(path.join(os.tmpdir(), 'quiz-map-'));
  fs.mkdirSync(path.join(wortel, 'Foto\'s'));
  fs.writeFileSync(path.join(wortel, 'Foto\'s', 'klas.jpg'), crypto.randomBytes(4096));
  const b = await openBrowser();
  const { page } = b;
  try {
    await page.addInitScript(() => { delete window.showDirectoryPicker; });
    await laad(page, QUIZ_URL);
    await kiesMap(page, wortel);
    const melding = page.getByRole('alertdialog', { name: 'Map kiezen' });
    await melding.waitFor();
    assert.match(await page.locator('#meldingtekst').textContent(), /geen mappen DATA en MENUS/);
    await page.locator('#meldingok').click();
    assert.equal(await page.getByRole('button', { name: 'Rekenen', exact: true }).count(), 1);
  } finally {
    await b.sluit();
    fs.rmSync(wortel, { recursive: true, force: true });
  }
});

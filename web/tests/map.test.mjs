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

// A folder for the table below: `bestanden` maps paths to contents (a
// number: that many bytes).
function maakMap(bestanden) {
  const wortel = fs.mkdtempSync(path.join(os.tmpdir(), 'quiz-map-'));
  const map = path.join(wortel, 'Juf Mies');
  fs.mkdirSync(map);
  for (const [naam, inhoud] of Object.entries(bestanden)) {
    fs.mkdirSync(path.dirname(path.join(map, naam)), { recursive: true });
    if (typeof inhoud === 'number') {
      fs.writeFileSync(path.join(map, naam), '');
      fs.truncateSync(path.join(map, naam), inhoud);
    } else {
      fs.writeFileSync(path.join(map, naam), inhoud);
    }
  }
  return { wortel, map };
}

const VRAGEN = Array.from({ length: 12 }, (_, i) => `${i + 2};${i + 3};${i + 4};Hoeveel is ${i + 1} + 1?`)
  .join('\r\n') + '\r\n';
const MENU = 'Rekenen\r\nOptellen;optellen\r\nDelen;delen\r\n';

// Each fault of a chosen folder gets its reason, in the file checker's words.
const MAPFOUTEN = [
  { naam: 'an empty folder', bestanden: {}, melding: /^De gekozen map is leeg: er staan geen mappen DATA en MENUS in\.$/ },
  { naam: 'no MENUS.TXT', bestanden: { 'DATA/optellen.txt': VRAGEN, 'MENUS/menu.txt': MENU },
    melding: /^In de map "Juf Mies" is iets niet in orde\.\n\nMENUS\/MENUS\.TXT: Dit bestand bestaat niet\. Het programma leest alleen het bestand MENUS\.TXT in de map MENUS, naast de map DATA\.$/ },
  { naam: 'a MENUS.TXT that is a Word document',
    bestanden: { 'DATA/optellen.txt': VRAGEN,
                 'MENUS/MENUS.TXT': Buffer.concat([Buffer.from('PK\x03\x04'), Buffer.alloc(26), Buffer.from('word/document.xml')]) },
    melding: /MENUS\/MENUS\.TXT: Dit is geen platte tekst maar een Word-document \(\.docx\), met een naam die op \.txt eindigt\./ },
  { naam: 'no DATA', bestanden: { 'MENUS/MENUS.TXT': MENU },
    melding: /^In de map "Juf Mies" is iets niet in orde\.\n\nDATA: De map DATA met de vragenbestanden is niet gevonden \(die hoort naast de map van het menubestand\)\.$/ },
  { naam: 'a question file too large to read', bestanden: { 'DATA/optellen.txt': VRAGEN, 'DATA/groot.txt': 17 << 20, 'MENUS/MENUS.TXT': MENU },
    melding: /^In de map "Juf Mies" is iets niet in orde\.\n\nDATA\/groot\.txt: Dit bestand is te groot om te lezen\.$/ },
];

test('a chosen folder that cannot be played says what is wrong with it', async () => {
  const b = await openBrowser();
  const { page } = b;
  const mappen = [];
  try {
    await page.addInitScript(() => { delete window.showDirectoryPicker; });
    await laad(page, QUIZ_URL);
    for (const geval of MAPFOUTEN) {
      const m = maakMap(geval.bestanden);
      mappen.push(m.wortel);
      await kiesMap(page, m.map);
      await page.getByRole('alertdialog', { name: 'Map kiezen' }).waitFor();
      assert.match(await page.locator('#meldingtekst').textContent(), geval.melding, geval.naam);
      await page.locator('#meldingok').click();
    }

    // A folder that is in order says nothing; a subject whose question file
    // is missing says so and cannot be started.
    const m = maakMap({ 'DATA/optellen.txt': VRAGEN, 'MENUS/MENUS.TXT': MENU });
    mappen.push(m.wortel);
    await kiesMap(page, m.map);
    await page.getByRole('button', { name: 'Rekenen', exact: true }).waitFor();
    assert.equal(await page.locator('#meldingscherm').isHidden(), true);
    await page.locator('#NaamSpeler1Edit').fill('Mies');
    await kiesOnderwerp(page, 'Rekenen', 'Optellen');
    assert.equal(await tekst(page, 'GekozenCategorieLabel'), 'Gekozen onderwerp: Rekenen - Optellen');
    await kiesOnderwerp(page, 'Rekenen', 'Delen');
    await page.getByRole('alertdialog', { name: 'Geen vragen gevonden' }).waitFor();
    await page.locator('#meldingok').click();
    // As in the window: the subject chosen before keeps its label, and no
    // round can start.
    assert.equal(await tekst(page, 'GekozenCategorieLabel'), 'Gekozen onderwerp: Rekenen - Optellen');
    assert.equal(await page.locator('#StartKwisButton').isDisabled(), true);
    assert.deepEqual(b.fouten, []);
  } finally {
    await b.sluit();
    for (const w of mappen) fs.rmSync(w, { recursive: true, force: true });
  }
});

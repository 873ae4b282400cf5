// The scenario table (tests/scenarios/toetsen.txt) played against the page
// in Debian's chromium, with real key, mouse and touch events, in one
// browser session. After each step the facts are read from what the page
// shows: which screen is displayed, the painted texts, the colour behind
// each answer, the letter painted before it, which controls can be pressed
// and which Tab reaches. The only hook is Module.vasteTrekking(), which
// makes every draw 0 so that the right answer stands in A.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { openBrowser, laad, kiesOnderwerp, QUIZ_URL } from './hulp.mjs';

const TABEL = new URL('../../tests/scenarios/toetsen.txt', import.meta.url);

// The table: [{ naam, stappen: [{ regel, wat, waarde, feiten: [[feit, waarde]] }] }].
function leesTabel() {
  const scenarios = [];
  const woord = (s) => {
    const t = s.trim();
    const spatie = t.indexOf(' ');
    return spatie < 0 ? [t, ''] : [t.slice(0, spatie), t.slice(spatie + 1).trim()];
  };
  fs.readFileSync(TABEL, 'utf8').split('\n').forEach((r, i) => {
    const regel = r.trim();
    if (!regel || regel.startsWith('#')) return;
    const [stapDeel, feitDeel] = regel.split('=>');
    const [wat, waarde] = woord(stapDeel);
    if (wat === 'scenario') {
      scenarios.push({ naam: waarde, stappen: [] });
      return;
    }
    const feiten = (feitDeel || '').split(';').filter((f) => f.trim()).map(woord);
    scenarios.at(-1).stappen.push({ regel: i + 1, wat, waarde, feiten });
  });
  return scenarios;
}

const TOETSEN = { 1: '1', 2: '2', 3: '3', a: 'a', b: 'b', c: 'c', Enter: 'Enter', Spatie: ' ', Rechts: 'ArrowRight',
                  R: 'r' };
const BESTURINGEN = { A: 'Labela', B: 'Labelb', C: 'Labelc', Start: 'StartKwisButton', Volgende: 'VolgendeVraagBitBtn',
                      Stop: 'StopDezeRondeBitBtn' };
const ONDERWERP = ['Rekenen', 'Getallen tot 20 (groep 3)'];

function toets(naam) {
  assert.ok(naam in TOETSEN, `unknown key ${naam}`);
  return TOETSEN[naam];
}

const focusId = (page) => page.evaluate(() => document.activeElement && document.activeElement.id);

async function doe(page, stap, staat) {
  const { wat, waarde } = stap;
  switch (wat) {
    case 'naam':
      await page.keyboard.type(waarde);
      return;
    case 'onderwerp':
      await kiesOnderwerp(page, ...ONDERWERP);
      return;
    case 'klik':
      await page.locator('#' + (BESTURINGEN[waarde] || waarde)).click();
      return;
    case 'tik':
      await page.locator('#' + (BESTURINGEN[waarde] || waarde)).tap();
      return;
    case 'toets':
      await page.keyboard.press(toets(waarde));
      return;
    case 'houd':
    case 'herhaal':
      // A second down of a key that is down is an auto-repeat.
      await page.keyboard.down(toets(waarde));
      return;
    case 'los':
      await page.keyboard.up(toets(waarde));
      return;
    case 'tab': {
      const doel = BESTURINGEN[waarde] || waarde;
      let tabs = 0;
      do {
        await page.keyboard.press('Tab');
      } while (++tabs < 60 && await focusId(page) !== doel);
      assert.equal(await focusId(page), doel);
      return;
    }
    case 'tabrond':
      staat.bereikt = new Set();
      for (let i = 0; i < 60; ++i) {
        await page.keyboard.press('Tab');
        staat.bereikt.add(await focusId(page));
      }
      return;
    case 'wacht':
      await page.waitForFunction(() => !document.getElementById('VolgendeVraagBitBtn').disabled ||
                                       !document.getElementById('Labela').disabled);
      return;
    case 'ja':
    case 'nee':
      await page.locator(wat === 'ja' ? '#vraagja' : '#vraagnee').click();
      return;
    default:
      assert.fail(`unknown step ${wat}`);
  }
}

async function feit(page, naam, verwacht, staat) {
  const zichtbaar = (id) => page.locator('#' + id).isVisible();
  const tekst = (id) => page.locator('#' + id).innerText();
  const kanDrukken = async (id) => await zichtbaar(id) && await page.locator('#' + id).isEnabled();
  switch (naam) {
    case 'scherm':
      return await zichtbaar('StartPanel') ? 'start' : await zichtbaar('VraagEnAntwoordPanel') ? 'vraag' : '?';
    case 'goed': return tekst('AantalGoedSpeler1Panel');
    case 'fout': return tekst('AantalFoutSpeler1Panel');
    case 'nog': return tekst('NogTeDoenPanel');
    case 'volgende': return await kanDrukken('VolgendeVraagBitBtn') ? 'aan' : 'uit';
    case 'antwoorden': return await kanDrukken('Labela') ? 'aan' : 'uit';
    case 'open': return await zichtbaar('vraagscherm') ? 'ja' : 'nee';
    case 'gesloten': return await page.locator('#MainPanel').count() === 0 ? 'ja' : 'nee';
    case 'letters': {
      const letters = await page.evaluate(() => ['Labela', 'Labelb', 'Labelc'].map((id) =>
        getComputedStyle(document.getElementById(id), '::before').content));
      if (letters.join() === '"A","B","C"') return 'ja';
      return letters.every((l) => l === 'none' || l === 'normal') ? 'nee' : letters.join();
    }
    case 'gemarkeerd': {
      const kleuren = await page.evaluate(() => ['Labela', 'Labelb', 'Labelc'].map((id) =>
        getComputedStyle(document.getElementById(id)).backgroundColor));
      const uit = [];
      kleuren.forEach((k, i) => {
        if (k === 'rgb(255, 255, 0)') return;
        const oordeel = { 'rgb(0, 255, 0)': 'goed', 'rgb(255, 0, 0)': 'fout' }[k] || k;
        uit.push(`${'ABC'[i]} ${oordeel}`);
      });
      return uit.length ? uit.join(', ') : '-';
    }
    case 'bereikt': {
      const [besturing] = verwacht.split(' ');
      return `${besturing} ${staat.bereikt.has(besturing) ? 'ja' : 'nee'}`;
    }
    default:
      assert.fail(`unknown fact ${naam}`);
  }
}

test('the page shows what the scenario table says', async (t) => {
  const b = await openBrowser({ hasTouch: true });
  try {
    await laad(b.page, QUIZ_URL);
    for (const scenario of leesTabel()) {
      await t.test(scenario.naam, async () => {
        // A fresh start screen: the page loaded again, every draw 0.
        await laad(b.page, QUIZ_URL);
        await b.page.evaluate(() => {
          Module.vasteTrekking();
          Pagina.start('/quiz/quiz');
        });
        assert.equal(await focusId(b.page), 'NaamSpeler1Edit');
        const staat = {};
        for (const stap of scenario.stappen) {
          const waar = `line ${stap.regel}: ${stap.wat} ${stap.waarde}`;
          await doe(b.page, stap, staat);
          for (const [naam, verwacht] of stap.feiten) {
            assert.equal(await feit(b.page, naam, verwacht, staat), verwacht, `${waar} => ${naam}`);
          }
        }
      });
    }
    assert.deepEqual(b.fouten, []);
  } finally {
    await b.sluit();
  }
});

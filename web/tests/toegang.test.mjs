// Every child: an axe-core audit of the page on each screen and with its
// dialog open, and reading aloud through a stand-in for the browser's
// speechSynthesis that records what is said (headless chromium has no
// voices).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { openBrowser, laad, kiesOnderwerp, tekst, QUIZ_URL } from './hulp.mjs';

const require = createRequire(import.meta.url);
const AXE = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

async function audit(page, wat) {
  await page.addScriptTag({ content: AXE });
  const uitslag = await page.evaluate(() => axe.run(document, { resultTypes: ['violations'] }));
  const gevonden = uitslag.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  assert.deepEqual(gevonden, [], wat);
}

async function naarKwis(page, spelers = 1) {
  if (spelers === 2) await page.getByLabel('2 spelers').check();
  await page.locator('#NaamSpeler1Edit').fill('Anaïs');
  if (spelers === 2) await page.locator('#NaamSpeler2Edit').fill('Bram');
  await kiesOnderwerp(page, 'Rekenen', 'Tafels (groep 4-5)');
  await page.locator('#StartKwisButton').click();
}

test('axe-core finds no violations on the start screen, the quiz screen, a message and the question', async () => {
  const b = await openBrowser();
  const { page } = b;
  try {
    await laad(page, QUIZ_URL);
    await audit(page, 'start screen');
    await page.getByRole('button', { name: 'Rekenen', exact: true }).click();
    await audit(page, 'menu open');
    await page.keyboard.press('Escape');
    await naarKwis(page);
    await audit(page, 'quiz screen');
    await page.locator('#Labelb').click();
    await audit(page, 'verdict');
    await page.getByRole('button', { name: 'Help' }).click();
    await page.getByRole('button', { name: 'Info' }).click();
    await audit(page, 'message');
    assert.deepEqual(b.fouten, []);
  } finally {
    await b.sluit();
  }
});

test('the controls carry Dutch names for screen readers, and a message keeps the focus without inert', async () => {
  const b = await openBrowser();
  const { page } = b;
  try {
    await laad(page, QUIZ_URL);
    for (const [rol, naam] of [['textbox', 'Naam speler 1'], ['textbox', 'Naam speler 2'],
                               ['radio', '1 speler'], ['radio', '2 spelers'],
                               ['checkbox', 'Fout beantwoorde vragen opnieuw laten zien'],
                               ['button', 'Beginnen met de quiz'], ['button', 'Stop']]) {
      assert.equal(await page.getByRole(rol, { name: naam, exact: true }).count(), 1, naam);
    }
    await naarKwis(page);
    const a = await tekst(page, 'Labela');
    assert.equal(await page.getByRole('button', { name: `Antwoord A: ${a}`, exact: true }).count(), 1);
    assert.equal(await page.getByRole('button', { name: 'Volgende vraag' }).count(), 1);
    assert.equal(await page.getByRole('status').count(), 1);

    // A browser without `inert` (Safari before 15.5): a message keeps the
    // focus, and screen readers see only the message.
    const oud = await b.context.newPage();
    await oud.addInitScript(() => { delete HTMLElement.prototype.inert; });
    await laad(oud, QUIZ_URL);
    await oud.getByRole('button', { name: 'Help' }).click();
    await oud.getByRole('button', { name: 'Info' }).click();
    await oud.getByRole('alertdialog', { name: 'Info' }).waitFor();
    // (From its one button Tab leaves the page, as with `inert`.)
    for (const toets of ['Tab', 'Tab', 'Tab', 'Shift+Tab', 'Shift+Tab', 'Shift+Tab']) {
      await oud.keyboard.press(toets);
      const waar = await oud.evaluate(() => document.activeElement.id || document.activeElement.tagName);
      assert.ok(['meldingok', 'BODY'].includes(waar), `${toets}: ${waar}`);
    }
    assert.equal(await oud.getByRole('button', { name: 'Beginnen met de quiz' }).count(), 0);
    await oud.keyboard.press('Enter');
    assert.equal(await oud.getByRole('button', { name: 'Beginnen met de quiz' }).count(), 1);
    assert.deepEqual(b.fouten, []);
  } finally {
    await b.sluit();
  }
});

// A stand-in for speechSynthesis: `stemmen` are its voices; every text said
// and every cut-off ("<stop>") is recorded in window.gezegd.
function spraakInstaller(stemmen) {
  return `(() => {
    window.gezegd = [];
    const stemmen = ${JSON.stringify(stemmen)};
    const spraak = {
      getVoices: () => stemmen,
      speak: (u) => window.gezegd.push(u.text + ' [' + u.lang + ']'),
      cancel: () => window.gezegd.push('<stop>'),
      addEventListener() {}, removeEventListener() {},
    };
    Object.defineProperty(window, 'speechSynthesis', { value: spraak, configurable: true });
  })();`;
}

test('read aloud says the question and answers, then the verdict, with a Dutch voice', async () => {
  const b = await openBrowser();
  const { page } = b;
  try {
    await page.addInitScript(spraakInstaller([{ lang: 'en-US', name: 'Engels' }, { lang: 'nl-NL', name: 'Nederlands' }]));
    await laad(page, QUIZ_URL);
    await page.getByRole('button', { name: 'Opties' }).click();
    await page.getByRole('menuitemcheckbox', { name: 'Vragen voorlezen' }).click();
    await page.waitForFunction(() =>
      document.getElementById('voorlezen').getAttribute('aria-checked') === 'true');
    await naarKwis(page, 2);
    const [info, vraag, a, bb, c] = await Promise.all(
      ['KwisInfoLabel', 'Labelvraag', 'Labela', 'Labelb', 'Labelc'].map((id) => tekst(page, id)));
    assert.equal(info, 'Vraag voor: Anaïs');
    await page.locator('#Labelc').click();
    const oordeel = await tekst(page, 'KwisInfoLabel');
    // The question is drawn at random from Tafels, whose sums are read as a
    // teacher says them: "7 × 8" is "7 keer 8", "25 : 5" is "25 gedeeld door 5".
    const gesprokenVraag = vraag.replace(/(\d) [×x] (\d)/g, '$1 keer $2').replace(/(\d) : (\d)/g, '$1 gedeeld door $2');
    const gezegd = await page.evaluate(() => window.gezegd);
    // Before the question: the start screen, the chosen subject (its groups
    // read as "4 tot 5") and the subject of the round.
    assert.ok(gezegd.includes('Gekozen onderwerp: Rekenen - Tafels (groep 4 tot 5) [nl-NL]'), gezegd.join('\n'));
    const begin = gezegd.indexOf(`${info} [nl-NL]`);
    assert.ok(begin > 0, gezegd.join('\n'));
    assert.deepEqual(gezegd.slice(begin), [
      `${info} [nl-NL]`,
      `${gesprokenVraag} [nl-NL]`,
      `A: ${a}, B: ${bb}, C: ${c} [nl-NL]`,
      '<stop>',
      `${oordeel} [nl-NL]`,
    ]);
    // R reads the question again, with the verdict given.
    await page.evaluate(() => { window.gezegd = []; });
    await page.keyboard.press('r');
    assert.deepEqual(await page.evaluate(() => window.gezegd), [
      '<stop>', `${gesprokenVraag} [nl-NL]`, `A: ${a}, B: ${bb}, C: ${c} [nl-NL]`, `${oordeel} [nl-NL]`,
    ]);
  } finally {
    await b.sluit();
  }
});

// Voices that come late, as chromium lists speech-dispatcher's after
// seconds: none at first; window.stemmenKomen() gives them and fires
// voiceschanged.
function lateSpraakInstaller(stemmen) {
  return `(() => {
    window.gezegd = [];
    let lijst = [];
    const luisteraars = [];
    const spraak = {
      getVoices: () => lijst,
      speak: (u) => window.gezegd.push(u.text + ' [' + u.lang + ']'),
      cancel: () => window.gezegd.push('<stop>'),
      addEventListener: (soort, f) => { if (soort === 'voiceschanged') luisteraars.push(f); },
      removeEventListener: (soort, f) => {
        const i = luisteraars.indexOf(f);
        if (i >= 0) luisteraars.splice(i, 1);
      },
    };
    window.stemmenKomen = () => {
      lijst = ${JSON.stringify(stemmen)};
      for (const f of [...luisteraars]) f(new Event('voiceschanged'));
    };
    Object.defineProperty(window, 'speechSynthesis', { value: spraak, configurable: true });
  })();`;
}

test('read aloud waits for voices that come late, saying so, as the desktop does', async () => {
  const b = await openBrowser();
  const { page } = b;
  try {
    await page.addInitScript(lateSpraakInstaller([{ lang: 'nl-NL', name: 'Nederlands' }]));
    await laad(page, QUIZ_URL);
    await page.clock.install();
    await page.getByRole('button', { name: 'Opties' }).click();
    await page.getByRole('menuitemcheckbox', { name: 'Vragen voorlezen' }).click();
    const optie = page.locator('#voorlezen');
    await page.waitForFunction(() => document.getElementById('voorlezen').textContent.includes('even geduld'));
    // Ten seconds without voices: still waiting, not given up.
    await page.clock.runFor(10000);
    assert.equal(await optie.isDisabled(), false);
    assert.match(await optie.textContent(), /even geduld/);
    assert.equal(await page.getByRole('alertdialog').count(), 0);
    await page.evaluate(() => window.stemmenKomen());
    await page.waitForFunction(() => document.getElementById('voorlezen').getAttribute('aria-checked') === 'true');
    assert.equal(await optie.textContent(), 'Vragen voorlezen');
    // Switched on, it reads the start screen in the Dutch voice.
    const gezegd = await page.evaluate(() => window.gezegd);
    assert.ok(gezegd.length > 1 && gezegd.filter((t) => t !== '<stop>').every((t) => t.endsWith('[nl-NL]')),
              gezegd.join('\n'));
    assert.deepEqual(b.fouten, []);
  } finally {
    await b.sluit();
  }
});

test('without a Dutch voice read aloud is switched off and says why', async () => {
  const b = await openBrowser();
  const { page } = b;
  try {
    await page.addInitScript(spraakInstaller([{ lang: 'en-US', name: 'Engels' }]));
    await laad(page, QUIZ_URL);
    await page.getByRole('button', { name: 'Opties' }).click();
    await page.getByRole('menuitemcheckbox', { name: 'Vragen voorlezen' }).click();
    const melding = page.getByRole('alertdialog', { name: 'Vragen voorlezen' });
    await melding.waitFor();
    assert.match(await page.locator('#meldingtekst').textContent(), /geen Nederlandse stem/);
    await page.locator('#meldingok').click();
    const optie = page.locator('#voorlezen');
    assert.equal(await optie.isDisabled(), true);
    assert.match(await optie.getAttribute('title'), /geen Nederlandse stem/);
    await naarKwis(page);
    assert.deepEqual(await page.evaluate(() => window.gezegd), []);
  } finally {
    await b.sluit();
  }
});

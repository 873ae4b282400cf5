// Whole rounds in Debian's chromium: one and two players, by mouse, by keys
// and by touch, from file:// (the single quiz.html) and from a server (the
// site). The expected scores come from the verdicts the page shows.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, laad, serveer, kiesOnderwerp, tekst, QUIZ_URL, SITE } from './hulp.mjs';

// The first subject of the first category, as the keys reach it.
const ONDERWERP = ['Rekenen', 'Getallen tot 20 (groep 3)'];

// How a child does each step, per way of input.
const manieren = {
  muis: {
    naam: (page, id, naam) => page.locator('#' + id).fill(naam),
    tweeSpelers: (page) => page.getByLabel('2 spelers').check(),
    kies: (page) => kiesOnderwerp(page, ...ONDERWERP),
    druk: (page, id) => page.locator('#' + id).click(),
    antwoord: (page, i) => page.locator('#Label' + 'abc'[i]).click(),
    volgende: (page) => page.locator('#VolgendeVraagBitBtn').click(),
  },
  toetsen: {
    async naam(page, id, naam) {
      await page.locator('#' + id).focus();
      await page.keyboard.type(naam);
    },
    async tweeSpelers(page) {
      await page.locator('#spelers0').focus();
      await page.keyboard.press('ArrowDown');
    },
    async kies(page) {
      await page.getByRole('button', { name: ONDERWERP[0], exact: true }).focus();
      await page.keyboard.press('Enter');
      await page.keyboard.press('Tab');
      await page.keyboard.press('Enter');
    },
    async druk(page, id) {
      // The child tabs to the button and presses Enter.
      for (let i = 0; i < 40 && await page.evaluate(() => document.activeElement.id) !== id; ++i) {
        await page.keyboard.press('Tab');
      }
      assert.equal(await page.evaluate(() => document.activeElement.id), id);
      await page.keyboard.press('Enter');
    },
    antwoord: (page, i) => page.keyboard.press(['1', 'b', '3'][i]),
    volgende: (page, n) => page.keyboard.press(['Enter', ' ', 'ArrowRight'][n % 3]),
  },
  aanraking: {
    naam: (page, id, naam) => page.locator('#' + id).fill(naam),
    tweeSpelers: (page) => page.getByLabel('2 spelers').tap(),
    async kies(page) {
      await page.getByRole('button', { name: ONDERWERP[0], exact: true }).tap();
      await page.locator('#menubalk ul:not([hidden])').getByRole('button', { name: ONDERWERP[1] }).tap();
    },
    druk: (page, id) => page.locator('#' + id).tap(),
    antwoord: (page, i) => page.locator('#Label' + 'abc'[i]).tap(),
    volgende: (page) => page.locator('#VolgendeVraagBitBtn').tap(),
  },
};

const rondes = [
  { naam: 'one player by mouse from file://', manier: 'muis', spelers: 1, bron: 'bestand', verder: false },
  { naam: 'two players by keys from the server', manier: 'toetsen', spelers: 2, bron: 'server', verder: true },
  { naam: 'one player by touch from the server', manier: 'aanraking', spelers: 1, bron: 'server', verder: true },
  { naam: 'two players by touch from file://', manier: 'aanraking', spelers: 2, bron: 'bestand', verder: false },
];

for (const r of rondes) {
  test(`a round: ${r.naam}`, async () => {
    const m = manieren[r.manier];
    const server = r.bron === 'server' ? await serveer(SITE) : null;
    const b = await openBrowser(r.manier === 'aanraking' ? { hasTouch: true, isMobile: false } : {});
    const { page } = b;
    try {
      await laad(page, server ? server.url : QUIZ_URL);
      const namen = ['Anaïs', 'Bram'];
      if (r.spelers === 2) await m.tweeSpelers(page);
      await m.naam(page, 'NaamSpeler1Edit', namen[0]);
      if (r.spelers === 2) await m.naam(page, 'NaamSpeler2Edit', namen[1]);
      await m.kies(page);
      assert.equal(await tekst(page, 'GekozenCategorieLabel'), `Gekozen onderwerp: ${ONDERWERP.join(' - ')}`);
      await m.druk(page, 'StartKwisButton');
      await page.locator('#VraagEnAntwoordPanel').waitFor({ state: 'visible' });

      const perSpeler = 10;
      assert.equal(await tekst(page, 'AantalVragenPanel'), String(perSpeler));
      const goed = [0, 0];
      const fout = [0, 0];
      const vragen = perSpeler * r.spelers;
      for (let i = 0; i < vragen; ++i) {
        const speler = r.spelers === 2 ? i % 2 : 0;
        if (r.spelers === 2) assert.equal(await tekst(page, 'KwisInfoLabel'), `Vraag voor: ${namen[speler]}`);
        await m.antwoord(page, i % 3);
        const oordeel = await tekst(page, 'KwisInfoLabel');
        if (oordeel.startsWith('Goed')) {
          ++goed[speler];
        } else {
          assert.match(oordeel, /^Niet goed, het moest zijn: /);
          ++fout[speler];
        }
        // The verdict reaches screen readers as the quiz says it: the
        // subject's sums in words, and for a child who plays by keys the
        // keys that stop the round.
        const gezegd = oordeel.replace(/\n/g, ' ').replace(/ \+ /g, ' plus ').replace(/ [-\u2212] /g, ' min ')
          .replace(/ \u00D7 /g, ' keer ')
          .replace('Klik op STOP', r.manier === 'toetsen' ? 'Druk op Tab en dan op Enter om te stoppen' : 'Klik op STOP');
        assert.equal(await tekst(page, 'status'), gezegd);
        if (i === vragen - 1) break;
        // The caterpillar crawls; then the next question may be asked.
        await page.locator('#VolgendeVraagBitBtn:enabled').waitFor();
        await m.volgende(page, i);
        await page.locator('#Labela:enabled').waitFor();
      }
      assert.match(await tekst(page, 'KwisInfoLabel'), /Dit was de laatste vraag\. Klik op STOP$/);
      assert.equal(await tekst(page, 'NogTeDoenPanel'), '0');
      assert.equal(await tekst(page, 'AantalGoedSpeler1Panel'), String(goed[0]));
      assert.equal(await tekst(page, 'AantalFoutSpeler1Panel'), String(fout[0]));
      if (r.spelers === 2) {
        assert.equal(await tekst(page, 'AantalGoedSpeler2Panel'), String(goed[1]));
        assert.equal(await tekst(page, 'AantalFoutSpeler2Panel'), String(fout[1]));
      }

      // Stop: the further round is asked in the page, in Dutch.
      await m.druk(page, 'StopDezeRondeBitBtn');
      const dialoog = page.getByRole('dialog', { name: 'Verder met dit onderwerp?' });
      await dialoog.waitFor();
      assert.equal(await page.locator('#vraagtekst').textContent(),
                   'Er zijn nog meer vragen over dit onderwerp.\nWil je daar mee verder?');
      // The page behind the question takes no clicks.
      assert.equal(await page.locator('#oppervlak').evaluate((e) => e.inert), true);
      const knop = r.verder ? 'vraagja' : 'vraagnee';
      if (r.manier === 'toetsen') {
        if (!r.verder) await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), knop);
        await page.keyboard.press('Enter');
      } else {
        await m.druk(page, knop);
      }
      await dialoog.waitFor({ state: 'hidden' });
      if (r.verder) {
        assert.equal(await page.locator('#VraagEnAntwoordPanel').isVisible(), true);
        assert.equal(await tekst(page, 'AantalGoedSpeler1Panel'), '0');
        assert.equal(await tekst(page, 'NogTeDoenPanel'), await tekst(page, 'AantalVragenPanel'));
        assert.notEqual(await tekst(page, 'Labelvraag'), '');
      } else {
        assert.equal(await page.locator('#StartPanel').isVisible(), true);
        assert.equal(await page.locator('#StartKwisButton').isDisabled(), true);
      }
      assert.deepEqual(b.fouten, []);
    } finally {
      await b.sluit();
      if (server) await server.sluit();
    }
  });
}

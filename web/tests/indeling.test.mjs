// The panel in the page stands where the layout table says, control by
// control, on both screens; the screenshots are kept beside the build for a
// person to look at.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { openBrowser, laad, kiesOnderwerp, QUIZ_URL, BOUW } from './hulp.mjs';

// Each visible control's place within its parent, in the panel's pixels.
function plaatsen(page) {
  return page.evaluate(() => {
    const uit = {};
    for (const e of QUIZ_INDELING.tabel) {
      const d = document.getElementById(e.naam);
      if (!e.ouder || d.getClientRects().length === 0) continue;
      const r = d.getBoundingClientRect();
      const o = document.getElementById(e.ouder).getBoundingClientRect();
      uit[e.naam] = { tabel: [e.left, e.top, e.width, e.height],
                      pagina: [r.left - o.left, r.top - o.top, r.width, r.height] };
    }
    return uit;
  });
}

// Captions sized to their text keep the table's place, not its width.
const NAAR_TEKST = ['Label1', 'Label2', 'Label3'];

function vergelijk(p, namen) {
  for (const naam of namen) {
    assert.ok(p[naam], `${naam} is shown`);
    const { tabel, pagina } = p[naam];
    const verwacht = NAAR_TEKST.includes(naam) ? tabel.slice(0, 2) : tabel;
    assert.deepEqual(pagina.slice(0, verwacht.length).map(Math.round), verwacht, naam);
  }
}

test('every control stands where the layout table says, at scale 1 and with Groot scherm', async () => {
  const b = await openBrowser();
  const { page } = b;
  try {
    await laad(page, QUIZ_URL);
    const tabel = await page.evaluate(() => QUIZ_INDELING.tabel.map((e) => ({ naam: e.naam, ouder: e.ouder })));
    const opStart = new Set(['StartPanel']);
    for (const e of tabel) if (opStart.has(e.ouder)) opStart.add(e.naam);
    const start = tabel.filter((e) => e.ouder && opStart.has(e.naam)).map((e) => e.naam);
    const kwis = tabel.filter((e) => e.ouder && !opStart.has(e.naam)).map((e) => e.naam);
    assert.ok(start.length > 10 && kwis.length > 30);

    vergelijk(await plaatsen(page), start);
    await page.screenshot({ path: path.join(BOUW, 'schermafdruk-start.png') });

    await page.getByLabel('2 spelers').check();
    await page.locator('#NaamSpeler1Edit').fill('Anaïs');
    await page.locator('#NaamSpeler2Edit').fill('Bram');
    await kiesOnderwerp(page, 'Rekenen', 'Optellen en aftrekken tot 100 (groep 3-4)');
    await page.locator('#StartKwisButton').click();
    vergelijk(await plaatsen(page), kwis);
    await page.locator('#Labela').click();
    await page.screenshot({ path: path.join(BOUW, 'schermafdruk-kwis.png') });

    // Groot scherm: the whole panel grows by one factor to fill the window.
    await page.getByRole('button', { name: 'Opties' }).click();
    await page.getByRole('menuitemcheckbox', { name: 'Groot scherm' }).click();
    const { factor, breedte, hoogte, vlak } = await page.evaluate(() => {
      const r = document.getElementById('MainPanel').getBoundingClientRect();
      const o = document.getElementById('oppervlak');
      return { factor: r.width / 760, breedte: r.width, hoogte: r.height,
               vlak: [o.clientWidth, o.clientHeight] };
    });
    assert.ok(factor > 1.1, `factor ${factor}`);
    assert.ok(Math.abs(hoogte / 540 - factor) < 0.001);
    assert.ok(Math.abs(breedte - vlak[0]) < 1 || Math.abs(hoogte - vlak[1]) < 1, 'fills the window');
    const p = await plaatsen(page);
    // (Not a caterpillar: after the answer above it may be crawling.)
    for (const naam of ['Labela', 'ControllPanel', 'Labelvraag']) {
      assert.deepEqual(p[naam].pagina.map((v) => Math.round(v / factor)), p[naam].tabel, naam);
    }
    await page.screenshot({ path: path.join(BOUW, 'schermafdruk-groot.png') });
    assert.deepEqual(b.fouten, []);
  } finally {
    await b.sluit();
  }
});

// Where Arial is missing the page's own Liberation Sans draws the text, in
// both weights. (This machine has Arial's stand-in, so the test asks for the
// page's font by name, which a page's own font takes before an installed one.)
test('the page brings its own Liberation Sans for where Arial is missing', async () => {
  const b = await openBrowser();
  const { page } = b;
  try {
    await laad(page, QUIZ_URL);
    const cdp = await b.context.newCDPSession(page);
    await cdp.send('DOM.enable');
    await cdp.send('CSS.enable');
    const { root } = await cdp.send('DOM.getDocument');
    for (const [id, gewicht] of [['Label1', '400'], ['StartKwisButton', '700']]) {
      await page.evaluate(async ([id, gewicht]) => {
        const d = document.getElementById(id);
        d.style.fontFamily = "'Liberation Sans'";
        d.style.fontWeight = gewicht;
        await document.fonts.ready;
      }, [id, gewicht]);
      const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: '#' + id });
      const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
      assert.deepEqual(fonts.map((f) => [f.familyName, f.isCustomFont]), [['Liberation Sans', true]], id);
    }
    const geladen = await page.evaluate(() => [...document.fonts].map((f) => [f.weight, f.status]));
    assert.deepEqual(geladen, [['400', 'loaded'], ['700', 'loaded']]);
    assert.deepEqual(b.fouten, []);
  } finally {
    await b.sluit();
  }
});

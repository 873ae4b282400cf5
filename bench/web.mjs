// The web page's benchmarks, side by side in one run (not tests):
//   - time from navigation to the start screen, and from there to the first
//     question, for quiz.html from file:// against a blank page from file://
//     (goal: the quiz ready within 3x the blank page's load);
//   - the gzipped size of quiz.html (goal: at most 200 KB, fonts included);
//   - the resident memory of the page's renderer with the quiz against a
//     blank page's (goal: within 30 MB).
// Times are the page's own (from the start of the navigation, as Navigation
// Timing counts), so that the test driver's work does not count, and both
// pages are taken at the first frame after they are ready: the blank page
// after its load event, the quiz after the game has started. The first
// question adds the time from the click on the start button to the first
// frame that shows the question, without the time a child takes to type a
// name and pick a subject.
// Usage (after scripts/test-web.sh has built build-web/ and installed the
// test tools): node bench/web.mjs [RUNS]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { pathToFileURL } from 'node:url';
import { openBrowser, QUIZ_HTML, QUIZ_URL } from '../web/tests/hulp.mjs';

const runs = Number(process.argv[2] || 5);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const leeg = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'quiz-bench-')), 'leeg.html');
fs.writeFileSync(leeg, '<!doctype html><html lang="nl"><title>leeg</title><p>leeg</p></html>');
const LEEG_URL = pathToFileURL(leeg).href;

// The resident memory of the page's own renderer: all of it, and the part
// the page itself made (anonymous and shared memory), without the pages of
// chromium's own program that the renderer has read from disk and that every
// process of the browser shares. The browser runs more than one renderer
// (another grows by some 40 MB in the first second whatever the page), so the
// page's is found as the one that grows when the page touches 64 MB; its size
// is the one before that.
async function rendererGeheugen(context, page) {
  const cdp = await context.browser()?.newBrowserCDPSession?.() ?? await context.newCDPSession(page);
  const renderers = async () => {
    const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
    const status = new Map();
    for (const p of processInfo.filter((q) => q.type === 'renderer')) {
      const tekst = fs.readFileSync(`/proc/${p.id}/status`, 'utf8');
      const kb = (veld) => Number(new RegExp(`${veld}:\\s+(\\d+)`).exec(tekst)[1]);
      status.set(p.id, { rss: kb('VmRSS') / 1024, eigen: (kb('RssAnon') + kb('RssShmem')) / 1024 });
    }
    return status;
  };
  const voor = await renderers();
  await page.evaluate(() => { window.ballast = new Uint8Array(64 << 20).fill(1); });
  const na = await renderers();
  await page.evaluate(() => { delete window.ballast; });
  const eigen = [...voor.keys()].filter((id) => (na.get(id)?.rss ?? 0) - voor.get(id).rss > 48);
  if (eigen.length !== 1) throw new Error(`the page's renderer not found among ${[...voor.keys()]}`);
  return voor.get(eigen[0]);
}

// Marks the first frame after the game has started (the quiz sets
// data-klaar when it has), by the page's clock.
function merkKlaar() {
  new MutationObserver((_, waarnemer) => {
    if (!document.documentElement.dataset.klaar) return;
    waarnemer.disconnect();
    requestAnimationFrame(() => { window.benchKlaar = performance.now(); });
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-klaar'] });
}

// Marks the first frame after the load event, by the page's clock.
function merkGeladen() {
  window.addEventListener('load', () => requestAnimationFrame(() => { window.benchKlaar = performance.now(); }));
}

// One load of `url`: in a browser of its own, or with `gedeeld` in a new
// page of that browser (no memory measure then).
async function meet(url, quiz, gedeeld = null) {
  const b = gedeeld ? { context: gedeeld.context, page: await gedeeld.context.newPage(),
                        sluit() { return this.page.close(); } }
                    : await openBrowser();
  try {
    await b.page.addInitScript(quiz ? merkKlaar : merkGeladen);
    await b.page.goto(url);
    await b.page.waitForFunction(() => window.benchKlaar);
    const klaar = await b.page.evaluate(() => window.benchKlaar);
    let vraag = 0;
    if (quiz) {
      await b.page.locator('#NaamSpeler1Edit').fill('Anaïs');
      await b.page.getByRole('button', { name: 'Rekenen', exact: true }).click();
      await b.page.locator('#menubalk ul:not([hidden]) button').first().click();
      await b.page.evaluate(() => {
        const v = document.getElementById('Labelvraag');
        document.addEventListener('click', () => { window.benchKlik = performance.now(); }, { capture: true, once: true });
        new MutationObserver((_, waarnemer) => {
          if (!v.textContent) return;
          waarnemer.disconnect();
          requestAnimationFrame(() => { window.benchVraag = performance.now(); });
        }).observe(v, { childList: true, subtree: true, characterData: true });
      });
      await b.page.locator('#StartKwisButton').click();
      await b.page.waitForFunction(() => window.benchVraag);
      vraag = await b.page.evaluate(() => window.benchVraag - window.benchKlik);
    }
    const geheugen = gedeeld ? null : await rendererGeheugen(b.context, b.page);
    return { klaar, vraag, geheugen };
  } finally {
    await b.sluit();
  }
}

const blank = [];
const kwis = [];
for (let i = 0; i < runs; ++i) {
  blank.push(await meet(LEEG_URL, false));
  kwis.push(await meet(QUIZ_URL, true));
}
// The same ratios with a new page per load in one browser, the blank page
// and the quiz taking turns (15 loads of each unless RUNS is larger), as a
// school's computer that keeps its browser open loads them.
const beurten = Math.max(15, runs);
const gedeeld = await openBrowser();
const blankGedeeld = [];
const kwisGedeeld = [];
try {
  for (let i = 0; i < beurten; ++i) {
    blankGedeeld.push(await meet(LEEG_URL, false, gedeeld));
    kwisGedeeld.push(await meet(QUIZ_URL, true, gedeeld));
  }
} finally {
  await gedeeld.sluit();
}
const mb = (x) => x.toFixed(1);
const ms = (x) => x.toFixed(0);
const gz = zlib.gzipSync(fs.readFileSync(QUIZ_HTML), { level: 9 }).length;
const b0 = median(blank.map((r) => r.klaar));
const k0 = median(kwis.map((r) => r.klaar));
const vr = median(kwis.map((r) => r.vraag));
const bm = median(blank.map((r) => r.geheugen.rss));
const km = median(kwis.map((r) => r.geheugen.rss));
const be = median(blank.map((r) => r.geheugen.eigen));
const ke = median(kwis.map((r) => r.geheugen.eigen));
console.log(`median of ${runs} runs, each in a fresh browser`);
console.log(`navigation to the first frame after load: blank page ${ms(b0)} ms; to the start screen: quiz ${ms(k0)} ms, ratio ${(k0 / b0).toFixed(2)}`);
console.log(`start button to first question: ${ms(vr)} ms; navigation to first question ${ms(k0 + vr)} ms, ratio ${((k0 + vr) / b0).toFixed(2)} (goal: at most 3)`);
const bg = median(blankGedeeld.map((r) => r.klaar));
const kg = median(kwisGedeeld.map((r) => r.klaar));
const vg = median(kwisGedeeld.map((r) => r.vraag));
console.log(`median of ${beurten} interleaved loads, a new page each in one browser: blank page ${ms(bg)} ms; start screen ${ms(kg)} ms, ratio ${(kg / bg).toFixed(2)}; first question ${ms(kg + vg)} ms, ratio ${((kg + vg) / bg).toFixed(2)} (goal: at most 3)`);
console.log(`quiz.html: ${fs.statSync(QUIZ_HTML).size} bytes, ${gz} gzipped = ${(gz / 1024).toFixed(1)} KB (goal: at most 200 KB)`);
console.log(`renderer memory, the page's own: blank page ${mb(be)} MB, quiz ${mb(ke)} MB, difference ${mb(ke - be)} MB (goal: at most 30 MB)`);
console.log(`renderer memory, resident with chromium's shared program pages: blank page ${mb(bm)} MB, quiz ${mb(km)} MB, difference ${mb(km - bm)} MB`);
fs.rmSync(path.dirname(leeg), { recursive: true, force: true });

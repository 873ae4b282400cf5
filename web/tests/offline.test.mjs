// The site: installable, and after one load it plays with the network gone
// and its server stopped; a new version reaches the class; served over plain
// http it says why it cannot be installed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { openBrowser, laad, serveer, kiesOnderwerp, tekst, SITE, SCHOOLSERVER } from './hulp.mjs';

test('the installed site reloads and plays offline', async () => {
  const server = await serveer(SITE);
  const b = await openBrowser();
  const { page, context } = b;
  let serverLoopt = true;
  try {
    await laad(page, server.url);
    // The service worker has taken the page over once it is active.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const cdp = await context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);

    await server.sluit();
    serverLoopt = false;
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector('html[data-klaar]');
    await page.locator('#NaamSpeler1Edit').fill('Anaïs');
    await kiesOnderwerp(page, 'Taal', 'Engelse woordjes (groep 7-8)');
    await page.locator('#StartKwisButton').click();
    assert.notEqual(await tekst(page, 'Labelvraag'), '');
    await page.locator('#Labelb').click();
    assert.match(await tekst(page, 'KwisInfoLabel'), /^(Goed|Niet goed, het moest zijn: .+)$/);
    assert.deepEqual(b.fouten, []);
  } finally {
    await b.sluit();
    if (serverLoopt) await server.sluit();
  }
});

// A copy of the site as a school puts it on its server, every file dated a
// month back; `nieuweVersie` then puts a new build beside it: another
// category name in the module's menu and the service worker of a new version.
function schoolsite() {
  const map = fs.mkdtempSync(path.join(os.tmpdir(), 'quiz-site-'));
  const maandTerug = new Date(Date.now() - 30 * 24 * 3600 * 1000);
  for (const naam of fs.readdirSync(SITE)) {
    fs.copyFileSync(path.join(SITE, naam), path.join(map, naam));
    fs.utimesSync(path.join(map, naam), maandTerug, maandTerug);
  }
  const nieuweVersie = () => {
    const module = fs.readFileSync(path.join(map, 'index.wasm'));
    const oud = Buffer.from('Samenleving\r\n');
    const plek = module.indexOf(oud);
    assert.ok(plek > 0, 'the menu stands in the module');
    module.write('Burgerschap\r\n', plek, 'latin1');
    fs.writeFileSync(path.join(map, 'index.wasm'), module);
    const werker = fs.readFileSync(path.join(map, 'sw.js'), 'utf8');
    assert.match(werker, /'quiz-[0-9a-f]+'/);
    fs.writeFileSync(path.join(map, 'sw.js'), werker.replace(/'quiz-[0-9a-f]+'/, "'quiz-nieuw'"));
  };
  return { map, nieuweVersie };
}

test('a new version on a server that sends old dates and no cache headers reaches the class', { timeout: 120000 }, async () => {
  const { map, nieuweVersie } = schoolsite();
  const server = await serveer(map, { datums: true });
  const b = await openBrowser();
  const { page } = b;
  const categorie = (naam) => page.locator('#menubalk').getByRole('button', { name: naam, exact: true }).count();
  try {
    await laad(page, server.url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    assert.equal(await categorie('Samenleving'), 1);

    nieuweVersie();
    // The first reload may still come from the old version, while the
    // browser installs the new one; the second comes from the new one.
    await page.reload();
    await page.waitForSelector('html[data-klaar]');
    if (await categorie('Burgerschap') === 0) {
      // The new version takes the page over once it is installed.
      await page.evaluate(() => new Promise((klaar) => {
        navigator.serviceWorker.addEventListener('controllerchange', klaar, { once: true });
        caches.keys().then((namen) => { if (namen.join() === 'quiz-nieuw') klaar(); });
      }));
      await page.reload();
      await page.waitForSelector('html[data-klaar]');
    }
    assert.equal(await categorie('Burgerschap'), 1);
    assert.equal(await categorie('Samenleving'), 0);

    // The same site by the school server's name over plain http: no service
    // worker, and the page says why it cannot be installed.
    await laad(page, `http://${SCHOOLSERVER}:${server.poort}/`);
    assert.equal(await page.evaluate(() => window.isSecureContext || 'serviceWorker' in navigator), false);
    await page.getByRole('button', { name: 'Opties' }).click();
    await page.getByRole('button', { name: 'Installeren\u2026' }).click();
    const melding = page.getByRole('alertdialog', { name: 'Installeren' });
    await melding.waitFor();
    assert.match(await page.locator('#meldingtekst').textContent(), /niet beveiligd.*https:\/\/.*ICT-beheerder/s);
    assert.deepEqual(b.fouten, []);
  } finally {
    await b.sluit();
    await server.sluit();
    fs.rmSync(map, { recursive: true, force: true });
  }
});

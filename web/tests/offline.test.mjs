// The site: installable, and after one load it plays with the network gone
// and its server stopped.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, laad, serveer, kiesOnderwerp, tekst, SITE } from './hulp.mjs';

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

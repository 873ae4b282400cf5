// The menu bar on the screens schools have: every menu opens within the
// window, and a bar with more categories than fit keeps one row and the
// panel's size, with the rest behind "»" as in the desktop program.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { openBrowser, laad, QUIZ_URL, BOUW } from './hulp.mjs';

const SCHERMEN = [{ width: 768, height: 1024 }, { width: 810, height: 1080 }];

// Opens every menu in turn, those behind "»" too, and returns those that do
// not lie within the window.
function buitenBeeld(page) {
  return page.evaluate(async () => {
    const fout = [];
    const vw = document.documentElement.clientWidth;
    const vh = document.documentElement.clientHeight;
    const binnen = (d) => {
      const r = d.getBoundingClientRect();
      return r.left >= 0 && r.top >= 0 && r.right <= vw && r.bottom <= vh && r.width > 0;
    };
    const open = (knop) => { if (knop.getAttribute('aria-expanded') !== 'true') knop.click(); };
    for (const menu of document.querySelectorAll('#menubalk > .menu:not([hidden])')) {
      const knop = menu.querySelector(':scope > button');
      open(knop);
      const lijst = menu.querySelector(':scope > ul');
      if (!binnen(lijst)) fout.push(knop.textContent);
      // A menu behind "»" opens in its list, which scrolls to show it.
      for (const binnenMenu of lijst.querySelectorAll('.menu')) {
        const binnenKnop = binnenMenu.querySelector(':scope > button');
        open(binnenKnop);
        const binnenLijst = binnenMenu.querySelector(':scope > ul');
        binnenLijst.scrollIntoView({ block: 'nearest' });
        if (!binnen(binnenLijst) || !binnen(lijst)) fout.push(`» ${binnenKnop.textContent}`);
        binnenKnop.click();
      }
      knop.click();
    }
    return fout;
  });
}

const paneel = (page) => page.evaluate(() => {
  const r = document.getElementById('MainPanel').getBoundingClientRect();
  return { breedte: Math.round(r.width), balk: document.getElementById('menubalk').offsetHeight };
});

test('every menu opens within the window, and a full menu bar keeps one row and the panel\'s size', async () => {
  const wortel = fs.mkdtempSync(path.join(os.tmpdir(), 'quiz-map-'));
  const map = path.join(wortel, 'Groep 8');
  fs.mkdirSync(path.join(map, 'DATA'), { recursive: true });
  fs.mkdirSync(path.join(map, 'MENUS'));
  let menu = '';
  for (let i = 1; i <= 200; ++i) menu += `Categorie ${i}\r\nOnderwerp ${i};onderwerp${i}\r\n`;
  fs.writeFileSync(path.join(map, 'MENUS', 'MENUS.TXT'), menu);
  fs.writeFileSync(path.join(map, 'DATA', 'onderwerp1.txt'), '2;3;4;Hoeveel is 1 + 1?\r\n');

  const b = await openBrowser({ viewport: SCHERMEN[0], hasTouch: true });
  const { page } = b;
  try {
    await page.addInitScript(() => { delete window.showDirectoryPicker; });
    await laad(page, QUIZ_URL);
    for (const scherm of SCHERMEN) {
      await page.setViewportSize(scherm);
      assert.deepEqual(await buitenBeeld(page), [], `${scherm.width}x${scherm.height}`);
    }
    await page.getByRole('button', { name: 'Samenleving', exact: true }).click();
    await page.screenshot({ path: path.join(BOUW, 'schermafdruk-menu-810.png') });
    await page.keyboard.press('Escape');
    const voor = await paneel(page);

    const kiezer = page.waitForEvent('filechooser');
    await page.getByRole('button', { name: 'Opties' }).click();
    await page.getByRole('button', { name: 'Map kiezen\u2026' }).click();
    await (await kiezer).setFiles(map);
    await page.getByRole('button', { name: 'Categorie 1', exact: true }).waitFor();
    for (const scherm of SCHERMEN) {
      await page.setViewportSize(scherm);
      assert.deepEqual(await paneel(page), { ...voor, breedte: Math.min(760, voor.breedte) });
      assert.deepEqual(await buitenBeeld(page), [], `200 categories at ${scherm.width}x${scherm.height}`);
    }
    // The last category and the program's own menus are behind "»", and
    // open with a finger as with the mouse (nothing waits for a hover).
    await page.getByRole('button', { name: 'Meer menu\'s' }).tap();
    const meer = page.locator('#meer > ul');
    await meer.getByRole('button', { name: 'Categorie 200', exact: true }).tap();
    assert.equal(await meer.getByRole('button', { name: 'Onderwerp 200', exact: true }).isVisible(), true);
    await meer.getByRole('button', { name: 'Opties', exact: true }).tap();
    assert.equal(await meer.getByRole('button', { name: 'Voorbeeldvragen', exact: true }).isVisible(), true);
    await page.screenshot({ path: path.join(BOUW, 'schermafdruk-meer.png') });
    await meer.getByRole('button', { name: 'Voorbeeldvragen', exact: true }).tap();
    await page.getByRole('button', { name: 'Samenleving', exact: true }).waitFor();
    // Back with the sample menu: none of the 200 categories is left, and on a
    // wide screen the whole bar fits again.
    assert.equal(await page.getByRole('button', { name: 'Categorie 1', exact: true }).count(), 0);
    await page.setViewportSize({ width: 1280, height: 800 });
    await page.locator('#meer').waitFor({ state: 'hidden' });
    assert.deepEqual(b.fouten, []);
  } finally {
    await b.sluit();
    fs.rmSync(wortel, { recursive: true, force: true });
  }
});

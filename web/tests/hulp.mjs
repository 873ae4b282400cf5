// What the page's tests share: Debian's chromium with a fresh profile, a
// small server on 127.0.0.1 for the site, and the built pages.
import { chromium } from 'playwright-core';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

export const BOUW = path.resolve(process.env.QUIZ_WEB_BOUW || new URL('../../build-web', import.meta.url).pathname);
export const QUIZ_HTML = path.join(BOUW, 'web', 'quiz.html');
export const SITE = path.join(BOUW, 'site');
export const QUIZ_URL = pathToFileURL(QUIZ_HTML).href;

// A school's server by name: quizserver.school is this computer, reached
// over plain http as a browser reaches a server that is not this computer.
export const SCHOOLSERVER = 'quizserver.school';
const ARGS = ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
              '--disable-component-update', '--disable-sync', `--host-resolver-rules=MAP ${SCHOOLSERVER} 127.0.0.1`];

// A browser with a profile of its own, removed again by sluit().
export async function openBrowser(opties = {}) {
  const profiel = fs.mkdtempSync(path.join(os.tmpdir(), 'quiz-chromium-'));
  const context = await chromium.launchPersistentContext(profiel, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ARGS,
    viewport: { width: 1024, height: 700 },
    ...opties,
  });
  const page = context.pages()[0] || await context.newPage();
  const fouten = [];
  page.on('pageerror', (e) => fouten.push(e.message));
  return {
    context, page, fouten,
    async sluit() {
      await context.close();
      fs.rmSync(profiel, { recursive: true, force: true });
    },
  };
}

// Opens `url` and waits until the game has started.
export async function laad(page, url) {
  await page.goto(url);
  await page.waitForSelector('html[data-klaar]');
}

const SOORTEN = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                  '.webmanifest': 'application/manifest+json', '.png': 'image/png' };

// Serves `map` on 127.0.0.1 at a free port. With `datums`, as a plain
// school server does: each file's Last-Modified from its time on disk, 304
// for a browser that has it already, and no Cache-Control. `gevraagd` lists
// the paths asked for.
export async function serveer(map, { datums = false } = {}) {
  const gevraagd = [];
  const server = http.createServer((req, res) => {
    const naam = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    gevraagd.push(naam);
    const pad = path.join(map, naam === '/' ? 'index.html' : naam);
    if (!pad.startsWith(map) || !fs.existsSync(pad) || !fs.statSync(pad).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    const kop = { 'Content-Type': SOORTEN[path.extname(pad)] || 'application/octet-stream' };
    if (datums) {
      const tijd = Math.floor(fs.statSync(pad).mtimeMs / 1000) * 1000;
      const sinds = Date.parse(req.headers['if-modified-since'] || '');
      if (sinds >= tijd) {
        res.writeHead(304);
        res.end();
        return;
      }
      kop['Last-Modified'] = new Date(tijd).toUTCString();
    }
    res.writeHead(200, kop);
    fs.createReadStream(pad).pipe(res);
  });
  await new Promise((klaar) => server.listen(0, '127.0.0.1', klaar));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    poort: server.address().port,
    gevraagd,
    sluit: () => new Promise((klaar) => { server.closeAllConnections(); server.close(klaar); }),
  };
}

// Opens a category of the menu bar and clicks one of its subjects.
export async function kiesOnderwerp(page, categorie, onderwerp) {
  await page.getByRole('button', { name: categorie, exact: true }).click();
  await page.locator('#menubalk ul:not([hidden])').getByRole('button', { name: onderwerp, exact: true }).click();
}

export const tekst = (page, id) => page.locator('#' + id).textContent();

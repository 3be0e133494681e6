// Test fixtures: a static file server for browser mode, a real host process
// for desktop mode, and small helpers that read what the page stored.
import { test as base, expect, type Page } from '@playwright/test';
import { startHost as launchHost } from './host-launcher.cjs';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

export { expect };

const REPO = path.resolve(__dirname, '..');
export const CLIENT = path.join(REPO, 'client');

const TYPES: Record<string, string> = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
};

export interface StaticServer {
  url: string;
  requests: { method: string; path: string }[];
  close(): Promise<void>;
}

// Serves the files of `root` (client/ unless given) by name, read at each
// request ("/" is the page). A name with a folder in it, or one that starts
// with a dot, is a 404 with an empty body; a missing file is a 404 "missing".
// Every request is recorded.
export async function startStaticServer(host: string, root: string = CLIENT): Promise<StaticServer> {
  const requests: { method: string; path: string }[] = [];
  const server = http.createServer((req, res) => {
    const pathname = new URL(req.url ?? '/', 'http://local').pathname;
    requests.push({ method: req.method ?? '', path: pathname });
    const name = decodeURIComponent(pathname).replace(/^\//, '') || 'app.html';
    if (name.includes('/') || name.includes('\\') || name.startsWith('.')) {
      res.writeHead(404).end();
      return;
    }
    fs.readFile(path.join(root, name), (err, data) => {
      if (err) {
        res.writeHead(404, { 'Content-Type': 'text/plain' }).end('missing');
        return;
      }
      const type = TYPES[path.extname(name)] ?? 'text/plain; charset=utf-8';
      res.writeHead(200, { 'Content-Type': type, 'Cache-Control': 'no-store' }).end(data);
    });
  });
  await new Promise<void>((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, host, () => resolve());
  });
  const { port } = server.address() as { port: number };
  return {
    url: `http://${host}:${port}/`,
    requests,
    close: () => new Promise<void>((resolve) => {
      server.closeAllConnections();
      server.close(() => resolve());
    }),
  };
}

export interface Host {
  url: string;
  pid: number;
  dataDir: string;
  stateFile: string;
  // The stored document's bytes, or null when nothing is stored.
  storedText(): string | null;
}

function hostBinary(): string {
  return process.env.VESKO_HOST_BIN || path.join(REPO, 'build', 'linux', 'vesko-hardware-shop');
}

// Starts the real host with a data directory of its own (the launcher that
// the benchmark uses too). `prepare` runs on the data directory before the
// start (to put a stored document in place). With `beside`, the host is a
// second one over that host's data directory (the app started a second time
// while it runs); its stop leaves the directory.
export async function startHost(
  prepare?: (dataDir: string) => void,
  options: { beside?: Host } = {},
): Promise<{ host: Host; stop(): Promise<void> }> {
  const { url, pid, dataDir, stop } = await launchHost(hostBinary(), prepare, options.beside?.dataDir);
  const stateFile = path.join(dataDir, 'state.json');
  const host: Host = {
    url,
    pid,
    dataDir,
    stateFile,
    storedText: () => {
      try {
        return fs.readFileSync(stateFile, 'utf8');
      } catch {
        return null;
      }
    },
  };
  return { host, stop };
}

// Makes the host's saves fail for real: a directory (not empty) stands where
// the lock file that every save takes must go, so the save fails before it
// looks at the stored document, which stays readable. Returns the function
// that clears the way again.
export function blockSaves(host: Host): () => void {
  const lock = `${host.stateFile}.lock`;
  fs.rmSync(lock, { force: true });
  fs.mkdirSync(lock);
  fs.writeFileSync(path.join(lock, 'in-the-way'), '');
  return () => fs.rmSync(lock, { recursive: true, force: true });
}

type Fixtures = { host: Host };
type WorkerFixtures = { web: StaticServer };

export const test = base.extend<Fixtures, WorkerFixtures>({
  web: [
    async ({}, use) => {
      const server = await startStaticServer('127.0.0.2');
      await use(server);
      await server.close();
    },
    { scope: 'worker' },
  ],
  host: async ({}, use) => {
    const { host, stop } = await startHost();
    await use(host);
    await stop();
  },
});

// ---- Page helpers

// The question of a first start (nothing stored yet), and its two answers.
export const FIRST_START_TITLE = 'নিজের দোকানের খাতা শুরু করুন';
export const SEE_DEMO = 'ডেমো দেখুন';

// Waits until start-up has shown the dashboard. At a first start (nothing
// stored yet) the page asks how to begin: the answer is the demo, as a
// user who looks around first gives it, unless `firstStart` is 'ask' (the
// question is then left open).
export async function loaded(page: Page, firstStart: 'demo' | 'ask' = 'demo'): Promise<void> {
  await expect(page.locator('#sidebar .navbtn.active')).toHaveCount(1);
  const question = page.getByRole('dialog', { name: FIRST_START_TITLE });
  if (firstStart === 'demo' && await question.isVisible()) {
    await question.getByRole('button', { name: SEE_DEMO }).click();
    await expect(question).toBeHidden();
  }
}

// Opens the app as a user finds it, the one way every browser test starts:
// on a fixed day when `day` is given, with `doc` as the stored document that
// start-up adopts when given, and on the page of the menu label `menu`.
export async function openApp(
  page: Page, url: string, options: { doc?: unknown; menu?: string; day?: Date } = {},
): Promise<void> {
  if (options.day) await page.clock.setFixedTime(options.day);
  await page.goto(url);
  await loaded(page);
  if (options.doc !== undefined) await adopt(page, options.doc);
  if (options.menu) await openMenu(page, options.menu);
}

// Opens a page from the menu.
export async function openMenu(page: Page, label: string): Promise<void> {
  await page.locator('#sidebar').getByRole('button', { name: label, exact: true }).click();
  await expect(page.locator('#pageTitle')).toHaveText(label);
}

// Whether the page is a desktop page: served by a host on a loopback name,
// so that it saves through the host's "/api/state".
export function isDesktopPage(page: Page): boolean {
  const { hostname } = new URL(page.url());
  return hostname === '127.0.0.1' || hostname === 'localhost';
}

// The sample books, taken once per worker as the page itself stores them:
// a fresh browser-mode page of its own, the settings page's "ডেমো ডেটা
// রিসেট" confirmed, and the browser database read.
let sampleText: string | null = null;

async function storedSample(page: Page): Promise<string> {
  const server = await startStaticServer('127.0.0.2');
  const context = await page.context().browser()!.newContext();
  try {
    const fresh = await context.newPage();
    await fresh.goto(server.url);
    await loaded(fresh);
    await openMenu(fresh, 'সেটিংস');
    fresh.once('dialog', (dialog) => dialog.accept());
    await fresh.getByRole('button', { name: 'ডেমো ডেটা রিসেট' }).click();
    await expect(fresh.locator('#toast')).toHaveText('ডেমো ডেটা রিসেট হয়েছে');
    return JSON.stringify(await readDatabase(fresh));
  } finally {
    await context.close();
    await server.close();
  }
}

// Before the stored books are loaded (or when they could not be): switches
// the language there and back, which draws the menu over the sample books,
// then deletes the first product from the stock page: the delete is refused
// as not loaded yet, and the product stays.
export async function triesToDelete(page: Page): Promise<void> {
  for (const label of ['English', 'বাংলা']) await page.getByRole('button', { name: label, exact: true }).click();
  await page.locator('#sidebar').getByRole('button', { name: 'পণ্য মজুত', exact: true }).click();
  const products = page.locator('#content .stock-card');
  await expect(products).toHaveCount(5);
  page.once('dialog', (d) => void d.accept());
  await products.first().getByRole('button', { name: 'মুছুন' }).click();
  await expect(page.locator('#toast')).toHaveText('তথ্য এখনও লোড হয়নি');
  await expect(page.locator('#toast')).toHaveClass('toast err');
  await expect(products).toHaveCount(5);
}

// A fresh sample document, the books a page shows before anything is stored.
export async function sampleDoc(page: Page): Promise<any> {
  if (sampleText === null) sampleText = await storedSample(page);
  return JSON.parse(sampleText);
}

// Opens the stock page's product form, the way a user adds a product.
export async function openProductForm(page: Page): Promise<void> {
  await openMenu(page, 'পণ্য মজুত');
  await page.locator('#pageActions').getByRole('button', { name: '+ পণ্য স্টক' }).click();
  await expect(page.locator('#modal')).toBeVisible();
}

// Fills the product form: `code`, the boxes and the units, a name and a brand.
export async function fillProductForm(page: Page, code: string, rolls: string, units: string): Promise<void> {
  const form = page.locator('#modalBody');
  await form.getByLabel('কোড', { exact: true }).fill(code);
  await form.getByLabel('পণ্যের নাম', { exact: true }).fill('পরীক্ষার পণ্য');
  await form.getByLabel('ব্র্যান্ড', { exact: true }).fill('TestMark');
  await form.getByLabel('বক্স', { exact: true }).fill(rolls);
  await form.getByLabel('মোট ইউনিট', { exact: true }).fill(units);
}

// Opens the product form, fills it with `code`, 2 boxes and 8 units, and saves.
export async function addProduct(page: Page, code: string): Promise<void> {
  await openProductForm(page);
  await fillProductForm(page, code, '2', '8');
  await page.locator('#modalForm').getByRole('button', SAVE_BUTTON).click();
}

// The stored document, as the page's last save (or start-up) left it: the
// host's "/api/state" for a desktop page; for a browser-mode page the browser
// database, or its localStorage copy where the database holds none. Null
// when a browser-mode page has stored nothing yet (it then shows the sample).
// Once a change is saved, or refused and rolled back, this is the document
// the page shows.
export async function memoryState(page: Page): Promise<any> {
  if (isDesktopPage(page)) {
    const answer = await page.request.get(new URL('/api/state', page.url()).href);
    expect(answer.status()).toBe(200);
    return answer.json();
  }
  const stored = await readDatabase(page).catch(() => null);
  if (stored !== null) return stored;
  const text = await readLocalCopy(page);
  return text === null ? null : JSON.parse(text);
}

export const SAVE_BUTTON = { name: 'সংরক্ষণ' } as const;

// Stores `doc` and loads the page again, so that it shows that document: the
// browser database in browser mode, a POST to the host's "/api/state" in
// desktop mode.
export async function setMemoryState(page: Page, doc: unknown): Promise<void> {
  if (isDesktopPage(page)) {
    const answer = await page.request.post(new URL('/api/state', page.url()).href, { data: doc });
    expect(answer.status()).toBe(200);
    await page.reload();
    await loaded(page);
  } else {
    await adopt(page, doc);
  }
}

// The browser database's document, read and written as the page keeps it:
// database "VeskoHardwareShopDB" (at whatever version the page left it, or
// created at version 1 for the page to upgrade), store "app", key "state".
export function readDatabase(page: Page): Promise<any> {
  return page.evaluate(() => new Promise((resolve, reject) => {
    if (!globalThis.indexedDB) {
      resolve(null);
      return;
    }
    const open = indexedDB.open('VeskoHardwareShopDB');
    open.onupgradeneeded = () => open.result.createObjectStore('app');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const get = db.transaction('app').objectStore('app').get('state');
      get.onsuccess = () => { db.close(); resolve(get.result ?? null); };
      get.onerror = () => { db.close(); reject(get.error); };
    };
  }));
}

export function writeDatabase(page: Page, doc: unknown): Promise<void> {
  return page.evaluate((d) => new Promise<void>((resolve, reject) => {
    const open = indexedDB.open('VeskoHardwareShopDB');
    open.onupgradeneeded = () => open.result.createObjectStore('app');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const tx = db.transaction('app', 'readwrite');
      tx.objectStore('app').put(d, 'state');
      tx.oncomplete = () => { db.close(); resolve(); };
      tx.onerror = () => { db.close(); reject(tx.error); };
    };
  }), doc);
}

// Stores `doc` in the browser database and reloads, so that start-up adopts it.
export async function adopt(page: Page, doc: unknown): Promise<void> {
  await writeDatabase(page, doc);
  await page.reload();
  await loaded(page);
}

export const DB_KEY = 'vesko_hardware_shop_local_v1';

export function readLocalCopy(page: Page): Promise<string | null> {
  return page.evaluate((key) => localStorage.getItem(key), DB_KEY);
}

// Fills localStorage up to its real quota with filler keys, so that any
// write that needs more than a few bytes fails. Returns the filler key count.
export function fillLocalStorage(page: Page): Promise<number> {
  return page.evaluate(() => {
    let n = 0;
    for (let size = 1 << 20; size >= 8; size >>= 1) {
      const chunk = 'x'.repeat(size);
      for (;;) {
        try {
          localStorage.setItem(`filler${n}`, chunk);
          n += 1;
        } catch {
          break;
        }
      }
    }
    return n;
  });
}

export function freeLocalStorage(page: Page): Promise<void> {
  return page.evaluate(() => {
    for (const key of Object.keys(localStorage)) if (key.startsWith('filler')) localStorage.removeItem(key);
  });
}

// Takes IndexedDB away from every page of the context, as in a browser that
// offers none.
export async function withoutIndexedDB(page: Page): Promise<void> {
  await page.addInitScript(() => {
    Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true });
  });
}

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

// Waits until start-up has shown the dashboard.
export async function loaded(page: Page): Promise<void> {
  await expect(page.locator('#sidebar .navbtn.active')).toHaveCount(1);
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

// A fresh sample document, as the page's `seed` makes it.
export function sampleDoc(page: Page): Promise<any> {
  return page.evaluate(() => (window as any).seed());
}

// Opens a small product form in the form dialog, the way the pages use it:
// code, boxes, units, store. `gate` makes the operation wait for window.openGate().
export async function openProductForm(page: Page, options: { gate?: boolean } = {}): Promise<void> {
  await page.evaluate(({ gate }) => {
    const w = window as any;
    if (gate) w.testGate = new Promise((resolve) => { w.openGate = resolve; });
    w.modal(
      'নতুন পণ্য',
      w.field('কোড', 'code', '', 'text', 'full') +
        w.field('বক্স', 'rolls', '', 'number') +
        w.field('ইউনিট', 'yards', '', 'number') +
        w.selectField('গুদাম', 'godown', w.eval('state').godowns.map((g: any) => g.name), ''),
      async (data: FormData) => {
        if (w.testGate) await w.testGate;
        w.upsert('fabrics', {
          id: w.uid('F'),
          code: data.get('code'),
          name: 'পরীক্ষার পণ্য',
          godown: data.get('godown'),
          rolls: w.num(data.get('rolls')),
          yards: w.num(data.get('yards')),
        });
      },
    );
  }, { gate: options.gate ?? false });
  await expect(page.locator('#modal')).toBeVisible();
}

export async function fillProductForm(page: Page, code: string, rolls: string, units: string): Promise<void> {
  await page.getByLabel('কোড').fill(code);
  await page.getByLabel('বক্স').fill(rolls);
  await page.getByLabel('ইউনিট').fill(units);
}

// Opens the product form, fills it with `code`, 2 boxes and 8 units, and saves.
export async function addProduct(page: Page, code: string): Promise<void> {
  await openProductForm(page);
  await fillProductForm(page, code, '2', '8');
  await page.getByRole('button', SAVE_BUTTON).click();
}

// The document in the page's memory.
export function memoryState(page: Page): Promise<any> {
  return page.evaluate(() => JSON.parse(JSON.stringify((window as any).eval('state'))));
}

export const SAVE_BUTTON = { name: 'সংরক্ষণ' } as const;

// Replaces the in-memory document (as a restore would) without saving.
export async function setMemoryState(page: Page, doc: unknown): Promise<void> {
  await page.evaluate((d) => (window as any).eval('(x) => { state = x; }')(d), doc);
}

// The browser database's document, read and written as the page keeps it:
// database "VeskoHardwareShopDB" (at whatever version the page left it, or
// created at version 1 for the page to upgrade), store "app", key "state".
export function readDatabase(page: Page): Promise<any> {
  return page.evaluate(() => new Promise((resolve, reject) => {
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

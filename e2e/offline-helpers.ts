// Helpers for the offline web mode: a static server over a temporary copy of
// the client (so that a test can add, change or remove files under it), and
// waits and reads for the service worker and its cache.
import { expect, type Page } from '@playwright/test';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

export const CACHE_NAME = 'vesko-hardware-v117';

// The files that the worker keeps when it installs, relative to its address.
export const ASSETS = ['', 'app.html', 'hardware-app.js?v=1.1.7', 'manifest.webmanifest', 'hardware-icon.svg'];

const CLIENT = path.resolve(__dirname, '..', 'client');

const TYPES: Record<string, string> = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
};

export interface ClientCopy {
  url: string;
  dir: string;
  requests: { method: string; path: string }[];
  close(): Promise<void>;
}

// Serves a fresh copy of client/ on 127.0.0.2 (a secure context, so workers
// register): "/" is the page, every other name a file of the copy, read at
// each request; a missing file is a 404.
export async function serveClientCopy(): Promise<ClientCopy> {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vesko-client-'));
  fs.cpSync(CLIENT, dir, { recursive: true });
  const requests: { method: string; path: string }[] = [];
  const server = http.createServer((req, res) => {
    const pathname = new URL(req.url ?? '/', 'http://local').pathname;
    requests.push({ method: req.method ?? '', path: pathname });
    const name = decodeURIComponent(pathname).replace(/^\//, '') || 'app.html';
    if (name.includes('/') || name.includes('\\') || name.startsWith('.')) {
      res.writeHead(404).end();
      return;
    }
    fs.readFile(path.join(dir, name), (err, data) => {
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
    server.listen(0, '127.0.0.2', () => resolve());
  });
  const { port } = server.address() as { port: number };
  return {
    url: `http://127.0.0.2:${port}/`,
    dir,
    requests,
    close: () => new Promise<void>((resolve) => {
      server.closeAllConnections();
      server.close(() => {
        fs.rmSync(dir, { recursive: true, force: true });
        resolve();
      });
    }),
  };
}

// Waits until a service worker controls the page.
export async function controlled(page: Page): Promise<void> {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

// Every cache of the page's origin with the addresses it holds, in order.
export function cacheContents(page: Page): Promise<Record<string, string[]>> {
  return page.evaluate(async () => {
    const out: Record<string, string[]> = {};
    for (const name of await caches.keys()) {
      out[name] = (await (await caches.open(name)).keys()).map((r) => r.url);
    }
    return out;
  });
}

// A GET (or another method) from the page: the status and the body's text, or
// the error's name when the request fails.
export function pageFetch(page: Page, address: string, method = 'GET'): Promise<{ status: number; text: string } | string> {
  return page.evaluate(async ([a, m]) => {
    try {
      const r = await fetch(a, { method: m, body: m === 'GET' ? undefined : 'x' });
      return { status: r.status, text: await r.text() };
    } catch (error) {
      return (error as Error).name;
    }
  }, [address, method] as const);
}

export function expectThePage(answer: { status: number; text: string } | string, note: string): void {
  expect(answer, note).toMatchObject({ status: 200, text: expect.stringContaining('<title>ভেস্কো হিসাব</title>') });
}

// Helpers for the offline web mode: a static server over a temporary copy of
// the client (so that a test can add, change or remove files under it), and
// waits and reads for the service worker and its cache.
import { expect, type BrowserContext, type Page } from '@playwright/test';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { CLIENT, startStaticServer, type StaticServer } from './fixtures';

// The release's version and the client's files, as package.json keeps them.
const release = JSON.parse(fs.readFileSync(path.join(CLIENT, '..', 'package.json'), 'utf8'));

// The script's address as the page asks for it.
export const SCRIPT = `hardware-app.js?v=${release.version}`;

// One cache per release.
export const CACHE_NAME = `vesko-hardware-v${release.version.replaceAll('.', '')}`;

// The files that the worker keeps when it installs, relative to its address:
// the folder's own address and every client file but the worker itself.
export const ASSETS: string[] = ['', ...release.clientFiles.filter((name: string) => name !== 'sw.js')
  .map((name: string) => (name === 'hardware-app.js' ? SCRIPT : name))];

export interface ClientCopy extends StaticServer {
  dir: string;
}

// Serves a fresh copy of client/ on 127.0.0.2 (a secure context, so workers
// register), the way the test server serves client/ itself; closing it
// removes the copy.
export async function serveClientCopy(): Promise<ClientCopy> {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vesko-client-'));
  fs.cpSync(CLIENT, dir, { recursive: true });
  const server = await startStaticServer('127.0.0.2', dir);
  return {
    ...server,
    dir,
    close: async () => {
      await server.close();
      fs.rmSync(dir, { recursive: true, force: true });
    },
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

// Turns the network off or on and waits until the page's requests see it so.
// The switch may take effect a moment after the call returns, so a request
// sent right after it can still go the old way. The probe is a POST,
// which the worker never answers from its cache: it fails only when offline.
export async function setNetwork(page: Page, context: BrowserContext, online: boolean): Promise<void> {
  await context.setOffline(!online);
  await expect.poll(async () => typeof (await pageFetch(page, 'network-probe', 'POST')) !== 'string',
    `the network ${online ? 'on' : 'off'}`).toBe(online);
}

export function expectThePage(answer: { status: number; text: string } | string, note: string): void {
  expect(answer, note).toMatchObject({ status: 200, text: expect.stringContaining('<title>ভেস্কো হিসাব</title>') });
}

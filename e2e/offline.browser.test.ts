// Browser mode offline: the service worker keeps the client's files and every
// GET the page makes, answers from the network first, and from its cache when
// the network is gone; the manifest and icon make the page installable.
import { chromium } from '@playwright/test';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test, expect, loaded, addProduct, memoryState, openMenu } from './fixtures';
import {
  ASSETS, CACHE_NAME, SCRIPT, cacheContents, controlled, expectThePage, pageFetch, serveClientCopy, setNetwork,
} from './offline-helpers';

test('the first visit installs the worker with the five files; offline, a reload runs the app on its stored document', async ({ page, context, web }) => {
  await page.goto(web.url);
  await loaded(page);
  await controlled(page);
  expect(await cacheContents(page)).toEqual({ [CACHE_NAME]: ASSETS.map((a) => web.url + a) });
  await addProduct(page, 'ONLINE-1');
  await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');

  await setNetwork(page, context, false);
  const seen = web.requests.length;
  const answers: [string, boolean][] = [];
  page.on('response', (r) => answers.push([r.url(), r.fromServiceWorker()]));
  const reloaded = await page.reload();
  await loaded(page);
  expect(reloaded!.status()).toBe(200);
  expect(answers).toEqual(expect.arrayContaining([[web.url, true], [`${web.url}${SCRIPT}`, true]]));
  expect(answers.filter(([, fromWorker]) => !fromWorker)).toEqual([]);
  await expect(page.locator('#footerState')).toHaveText('BROWSER LOCAL DATABASE • ৫০ বক্স • ৭২০ ইউনিট');
  expect((await memoryState(page)).fabrics[0].code).toBe('ONLINE-1');
  await openMenu(page, 'পণ্য মজুত');
  await expect(page.locator('#content .stock-card').first()).toContainText('ONLINE-1');

  // The manifest and the icon come from the cache too.
  const manifest = await pageFetch(page, 'manifest.webmanifest');
  expect(manifest).toMatchObject({ status: 200, text: expect.stringContaining('"short_name": "Vesko Hisab"') });
  expect(await pageFetch(page, 'hardware-icon.svg')).toMatchObject({ status: 200, text: expect.stringContaining('<svg') });

  // Saving works offline, and the next offline start shows it.
  await addProduct(page, 'OFFLINE-2');
  await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');
  await page.reload();
  await loaded(page);
  await expect(page.locator('#footerState')).toHaveText('BROWSER LOCAL DATABASE • ৫২ বক্স • ৭২৮ ইউনিট');
  expect((await memoryState(page)).fabrics.slice(0, 2).map((f: any) => f.code)).toEqual(['OFFLINE-2', 'ONLINE-1']);
  await openMenu(page, 'পণ্য মজুত');
  await expect(page.locator('#content .stock-card').nth(0)).toContainText('OFFLINE-2');
  await expect(page.locator('#content .stock-card').nth(1)).toContainText('ONLINE-1');
  // Nothing reached the server, apart from the browser's own update check of
  // the worker's script, which the test's offline switch does not cover.
  expect(web.requests.slice(seen).filter((r) => r.path !== '/sw.js')).toEqual([]);
});

test('offline, an address never fetched, or the script under another query, gets the cached page', async ({ page, context, web }) => {
  await page.goto(web.url);
  await loaded(page);
  await controlled(page);
  await setNetwork(page, context, false);
  for (const address of ['price-list.json', 'hardware-app.js?v=1.1.6', 'app.html?x=1', 'some/deeper/place']) {
    expectThePage(await pageFetch(page, address), address);
  }
  // The request itself wins over the page when it is cached.
  expect(await pageFetch(page, SCRIPT)).toMatchObject({
    status: 200, text: expect.stringContaining('function initAppWindow()'),
  });
  // A page address never visited opens the app.
  const opened = await page.goto(`${web.url}never-visited`);
  expect(opened!.fromServiceWorker()).toBe(true);
  await loaded(page);
  await expect(page.locator('#pageTitle')).toHaveText('ড্যাশবোর্ড');
});

test('the network answers first: an error status while online replaces the cached copy, and offline then gets that error', async ({ page, context }) => {
  const site = await serveClientCopy();
  try {
    const file = path.join(site.dir, 'price-list.json');
    fs.writeFileSync(file, '{"hammer":350}');
    await page.goto(site.url);
    await loaded(page);
    await controlled(page);
    // [file content or null for none, online?, status and text the page gets]
    const steps: [string | null, boolean, number, string][] = [
      ['{"hammer":350}', true, 200, '{"hammer":350}'],
      ['{"hammer":350}', false, 200, '{"hammer":350}'],
      ['{"hammer":380}', true, 200, '{"hammer":380}'], // the network first, not the copy
      ['{"hammer":380}', false, 200, '{"hammer":380}'],
      [null, true, 404, 'missing'],
      [null, false, 404, 'missing'],
    ];
    for (const [content, online, status, text] of steps) {
      if (content === null) fs.rmSync(file, { force: true });
      else fs.writeFileSync(file, content);
      await setNetwork(page, context, online);
      const note = `${content ?? 'removed'}, ${online ? 'online' : 'offline'}`;
      // The copy is stored beside the answer: wait until it is in the cache.
      expect(await pageFetch(page, 'price-list.json'), note).toEqual({ status, text });
      if (online) {
        await expect.poll(() => page.evaluate(async ([name]) => {
          const hit = await (await caches.open(name)).match('price-list.json');
          return hit ? `${hit.status} ${await hit.text()}` : null;
        }, [CACHE_NAME, `${status} ${text}`] as const), note).toBe(`${status} ${text}`);
      }
    }
  } finally {
    await site.close();
  }
});

test('requests other than GET go to the network and are never answered from the cache', async ({ page, context, web }) => {
  await page.goto(web.url);
  await loaded(page);
  await controlled(page);
  for (const method of ['POST', 'PUT', 'DELETE']) {
    await setNetwork(page, context, true);
    const seen = web.requests.length;
    expect(await pageFetch(page, 'app.html', method), `${method} online`).toMatchObject({ status: 200 });
    expect(web.requests.slice(seen), method).toEqual([{ method, path: '/app.html' }]);
    await setNetwork(page, context, false);
    const offline = web.requests.length;
    expect(await pageFetch(page, 'app.html', method), `${method} offline`).toBe('TypeError');
    expect(web.requests.slice(offline), `${method} offline`).toEqual([]);
    expectThePage(await pageFetch(page, 'app.html'), 'GET offline');
  }
});

test('installation takes all five files or none, and is tried again at the next start', async ({ page }) => {
  const site = await serveClientCopy();
  try {
    const icon = fs.readFileSync(path.join(site.dir, 'hardware-icon.svg'));
    fs.rmSync(path.join(site.dir, 'hardware-icon.svg'));
    await page.goto(site.url);
    await loaded(page);
    // The page's own registration and this one end the same way: the worker
    // fails to install and goes away.
    const end = await page.evaluate(async () => {
      const reg = await navigator.serviceWorker.register('sw.js');
      const worker = reg.installing ?? reg.waiting ?? reg.active!;
      while (worker.state !== 'redundant' && worker.state !== 'activated') {
        await new Promise((resolve) => worker.addEventListener('statechange', resolve, { once: true }));
      }
      return worker.state;
    });
    expect(end).toBe('redundant');
    expect(await page.evaluate(() => navigator.serviceWorker.controller)).toBeNull();
    expect(await page.evaluate(() => navigator.serviceWorker.getRegistrations().then((l) => l.length))).toBe(0);
    const held = Object.values(await cacheContents(page)).flat();
    expect(held).toEqual([]);

    fs.writeFileSync(path.join(site.dir, 'hardware-icon.svg'), icon);
    await page.reload();
    await loaded(page);
    await controlled(page);
    expect(await cacheContents(page)).toEqual({ [CACHE_NAME]: ASSETS.map((a) => site.url + a) });
  } finally {
    await site.close();
  }
});

test('activation deletes every cache of another name, an earlier release\'s included', async ({ page, web }) => {
  // A document of the same origin that registers nothing (the icon) leaves the old caches.
  await page.goto(`${web.url}hardware-icon.svg`);
  await page.evaluate(async () => {
    await (await caches.open('vesko-hardware-v116')).put('app.html', new Response('old page'));
    await (await caches.open('something-else')).put('x', new Response('x'));
  });
  expect(Object.keys(await cacheContents(page)).sort()).toEqual(['something-else', 'vesko-hardware-v116']);
  await page.goto(web.url);
  await loaded(page);
  await controlled(page);
  expect(Object.keys(await cacheContents(page))).toEqual([CACHE_NAME]);
});

test('the manifest describes the app and Chromium finds the page installable', async ({ web }, testInfo) => {
  // Installation is refused in the off-the-record contexts that tests
  // usually get: this one has a profile directory of its own.
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vesko-profile-'));
  const context = await chromium.launchPersistentContext(profile, {
    ...testInfo.project.use.launchOptions,
    headless: true,
  });
  try {
    const page = context.pages()[0] ?? await context.newPage();
    await page.goto(web.url);
    await loaded(page);
    await controlled(page);
    const manifestText = await pageFetch(page, 'manifest.webmanifest');
    const manifest = JSON.parse((manifestText as { text: string }).text);
    expect(Object.entries(manifest)).toEqual(Object.entries({
      name: 'ভেস্কো হিসাব',
      short_name: 'Vesko Hisab',
      description: 'হার্ডওয়্যার দোকানের পূর্ণাঙ্গ হিসাব ও মজুত ব্যবস্থাপনা',
      start_url: './',
      display: 'standalone',
      background_color: '#15120f',
      theme_color: '#221a14',
      lang: 'bn',
      icons: [{ src: 'hardware-icon.svg', sizes: 'any', type: 'image/svg+xml', purpose: 'any maskable' }],
    }));
    const cdp = await context.newCDPSession(page);
    const parsed: any = await cdp.send('Page.getAppManifest' as any);
    expect(parsed.errors).toEqual([]);
    expect(parsed.url).toBe(`${web.url}manifest.webmanifest`);
    await expect.poll(async () => ((await cdp.send('Page.getInstallabilityErrors' as any)) as any).installabilityErrors)
      .toEqual([]);
  } finally {
    await context.close();
    // Chromium's helper processes may write to the profile a moment after it closes.
    fs.rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  }
});

// Desktop mode has no offline worker: the host serves the page, and the page
// registers no service worker and creates no cache, while still linking the
// manifest.
import { test, expect, loaded } from './fixtures';
import { CACHE_NAME } from './offline-helpers';

test('desktop mode registers no service worker and creates no cache', async ({ page, host }) => {
  const asked: string[] = [];
  page.context().on('request', (r) => asked.push(new URL(r.url()).pathname));
  await page.goto(host.url);
  await loaded(page);
  await page.waitForLoadState('networkidle');
  expect(await page.evaluate(async () => ({
    registrations: (await navigator.serviceWorker.getRegistrations()).length,
    controlled: navigator.serviceWorker.controller !== null,
    caches: await caches.keys(),
  }))).toEqual({ registrations: 0, controlled: false, caches: [] });
  expect(asked).not.toContain('/sw.js');
  await expect(page.locator('link[rel="manifest"]')).toHaveAttribute('href', 'manifest.webmanifest');
  // The host serves the worker's file all the same.
  const worker = await page.request.get(`${host.url}sw.js`);
  expect(worker.status()).toBe(200);
  expect(await worker.text()).toContain(`'${CACHE_NAME}'`);
});

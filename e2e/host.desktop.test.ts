// Desktop mode: the page served by a real host process, which stores the
// document as state.json in its data directory.
import fs from 'node:fs';
import path from 'node:path';
import {
  test, expect, loaded, openMenu, openProductForm, triesToDelete, fillProductForm, addProduct, memoryState, sampleDoc, startHost, blockSaves,
  SAVE_BUTTON,
} from './fixtures';
import { backupDocument } from './books-helpers';

const SAMPLE_FOOTER = 'PC LOCAL DATABASE • ৪৮ বক্স • ৭১২ ইউনিট';
const SAVED_FOOTER = 'PC LOCAL DATABASE • ৫০ বক্স • ৭২০ ইউনিট';

test('a first start shows the sample data and stores nothing; the first save stores the whole document; a reload shows it', async ({ page, host }) => {
  const heartbeat = page.waitForRequest((r) => r.url() === `${host.url}api/heartbeat` && r.method() === 'POST');
  await page.goto(host.url);
  await heartbeat;
  await loaded(page);
  await expect(page.locator('#footerState')).toHaveText(SAMPLE_FOOTER);
  await expect(page.locator('#brandName')).toHaveText('ভেস্কো হিসাব');
  await expect(page.locator('#storageNote')).toHaveText(
    'ডেটা স্টোরেজDesktop app: সব ব্যবসার ডেটা এই PC-র Local AppData ফাইলে থাকবে।সার্ভারে ব্যবসার ডেটা: NONE');
  expect(host.storedText()).toBeNull();

  await addProduct(page, 'HAMMER-1');
  await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');
  await expect(page.locator('#footerState')).toHaveText(SAVED_FOOTER);

  const stored = host.storedText()!;
  expect(stored).toBe(JSON.stringify(await backupDocument(page)));
  expect(stored).toContain('"businessName":"ভেস্কো হিসাব"');
  const sample = await sampleDoc(page);
  const added = JSON.parse(stored).fabrics[0];
  expect(added.code).toBe('HAMMER-1');
  expect(JSON.parse(stored)).toEqual({ ...sample, fabrics: [added, ...sample.fabrics] });
  expect(await memoryState(page)).toEqual(JSON.parse(stored));

  await page.reload();
  await loaded(page);
  await expect(page.locator('#footerState')).toHaveText(SAVED_FOOTER);
  await openMenu(page, 'পণ্য মজুত');
  await expect(page.locator('#content .stock-card').first()).toContainText('HAMMER-1');
  expect(await page.evaluate(() => navigator.serviceWorker.getRegistrations().then((r) => r.length))).toBe(0);
});

test('a failed save keeps the dialog and its entries and changes nothing; the retry saves the change once', async ({ page, host }) => {
  await page.goto(host.url);
  await loaded(page);
  const before = await memoryState(page);
  const unblock = blockSaves(host);

  await addProduct(page, 'RETRY-1');
  await expect(page.locator('#toast')).toHaveText('SAVE_FAILED');
  await expect(page.locator('#toast')).toHaveClass('toast err');
  await expect(page.locator('#modal')).toBeVisible();
  await expect(page.getByLabel('কোড')).toHaveValue('RETRY-1');
  await expect(page.getByRole('button', SAVE_BUTTON)).toBeEnabled();
  expect(await memoryState(page)).toEqual(before);
  await expect(page.locator('#footerState')).toHaveText(SAMPLE_FOOTER);

  unblock();
  await page.getByRole('button', SAVE_BUTTON).click();
  await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');
  await expect(page.locator('#modal')).toBeHidden();
  const stored = JSON.parse(host.storedText()!);
  expect(stored.fabrics.map((f: any) => f.code)).toEqual(
    ['RETRY-1', 'DRILL-650-BS', 'PIPE-1-UP', 'PAINT-18-AC', 'LOCK-60-GL', 'SCREW-2-SS']);
  await expect(page.locator('#footerState')).toHaveText(SAVED_FOOTER);
});

test('a delete whose save fails keeps the record and says why', async ({ page, host }) => {
  await page.goto(host.url);
  await loaded(page);
  page.on('dialog', (d) => void d.accept());
  await openMenu(page, 'খরচ হিসাব');
  const remove = page.locator('#content tbody tr').filter({ hasText: 'সাপ্তাহিক মজুরি' }).getByRole('button', { name: 'মুছুন' });
  const unblock = blockSaves(host);
  await remove.click();
  await expect(page.locator('#toast')).toHaveText('SAVE_FAILED');
  await expect(page.locator('#toast')).toHaveClass('toast err');
  await expect(page.locator('#content tbody tr')).toHaveCount(3);
  expect((await backupDocument(page)).expenses.map((e: any) => e.id)).toEqual(['e1', 'e2', 'e3']);
  expect(host.storedText()).toBeNull();
  await expect(page.locator('#rightSummary .line').nth(2)).toHaveText('মোট খরচ৪৫,৫০০ ৳');

  unblock();
  await remove.click();
  await expect(page.locator('#toast')).toHaveText('মুছে ফেলা হয়েছে');
  expect(JSON.parse(host.storedText()!).expenses.map((e: any) => e.id)).toEqual(['e1', 'e3']);
  await expect(page.locator('#rightSummary .line').nth(2)).toHaveText('মোট খরচ৩৩,৫০০ ৳');
});

test('a stored document is adopted, repaired and saved back with the members the client does not know', async ({ page }) => {
  const text = '{"settings":{"lowStock":0,"businessName":"করিম হার্ডওয়্যার","currency":"BDT"},' +
    '"fabrics":{"broken":true},"sales":[{"id":"s9","date":"2026-01-01","total":"1500"}],"extra":{"note":"রাখুন"}}';
  const { host, stop } = await startHost((dataDir) => fs.writeFileSync(path.join(dataDir, 'state.json'), text));
  try {
    await page.goto(host.url);
    await loaded(page);
    await expect(page.locator('#brandName')).toHaveText('করিম হার্ডওয়্যার');
    await expect(page.locator('#footerState')).toHaveText('PC LOCAL DATABASE • ০ বক্স • ০ ইউনিট');
    await expect(page.locator('#rightSummary .line').nth(1)).toHaveText('মোট বিক্রয়১,৫০০ ৳');
    expect(host.storedText()).toBe(text);

    await openProductForm(page);
    await expect(page.locator('#modalBody').getByLabel('শাখা/গুদাম', { exact: true }).locator('option')).toHaveCount(0);
    await fillProductForm(page, 'NEW-1', '1', '3');
    await page.getByRole('button', SAVE_BUTTON).click();
    await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');

    const stored = JSON.parse(host.storedText()!);
    const sample = (await sampleDoc(page)).settings;
    // The demo's mark belongs to the demo's books: repair lays no mark.
    delete sample.demo;
    expect(stored.version).toBeUndefined();
    expect(stored.extra).toEqual({ note: 'রাখুন' });
    expect(stored.settings).toEqual({ ...sample, lowStock: 0, businessName: 'করিম হার্ডওয়্যার', currency: 'BDT' });
    expect(stored.sales).toEqual([{ id: 's9', date: '2026-01-01', total: '1500' }]);
    expect(stored.fabrics.map((f: any) => f.code)).toEqual(['NEW-1']);
    for (const key of ['godowns', 'customers', 'suppliers', 'purchases', 'payments', 'expenses']) {
      expect(stored[key], key).toEqual([]);
    }
  } finally {
    await stop();
  }
});

test('nothing can save before the stored document has been loaded', async ({ page }) => {
  const text = JSON.stringify({ settings: { businessName: 'সংরক্ষিত দোকান' }, fabrics: [] });
  const { host, stop } = await startHost((dataDir) => fs.writeFileSync(path.join(dataDir, 'state.json'), text));
  try {
    let release!: () => void;
    const gate = new Promise<void>((resolve) => { release = resolve; });
    await page.route('**/api/state', async (route) => {
      if (route.request().method() === 'GET') await gate;
      await route.continue();
    });
    await page.goto(host.url);
    // The quick actions (the dashboard has buttons of the same names).
    const saleButton = page.locator('.qgrid').getByRole('button', { name: '+ বিক্রয়' });
    const purchaseButton = page.locator('.qgrid').getByRole('button', { name: '+ ক্রয়' });
    await expect(saleButton).toBeDisabled();
    await expect(purchaseButton).toBeDisabled();
    await expect(page.locator('#restoreInput')).toBeDisabled();
    // Every control on screen tried meanwhile: none of them saves.
    const saves: string[] = [];
    page.on('request', (r) => { if (r.method() === 'POST' && r.url().endsWith('/api/state')) saves.push(r.url()); });
    await saleButton.click({ force: true });
    await purchaseButton.click({ force: true });
    await expect(page.locator('#modal')).toBeHidden();
    await triesToDelete(page);
    expect(saves).toEqual([]);
    expect(host.storedText()).toBe(text);

    release();
    await loaded(page);
    await expect(page.locator('#brandName')).toHaveText('সংরক্ষিত দোকান');
    await expect(saleButton).toBeEnabled();
    await expect(purchaseButton).toBeEnabled();
    await expect(page.locator('#restoreInput')).toBeEnabled();
    expect(saves).toEqual([]);
    expect(host.storedText()).toBe(text);
  } finally {
    await stop();
  }
});

test('an address ending in "#bench=<port>" runs nothing from that port in an ordinary browser', async ({ page, host }) => {
  // A script waiting on another loopback port, as a crafted link would name it.
  const http = await import('node:http');
  let asked = 0;
  const server = http.createServer((req, res) => {
    asked += 1;
    res.writeHead(200, { 'Content-Type': 'text/javascript' }).end('document.title = "taken";');
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', () => resolve()));
  const { port } = server.address() as { port: number };
  try {
    await page.goto(`${host.url}#bench=${port}`);
    await loaded(page);
    // The heartbeat has come and gone; the page is fully started.
    await page.waitForRequest((r) => r.url() === `${host.url}api/heartbeat`);
    expect(asked).toBe(0);
    await expect(page).not.toHaveTitle('taken');
  } finally {
    server.close();
  }
});

// Browser mode: the document lives in the browser database with a copy in
// localStorage; there is no host and no heartbeat.
import {
  test, expect, loaded, addProduct, memoryState, openMenu, readDatabase, writeDatabase,
  readLocalCopy, fillLocalStorage, freeLocalStorage, withoutIndexedDB, DB_KEY, SAVE_BUTTON,
} from './fixtures';

const SAMPLE_FOOTER = 'BROWSER LOCAL DATABASE • ৪৮ বক্স • ৭১২ ইউনিট';
const SAVED_FOOTER = 'BROWSER LOCAL DATABASE • ৫০ বক্স • ৭২০ ইউনিট';

test('a first visit shows the sample data and stores nothing; the first save stores the document in both places; a reload shows it', async ({ page, web }) => {
  const heartbeats: string[] = [];
  page.on('request', (r) => { if (r.url().includes('/api/')) heartbeats.push(r.url()); });
  await page.goto(web.url);
  await loaded(page);
  await expect(page.locator('#footerState')).toHaveText(SAMPLE_FOOTER);
  await expect(page.locator('#storageNote')).toHaveText(
    'ডেটা স্টোরেজWeb/PWA: সব ব্যবসার ডেটা এই ব্রাউজারের IndexedDB-তে থাকবে।সার্ভারে ব্যবসার ডেটা: NONE');
  expect(await readDatabase(page)).toBeNull();
  expect(await readLocalCopy(page)).toBeNull();

  await addProduct(page, 'HAMMER-1');
  await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');
  await expect(page.locator('#footerState')).toHaveText(SAVED_FOOTER);
  const memory = await memoryState(page);
  expect(memory.fabrics[0].code).toBe('HAMMER-1');
  expect(await readDatabase(page)).toEqual(memory);
  expect(await readLocalCopy(page)).toBe(JSON.stringify(memory));

  await page.reload();
  await loaded(page);
  await expect(page.locator('#footerState')).toHaveText(SAVED_FOOTER);
  expect((await memoryState(page)).fabrics.map((f: any) => f.code)).toEqual(
    ['HAMMER-1', 'DRILL-650-BS', 'PIPE-1-UP', 'PAINT-18-AC', 'LOCK-60-GL', 'SCREW-2-SS']);
  expect(heartbeats).toEqual([]);
  await expect.poll(() => page.evaluate(() => navigator.serviceWorker.getRegistrations()
    .then((list) => list.map((r) => r.scope)))).toEqual([web.url]);
});

test('the database is read first, the localStorage copy only when the database holds nothing', async ({ page, web }) => {
  const doc = (name: string) => ({ settings: { businessName: name } });
  // [database value, localStorage text, shop name shown]
  const cases: [unknown, string | null, string][] = [
    [doc('ডেটাবেস দোকান'), JSON.stringify(doc('লোকাল দোকান')), 'ডেটাবেস দোকান'],
    [null, JSON.stringify(doc('লোকাল দোকান')), 'লোকাল দোকান'],
    [null, '{not json', 'ভেস্কো হিসাব'],
    [{}, JSON.stringify(doc('লোকাল দোকান')), 'ভেস্কো হিসাব'],
  ];
  await page.goto(web.url);
  for (const [database, local, shown] of cases) {
    await writeDatabase(page, database);
    await page.evaluate(([key, value]) => {
      if (value === null) localStorage.removeItem(key);
      else localStorage.setItem(key, value);
    }, [DB_KEY, local] as const);
    await page.reload();
    await loaded(page);
    await expect(page.locator('#brandName'), JSON.stringify([database, local])).toHaveText(shown);
  }
});

test('without IndexedDB every save writes the localStorage copy and every load reads it', async ({ page, web }) => {
  await withoutIndexedDB(page);
  await page.goto(web.url);
  await loaded(page);
  await addProduct(page, 'NO-DB-1');
  await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');
  await expect(page.locator('#footerState')).toHaveText(SAVED_FOOTER);
  const stored = JSON.parse((await readLocalCopy(page))!);
  expect(stored.fabrics.map((f: any) => f.code)).toEqual(
    ['NO-DB-1', 'DRILL-650-BS', 'PIPE-1-UP', 'PAINT-18-AC', 'LOCK-60-GL', 'SCREW-2-SS']);
  await page.reload();
  await loaded(page);
  await expect(page.locator('#footerState')).toHaveText(SAVED_FOOTER);
  await openMenu(page, 'পণ্য মজুত');
  await expect(page.locator('#content .stock-card').first()).toContainText('NO-DB-1');
});

test('with the database working, a full localStorage does not fail the save, and the next load has the change', async ({ page, web }) => {
  await page.goto(web.url);
  await loaded(page);
  await fillLocalStorage(page);
  await addProduct(page, 'FULL-1');
  await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');
  await expect(page.locator('#modal')).toBeHidden();
  expect(await readLocalCopy(page)).toBeNull();
  expect((await readDatabase(page)).fabrics[0].code).toBe('FULL-1');
  await page.reload();
  await loaded(page);
  await expect(page.locator('#footerState')).toHaveText(SAVED_FOOTER);
});

test('without IndexedDB a full localStorage fails the save: the dialog keeps its entries, nothing changes, and a retry saves once', async ({ page, web }) => {
  await withoutIndexedDB(page);
  await page.goto(web.url);
  await loaded(page);
  await fillLocalStorage(page);

  await addProduct(page, 'RETRY-1');
  await expect(page.locator('#toast')).toHaveClass('toast err');
  await expect(page.locator('#toast')).toContainText('quota');
  await expect(page.locator('#modal')).toBeVisible();
  await expect(page.getByLabel('কোড')).toHaveValue('RETRY-1');
  await expect(page.getByRole('button', SAVE_BUTTON)).toBeEnabled();
  await expect(page.locator('#footerState')).toHaveText(SAMPLE_FOOTER);
  await expect(page.locator('#content .stock-card')).toHaveCount(5);
  expect(await readLocalCopy(page)).toBeNull();

  await freeLocalStorage(page);
  await page.getByRole('button', SAVE_BUTTON).click();
  await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');
  await expect(page.locator('#modal')).toBeHidden();
  const stored = JSON.parse((await readLocalCopy(page))!);
  expect(stored.fabrics.map((f: any) => f.code)).toEqual(
    ['RETRY-1', 'DRILL-650-BS', 'PIPE-1-UP', 'PAINT-18-AC', 'LOCK-60-GL', 'SCREW-2-SS']);
  await expect(page.locator('#footerState')).toHaveText(SAVED_FOOTER);
});

// The automatic copies in browser mode: kept in the browser database beside
// the document, listed on the settings page, restored after a question.
import { test, expect, memoryState, readDatabase } from './fixtures';
import { openWithSample, chooseRestoreFile, SALE_DAY } from './books-helpers';
import {
  addCustomer, askToRestore, backupRows, cancelQuestion, confirmQuestion, customerNames, shownDay,
  startEmptyBooks, COMPARED, RESTORED, RESTORED_FROM_FILE,
} from './autobackup-helpers';

// Noon in Dhaka on two days: the copies are named by the page's local time.
const DAY_ONE = new Date('2026-09-20T06:00:00Z');
const DAY_TWO = new Date('2026-09-21T06:00:00Z');

test('each day keeps the books as they stood before its first save; restoring a copy asks first, cancel changes nothing, confirmed it brings the books back and keeps today\'s as a copy', async ({ page, web }) => {
  test.slow(); // many steps, each a real save
  const stored = await openWithSample(page, web.url, (d) => { d.settings.businessName = 'রহিম হার্ডওয়্যার'; }, DAY_ONE);
  const sample = ['মেসার্স রহমান কনস্ট্রাকশন', 'আব্দুল করিম', 'নিউ হোম বিল্ডার্স'];
  await backupRows(page, 0);

  await addCustomer(page, 'প্রথম দিনের ক্রেতা');
  await addCustomer(page, 'প্রথম দিনের আরেক ক্রেতা');
  await page.clock.setFixedTime(DAY_TWO);
  await addCustomer(page, 'দ্বিতীয় দিনের ক্রেতা');
  const today = await memoryState(page);
  expect(await customerNames(page)).toEqual(['দ্বিতীয় দিনের ক্রেতা', 'প্রথম দিনের আরেক ক্রেতা', 'প্রথম দিনের ক্রেতা', ...sample]);

  // One copy a day, newest first, with its size.
  const rows = await backupRows(page, 2);
  expect(rows.map((r) => r[0])).toEqual([await shownDay(page, '2026-09-21'), await shownDay(page, '2026-09-20')]);
  for (const [, size] of rows) expect(size).toMatch(/^[০-৯.]+ KB$/);

  const saleDay = await shownDay(page, '2026-09-21');
  const question = COMPARED.map((what, i) => [what, ...[['২', '২'], ['১', '১'], ['৩', '৬'], ['৫', '৫'], [saleDay, saleDay]][i]]);
  expect(await askToRestore(page, 1)).toEqual(question);
  await expect(page.getByRole('dialog').getByRole('heading')).toHaveText(`ব্যাকআপ রিস্টোর: ${await shownDay(page, '2026-09-20')}`);
  await cancelQuestion(page);
  expect(await memoryState(page)).toEqual(today);
  expect(await readDatabase(page)).toEqual(today);
  expect(await backupRows(page, 2)).toEqual(rows);

  expect(await askToRestore(page, 1)).toEqual(question);
  await confirmQuestion(page, 'রিস্টোর করুন', RESTORED);
  expect(await memoryState(page)).toEqual(stored);
  expect(await readDatabase(page)).toEqual(stored);
  await expect(page.locator('#brandName')).toHaveText('রহিম হার্ডওয়্যার');
  expect(await customerNames(page)).toEqual(sample);

  // Today's books were kept as a copy of their own, at the time of the restore.
  const after = await backupRows(page, 3);
  expect(after.map((r) => r[0])).toEqual([`${saleDay} ১২:০০`, ...rows.map((r) => r[0])]);
  expect(await askToRestore(page, 0)).toEqual(COMPARED.map((what, i) => [what, ...[['২', '২'], ['১', '১'], ['৬', '৩'], ['৫', '৫'], [saleDay, saleDay]][i]]));
  await confirmQuestion(page, 'রিস্টোর করুন', RESTORED);
  expect(await memoryState(page)).toEqual(today);
  expect(await readDatabase(page)).toEqual(today);
});

test('a restore from a file keeps the books it replaced, and restoring that copy brings them back with the day\'s work', async ({ page, web }) => {
  test.slow(); // many steps, each a real save
  const stored = await openWithSample(page, web.url, (d) => { d.settings.businessName = 'করিম স্টোর'; }, SALE_DAY);
  await addCustomer(page, 'আজকের ক্রেতা');
  const worked = await memoryState(page);

  const file = { fabrics: [], settings: { businessName: 'ফাইলের দোকান' }, customers: [] };
  await chooseRestoreFile(page, 'backup.json', JSON.stringify(file));
  await expect(page.locator('#toast')).toHaveText(RESTORED_FROM_FILE);
  await expect(page.locator('#brandName')).toHaveText('ফাইলের দোকান');

  // The day's first save kept the books as they came in; the restore kept
  // them with the day's work.
  const day = await shownDay(page, '2026-09-21');
  expect((await backupRows(page, 2)).map((r) => r[0])).toEqual([`${day} ১২:০০`, day]);
  expect((await askToRestore(page, 0))[2]).toEqual(['গ্রাহক', '৪', '০']);
  await confirmQuestion(page, 'রিস্টোর করুন', RESTORED);
  expect(await memoryState(page)).toEqual(worked);
  expect(await readDatabase(page)).toEqual(worked);
  await expect(page.locator('#brandName')).toHaveText('করিম স্টোর');
  expect((await customerNames(page))[0]).toBe('আজকের ক্রেতা');

  // That restore kept the file's books in turn, a second later; the daily
  // copy is still the books before the day's work.
  expect((await backupRows(page, 3)).map((r) => r[0])).toEqual([`${day} ১২:০০`, `${day} ১২:০০`, day]);
  expect((await askToRestore(page, 0))[2]).toEqual(['গ্রাহক', '০', '৪']);
  await cancelQuestion(page);
  expect((await askToRestore(page, 2))[2]).toEqual(['গ্রাহক', '৩', '৪']);
  await confirmQuestion(page, 'রিস্টোর করুন', RESTORED);
  expect(await memoryState(page)).toEqual(stored);
});

test('the empty-books start asks first, then empties every list, keeps the settings and keeps the books it replaced', async ({ page, web }) => {
  test.slow(); // many steps, each a real save
  const stored = await openWithSample(page, web.url, (d) => {
    Object.assign(d.settings, { businessName: 'নতুন দোকান', lowStock: 9, currency: 'BDT' });
  }, SALE_DAY);
  await startEmptyBooks(page, stored, await shownDay(page, '2026-09-21'));
  const after = await memoryState(page);
  expect(await readDatabase(page)).toEqual(after);

  const day = await shownDay(page, '2026-09-21');
  expect((await backupRows(page, 1)).map((r) => r[0])).toEqual([`${day} ১২:০০`]);
  await askToRestore(page, 0);
  await confirmQuestion(page, 'রিস্টোর করুন', RESTORED);
  expect(await memoryState(page)).toEqual(stored);
});

test('old copies are thinned out in the browser database: the thirty newest dates, then the newest of each month', async ({ page, web }) => {
  test.slow(); // many steps, each a real save
  await openWithSample(page, web.url, () => {}, SALE_DAY);
  // Copies of earlier days already in the store (as earlier days' saves left
  // them): every other day from January 1st to March 30th, 2026, and a
  // record under a name that is no copy.
  const made: string[] = [];
  for (const [month, first, last] of [[1, 1, 31], [2, 2, 28], [3, 2, 30]]) {
    for (let d = first; d <= last; d += 2) made.push(`state-2026-${String(month).padStart(2, '0')}-${String(d).padStart(2, '0')}.json`);
  }
  expect(made).toHaveLength(45);
  await page.evaluate((names) => new Promise<void>((resolve, reject) => {
    const open = indexedDB.open('VeskoHardwareShopDB');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const tx = db.transaction('backups', 'readwrite');
      for (const name of [...names, 'notes']) tx.objectStore('backups').put({ bytes: 2, text: '{}' }, name);
      tx.oncomplete = () => { db.close(); resolve(); };
      tx.onerror = () => reject(tx.error);
    };
  }), made);
  await addCustomer(page, 'আজকের ক্রেতা');

  // Today's copy and the 29 newest earlier dates (February and March) stay;
  // of January only its newest copy, the 31st.
  const kept = ['2026-09-21', ...made.slice(15).reverse().map((n) => n.slice(6, 16))];
  const rows = await backupRows(page, 31);
  expect(rows.map((r) => r[0])).toEqual(await Promise.all(kept.map((d) => shownDay(page, d))));
  expect(rows.slice(1).map((r) => r[1])).toEqual(Array(30).fill('২ বাইট'));
  const keys = await page.evaluate(() => new Promise<string[]>((resolve, reject) => {
    const open = indexedDB.open('VeskoHardwareShopDB');
    open.onsuccess = () => {
      const get = open.result.transaction('backups').objectStore('backups').getAllKeys();
      get.onsuccess = () => { open.result.close(); resolve(get.result as string[]); };
      get.onerror = () => reject(get.error);
    };
  }));
  expect(keys.sort()).toEqual(['notes', ...kept.map((d) => `state-${d}.json`)].sort());
});

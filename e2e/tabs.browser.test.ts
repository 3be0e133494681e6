// Two tabs of one origin in browser mode share the browser database: neither
// loses the other's change, and an idle tab shows what the other saved.
import type { Page } from '@playwright/test';
import { test, expect, loaded, adopt, openMenu, readDatabase, readLocalCopy, sampleDoc } from './fixtures';
import {
  EXPENSES, SAVED, MERGED, fillExpense, submitDialog, addExpense, expenseTitles, holdDatabase,
} from './windows-helpers';
import { fill } from './trade-helpers';
import { backupDocument, chooseRestoreFile } from './books-helpers';
import { RESTORED_FROM_FILE } from './autobackup-helpers';

const SAMPLE_TITLES = ['ঢাকা থেকে মালামাল আনার পরিবহন খরচ', 'সাপ্তাহিক মজুরি', 'সেপ্টেম্বর ভাড়া'];

// The revision number stored beside the document (undefined when none is).
function readRevision(page: Page): Promise<unknown> {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('VeskoHardwareShopDB');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const get = db.transaction('app').objectStore('app').get('revision');
      get.onsuccess = () => { db.close(); resolve(get.result); };
      get.onerror = () => { db.close(); reject(get.error); };
    };
  }));
}

// Two tabs of the page, both loaded before either saves.
async function twoTabs(page: Page, url: string): Promise<[Page, Page]> {
  await page.goto(url);
  await loaded(page);
  const other = await page.context().newPage();
  await other.goto(url);
  await loaded(other);
  return [page, other];
}

test('an idle tab shows the other tab\'s save without closing or clearing its open dialog; its own save then keeps both', async ({ page, web }) => {
  const [a, b] = await twoTabs(page, web.url);
  await openMenu(a, EXPENSES);
  await fillExpense(b, 'বিদ্যুৎ বিল', '1200');

  await addExpense(a, 'ভ্যান ভাড়া', '700');
  await expect(expenseTitles(b)).toHaveText(['ভ্যান ভাড়া', ...SAMPLE_TITLES]);
  await expect(b.locator('#modal')).toBeVisible();
  await expect(b.getByLabel('বিবরণ')).toHaveValue('বিদ্যুৎ বিল');
  await expect(b.getByLabel('পরিমাণ')).toHaveValue('1200');

  await submitDialog(b);
  await expect(b.locator('#toast')).toHaveText(SAVED);
  const both = ['বিদ্যুৎ বিল', 'ভ্যান ভাড়া', ...SAMPLE_TITLES];
  await expect(expenseTitles(b)).toHaveText(both);
  await expect(expenseTitles(a)).toHaveText(both);
  const stored = await readDatabase(a);
  expect(stored.expenses.map((e: any) => e.title)).toEqual(both);
  expect(await readLocalCopy(a)).toBe(JSON.stringify(stored));
  expect(await readRevision(a)).toBe(2);
  expect(await backupDocument(a)).toEqual(stored);
  expect(await backupDocument(b)).toEqual(stored);
});

test('a save that another tab overtook runs again on the stored document: both changes are kept and the tab says so once', async ({ page, web }) => {
  // Books stored by the earlier version: a document without a revision beside it.
  await page.goto(web.url);
  await loaded(page);
  const doc = await sampleDoc(page);
  doc.settings.businessName = 'পুরনো খাতার দোকান';
  await adopt(page, doc);
  expect(await readRevision(page)).toBeUndefined();
  const [a, b] = await twoTabs(page, web.url);
  await expect(b.locator('#brandName')).toHaveText('পুরনো খাতার দোকান');

  // Tab a's save waits on the store; tab b, which has not heard of it, saves after it.
  const release = await holdDatabase(a);
  await fillExpense(a, 'ভ্যান ভাড়া', '700');
  await submitDialog(a);
  await fillExpense(b, 'বিদ্যুৎ বিল', '1200');
  await submitDialog(b);
  await release();

  await expect(a.locator('#toast')).toHaveText(SAVED);
  await expect(b.locator('#toast')).toHaveText(MERGED);
  await expect(b.locator('#modal')).toBeHidden();
  const both = ['বিদ্যুৎ বিল', 'ভ্যান ভাড়া', ...SAMPLE_TITLES];
  await expect(expenseTitles(b)).toHaveText(both);
  await openMenu(a, EXPENSES);
  await expect(expenseTitles(a)).toHaveText(both);
  const stored = await readDatabase(a);
  expect(stored.expenses.map((e: any) => e.title)).toEqual(both);
  expect(stored.settings.businessName).toBe('পুরনো খাতার দোকান');
  expect(await readRevision(a)).toBe(2);
  expect(await backupDocument(b)).toEqual(stored);
});

test('a restore from a file that another tab overtook replaces the books as chosen, and its toast does not claim both changes were kept', async ({ page, web }) => {
  const [a, b] = await twoTabs(page, web.url);
  const file = await sampleDoc(b);
  file.settings.businessName = 'ফাইলের দোকান';
  const release = await holdDatabase(a);
  await fillExpense(a, 'ভ্যান ভাড়া', '700');
  await submitDialog(a);
  // Tab a's save must be queued behind the held database before tab b's
  // restore is (the database takes waiting saves in the order they came).
  // No control shows that moment; on a busy machine the restore, chosen at
  // once, could otherwise come first.
  await a.waitForTimeout(500);
  await chooseRestoreFile(b, 'backup.json', JSON.stringify(file));
  await release();

  await expect(a.locator('#toast')).toHaveText(SAVED);
  await expect(b.locator('#toast')).toHaveText(RESTORED_FROM_FILE);
  await expect(b.locator('#brandName')).toHaveText('ফাইলের দোকান');
  const stored = await readDatabase(b);
  expect(stored.settings.businessName).toBe('ফাইলের দোকান');
  expect(stored.expenses.map((e: any) => e.title)).toEqual(SAMPLE_TITLES);
});

test('a sale that another tab overtook and that the stored stock no longer allows is refused, and the tab keeps the stored document', async ({ page, web }) => {
  const [a, b] = await twoTabs(page, web.url);
  await openMenu(b, 'বিক্রয় হিসাব');
  // The other tab sells the product's whole stock (12 units); its save waits on the store.
  const release = await holdDatabase(a);
  await a.locator('.qgrid').getByRole('button', { name: '+ বিক্রয়' }).click();
  await fill(a, [['ইউনিট', '12']]);
  await submitDialog(a);
  await b.locator('#pageActions').getByRole('button', { name: '+ নতুন বিক্রয়' }).click();
  await fill(b, [['ইউনিট', '1']]);
  await submitDialog(b);
  await release();
  await expect(a.locator('#toast')).toHaveText(SAVED);

  await expect(b.locator('#toast')).toHaveText('পণ্যের স্টক পর্যাপ্ত নয়');
  await expect(b.locator('#toast')).toHaveClass('toast err');
  await expect(b.locator('#modal')).toBeVisible();
  await expect(b.getByLabel('ইউনিট', { exact: true })).toHaveValue('1');
  // Behind the dialog, the page shows the stored document: the other tab's sale.
  await expect(b.locator('#content tbody tr')).toHaveCount(3);
  const stored = await readDatabase(a);
  expect(stored.sales.map((s: any) => s.yards)).toEqual([12, 2, 40]);
  expect(stored.fabrics[0].yards).toBe(0);
  expect(await readRevision(a)).toBe(1);
  await b.keyboard.press('Escape');
  await expect(b.locator('#modal')).toBeHidden();
  expect(await backupDocument(b)).toEqual(stored);
});

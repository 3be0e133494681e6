// Saves of the bookkeeping pages against a real host process: what reaches
// state.json, and what a save that really fails leaves behind.
import { test, expect, loaded, memoryState, openMenu, sampleDoc, blockSaves, SAVE_BUTTON } from './fixtures';
import { backupDocument, chooseRestoreFile, clearToast, downloaded } from './books-helpers';

test('failed saves of the settings, the reset and a restore leave the document as it was and say so; the same restore then succeeds and is stored', async ({ page, host }) => {
  await page.goto(host.url);
  await loaded(page);
  // The backup of the sample data at first start comes from memory; nothing is stored.
  const first = await downloaded(page, () => page.locator('#backupBtn').click());
  expect(JSON.parse(first.bytes.toString('utf8'))).toEqual(await sampleDoc(page));
  expect(host.storedText()).toBeNull();

  await openMenu(page, 'সেটিংস');
  const form = page.locator('#settingsForm');
  await form.getByLabel('প্রতিষ্ঠানের নাম').fill('প্রথম দোকান');
  await form.getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#toast')).toHaveText('সেটিংস সংরক্ষণ হয়েছে');
  const before = await memoryState(page);
  const stored = host.storedText();
  expect(stored).toBe(JSON.stringify(before));
  expect(before.settings.businessName).toBe('প্রথম দোকান');

  const unblock = blockSaves(host);
  await form.getByLabel('প্রতিষ্ঠানের নাম').fill('দ্বিতীয় দোকান');
  await form.getByLabel('Low Stock সীমা (বক্স)').fill('9');
  await form.getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#toast')).toHaveText('SAVE_FAILED');
  await expect(page.locator('#toast')).toHaveClass('toast err');
  await expect(page.locator('#brandName')).toHaveText('প্রথম দোকান');
  expect(host.storedText()).toBe(stored);
  expect(await backupDocument(page)).toEqual(before);

  await clearToast(page);
  page.once('dialog', (d) => void d.accept());
  await page.getByRole('button', { name: 'ডেমো ডেটা রিসেট' }).click();
  await expect(page.locator('#toast')).toHaveText('SAVE_FAILED');
  await expect(page.locator('#toast')).toHaveClass('toast err');
  await expect(page.locator('#brandName')).toHaveText('প্রথম দোকান');
  expect(host.storedText()).toBe(stored);
  expect(await backupDocument(page)).toEqual(before);

  const file = JSON.stringify({ fabrics: [], settings: { businessName: 'ফাইলের দোকান' }, extra: [1] });
  await chooseRestoreFile(page, 'backup.json', file);
  await expect(page.locator('#toast')).toHaveText('ব্যাকআপ ফাইল সঠিক নয়');
  await expect(page.locator('#toast')).toHaveClass('toast err');
  await expect(page.locator('#restoreInput')).toHaveValue('');
  await expect(page.locator('#brandName')).toHaveText('প্রথম দোকান');
  expect(host.storedText()).toBe(stored);
  expect(await backupDocument(page)).toEqual(before);

  unblock();
  expect(host.storedText()).toBe(stored);
  await chooseRestoreFile(page, 'backup.json', file);
  await expect(page.locator('#toast')).toHaveText('রিস্টোর সম্পন্ন। আগের খাতা "স্বয়ংক্রিয় ব্যাকআপ" থেকে ফেরত আনা যাবে');
  await expect(page.locator('#brandName')).toHaveText('ফাইলের দোকান');
  const restored = await backupDocument(page);
  expect(restored.extra).toEqual([1]);
  // The file's settings laid over the sample shop's: what the settings form
  // had stored before (the invoice layout among it) is not carried over.
  // The demo's mark belongs to the demo's books, not to the file's.
  const { demo: _demo, ...sampleSettings } = (await sampleDoc(page)).settings;
  expect(restored.settings).toEqual({ ...sampleSettings, businessName: 'ফাইলের দোকান' });
  expect(host.storedText()).toBe(JSON.stringify(restored));
});

test('a payment whose save fails changes nothing; the retry lowers the due once and records one payment', async ({ page, host }) => {
  await page.goto(host.url);
  await loaded(page);
  await openMenu(page, 'গ্রাহক/ক্রেতা');
  const before = await memoryState(page);
  const unblock = blockSaves(host);
  await page.locator('#content tbody tr').filter({ hasText: 'আব্দুল করিম' }).getByRole('button', { name: 'আদায়' }).click();
  await page.getByLabel('আদায়ের পরিমাণ').fill('500');
  await page.getByLabel('নোট').fill('কিস্তি');
  await page.getByRole('button', SAVE_BUTTON).click();
  await expect(page.locator('#toast')).toHaveText('SAVE_FAILED');
  await expect(page.locator('#modal')).toBeVisible();
  expect(await memoryState(page)).toEqual(before);

  unblock();
  await page.getByRole('button', SAVE_BUTTON).click();
  await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');
  await expect(page.locator('#modal')).toBeHidden();
  const after = await memoryState(page);
  expect(after.customers[1].due).toBe(8000);
  expect(after.payments.map((p: any) => [p.partyId, p.amount, p.note])).toEqual([['c2', 500, 'কিস্তি']]);
  expect(JSON.parse(host.storedText()!)).toEqual(after);
  await expect(page.locator('#content tbody tr').filter({ hasText: 'আব্দুল করিম' }).locator('td').nth(4)).toHaveText('৮,০০০ ৳');
});

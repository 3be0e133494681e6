// The expenses page: category cards, the table and the expense form, in browser mode.
import { test, expect, memoryState, openMenu, readLocalCopy, SAVE_BUTTON } from './fixtures';
import { openBooks, openWithSample, statCards, statBars, tableRows, colorOf, RED } from './books-helpers';

const EXPENSES = 'খরচ হিসাব';

function cardsOf(page: import('@playwright/test').Page) {
  return statCards(page.locator('#content .grid.g3'));
}

test('cards total each category in the order first met; a new expense brings its category first, an edit keeps the order, and a category loses its card with its last expense', async ({ page, web }) => {
  await openBooks(page, web.url);
  await openMenu(page, EXPENSES);
  expect(await cardsOf(page)).toEqual([
    ['পরিবহন', '৮,৫০০ ৳', 'মোট খরচ'], ['কর্মচারী', '১২,০০০ ৳', 'মোট খরচ'], ['দোকান ভাড়া', '২৫,০০০ ৳', 'মোট খরচ'],
  ]);
  expect(await statBars(page)).toEqual(['var(--red)', 'var(--red)', 'var(--red)']);
  const rows = await tableRows(page);
  expect(rows.map((r) => r.slice(1))).toEqual([
    ['পরিবহন', 'ঢাকা থেকে মালামাল আনার পরিবহন খরচ', '৮,৫০০ ৳', 'ক্যাশ বাক্স', 'পিকআপ ভাড়া', 'সম্পাদনা মুছুন'],
    ['কর্মচারী', 'সাপ্তাহিক মজুরি', '১২,০০০ ৳', 'ক্যাশ বাক্স', '', 'সম্পাদনা মুছুন'],
    ['দোকান ভাড়া', 'সেপ্টেম্বর ভাড়া', '২৫,০০০ ৳', 'ক্যাশ বাক্স', 'প্রধান দোকান', 'সম্পাদনা মুছুন'],
  ]);
  expect(await colorOf(page.locator('#content tbody tr').first().locator('td').nth(3))).toBe(RED);

  // A new expense, of a category that already has a card, with a zero amount.
  await page.getByRole('button', { name: '+ খরচ যোগ' }).click();
  await expect(page.locator('#modalTitle')).toHaveText('খরচ যোগ');
  const fields = ['তারিখ', 'ক্যাটাগরি', 'বিবরণ', 'পরিমাণ', 'নোট'];
  // The account the money left (the cash drawer unless chosen), with a wallet's TrxID and sender shown for a wallet only.
  await expect(page.locator('#modalBody label')).toHaveText(
    ['তারিখ', 'ক্যাটাগরি', 'বিবরণ', 'পরিমাণ', 'যে অ্যাকাউন্ট থেকে', 'ট্রানজেকশন আইডি (TrxID)', 'প্রেরকের নম্বর', 'নোট']);
  await expect(page.getByLabel('যে অ্যাকাউন্ট থেকে')).toHaveValue('cash');
  await expect(page.getByLabel('ট্রানজেকশন আইডি (TrxID)')).toBeHidden();
  await expect(page.locator('#modalBody .field.full label')).toHaveText(['বিবরণ', 'নোট']);
  const values = () => Promise.all(fields.map((f) => page.getByLabel(f, { exact: true }).inputValue()));
  expect(await values()).toEqual(['2026-09-22', 'পরিবহন', '', '0', '']);
  await expect(page.getByLabel('ক্যাটাগরি').locator('option')).toHaveText(
    ['পরিবহন', 'কর্মচারী', 'দোকান ভাড়া', 'গুদাম ভাড়া', 'বিদ্যুৎ', 'মেরামত', 'প্যাকেজিং', 'অন্যান্য']);
  await page.getByLabel('ক্যাটাগরি').selectOption('দোকান ভাড়া');
  await page.getByLabel('বিবরণ').fill('অক্টোবর ভাড়া অগ্রিম');
  await page.getByLabel('নোট').fill('পরে দেওয়া হবে');
  await page.getByRole('button', SAVE_BUTTON).click();
  await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');
  expect((await cardsOf(page)).map((c) => c.slice(0, 2))).toEqual([
    ['দোকান ভাড়া', '২৫,০০০ ৳'], ['পরিবহন', '৮,৫০০ ৳'], ['কর্মচারী', '১২,০০০ ৳'],
  ]);
  const added = (await memoryState(page)).expenses[0];
  expect(added).toEqual({
    id: expect.stringMatching(/^E-[0-9a-z]{8}-[0-9a-z]{1,5}$/), date: '2026-09-22', category: 'দোকান ভাড়া',
    title: 'অক্টোবর ভাড়া অগ্রিম', amount: 0, note: 'পরে দেওয়া হবে',
  });

  // Editing the expense whose note is empty: an empty description is
  // refused in Bengali beside its field and nothing changes; the empty note
  // is accepted as it is.
  const before = await memoryState(page);
  await page.locator('#content tbody tr').filter({ hasText: 'সাপ্তাহিক মজুরি' }).getByRole('button', { name: 'সম্পাদনা' }).click();
  await expect(page.locator('#modalTitle')).toHaveText('খরচ সম্পাদনা');
  expect(await values()).toEqual(['2026-09-20', 'কর্মচারী', 'সাপ্তাহিক মজুরি', '12000', '']);
  await page.getByLabel('পরিমাণ').fill('-100.5');
  await page.getByLabel('বিবরণ').fill('');
  await page.getByRole('button', SAVE_BUTTON).click();
  await expect(page.getByLabel('বিবরণ')).toHaveAttribute('aria-invalid', 'true');
  await expect(page.getByLabel('বিবরণ')).toHaveAccessibleDescription('এই ঘরটি পূরণ করুন');
  await expect(page.getByLabel('বিবরণ')).toBeFocused();
  await expect(page.locator('#modal')).toBeVisible();
  expect(await memoryState(page)).toEqual(before);
  await page.getByLabel('বিবরণ').fill('সাপ্তাহিক মজুরি');
  await expect(page.getByLabel('বিবরণ')).not.toHaveAttribute('aria-invalid', 'true');
  await page.getByRole('button', SAVE_BUTTON).click();
  await expect(page.locator('#modal')).toBeHidden();
  const edited = await memoryState(page);
  expect(edited.expenses.map((e: any) => e.id)).toEqual([added.id, 'e1', 'e2', 'e3']);
  expect(edited.expenses[2]).toEqual({ ...before.expenses[2], amount: -100.5, note: '' });
  expect((await cardsOf(page)).map((c) => c.slice(0, 2))).toEqual([
    ['দোকান ভাড়া', '২৫,০০০ ৳'], ['পরিবহন', '৮,৫০০ ৳'], ['কর্মচারী', '-১০০.৫ ৳'],
  ]);

  page.once('dialog', (d) => void d.accept());
  await page.locator('#content tbody tr').filter({ hasText: 'পিকআপ ভাড়া' }).getByRole('button', { name: 'মুছুন' }).click();
  await expect(page.locator('#toast')).toHaveText('মুছে ফেলা হয়েছে');
  expect((await cardsOf(page)).map((c) => c[0])).toEqual(['দোকান ভাড়া', 'কর্মচারী']);
  expect(JSON.parse((await readLocalCopy(page))!).expenses.map((e: any) => e.id)).toEqual([added.id, 'e2', 'e3']);
});

test('a category outside the list keeps its own card and cell, the form offers the first category and saving stores it; texts from records are shown as text', async ({ page, web }) => {
  const doc = await openWithSample(page, web.url, (d) => {
    d.expenses = [
      { id: 'x1', date: '2026-09-10', category: '<চা> & নাস্তা', title: 'অতিথি "আপ্যায়ন"', amount: 150, note: '<b>নগদ</b>', receipt: 'R-7' },
      { id: 'x2', date: '2026-09-09', category: 'বিদ্যুৎ', title: 'বিল', amount: '2,000' },
    ];
  });
  await openMenu(page, EXPENSES);
  // A stored amount that is no number counts as 0; a missing note shows empty.
  expect(await cardsOf(page)).toEqual([['<চা> & নাস্তা', '১৫০ ৳', 'মোট খরচ'], ['বিদ্যুৎ', '০ ৳', 'মোট খরচ']]);
  expect((await tableRows(page)).map((r) => r.slice(1, 6))).toEqual([
    ['<চা> & নাস্তা', 'অতিথি "আপ্যায়ন"', '১৫০ ৳', 'ক্যাশ বাক্স', '<b>নগদ</b>'],
    ['বিদ্যুৎ', 'বিল', '০ ৳', 'ক্যাশ বাক্স', ''],
  ]);
  // Only the descriptions are bold: nothing from a record became markup.
  await expect(page.locator('#content b')).toHaveText(['অতিথি "আপ্যায়ন"', 'বিল']);

  await page.locator('#content tbody tr').first().getByRole('button', { name: 'সম্পাদনা' }).click();
  await expect(page.getByLabel('ক্যাটাগরি')).toHaveValue('পরিবহন');
  await expect(page.getByLabel('বিবরণ')).toHaveValue('অতিথি "আপ্যায়ন"');
  await page.getByRole('button', SAVE_BUTTON).click();
  await expect(page.locator('#modal')).toBeHidden();
  expect((await memoryState(page)).expenses[0]).toEqual({ ...doc.expenses[0], category: 'পরিবহন' });
  expect((await cardsOf(page)).map((c) => c[0])).toEqual(['পরিবহন', 'বিদ্যুৎ']);
});

test('without expense records the page shows no cards, an empty table and its add button', async ({ page, web }) => {
  await openBooks(page, web.url, { settings: { businessName: 'খালি দোকান' } });
  await openMenu(page, EXPENSES);
  await expect(page.getByRole('button', { name: '+ খরচ যোগ' })).toBeVisible();
  await expect(page.locator('#content .grid.g3')).toBeEmpty();
  await expect(page.locator('#content th')).toHaveText(['তারিখ', 'ক্যাটাগরি', 'বিবরণ', 'পরিমাণ', 'অ্যাকাউন্ট', 'নোট', 'অ্যাকশন']);
  expect(await tableRows(page)).toEqual([]);
});

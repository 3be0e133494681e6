// The daily cash book reached from the reports page, in browser mode, on
// 22 September 2026.
import type { Page } from '@playwright/test';
import { test, expect, memoryState, openMenu } from './fixtures';
import { cardByHeading, openWithSample, reportLines } from './books-helpers';
import { stored } from './trade-helpers';

async function openCashbook(page: Page) {
  await openMenu(page, 'রিপোর্ট');
  await page.locator('#pageActions').getByRole('button', { name: 'ক্যাশ বই' }).click();
  await expect(page.locator('#pageTitle')).toHaveText('ক্যাশ বই');
}

// 22 Sep: 5,000 taken at a sale (of 6,000), 2,000 collected, 3,000 paid at a
// purchase, 1,500 paid to a supplier, 700 of expenses, 400 refunded to a
// customer. Other days' records do not count. The cash counted at the close
// of 20 Sep (no count on the 21st) was 10,000.
//   opening 10,000 + in 7,000 - out 5,600 = expected 11,400
function cashDoc(doc: any) {
  const c = doc.customers[0];
  const sp = doc.suppliers[0];
  doc.sales.unshift({
    id: 'sx', invoice: 'INV-2026-200', date: '2026-09-22', customerId: c.id, customer: c.name, fabricId: 'f5',
    fabric: 'স্টিল স্ক্রু ২ ইঞ্চি (FixRight)', yards: 600, rate: 10, total: 6000, paid: 5000, due: 1000,
  });
  doc.purchases.unshift({
    id: 'px', invoice: 'PUR-2026-200', date: '2026-09-22', supplierId: sp.id, supplier: sp.name, fabricId: 'f5',
    fabric: 'স্টিল স্ক্রু ২ ইঞ্চি (FixRight)', rolls: 1, yards: 1000, rate: 4, total: 4000, paid: 3000, due: 1000,
  });
  doc.payments.unshift(
    { id: 'y1', type: 'customer', partyId: 'c2', party: 'আব্দুল করিম', date: '2026-09-22', amount: 2000, note: 'নগদ' },
    { id: 'y2', type: 'supplier', partyId: sp.id, party: sp.name, date: '2026-09-22', amount: 1500, note: 'নগদ' },
    { id: 'y3', type: 'customerRefund', partyId: 'c3', party: 'নিউ হোম বিল্ডার্স', date: '2026-09-22', amount: 400, note: 'ফেরত' },
    { id: 'y0', type: 'customer', partyId: 'c2', party: 'আব্দুল করিম', date: '2026-09-21', amount: 999, note: 'আগের দিন' },
  );
  doc.expenses.unshift({ id: 'ex', date: '2026-09-22', category: 'পরিবহন', title: 'ভ্যান ভাড়া', amount: 700, note: 'নগদ' });
  doc.cashDays = [
    { id: 'cd2', date: '2026-09-20', opening: 9000, counted: 10000, expected: 10050, difference: -50 },
    { id: 'cd1', date: '2026-09-18', opening: 8000, counted: 7000, expected: 7000, difference: 0 },
  ];
}

test('a cash day adds up every kind of movement, and the counted cash and its difference are kept with the day', async ({ page, web }) => {
  // Several dialogs and page loads: slow on a busy machine.
  test.slow();
  await openWithSample(page, web.url, cashDoc);
  await openCashbook(page);
  await expect(page.locator('#sidebar .navbtn.active')).toHaveText(/রিপোর্ট/);
  await expect(page.getByLabel('তারিখ')).toHaveValue('2026-09-22');
  expect(await reportLines(cardByHeading(page, 'নগদ আয়'))).toEqual([
    ['বিক্রয়ে নগদ', '৫,০০০ ৳'], ['বাকি আদায়', '২,০০০ ৳'], ['মোট আয়', '৭,০০০ ৳'],
  ]);
  expect(await reportLines(cardByHeading(page, 'নগদ ব্যয়'))).toEqual([
    ['ক্রয়ে পরিশোধ', '৩,০০০ ৳'], ['সাপ্লায়ারকে পরিশোধ', '১,৫০০ ৳'], ['খরচ', '৭০০ ৳'], ['ফেরত প্রদান', '৪০০ ৳'], ['মোট ব্যয়', '৫,৬০০ ৳'],
  ]);
  const day = cardByHeading(page, 'দিনের ক্যাশ');
  const lines = await reportLines(day);
  expect(lines[0][0]).toContain('প্রারম্ভিক ক্যাশ');
  expect(lines.map((l) => l[1])).toEqual(['১০,০০০ ৳', '৭,০০০ ৳', '৫,৬০০ ৳', '১১,৪০০ ৳', 'গণনা হয়নি', '—']);
  expect(lines[3][0]).toBe('প্রত্যাশিত সমাপনী ক্যাশ');

  // The owner counts 11,000: 400 short.
  await page.locator('#pageActions').getByRole('button', { name: 'ক্যাশ গণনা লিখুন' }).click();
  await expect(page.getByLabel('প্রারম্ভিক ক্যাশ')).toHaveValue('10000');
  await page.getByLabel('গণনাকৃত ক্যাশ').fill('11000');
  await page.getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#modal')).toBeHidden();
  expect((await reportLines(day)).slice(4)).toEqual([['গণনাকৃত ক্যাশ', '১১,০০০ ৳'], ['পার্থক্য', '-৪০০ ৳']]);
  const kept = (await stored(page)).cashDays;
  expect(kept[0]).toEqual({
    id: expect.stringMatching(/^CD-/), date: '2026-09-22', opening: 10000, counted: 11000, expected: 11400, difference: -400,
  });
  expect(kept.map((d: any) => d.date)).toEqual(['2026-09-22', '2026-09-20', '2026-09-18']);

  // The next day opens with the 11,000 counted.
  await page.getByLabel('তারিখ').fill('2026-09-23');
  await page.getByLabel('তারিখ').dispatchEvent('change');
  expect((await reportLines(day)).map((l) => l[1])).toEqual(['১১,০০০ ৳', '০ ৳', '০ ৳', '১১,০০০ ৳', 'গণনা হয়নি', '—']);

  // Counting the 22nd again with an opening entered by hand replaces that day's record.
  await page.getByLabel('তারিখ').fill('2026-09-22');
  await page.getByLabel('তারিখ').dispatchEvent('change');
  await page.locator('#pageActions').getByRole('button', { name: 'ক্যাশ গণনা লিখুন' }).click();
  await expect(page.getByLabel('গণনাকৃত ক্যাশ')).toHaveValue('11000');
  await page.getByLabel('প্রারম্ভিক ক্যাশ').fill('9000');
  await page.getByLabel('গণনাকৃত ক্যাশ').fill('10500');
  await page.getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#modal')).toBeHidden();
  expect((await reportLines(day)).map((l) => l[1])).toEqual(['৯,০০০ ৳', '৭,০০০ ৳', '৫,৬০০ ৳', '১০,৪০০ ৳', '১০,৫০০ ৳', '১০০ ৳']);
  const again = (await memoryState(page)).cashDays;
  expect(again).toHaveLength(3);
  expect(again[0]).toMatchObject({ id: kept[0].id, opening: 9000, counted: 10500, expected: 10400, difference: 100 });

  // Back to the reports page, whose menu entry stayed marked.
  await page.getByRole('button', { name: '← রিপোর্ট' }).click();
  await expect(page.locator('#pageTitle')).toHaveText('রিপোর্ট');
});

test('a day before any count opens at zero; the document without cash days loads with an empty list and saves it', async ({ page, web }) => {
  const doc = await openWithSample(page, web.url, (d) => { delete d.cashDays; });
  expect(doc.cashDays).toBeUndefined();
  // Stored as an earlier version left it; the page takes it as an empty list,
  // and its first save stores the list.
  expect((await memoryState(page)).cashDays).toBeUndefined();
  await openCashbook(page);
  const lines = await reportLines(cardByHeading(page, 'দিনের ক্যাশ'));
  expect(lines[0][0]).toContain('আগের কোনো গণনা নেই');
  expect(lines[0][1]).toBe('০ ৳');
  await page.locator('#pageActions').getByRole('button', { name: 'ক্যাশ গণনা লিখুন' }).click();
  await page.getByLabel('গণনাকৃত ক্যাশ').fill('250');
  await page.getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#modal')).toBeHidden();
  expect((await stored(page)).cashDays).toEqual([
    { id: expect.any(String), date: '2026-09-22', opening: 0, counted: 250, expected: 0, difference: 250 },
  ]);
});

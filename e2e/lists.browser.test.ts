// Long lists: the newest records drawn first with a "more" button, the search
// box and the date range above the sales, purchases, payments and expenses
// tables, in browser mode on small generated books.
import type { Page } from '@playwright/test';
import { test, expect, openMenu } from './fixtures';
import { openWithSample } from './books-helpers';

const DIGITS = '০১২৩৪৫৬৭৮৯';
const bn = (n: number) => n.toLocaleString('en-IN').replace(/\d/g, (d) => DIGITS[Number(d)]);

// The day of the record n (0 the oldest): one day apart, from 2024-01-01.
function dayOf(n: number): string {
  return new Date(Date.UTC(2024, 0, 1) + n * 86400000).toISOString().slice(0, 10);
}

// `count` records of a list, newest first, each telling its number in its
// first cell's text: the invoice number, or for payments and expenses the note.
function records(key: string, count: number): any[] {
  const list = [];
  for (let n = 0; n < count; n++) {
    const date = dayOf(n);
    const tag = `${n}`.padStart(4, '0');
    if (key === 'sales') {
      list.push({
        id: `S${n}`, invoice: `INV-2024-${tag}`, date, customerId: 'c1',
        customer: n === 0 ? 'প্রথম ক্রেতা আলম' : `ক্রেতা-${n % 7}`, fabricId: 'f1', fabric: `পণ্য-${n % 5}`,
        yards: 1, rate: 10, total: 10, paid: 10, due: 0,
      });
    } else if (key === 'purchases') {
      list.push({
        id: `P${n}`, invoice: `PUR-2024-${tag}`, date, supplierId: 'sp1', supplier: `সাপ্লায়ার-${n % 3}`,
        fabricId: 'f1', fabric: 'পণ্য', rolls: 1, yards: 1, rate: 10, total: 10, paid: 10, due: 0,
      });
    } else if (key === 'payments') {
      list.push({ id: `PAY${n}`, type: 'customer', partyId: 'c1', party: 'পার্টি', date, amount: 5, note: `নোট-${tag}` });
    } else {
      list.push({ id: `E${n}`, date, category: 'পরিবহন', title: `খরচ-${tag}`, amount: 5, note: '' });
    }
  }
  return list.reverse();
}

// Each list page, its menu label and the cell whose text tells the record.
const PAGES: [string, string, number][] = [
  ['sales', 'বিক্রয় হিসাব', 0],
  ['purchases', 'ক্রয় হিসাব', 0],
  ['payments', 'বাকি আদায়/পরিশোধ', 5],
  ['expenses', 'খরচ হিসাব', 2],
];

// The record numbers that the table shows, top to bottom.
async function shownNumbers(page: Page, cell: number): Promise<number[]> {
  const texts = await page.locator('#content tbody tr').evaluateAll(
    (rows, at) => rows.map((r) => (r as HTMLTableRowElement).cells[at].textContent ?? ''), cell);
  return texts.map((t) => Number(/(\d{4})$/.exec(t)![1]));
}

const range = (from: number, to: number) => Array.from({ length: from - to + 1 }, (_, i) => from - i);

for (const [key, label, cell] of PAGES) {
  test(`${key}: a list of 650 draws its newest 200 with the count, and "more" adds the next 200 in order until all are drawn`, async ({ page, web }) => {
    await openWithSample(page, web.url, (doc) => { doc[key] = records(key, 650); });
    await openMenu(page, label);
    expect(await shownNumbers(page, cell)).toEqual(range(649, 450));
    const more = page.getByRole('button', { name: /^আরও/ });
    await expect(more).toHaveText(`আরও ২০০টি দেখান (মোট ${bn(650)}টি)`);
    await expect(page.locator('.listmore')).toContainText('২০০টি দেখানো হচ্ছে');

    await more.click();
    expect(await shownNumbers(page, cell)).toEqual(range(649, 250));
    await more.click();
    await expect(more).toHaveText(`আরও ৫০টি দেখান (মোট ${bn(650)}টি)`);
    await more.click();
    expect(await shownNumbers(page, cell)).toEqual(range(649, 0));
    await expect(more).toHaveCount(0);
    // The search and the date range stand above the table, empty.
    for (const name of ['খুঁজুন', 'থেকে', 'পর্যন্ত']) await expect(page.getByLabel(name, { exact: true })).toHaveValue('');
  });
}

test('a list of 500 is drawn whole without a "more" button; one of 501 draws 200', async ({ page, web }) => {
  for (const [count, rows] of [[500, 500], [501, 200]]) {
    await openWithSample(page, web.url, (doc) => { doc.expenses = records('expenses', count); });
    await openMenu(page, 'খরচ হিসাব');
    await expect(page.locator('#content tbody tr')).toHaveCount(rows);
    await expect(page.getByRole('button', { name: /^আরও/ })).toHaveCount(count > 500 ? 1 : 0);
  }
});

test('the search finds the oldest sale by its invoice number and by its customer, as typed, and clearing it restores the list', async ({ page, web }) => {
  await openWithSample(page, web.url, (doc) => { doc.sales = records('sales', 650); });
  await openMenu(page, 'বিক্রয় হিসাব');
  const search = page.getByLabel('খুঁজুন', { exact: true });
  const rows = page.locator('#content tbody tr');

  const cases: [string, number[]][] = [
    ['INV-2024-0000', [0]],
    ['inv-2024-0000', [0]],
    ['আলম', [0]],
    ['প্রথম ক্রেতা', [0]],
    // Bengali digits find Latin ones; several words must all match.
    ['INV-২০২৪-০০০০', [0]],
    ['ক্রেতা-3 পণ্য-4', range(649, 0).filter((n) => n % 7 === 3 && n % 5 === 4)],
    ['আলম 2024-01-01', [0]],
    ['আলম 2024-01-02', []],
    // The stored day and the day as shown.
    ['2024-01-03', [2]],
    ['কিছুই নেই এমন', []],
  ];
  for (const [text, want] of cases) {
    await search.fill(text);
    await expect.poll(() => shownNumbers(page, 0), { message: text }).toEqual(want.slice(0, 200));
  }
  await expect(page.locator('.listmore')).toHaveText('কিছু মেলেনি');

  // Typed key by key, the table follows every keystroke.
  await search.fill('');
  await search.pressSequentially('INV-2024-000');
  await expect.poll(() => shownNumbers(page, 0)).toEqual(range(9, 0));
  await expect(page.locator('.listmore')).toHaveText('১০টি মিলেছে');

  // A customer with more than 200 sales: the newest 200 matches, then more.
  await search.fill('ক্রেতা-1');
  const ones = range(649, 0).filter((n) => n % 7 === 1);
  expect(await shownNumbers(page, 0)).toEqual(ones);
  await search.fill('ক্রেতা');
  expect(await shownNumbers(page, 0)).toEqual(range(649, 450));
  await page.getByRole('button', { name: `আরও ২০০টি দেখান (মোট ${bn(650)}টি মিলেছে)` }).click();
  await expect(rows).toHaveCount(400);

  await search.fill('');
  expect(await shownNumbers(page, 0)).toEqual(range(649, 450));
  await expect(page.getByRole('button', { name: /^আরও/ })).toHaveText(`আরও ২০০টি দেখান (মোট ${bn(650)}টি)`);
});

test('the date range narrows the list, alone and with the search, and emptying it restores the list', async ({ page, web }) => {
  await openWithSample(page, web.url, (doc) => { doc.purchases = records('purchases', 650); });
  await openMenu(page, 'ক্রয় হিসাব');
  const from = page.getByLabel('থেকে', { exact: true });
  const to = page.getByLabel('পর্যন্ত', { exact: true });

  await from.fill(dayOf(10));
  await to.fill(dayOf(14));
  expect(await shownNumbers(page, 0)).toEqual(range(14, 10));
  await expect(page.locator('.listmore')).toHaveText('৫টি মিলেছে');

  await page.getByLabel('খুঁজুন', { exact: true }).fill('সাপ্লায়ার-0');
  expect(await shownNumbers(page, 0)).toEqual([12]);

  await page.getByLabel('খুঁজুন', { exact: true }).fill('');
  await to.fill('');
  // From a day on: everything since, newest first, 200 at a time.
  expect(await shownNumbers(page, 0)).toEqual(range(649, 450));
  await expect(page.getByRole('button', { name: /^আরও/ })).toHaveText(`আরও ২০০টি দেখান (মোট ${bn(640)}টি মিলেছে)`);
  await from.fill('');
  await to.fill(dayOf(0));
  expect(await shownNumbers(page, 0)).toEqual([0]);
  await to.fill('');
  await expect(page.getByRole('button', { name: /^আরও/ })).toHaveText(`আরও ২০০টি দেখান (মোট ${bn(650)}টি)`);
});

test('a new sale keeps the search on the redrawn page; opening the page again from the menu starts empty', async ({ page, web }) => {
  await openWithSample(page, web.url, (doc) => { doc.sales = [...records('sales', 600), ...doc.sales]; });
  await openMenu(page, 'বিক্রয় হিসাব');
  await page.getByLabel('খুঁজুন', { exact: true }).fill('INV-2024-0599');
  await expect(page.locator('#content tbody tr')).toHaveCount(1);
  await page.getByRole('button', { name: '+ নতুন বিক্রয়' }).click();
  await page.locator('#modalBody').getByLabel('ইউনিট', { exact: true }).fill('1');
  await page.locator('#modalForm').getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');
  await expect(page.getByLabel('খুঁজুন', { exact: true })).toHaveValue('INV-2024-0599');
  await expect(page.locator('#content tbody tr')).toHaveCount(1);
  await openMenu(page, 'ক্রয় হিসাব');
  await openMenu(page, 'বিক্রয় হিসাব');
  await expect(page.getByLabel('খুঁজুন', { exact: true })).toHaveValue('');
  await expect(page.locator('#content tbody tr')).toHaveCount(200);
  await expect(page.locator('#content tbody tr').first()).toContainText('INV-2026-');
});

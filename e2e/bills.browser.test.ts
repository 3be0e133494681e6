// Bills of several items with a discount for the whole bill, in the sale and
// purchase forms: the records they store, the stock, the party, the figures,
// the refusal of a whole bill, and the invoice printed right after. Browser mode.
import type { Page } from '@playwright/test';
import { test, expect, memoryState, openMenu } from './fixtures';
import { fill, save, refused, stored, pageYear } from './trade-helpers';
import { openBooks, openWithSample, statCards, billRows, billRow, openBill, rowTexts, OTHER_DAY } from './books-helpers';

const SALES = 'বিক্রয় হিসাব';
const PURCHASES = 'ক্রয় হিসাব';
const DRILL = 'ইমপ্যাক্ট ড্রিল ৬৫০ ওয়াট — ProDrive';
const PIPE = 'ইউপিভিসি পাইপ ১ ইঞ্চি — AquaLine';
const LOCK = 'ব্রাস প্যাডলক ৬০ মিমি — GuardLock';
const SCREWS = 'স্টিল স্ক্রু ২ ইঞ্চি — FixRight';
const DISCOUNT = 'ছাড় (পুরো বিলে, টাকা)';
const FILTER = 'নাম, ব্র্যান্ড বা কোড দিয়ে খুঁজুন';

// Fills the open trade form with its items: the first in the form's own
// fields, each further one in a row added by "+ আরও পণ্য" (labels numbered from ২).
async function fillItems(page: Page, items: [string, string, string][], boxes?: string[]): Promise<void> {
  const digits = '০১২৩৪৫৬৭৮৯';
  for (const [i, [product, units, rate]] of items.entries()) {
    const n = i === 0 ? '' : ` ${digits[i + 1]}`;
    if (i > 0) await page.locator('#modalBody').getByRole('button', { name: '+ আরও পণ্য' }).click();
    await fill(page, [[`পণ্য${n}`, product], [`ইউনিট${n}`, units], [`দর/ইউনিট${n}`, rate]]);
    if (boxes) await fill(page, [[`বক্স${n}`, boxes[i]]]);
  }
}

test('a bill of three items with a discount stores one record per item with its share, takes each product\'s stock, and raises the customer\'s due by the bill\'s rest', async ({ page, web }) => {
  await openBooks(page, web.url, undefined, OTHER_DAY);
  await openMenu(page, SALES);
  const year = await pageYear(page);
  await page.locator('#pageActions').getByRole('button', { name: '+ নতুন বিক্রয়' }).click();
  await fill(page, [['ক্রেতা', 'আব্দুল করিম']]);
  await fillItems(page, [[PIPE, '10', '320'], [LOCK, '2', '880'], [SCREWS, '100', '9']]);
  await fill(page, [[DISCOUNT, '500'], ['নগদ/পরিশোধ', '4000']]);
  await expect(page.locator('#modalBody .bill-total')).toHaveText(
    'উপমোট ৫,৮৬০ ৳ • ছাড় ৫০০ ৳ • মোট ৫,৩৬০ ৳ • বাকি ১,৩৬০ ৳');
  await save(page);

  const doc = await stored(page);
  const bill = doc.sales.slice(0, 3);
  const invoiceId = bill[0].invoiceId;
  expect(invoiceId).toMatch(/^B-/);
  const record = (i: number, fabricId: string, fabric: string, yards: number, rate: number,
    discount: number, total: number, paid: number, due: number, cost: number) => ({
    id: bill[i].id, invoice: `INV-${year}-102`, date: '2026-09-22', customerId: 'c2', customer: 'আব্দুল করিম',
    fabricId, fabric, yards, rate, total, paid, due, cost, invoiceId, discount,
  });
  // 500 shared as 3,200 : 1,760 : 900 of 5,860 in whole taka (the bill is in
  // whole taka): 273.04 → 273, 150.17 → 150, the rest 77 on the last; 4,000
  // paid in order; each item's cost at its product's buy rate.
  expect(bill).toEqual([
    record(0, 'f2', 'ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)', 10, 320, 273, 2927, 2927, 0, 2850),
    record(1, 'f4', 'ব্রাস প্যাডলক ৬০ মিমি (GuardLock)', 2, 880, 150, 1610, 1073, 537, 1520),
    record(2, 'f5', 'স্টিল স্ক্রু ২ ইঞ্চি (FixRight)', 100, 9, 77, 823, 0, 823, 600),
  ]);
  expect(Object.keys(bill[0]).slice(-5)).toEqual(['paid', 'due', 'cost', 'invoiceId', 'discount']);
  expect(new Set(bill.map((r: any) => r.id)).size).toBe(3);
  expect(doc.sales.slice(3).map((s: any) => s.id)).toEqual(['s1', 's2']);
  expect(doc.fabrics.map((f: any) => [f.id, f.yards, f.rolls])).toEqual(
    [['f1', 12, 6], ['f2', 190, 19], ['f3', 40, 8], ['f4', 58, 10], ['f5', 300, 3]]);
  expect(doc.customers[1]).toMatchObject({ id: 'c2', due: 9860, totalBuy: 100360, lastBuy: '2026-09-22' });

  // The list shows the bill as one row, its items in short, and its items once opened.
  const rows = await billRows(page);
  expect(rows.map((r) => r.slice(0, 2).concat(r.slice(3, 7)))).toEqual([
    [`INV-${year}-102`, 'আব্দুল করিম', 'ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine) ১০ ইউনিট + ২টি পণ্য', '৫,৩৬০ ৳', '৪,০০০ ৳', '১,৩৬০ ৳'],
    ['INV-2026-098', 'মেসার্স রহমান কনস্ট্রাকশন', 'ইমপ্যাক্ট ড্রিল ৬৫০ ওয়াট (ProDrive) ২ ইউনিট', '১৪,৪০০ ৳', '১০,০০০ ৳', '৪,৪০০ ৳'],
    ['INV-2026-099', 'নিউ হোম বিল্ডার্স', 'ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine) ৪০ ইউনিট', '১২,৮০০ ৳', '১২,৮০০ ৳', '০ ৳'],
  ]);
  const items = await openBill(page, billRow(page, `INV-${year}-102`));
  expect((await rowTexts(items)).map((r) => r.slice(0, 6))).toEqual([
    ['ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)', '১০ ইউনিট', '৩২০ ৳', '৩,২০০ ৳', '২৭৩ ৳', '২,৯২৭ ৳'],
    ['ব্রাস প্যাডলক ৬০ মিমি (GuardLock)', '২ ইউনিট', '৮৮০ ৳', '১,৭৬০ ৳', '১৫০ ৳', '১,৬১০ ৳'],
    ['স্টিল স্ক্রু ২ ইঞ্চি (FixRight)', '১০০ ইউনিট', '৯ ৳', '৯০০ ৳', '৭৭ ৳', '৮২৩ ৳'],
  ]);
  // Today's sales count the bill once; every sum takes its discounted total.
  await openMenu(page, 'ড্যাশবোর্ড');
  const cards = Object.fromEntries((await statCards(page.locator('#content'))).map(([l, v, s]) => [l, [v, s]]));
  expect(cards['আজকের বিক্রয়']).toEqual(['৫,৩৬০ ৳', '1টি চালান']);
  expect(cards['মোট বিক্রয়']).toEqual(['৩২,৫৬০ ৳', 'সব চালান']);
  expect(cards['পার্টির বাকি']).toEqual(['৪১,৮৬০ ৳', '2 জন']);
  expect(cards['মোট পণ্য']).toEqual(['৬০০ ইউনিট', '৪৬ বক্স']);

  // The next bill takes the next number.
  await page.locator('#pageActions').getByRole('button', { name: '+ বিক্রয়' }).click();
  await fillItems(page, [[DRILL, '1', '7200'], [DRILL, '1', '7000']]);
  await save(page);
  const next = (await stored(page)).sales.slice(0, 2);
  expect(next.map((s: any) => [s.invoice, s.total, s.yards])).toEqual([[`INV-${year}-103`, 7200, 1], [`INV-${year}-103`, 7000, 1]]);
  expect(next[0].invoiceId).toBe(next[1].invoiceId);
  expect(next[0].invoiceId).not.toBe(invoiceId);
  expect('discount' in next[0]).toBe(false);
});

test('the invoice offered after a bill is saved shows its every item, the discount, the earlier due and the total due after it, in words', async ({ page, web, context }) => {
  await context.addInitScript(() => { (window as any).print = () => {}; });
  await openBooks(page, web.url, undefined, OTHER_DAY);
  await page.locator('.qgrid').getByRole('button', { name: '+ বিক্রয়' }).click();
  await fill(page, [['ক্রেতা', 'আব্দুল করিম']]);
  await fillItems(page, [[PIPE, '10', '320'], [LOCK, '2', '880'], [SCREWS, '100', '9']]);
  await fill(page, [[DISCOUNT, '500'], ['নগদ/পরিশোধ', '4000']]);
  await save(page);
  const popup = page.waitForEvent('popup');
  await page.getByRole('dialog', { name: /^বিক্রয় সংরক্ষণ হয়েছে/ }).getByRole('button', { name: 'প্রিন্ট' }).click();
  const win = await popup;
  await win.waitForLoadState();
  const text = await win.locator('body').innerText();
  for (const line of ['ক্রেতা\tআব্দুল করিম', 'ফোন\t01819876543',
    '১\tইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)\t১০ ইউনিট\t৩২০ ৳\t৩,২০০ ৳',
    '২\tব্রাস প্যাডলক ৬০ মিমি (GuardLock)\t২ ইউনিট\t৮৮০ ৳\t১,৭৬০ ৳',
    '৩\tস্টিল স্ক্রু ২ ইঞ্চি (FixRight)\t১০০ ইউনিট\t৯ ৳\t৯০০ ৳',
    'উপমোট\t৫,৮৬০ ৳', 'ছাড়\t৫০০ ৳', 'মোট\t৫,৩৬০ ৳', 'পরিশোধ\t৪,০০০ ৳', 'বাকি\t১,৩৬০ ৳',
    'আগের বাকি\t৮,৫০০ ৳', 'মোট বাকি\t৯,৮৬০ ৳', 'কথায়: পাঁচ হাজার তিনশত ষাট টাকা মাত্র']) {
    expect(text.split('\n'), line).toContain(line);
  }
});

// [what is wrong, the items]
const REFUSED_BILLS: [string, [string, string, string][], string][] = [
  ['the last item is above its stock', [[PIPE, '10', '320'], [SCREWS, '401', '9']], 'পণ্যের স্টক পর্যাপ্ত নয়: স্টিল স্ক্রু ২ ইঞ্চি — FixRight'],
  ['two rows of one product are together above its stock', [[DRILL, '7', '7200'], [PIPE, '1', '320'], [DRILL, '6', '7200']],
    'পণ্যের স্টক পর্যাপ্ত নয়: ইমপ্যাক্ট ড্রিল ৬৫০ ওয়াট — ProDrive'],
  ['an item of no units', [[PIPE, '10', '320'], [LOCK, '0', '880']], 'সঠিক বিক্রয় তথ্য দিন'],
];

for (const [wrong, items, message] of REFUSED_BILLS) {
  test(`a bill where ${wrong} is refused whole and changes nothing`, async ({ page, web }) => {
    await openBooks(page, web.url, undefined, OTHER_DAY);
    await openMenu(page, SALES);
    const before = await memoryState(page);
    await page.locator('#pageActions').getByRole('button', { name: '+ নতুন বিক্রয়' }).click();
    await fillItems(page, items);
    await refused(page, message);
    expect(await memoryState(page)).toEqual(before);
    expect(await stored(page)).toBeNull();
  });
}

test('a discount above the bill\'s amount is refused', async ({ page, web }) => {
  await openBooks(page, web.url, undefined, OTHER_DAY);
  const before = await memoryState(page);
  await page.locator('.qgrid').getByRole('button', { name: '+ বিক্রয়' }).click();
  await fillItems(page, [[PIPE, '1', '320'], [LOCK, '1', '880']]);
  await fill(page, [[DISCOUNT, '1200.01']]);
  await refused(page, 'ছাড় বিলের মোটের চেয়ে বেশি হতে পারে না');
  expect(await memoryState(page)).toEqual(before);
});

test('an item row can be taken away again, and the rows after it are numbered anew', async ({ page, web }) => {
  await openBooks(page, web.url, undefined, OTHER_DAY);
  await page.locator('.qgrid').getByRole('button', { name: '+ বিক্রয়' }).click();
  await fillItems(page, [[PIPE, '1', '320'], [LOCK, '1', '880'], [SCREWS, '10', '9']]);
  await page.locator('#modalBody').getByRole('button', { name: 'পণ্য ২ বাদ দিন' }).click();
  await expect(page.locator('#modalBody').getByLabel('পণ্য ২', { exact: true }).locator('option:checked')).toHaveText(SCREWS);
  await expect(page.locator('#modalBody').getByLabel('পণ্য ৩', { exact: true })).toHaveCount(0);
  await expect(page.locator('#modalBody .bill-total')).toHaveText('মোট ৪১০ ৳ • বাকি ৪১০ ৳');
  await save(page);
  const doc = await stored(page);
  expect(doc.sales.slice(0, 2).map((s: any) => [s.fabricId, s.total])).toEqual([['f2', 320], ['f5', 90]]);
});

test('an item row shows its product\'s own rate and stock, finds a product by its code, and records the very product chosen among two of one name', async ({ page, web }) => {
  // A second lot of the pipe, of the same name and brand, with its own code and rate.
  await openWithSample(page, web.url, (doc) => {
    const pipe = doc.fabrics.find((f: any) => f.id === 'f2');
    doc.fabrics.push({ ...pipe, id: 'f6', code: 'PIPE-1-LOT2', rolls: 5, yards: 50, saleRate: 300 });
  });
  await page.locator('.qgrid').getByRole('button', { name: '+ বিক্রয়' }).click();
  await fillItems(page, [[PIPE, '1', '320']]);
  const body = page.locator('#modalBody');
  await body.getByRole('button', { name: '+ আরও পণ্য' }).click();
  const row = body.locator('[data-item]');
  await body.getByLabel(`${FILTER} ২`, { exact: true }).fill('lot2');
  await expect(row.getByRole('status')).toContainText('বিক্রয় দর ৩০০ ৳ • স্টক ৫০ ইউনিট, ৫ বক্স');
  await fill(page, [['ইউনিট ২', '2'], ['দর/ইউনিট ২', '45']]);
  await expect(row.getByRole('status')).toContainText('লেখা দর পণ্যের দর থেকে আলাদা');
  await row.getByRole('button', { name: 'এই দর নিন' }).click();
  await expect(body.getByLabel('দর/ইউনিট ২', { exact: true })).toHaveValue('300');
  await expect(row.getByRole('status')).not.toContainText('লেখা দর পণ্যের দর থেকে আলাদা');
  await expect(body.locator('.bill-total')).toHaveText('মোট ৯২০ ৳ • বাকি ৯২০ ৳');
  await save(page);
  const doc = await stored(page);
  expect(doc.sales.slice(0, 2).map((s: any) => [s.fabricId, s.yards, s.total])).toEqual([['f2', 1, 320], ['f6', 2, 600]]);
  expect(doc.fabrics.filter((f: any) => f.id === 'f2' || f.id === 'f6').map((f: any) => [f.id, f.yards])).toEqual(
    [['f2', 199], ['f6', 48]]);
});

test('a supplier\'s bill of two items with a discount adds each item\'s boxes and units, sets each buy rate and raises the supplier\'s due by the bill\'s rest', async ({ page, web }) => {
  await openBooks(page, web.url, undefined, OTHER_DAY);
  await openMenu(page, PURCHASES);
  const year = await pageYear(page);
  await page.locator('#pageActions').getByRole('button', { name: '+ নতুন ক্রয়' }).click();
  await fill(page, [['সাপ্লায়ার', 'বাংলা বিল্ডিং ম্যাটেরিয়ালস']]);
  await fillItems(page, [[PIPE, '100', '290'], [LOCK, '10', '750']], ['10', '2']);
  await fill(page, [[DISCOUNT, '1000'], ['পরিশোধ', '30000']]);
  await expect(page.locator('#modalBody .bill-total')).toHaveText(
    'উপমোট ৩৬,৫০০ ৳ • ছাড় ১,০০০ ৳ • মোট ৩৫,৫০০ ৳ • বাকি ৫,৫০০ ৳');
  await save(page);
  const doc = await stored(page);
  const [a, b] = doc.purchases;
  expect(a.invoiceId).toMatch(/^B-/);
  // 1,000 shared as 29,000 : 7,500 of 36,500 in whole taka: 794.52 → 795, the rest 205.
  expect([a, b]).toEqual([
    { id: a.id, invoice: `PUR-${year}-101`, date: '2026-09-22', supplierId: 'sp2', supplier: 'বাংলা বিল্ডিং ম্যাটেরিয়ালস',
      fabricId: 'f2', fabric: 'ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)', rolls: 10, yards: 100, rate: 290,
      total: 28205, paid: 28205, due: 0, invoiceId: a.invoiceId, discount: 795 },
    { id: b.id, invoice: `PUR-${year}-101`, date: '2026-09-22', supplierId: 'sp2', supplier: 'বাংলা বিল্ডিং ম্যাটেরিয়ালস',
      fabricId: 'f4', fabric: 'ব্রাস প্যাডলক ৬০ মিমি (GuardLock)', rolls: 2, yards: 10, rate: 750,
      total: 7295, paid: 1795, due: 5500, invoiceId: a.invoiceId, discount: 205 },
  ]);
  // One bill row; its items with their boxes once opened.
  expect((await billRows(page))[0].slice(3, 7)).toEqual(
    ['ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine) ১০০ ইউনিট + ১টি পণ্য', '৩৫,৫০০ ৳', '৩০,০০০ ৳', '৫,৫০০ ৳']);
  const items = await openBill(page, billRow(page, `PUR-${year}-101`));
  expect((await rowTexts(items)).map((r) => r.slice(0, 7))).toEqual([
    ['ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)', '১০ বক্স', '১০০ ইউনিট', '২৯০ ৳', '২৯,০০০ ৳', '৭৯৫ ৳', '২৮,২০৫ ৳'],
    ['ব্রাস প্যাডলক ৬০ মিমি (GuardLock)', '২ বক্স', '১০ ইউনিট', '৭৫০ ৳', '৭,৫০০ ৳', '২০৫ ৳', '৭,২৯৫ ৳'],
  ]);
  expect(doc.fabrics[1]).toMatchObject({ yards: 300, rolls: 30, buyRate: 290 });
  expect(doc.fabrics[3]).toMatchObject({ yards: 70, rolls: 12, buyRate: 750 });
  expect(doc.suppliers[1]).toMatchObject({ id: 'sp2', totalPurchase: 525500, due: 5500 });
});

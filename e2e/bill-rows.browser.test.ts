// The sales and purchases lists draw one row per bill: the items in short,
// the bill's sums, the items shown when the row is opened; a bill's discount
// shared in whole taka where the bill is in whole taka; a return of one item
// of such a bill; search, date range, "more" and the counts by bill; the
// restore question counting bills. Browser mode, on the small shop.
import type { Page } from '@playwright/test';
import { test, expect, openMenu } from './fixtures';
import { fill, save, stored, start } from './trade-helpers';
import { billRow, billRows, chooseRestoreFile, openBill, rowTexts } from './books-helpers';
import { askToRestore, backupCard, RESTORED_FROM_FILE } from './autobackup-helpers';
import { smallShop, choice, label, HINGE, JAMAL, KARIM, PADLOCK, PIPE, DHAKA } from './small-shop';

const SALES = 'বিক্রয় হিসাব';
const PURCHASES = 'ক্রয় হিসাব';
const DISCOUNT = 'ছাড় (পুরো বিলে, টাকা)';
const DIGITS = '০১২৩৪৫৬৭৮৯';
const bn = (n: number) => n.toLocaleString('en-IN').replace(/\d/g, (d) => DIGITS[Number(d)]);

// Fills the open sale form's items: the first in its own fields, the rest in
// rows added by "+ আরও পণ্য" (labels numbered from ২).
async function fillItems(page: Page, items: [string, string, string][]): Promise<void> {
  for (const [i, [product, units, rate]] of items.entries()) {
    const n = i === 0 ? '' : ` ${DIGITS[i + 1]}`;
    if (i > 0) await page.locator('#modalBody').getByRole('button', { name: '+ আরও পণ্য' }).click();
    await fill(page, [[`পণ্য${n}`, product], [`ইউনিট${n}`, units], [`দর/ইউনিট${n}`, rate]]);
  }
}

// A stored sale record of a bill, as the sale form writes it.
function saleRecord(id: string, invoice: string, date: string, customer: typeof JAMAL, product: typeof PIPE,
  yards: number, rate: number, total: number, paid: number, more: Record<string, unknown> = {}): any {
  return {
    id, invoice, date, customerId: customer.id, customer: customer.name, fabricId: product.id, fabric: label(product),
    yards, rate, total, paid, due: Math.round((total - paid) * 100) / 100, ...more,
  };
}

// [what the bill is, padlock's rate, discount, each item's [discount, total, paid, due], the row's total, paid, due]
const SPLITS: [string, string, string, number[][], string[]][] = [
  // ৳4,200 (9 pipes 2,880 + 4 hinges 240 + a padlock 1,080) with ৳250 off, in whole taka:
  // 250 × 2,880 / 4,200 = 171.43 → 171, 250 × 240 / 4,200 = 14.29 → 14, the rest
  // 250 − 171 − 14 = 65 on the padlock. ৳3,000 paid in order: 2,709, 226, 65.
  ['in whole taka shares its discount in whole taka, the rest on the last item', '1080', '250',
    [[171, 2709, 2709, 0], [14, 226, 226, 0], [65, 1015, 65, 950]], ['৩,৯৫০ ৳', '৩,০০০ ৳', '৯৫০ ৳']],
  // ৳4,200.50 with paisa: 250 × 2,880 / 4,200.5 = 171.41, 250 × 240 / 4,200.5 = 14.28, the rest 64.31.
  ['with paisa in an amount keeps the split to the paisa', '1080.5', '250',
    [[171.41, 2708.59, 2708.59, 0], [14.28, 225.72, 225.72, 0], [64.31, 1016.19, 65.69, 950.5]],
    ['৩,৯৫০.৫ ৳', '৩,০০০ ৳', '৯৫০.৫ ৳']],
];

for (const [what, padlockRate, discount, shares, sums] of SPLITS) {
  test(`a bill ${what}, and its row shows the items in short and opens to its items by the keyboard`, async ({ page, web }) => {
    await start(page, web.url, { doc: smallShop(), menu: SALES });
    await page.locator('#pageActions').getByRole('button', { name: '+ নতুন বিক্রয়' }).click();
    await fill(page, [['ক্রেতা', JAMAL.name]]);
    await fillItems(page, [[choice(PIPE), '9', '320'], [choice(HINGE), '4', '60'], [choice(PADLOCK), '1', padlockRate]]);
    await fill(page, [[DISCOUNT, discount], ['নগদ/পরিশোধ', '3000']]);
    await save(page);
    const doc = await stored(page);
    expect(doc.sales.map((s: any) => [s.discount, s.total, s.paid, s.due])).toEqual(shares);

    const row = billRow(page, 'INV-');
    expect((await billRows(page)).map((r) => [r[1], ...r.slice(3, 7)])).toEqual(
      [[JAMAL.name, `${label(PIPE)} ৯ ইউনিট + ২টি পণ্য`, ...sums]]);
    // The items button opens the bill under its row and closes it again, by Enter and by Space.
    const button = row.getByRole('button', { name: `${label(PIPE)} ৯ ইউনিট + ২টি পণ্য` });
    await expect(button).toHaveAttribute('aria-expanded', 'false');
    await button.focus();
    await page.keyboard.press('Enter');
    await expect(button).toHaveAttribute('aria-expanded', 'true');
    const items = page.locator(`[id="${await button.getAttribute('aria-controls')}"] tbody tr`);
    const money = (n: number) => `${n.toLocaleString('en-IN').replace(/\d/g, (d) => DIGITS[Number(d)])} ৳`;
    expect((await rowTexts(items)).map((r) => r.slice(0, 6))).toEqual([
      [label(PIPE), '৯ ইউনিট', '৩২০ ৳', '২,৮৮০ ৳', money(shares[0][0]), money(shares[0][1])],
      [label(HINGE), '৪ ইউনিট', '৬০ ৳', '২৪০ ৳', money(shares[1][0]), money(shares[1][1])],
      [label(PADLOCK), '১ ইউনিট', money(Number(padlockRate)), money(Number(padlockRate)), money(shares[2][0]), money(shares[2][1])],
    ]);
    await page.keyboard.press('Space');
    await expect(button).toHaveAttribute('aria-expanded', 'false');
    await expect(items).toHaveCount(0);
  });
}

test('a return of one item of a discounted bill in whole taka gives back its share rounded to the taka', async ({ page, web }) => {
  // The ৳4,200 bill above as stored: the hinges' 5 units carry 282 of it.
  const bill = [
    saleRecord('s-pipe', 'INV-2026-101', '2026-09-20', JAMAL, PIPE, 10, 320, 3010, 3000, { invoiceId: 'B-1', discount: 190 }),
    saleRecord('s-hinge', 'INV-2026-101', '2026-09-20', JAMAL, HINGE, 5, 60, 282, 0, { invoiceId: 'B-1', discount: 18 }),
    saleRecord('s-lock', 'INV-2026-101', '2026-09-20', JAMAL, PADLOCK, 1, 700, 658, 0, { invoiceId: 'B-1', discount: 42 }),
  ];
  await start(page, web.url, { doc: smallShop((d) => {
    d.sales = bill;
    Object.assign(d.customers[0], { due: 950, totalBuy: 3950 });
  }), menu: SALES });
  await billRow(page, 'INV-2026-101').getByRole('button', { name: 'ফেরত/বাতিল' }).click();
  const items = page.locator('#content tr.bill-items tbody tr');
  await expect(items.nth(0).getByRole('button', { name: 'ফেরত/বাতিল' })).toBeFocused();
  await items.nth(1).getByRole('button', { name: 'ফেরত/বাতিল' }).click();
  await expect(page.locator('#modalTitle')).toHaveText('ফেরত/বাতিল — INV-2026-101');
  // 282 × 2 ÷ 5 = 112.80, given back as 113.
  await fill(page, [['ফেরত ইউনিট', '2'], ['কারণ', 'মাপে ছোট']]);
  await expect(page.locator('#returnValue')).toHaveText('ফেরতের মূল্য ১১৩ ৳ • বাকি কমবে ১১৩ ৳');
  await save(page);
  let doc = await stored(page);
  expect(doc.returns[0]).toMatchObject({ saleId: 's-hinge', yards: 2, rate: 60, amount: 113, refund: 0 });
  expect(doc.customers[0]).toMatchObject({ due: 837, totalBuy: 3837 });
  // The other 3 units take exactly the rest: 282 − 113 = 169.
  await items.nth(1).getByRole('button', { name: 'ফেরত/বাতিল' }).click();
  await fill(page, [['ধরন', 'বাতিল'], ['কারণ', 'মাপে ছোট']]);
  await save(page);
  doc = await stored(page);
  expect(doc.returns[0]).toMatchObject({ saleId: 's-hinge', yards: 3, amount: 169 });
  expect(doc.sales).toEqual(bill);
  await expect(items.nth(1)).toContainText('সম্পূর্ণ ফেরত');
  await expect(billRow(page, 'INV-2026-101').locator('td').nth(3)).toContainText('আংশিক ফেরত');
});

// `count` sale bills of three items each (the third item's product telling the
// bill's number), a day apart from 2024-01-01, newest first; and old records
// without a bill id after them.
function threeItemBills(count: number): any[] {
  const sales = [];
  for (let n = count - 1; n >= 0; n--) {
    const date = new Date(Date.UTC(2024, 0, 1) + n * 86400000).toISOString().slice(0, 10);
    const invoice = `INV-2024-${String(n).padStart(4, '0')}`;
    const extra = { invoiceId: `B-${n}` };
    sales.push(
      saleRecord(`a${n}`, invoice, date, n % 2 ? KARIM : JAMAL, PIPE, 1, 320, 320, 320, extra),
      saleRecord(`b${n}`, invoice, date, n % 2 ? KARIM : JAMAL, HINGE, 2, 60, 120, 0, extra),
      { ...saleRecord(`c${n}`, invoice, date, n % 2 ? KARIM : JAMAL, PADLOCK, 1, 1345, 1345, 0, extra), fabric: `তালা-নং-${n}` },
    );
  }
  return sales;
}

test('search, the date range, "more" and the counts count bills, each bill found by any of its items', async ({ page, web }) => {
  await start(page, web.url, { doc: smallShop((d) => {
    d.sales = [...threeItemBills(520), saleRecord('old', 'INV-2023-0001', '2023-12-31', KARIM, PIPE, 3, 320, 960, 960)];
  }), menu: SALES });
  const rows = () => billRows(page);
  const more = page.getByRole('button', { name: /^আরও/ });
  // 521 bills of 1,561 records: 200 drawn, then 200 more, then the other 121.
  expect(await rows()).toHaveLength(200);
  await expect(more).toHaveText(`আরও ২০০টি দেখান (মোট ${bn(521)}টি)`);
  await expect(page.locator('.listmore')).toContainText('২০০টি দেখানো হচ্ছে');
  await more.click();
  await expect(more).toHaveText(`আরও ১২১টি দেখান (মোট ${bn(521)}টি)`);
  await more.click();
  await expect(more).toHaveCount(0);
  expect(await rows()).toHaveLength(521);
  expect((await rows()).map((r) => r[0]).slice(-2)).toEqual(['INV-2024-0000', 'INV-2023-0001']);
  // The record without a bill id is a bill of one item.
  expect((await rows()).at(-1)!.slice(3, 7)).toEqual([`${label(PIPE)} ৩ ইউনিট`, '৯৬০ ৳', '৯৬০ ৳', '০ ৳']);

  const search = page.getByLabel('খুঁজুন', { exact: true });
  // [typed, the invoices of the bills found]
  const cases: [string, string[]][] = [
    // The third item's product alone finds its bill, once.
    ['তালা-নং-317', ['INV-2024-0317']],
    ['তালা-নং-৩১৭', ['INV-2024-0317']],
    ['INV-2024-0317', ['INV-2024-0317']],
    // Every bill of three holds the hinge: all 520, the first 200 drawn.
    [HINGE.name, Array.from({ length: 200 }, (_, i) => `INV-2024-${String(519 - i).padStart(4, '0')}`)],
    [`${KARIM.name} INV-2024-000`, ['INV-2024-0009', 'INV-2024-0007', 'INV-2024-0005', 'INV-2024-0003', 'INV-2024-0001']],
    ['INV-2023', ['INV-2023-0001']],
  ];
  for (const [typed, want] of cases) {
    await search.fill(typed);
    await expect.poll(async () => (await rows()).map((r) => r[0]), { message: typed }).toEqual(want);
  }
  await search.fill(HINGE.name);
  await expect(more).toHaveText(`আরও ২০০টি দেখান (মোট ${bn(520)}টি মিলেছে)`);
  await search.fill('তালা-নং-1');
  // 1, 10–19, 100–199: 111 bills.
  await expect(page.locator('.listmore')).toHaveText(`${bn(111)}টি মিলেছে`);

  await search.fill('');
  await page.getByLabel('থেকে', { exact: true }).fill('2024-01-03');
  await page.getByLabel('পর্যন্ত', { exact: true }).fill('2024-01-05');
  expect((await rows()).map((r) => r[0])).toEqual(['INV-2024-0004', 'INV-2024-0003', 'INV-2024-0002']);
  await expect(page.locator('.listmore')).toHaveText('৩টি মিলেছে');
});

test('the purchases list shows a bill of two items as one row, and a purchase without a bill id as a bill of its own', async ({ page, web }) => {
  const purchase = (id: string, product: typeof PIPE, rolls: number, yards: number, rate: number, more = {}) => ({
    id, invoice: id === 'old' ? 'PUR-2026-050' : 'PUR-2026-101', date: '2026-09-20', supplierId: DHAKA.id, supplier: DHAKA.name,
    fabricId: product.id, fabric: label(product), rolls, yards, rate, total: yards * rate, paid: 0, due: yards * rate, ...more,
  });
  await start(page, web.url, { doc: smallShop((d) => {
    d.purchases = [
      purchase('p1', PIPE, 2, 20, 285, { invoiceId: 'B-9' }), purchase('p2', HINGE, 1, 10, 45, { invoiceId: 'B-9' }),
      purchase('old', PADLOCK, 1, 5, 1100),
    ];
  }), menu: PURCHASES });
  expect((await billRows(page)).map((r) => [r[0], r[1], ...r.slice(3, 7)])).toEqual([
    ['PUR-2026-101', DHAKA.name, `${label(PIPE)} ২০ ইউনিট + ১টি পণ্য`, '৬,১৫০ ৳', '০ ৳', '৬,১৫০ ৳'],
    ['PUR-2026-050', DHAKA.name, `${label(PADLOCK)} ৫ ইউনিট`, '৫,৫০০ ৳', '০ ৳', '৫,৫০০ ৳'],
  ]);
  const items = await openBill(page, billRow(page, 'PUR-2026-101'));
  expect((await rowTexts(items)).map((r) => r.slice(0, 7))).toEqual([
    [label(PIPE), '২ বক্স', '২০ ইউনিট', '২৮৫ ৳', '৫,৭০০ ৳', '০ ৳', '৫,৭০০ ৳'],
    [label(HINGE), '১ বক্স', '১০ ইউনিট', '৪৫ ৳', '৪৫০ ৳', '০ ৳', '৪৫০ ৳'],
  ]);
});

test('the restore question counts a bill of several items once among the sales and the purchases', async ({ page, web }) => {
  const today = smallShop((d) => { d.sales = threeItemBills(1); });
  const incoming = smallShop((d) => {
    d.sales = [...threeItemBills(2), saleRecord('old', 'INV-2023-0001', '2023-12-31', KARIM, PIPE, 3, 320, 960, 960)];
    d.purchases = [
      { id: 'p1', invoice: 'PUR-1', date: '2026-09-20', supplierId: DHAKA.id, supplier: DHAKA.name, fabricId: PIPE.id,
        fabric: label(PIPE), rolls: 1, yards: 10, rate: 285, total: 2850, paid: 0, due: 2850, invoiceId: 'B-p' },
      { id: 'p2', invoice: 'PUR-1', date: '2026-09-20', supplierId: DHAKA.id, supplier: DHAKA.name, fabricId: HINGE.id,
        fabric: label(HINGE), rolls: 1, yards: 10, rate: 45, total: 450, paid: 0, due: 450, invoiceId: 'B-p' },
    ];
  });
  // The incoming books are stored first; a restore from a file puts today's in
  // their place and keeps them as a copy, whose restore asks with the comparison.
  await start(page, web.url, { doc: incoming, menu: 'সেটিংস' });
  await chooseRestoreFile(page, 'today.json', JSON.stringify(today));
  await expect(page.locator('#toast')).toHaveText(RESTORED_FROM_FILE);
  await openMenu(page, 'সেটিংস');
  await expect(backupCard(page).locator('tbody tr').first()).toBeVisible();
  const rows = await askToRestore(page, 0);
  // [what, in the copy, today's books]: 7 sale records are 3 bills, 3 are 1; 2 purchase records are 1 bill.
  expect(rows.slice(0, 2)).toEqual([['বিক্রয়', '৩', '১'], ['ক্রয়', '১', '০']]);
});

// Returns and cancellations of sales and purchases: the stock, the party's due
// and totals, refunds, the returns list, and every figure that sums sales or
// purchases; documents stored before returns existed. Browser mode.
import type { Page } from '@playwright/test';
import { test, expect, memoryState, openMenu, sampleDoc } from './fixtures';
import { fill, save, refused, stored } from './trade-helpers';
import { openBooks, openWithSample, reportLines, statCards, cardByHeading, tableRows, billRows, billRow, openBill, rowTexts, SALE_DAY, OTHER_DAY } from './books-helpers';
import { shownDay } from './autobackup-helpers';

const SALES = 'বিক্রয় হিসাব';
const PURCHASES = 'ক্রয় হিসাব';

// Opens the return dialog of the list's row `row`.
async function openReturn(page: Page, row: number): Promise<void> {
  await page.locator('#content tbody tr').nth(row).getByRole('button', { name: 'ফেরত/বাতিল' }).click();
  await expect(page.locator('#modalTitle')).toHaveText(/^ফেরত\/বাতিল — /);
}

async function dashboard(page: Page): Promise<Record<string, string[]>> {
  await openMenu(page, 'ড্যাশবোর্ড');
  const cards = await statCards(page.locator('#content'));
  return Object.fromEntries(cards.map(([label, value, sub]) => [label, [value, sub]]));
}

async function reports(page: Page): Promise<Record<string, string[][]>> {
  await openMenu(page, 'রিপোর্ট');
  const out: Record<string, string[][]> = {};
  for (const heading of ['বিক্রয় সারাংশ', 'ক্রয় সারাংশ', 'পণ্য অনুযায়ী বিক্রয়']) {
    out[heading] = await reportLines(cardByHeading(page, heading));
  }
  return out;
}

test('a partial sale return and a full cancellation put the stock back, lower the dues, refund what was overpaid and count against every sales figure', async ({ page, web }) => {
  // The sample sales are today's sales on this day.
  await openBooks(page, web.url, undefined, SALE_DAY);
  await openMenu(page, SALES);

  // Two of the drills sold to the first customer (14,400, of which 4,400 owed): one comes back.
  await openReturn(page, 0);
  await expect(page.locator('#modalTitle')).toHaveText('ফেরত/বাতিল — INV-2026-098');
  await expect(page.locator('#modalBody .notice').first()).toContainText('ফেরত দেওয়া যায় ২ ইউনিট');
  await fill(page, [['ফেরত ইউনিট', '1'], ['কারণ', 'ভাঙা অবস্থায় পাওয়া'], ['তারিখ', '2026-09-21']]);
  await expect(page.locator('#returnValue')).toHaveText('ফেরতের মূল্য ৭,২০০ ৳ • বাকি কমবে ৭,২০০ ৳');
  await save(page);
  let doc = await stored(page);
  expect(doc.fabrics[0]).toMatchObject({ id: 'f1', yards: 13, rolls: 7 }); // 6 × 13 ÷ 12 = 6.5, up
  expect(doc.customers[0]).toMatchObject({ id: 'c1', due: 24800, totalBuy: 277800 });
  expect(doc.returns).toEqual([{
    id: doc.returns[0].id, type: 'sale', kind: 'return', date: '2026-09-21', invoice: 'INV-2026-098', saleId: 's1',
    partyId: 'c1', party: 'মেসার্স রহমান কনস্ট্রাকশন', fabricId: 'f1', fabric: 'ইমপ্যাক্ট ড্রিল ৬৫০ ওয়াট (ProDrive)',
    yards: 1, rate: 7200, amount: 7200, refund: 0, reason: 'ভাঙা অবস্থায় পাওয়া',
  }]);
  expect(doc.returns[0].id).toMatch(/^R-/);
  // The sale itself is kept exactly as it was.
  expect(doc.sales).toEqual((await sampleDoc(page)).sales);
  expect(doc.payments).toEqual([]);
  const rows = page.locator('#content tbody tr');
  await expect(rows.nth(0).locator('td').nth(3)).toHaveText('ইমপ্যাক্ট ড্রিল ৬৫০ ওয়াট (ProDrive) ২ ইউনিট ফেরত ১ ইউনিট');

  // The pipes were paid in full and their customer owes nothing: cancelling them pays it all back.
  await openReturn(page, 1);
  await fill(page, [['ধরন', 'বাতিল'], ['কারণ', 'ভুল চালান'], ['তারিখ', '2026-09-21']]);
  await expect(page.locator('#modalBody').getByLabel('ফেরত ইউনিট')).toHaveValue('40');
  await expect(page.locator('#returnValue')).toHaveText(
    'ফেরতের মূল্য ১২,৮০০ ৳ • বাকি কমবে ০ ৳ • ক্রেতাকে ফেরত দিতে হবে ১২,৮০০ ৳');
  await save(page);
  doc = await stored(page);
  expect(doc.fabrics[1]).toMatchObject({ id: 'f2', yards: 240, rolls: 24 });
  expect(doc.customers[2]).toMatchObject({ id: 'c3', due: 0, totalBuy: 365200 });
  expect(doc.returns[0]).toMatchObject({ type: 'sale', kind: 'cancel', saleId: 's2', yards: 40, amount: 12800, refund: 12800 });
  expect(doc.payments).toEqual([{
    id: doc.payments[0].id, type: 'customerRefund', partyId: 'c3', party: 'নিউ হোম বিল্ডার্স', date: '2026-09-21',
    amount: 12800, note: 'বাতিল INV-2026-099', returnId: doc.returns[0].id,
  }]);
  expect(doc.sales).toEqual((await sampleDoc(page)).sales);
  await expect(rows.nth(1).locator('td').nth(3)).toHaveText('ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine) ৪০ ইউনিট সম্পূর্ণ ফেরত');
  await expect(rows.nth(1).getByRole('button', { name: 'ফেরত/বাতিল' })).toBeDisabled();

  // 27,200 sold less 7,200 and 12,800 back; 22,800 received less the 12,800 refunded.
  const cards = await dashboard(page);
  expect(cards['আজকের বিক্রয়']).toEqual(['৭,২০০ ৳', '2টি চালান']);
  expect(cards['মোট বিক্রয়']).toEqual(['৭,২০০ ৳', 'সব চালান']);
  expect(cards['পার্টির বাকি']).toEqual(['৩৩,৩০০ ৳', '2 জন']);
  expect(cards['আনুমানিক মার্জিন'][0]).toBe('-১,০৩,৩০০ ৳'); // 7,200 − 65,000 − 45,500
  await expect(page.locator('#rightSummary .line').nth(0)).toHaveText('আজকের বিক্রয়৭,২০০ ৳');
  await expect(page.locator('#rightSummary .line').nth(1)).toHaveText('মোট বিক্রয়৭,২০০ ৳');
  expect(await reports(page)).toMatchObject({
    'বিক্রয় সারাংশ': [['মোট বিক্রয়', '৭,২০০ ৳'], ['আদায়', '১০,০০০ ৳'], ['পার্টির বাকি', '৩৩,৩০০ ৳']],
    'পণ্য অনুযায়ী বিক্রয়': [
      ['ইমপ্যাক্ট ড্রিল ৬৫০ ওয়াট (ProDrive)', '৭,২০০ ৳'], ['ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)', '০ ৳'],
      ['ইমালশন পেইন্ট ১৮ লিটার (ColorCoat)', '০ ৳'], ['ব্রাস প্যাডলক ৬০ মিমি (GuardLock)', '০ ৳'],
      ['স্টিল স্ক্রু ২ ইঞ্চি (FixRight)', '০ ৳'],
    ],
  });
  // The refund shows among the payments, and is no collection.
  await openMenu(page, 'বাকি আদায়/পরিশোধ');
  expect((await tableRows(page))[0].slice(1)).toEqual(['ফেরত প্রদান', 'নিউ হোম বিল্ডার্স', '১২,৮০০ ৳', 'ক্যাশ বাক্স', 'বাতিল INV-2026-099']);
  await expect(page.locator('#content .stat .value').first()).toHaveText('০ ৳');
});

test('a return of a discounted item gives back its share of the bill, and the last units take exactly what is left', async ({ page, web }) => {
  // One bill of two items with a discount of 100 shared 60/40, as the sale form stores it.
  const doc = await openWithSample(page, web.url, (d) => {
    d.sales = [
      { id: 'b1', invoice: 'INV-2026-200', date: '2026-09-22', customerId: 'c2', customer: d.customers[1].name, fabricId: 'f4',
        fabric: 'ব্রাস প্যাডলক ৬০ মিমি (GuardLock)', yards: 3, rate: 100, total: 240, paid: 240, due: 0, invoiceId: 'I-1', discount: 60 },
      { id: 'b2', invoice: 'INV-2026-200', date: '2026-09-22', customerId: 'c2', customer: d.customers[1].name, fabricId: 'f5',
        fabric: 'স্টিল স্ক্রু ২ ইঞ্চি (FixRight)', yards: 10, rate: 20, total: 160, paid: 60, due: 100, invoiceId: 'I-1', discount: 40 },
    ];
  });
  await openMenu(page, SALES);
  // The bill's return button opens the bill, and the item to take back is chosen there.
  const items = page.locator('#content tr.bill-items tbody tr');
  // [item, units, amount (the share of the discounted total), due after, refund]
  const cases: [number, string, number, number, number][] = [
    [0, '1', 80, 8420, 0], // 240 × 1 ÷ 3
    [0, '1', 80, 8340, 0],
    [0, '1', 80, 8260, 0], // the last unit: 240 − 160
    [1, '3', 48, 8212, 0], // 160 × 3 ÷ 10
  ];
  for (const [item, units, amount, due, refund] of cases) {
    await billRow(page, 'INV-2026-200').getByRole('button', { name: 'ফেরত/বাতিল' }).click();
    await items.nth(item).getByRole('button', { name: 'ফেরত/বাতিল' }).click();
    await expect(page.locator('#modalTitle')).toHaveText('ফেরত/বাতিল — INV-2026-200');
    await fill(page, [['ফেরত ইউনিট', units], ['কারণ', 'অতিরিক্ত']]);
    await save(page);
    const now = await stored(page);
    expect(now.returns[0], `${units} of item ${item}`).toMatchObject({ yards: Number(units), amount, refund });
    expect(now.customers[1].due).toBe(due);
  }
  // The padlocks are all back: the bill's button now leads to the screws.
  await billRow(page, 'INV-2026-200').getByRole('button', { name: 'ফেরত/বাতিল' }).click();
  await expect(items.nth(0).getByRole('button', { name: 'ফেরত/বাতিল' })).toBeDisabled();
  await expect(items.nth(1).getByRole('button', { name: 'ফেরত/বাতিল' })).toBeFocused();
  await expect(billRow(page, 'INV-2026-200').locator('td').nth(3)).toHaveText(
    'ব্রাস প্যাডলক ৬০ মিমি (GuardLock) ৩ ইউনিট + ১টি পণ্য আংশিক ফেরত');
  const now = await stored(page);
  expect(now.sales).toEqual(doc.sales);
  expect(now.fabrics[3].yards).toBe(63);
  expect(now.fabrics[4].yards).toBe(403);
});

test('a purchase return takes the stock out and lowers what is owed to the supplier; the supplier pays back what was overpaid', async ({ page, web }) => {
  await openBooks(page, web.url, undefined, OTHER_DAY);
  await openMenu(page, PURCHASES);
  await expect(page.locator('#content th').last()).toHaveText('অ্যাকশন');
  // 10 drills bought at 6,500 (65,000, of which 13,000 paid): 4 go back.
  await openReturn(page, 0);
  await fill(page, [['ফেরত ইউনিট', '4'], ['কারণ', 'ত্রুটিপূর্ণ'], ['তারিখ', '2026-09-22']]);
  await expect(page.locator('#returnValue')).toHaveText('ফেরতের মূল্য ২৬,০০০ ৳ • বাকি কমবে ২৬,০০০ ৳');
  await save(page);
  let doc = await stored(page);
  expect(doc.fabrics[0]).toMatchObject({ id: 'f1', yards: 8, rolls: 4, buyRate: 6500 });
  expect(doc.suppliers[0]).toMatchObject({ id: 'sp1', due: 26000, totalPurchase: 694000 });
  expect(doc.returns[0]).toEqual({
    id: doc.returns[0].id, type: 'purchase', kind: 'return', date: '2026-09-22', invoice: 'PUR-2026-041', purchaseId: 'p1',
    partyId: 'sp1', party: 'ঢাকা হার্ডওয়্যার ট্রেডিং কর্পোরেশন', fabricId: 'f1', fabric: 'ইমপ্যাক্ট ড্রিল ৬৫০ ওয়াট (ProDrive)',
    yards: 4, rate: 6500, amount: 26000, refund: 0, reason: 'ত্রুটিপূর্ণ',
  });

  // The other 6 go back too: 39,000 against 26,000 owed, so 13,000 comes back.
  await openReturn(page, 0);
  await fill(page, [['ধরন', 'বাতিল'], ['কারণ', 'অর্ডার বাতিল'], ['তারিখ', '2026-09-22']]);
  await save(page);
  doc = await stored(page);
  expect(doc.fabrics[0]).toMatchObject({ yards: 2, rolls: 1 });
  expect(doc.suppliers[0]).toMatchObject({ due: 0, totalPurchase: 655000 });
  expect(doc.payments[0]).toMatchObject({ type: 'supplierRefund', partyId: 'sp1', amount: 13000, note: 'বাতিল PUR-2026-041' });
  expect(doc.purchases).toEqual((await sampleDoc(page)).purchases);
  const cards = await dashboard(page);
  expect(cards['মোট ক্রয়']).toEqual(['০ ৳', 'সব ক্রয়']);
  expect(cards['সাপ্লায়ার বাকি']).toEqual(['০ ৳', '0 জন']);
  expect((await reports(page))['ক্রয় সারাংশ']).toEqual([['মোট ক্রয়', '০ ৳'], ['পরিশোধ', '০ ৳'], ['সাপ্লায়ার বাকি', '০ ৳']]);
});

// [what is tried, page, row, entries, refusal]
const REFUSALS: [string, string, number, [string, string][], string][] = [
  ['no units', SALES, 0, [['ফেরত ইউনিট', '0'], ['কারণ', 'ভুল']], 'সঠিক ফেরত পরিমাণ দিন (সর্বোচ্চ ২ ইউনিট)'],
  ['more units than were sold', SALES, 0, [['ফেরত ইউনিট', '3'], ['কারণ', 'ভুল']], 'সঠিক ফেরত পরিমাণ দিন (সর্বোচ্চ ২ ইউনিট)'],
  ['a reason of spaces only', SALES, 0, [['ফেরত ইউনিট', '1'], ['কারণ', '   ']], 'ফেরত/বাতিলের কারণ লিখুন'],
  // The purchase brought 10 drills, but only 3 are still in stock.
  ['a purchase return above the stock', PURCHASES, 0, [['ফেরত ইউনিট', '4'], ['কারণ', 'ভুল']], 'পণ্যের স্টক পর্যাপ্ত নয়'],
];

for (const [tried, menu, row, entries, message] of REFUSALS) {
  test(`a return of ${tried} is refused and changes nothing`, async ({ page, web }) => {
    await openWithSample(page, web.url, (d) => { d.fabrics[0].yards = 3; });
    await openMenu(page, menu);
    const before = await memoryState(page);
    await openReturn(page, row);
    await fill(page, entries);
    await refused(page, message);
    expect(await memoryState(page)).toEqual(before);
  });
}

test('a document stored before returns and bills existed loads with every figure unchanged and gains an empty returns list', async ({ page, web }) => {
  await openBooks(page, web.url, undefined, SALE_DAY);
  const old = await sampleDoc(page);
  delete old.returns;
  delete old.cashDays;
  const want = {
    'আজকের বিক্রয়': ['২৭,২০০ ৳', '2টি চালান'], 'মোট শাখা/গুদাম': ['২ টি', '2টি চালু'], 'মোট পণ্য': ['৭১২ ইউনিট', '৪৮ বক্স'],
    'পার্টির বাকি': ['৪০,৫০০ ৳', '2 জন'], 'মোট বিক্রয়': ['২৭,২০০ ৳', 'সব চালান'], 'মোট ক্রয়': ['৬৫,০০০ ৳', 'সব ক্রয়'],
    'আনুমানিক মার্জিন': ['-৮৩,৩০০ ৳', 'মোট বিক্রয় − মোট ক্রয় − মোট খরচ (লাভ নয়)'], 'সাপ্লায়ার বাকি': ['৫২,০০০ ৳', '1 জন'],
  };
  await openBooks(page, web.url, old, SALE_DAY);
  expect(await dashboard(page)).toEqual(want);
  expect(await reports(page)).toMatchObject({
    'বিক্রয় সারাংশ': [['মোট বিক্রয়', '২৭,২০০ ৳'], ['আদায়', '২২,৮০০ ৳'], ['পার্টির বাকি', '৪০,৫০০ ৳']],
    'ক্রয় সারাংশ': [['মোট ক্রয়', '৬৫,০০০ ৳'], ['পরিশোধ', '১৩,০০০ ৳'], ['সাপ্লায়ার বাকি', '৫২,০০০ ৳']],
  });
  await openMenu(page, SALES);
  // Records without a bill id: each a bill of one item, its rate and amount once opened.
  const day = await shownDay(page, '2026-09-21');
  expect((await billRows(page)).map((r) => r.slice(0, 7))).toEqual([
    ['INV-2026-098', 'মেসার্স রহমান কনস্ট্রাকশন', day, 'ইমপ্যাক্ট ড্রিল ৬৫০ ওয়াট (ProDrive) ২ ইউনিট', '১৪,৪০০ ৳', '১০,০০০ ৳', '৪,৪০০ ৳'],
    ['INV-2026-099', 'নিউ হোম বিল্ডার্স', day, 'ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine) ৪০ ইউনিট', '১২,৮০০ ৳', '১২,৮০০ ৳', '০ ৳'],
  ]);
  for (const [invoice, item] of [
    ['INV-2026-098', ['ইমপ্যাক্ট ড্রিল ৬৫০ ওয়াট (ProDrive)', '২ ইউনিট', '৭,২০০ ৳', '১৪,৪০০ ৳', '০ ৳', '১৪,৪০০ ৳']],
    ['INV-2026-099', ['ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)', '৪০ ইউনিট', '৩২০ ৳', '১২,৮০০ ৳', '০ ৳', '১২,৮০০ ৳']],
  ] as [string, string[]][]) {
    const items = await openBill(page, billRow(page, invoice));
    expect((await rowTexts(items)).map((r) => r.slice(0, 6)), invoice).toEqual([item]);
  }
  // The first save writes the document back with an empty returns list and nothing else changed.
  await openMenu(page, 'সেটিংস');
  await page.getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#toast')).toHaveText('সেটিংস সংরক্ষণ হয়েছে');
  const saved = await stored(page);
  expect(saved.returns).toEqual([]);
  expect(saved.cashDays).toEqual([]);
  const { returns, cashDays, settings, ...rest } = saved;
  const { settings: oldSettings, ...oldRest } = old;
  expect(rest).toEqual(oldRest);
});

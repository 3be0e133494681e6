// Profit on what the goods cost, and the reports page's periods, in browser
// mode, on 22 September 2026.
import type { Page } from '@playwright/test';
import { test, expect, openMenu } from './fixtures';
import { cardByHeading, openWithSample, reportLines, statCards } from './books-helpers';
import { fill, save, stored } from './trade-helpers';

const REPORTS = 'রিপোর্ট';
const PROFIT = 'লাভ-ক্ষতি (ক্রয়মূল্যে)';

// A shop with one customer, one supplier and one product (none in stock,
// buy rate 100), and no records.
function emptyShop(doc: any, product: any = {}) {
  doc.sales = [];
  doc.purchases = [];
  doc.expenses = [];
  doc.fabrics = [{
    id: 'fz', code: 'ROD-10', name: 'রড ১০ মিমি', category: 'অন্যান্য', color: 'BSRM', colorHex: '#94a3b8',
    godown: doc.godowns[0].name, rolls: 0, yards: 0, buyRate: 100, saleRate: 150, ...product,
  }];
}

const ROD = 'রড ১০ মিমি — BSRM';

async function buy(page: Page, date: string, units: string, rate: string) {
  await openMenu(page, 'ক্রয় হিসাব');
  await page.locator('#pageActions').getByRole('button', { name: '+ নতুন ক্রয়' }).click();
  await fill(page, [['তারিখ', date], ['পণ্য', ROD], ['ইউনিট', units], ['দর/ইউনিট', rate], ['পরিশোধ', '0']]);
  await save(page);
}

async function sell(page: Page, date: string, units: string, rate: string) {
  await openMenu(page, 'বিক্রয় হিসাব');
  await page.locator('#pageActions').getByRole('button', { name: '+ নতুন বিক্রয়' }).click();
  await fill(page, [['তারিখ', date], ['পণ্য', ROD], ['ইউনিট', units], ['দর/ইউনিট', rate], ['নগদ/পরিশোধ', '0']]);
  await save(page);
}

// The profit card's lines, once it is drawn (the first drawing of the
// reports page fills it in after the other reports).
async function profitLines(page: Page): Promise<string[][]> {
  await expect(cardByHeading(page, PROFIT)).toBeVisible();
  return reportLines(cardByHeading(page, PROFIT));
}

// 10 bought at 100; 4 sold at 150 (cost 4 x 100 = 400, profit 200); 10 bought
// at 130, so the 16 held average (6 x 100 + 10 x 130) / 16 = 118.75; 8 sold at
// 150 (cost 950, profit 250). Sales 1,800, cost 1,350, gross 450; with 100 of
// expenses, net 350.
const HISTORY_LINES = [
  ['বিক্রয়', '১,৮০০ ৳'], ['ফেরত', '০ ৳'], ['বিক্রিত পণ্যের ক্রয়মূল্য', '১,৩৫০ ৳'],
  ['মোট লাভ', '৪৫০ ৳'], ['খরচ', '১০০ ৳'], ['নিট লাভ', '৩৫০ ৳'],
];

test('each sale keeps its cost at the moving average of the purchases before it, and the reports show gross and net profit', async ({ page, web }) => {
  await openWithSample(page, web.url, (doc) => {
    emptyShop(doc);
    doc.expenses = [{ id: 'e9', date: '2026-09-20', category: 'পরিবহন', title: 'ভ্যান', amount: 100, note: '' }];
  });
  await buy(page, '2026-09-01', '10', '100');
  await sell(page, '2026-09-05', '4', '150');
  await buy(page, '2026-09-10', '10', '130');
  await sell(page, '2026-09-15', '8', '150');
  const doc = await stored(page);
  expect(doc.sales.map((s: any) => [s.date, s.total, s.cost])).toEqual([['2026-09-15', 1200, 950], ['2026-09-05', 600, 400]]);
  // The new field comes after the fields every sale has, and before the bill's id.
  expect(Object.keys(doc.sales[0]).slice(-3)).toEqual(['due', 'cost', 'invoiceId']);
  await openMenu(page, REPORTS);
  expect(await profitLines(page)).toEqual(HISTORY_LINES);
  // The dashboard's cards stay as they are: the margin is sales less all
  // purchases less expenses (1,800 - 2,300 - 100), and says so.
  await openMenu(page, 'ড্যাশবোর্ড');
  expect((await statCards(page.locator('#content .grid').nth(1)))[2]).toEqual(
    ['আনুমানিক মার্জিন', '-৬০০ ৳', 'মোট বিক্রয় − মোট ক্রয় − মোট খরচ (লাভ নয়)']);
});

test('older sales without a kept cost get the same cost from the history, and stock held before any purchase counts at the buy rate', async ({ page, web }) => {
  const sp = { supplierId: 'sp1', supplier: 'ঢাকা হার্ডওয়্যার ট্রেডিং কর্পোরেশন', fabricId: 'fz', fabric: 'রড ১০ মিমি (BSRM)' };
  const cu = { customerId: 'c1', customer: 'মেসার্স রহমান কনস্ট্রাকশন', fabricId: 'fz', fabric: 'রড ১০ মিমি (BSRM)' };
  const trade = (id: string, date: string, yards: number, rate: number, parties: any) =>
    ({ id, invoice: id, date, ...parties, yards, rate, total: yards * rate, paid: 0, due: yards * rate });
  await openWithSample(page, web.url, (doc) => {
    emptyShop(doc, { yards: 8, rolls: 1, buyRate: 130 });
    doc.expenses = [{ id: 'e9', date: '2026-09-20', category: 'পরিবহন', title: 'ভ্যান', amount: 100, note: '' }];
    // The same history as above, written before sales kept their cost.
    doc.purchases = [trade('P2', '2026-09-10', 10, 130, sp), trade('P1', '2026-09-01', 10, 100, sp)];
    doc.sales = [trade('S2', '2026-09-15', 8, 150, cu), trade('S1', '2026-09-05', 4, 150, cu)];
  });
  await openMenu(page, REPORTS);
  expect(await profitLines(page)).toEqual(HISTORY_LINES);

  // A product that held 10 at a buy rate of 90 before its first purchase,
  // 10 at 110: the 20 held average 100, so a sale of 5 costs 500.
  await openWithSample(page, web.url, (doc) => emptyShop(doc, { yards: 10, rolls: 1, buyRate: 90 }));
  await buy(page, '2026-09-10', '10', '110');
  await sell(page, '2026-09-12', '5', '150');
  const doc = await stored(page);
  expect(doc.fabrics[0]).toMatchObject({ yards: 15, buyRate: 110, openingRate: 90 });
  expect(doc.sales[0].cost).toBe(500);
  await openMenu(page, REPORTS);
  expect((await profitLines(page)).slice(0, 4)).toEqual(
    [['বিক্রয়', '৭৫০ ৳'], ['ফেরত', '০ ৳'], ['বিক্রিত পণ্যের ক্রয়মূল্য', '৫০০ ৳'], ['মোট লাভ', '২৫০ ৳']]);
});

// One sale, one purchase and one expense on each of five days; sales cost half
// their total. Figures are powers of two so every sum shows which days it took.
//   22 Sep 2026 (today)    sale  1,000  purchase 100  expense  10
//    5 Sep 2026            sale  2,000  purchase 200  expense  20
//   10 Aug 2026            sale  4,000  purchase 400  expense  40
//    1 Feb 2026            sale  8,000  purchase 800  expense  80
//   31 Dec 2025            sale 16,000  purchase 1,600 expense 160
const DAYS: [string, number][] = [['2026-09-22', 1], ['2026-09-05', 2], ['2026-08-10', 4], ['2026-02-01', 8], ['2025-12-31', 16]];

function periodDoc(doc: any) {
  const c = doc.customers[0];
  const c3 = doc.customers[2];
  const sp = doc.suppliers[0];
  doc.sales = DAYS.map(([date, k], i) => ({
    id: `s${i}`, invoice: `INV-${i}`, date, customerId: (k === 4 ? c3 : c).id, customer: (k === 4 ? c3 : c).name,
    fabricId: k === 8 ? 'f4' : 'f2', fabric: k === 8 ? 'ব্রাস প্যাডলক ৬০ মিমি (GuardLock)' : 'ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)',
    yards: k * 10, rate: 100, total: k * 1000, paid: k * 500, due: k * 500, cost: k * 500,
  }));
  doc.purchases = DAYS.map(([date, k], i) => ({
    id: `p${i}`, invoice: `PUR-${i}`, date, supplierId: sp.id, supplier: sp.name, fabricId: 'f2',
    fabric: 'ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)', rolls: 0, yards: k, rate: 100, total: k * 100, paid: k * 50, due: k * 50,
  }));
  doc.expenses = DAYS.map(([date, k], i) => ({ id: `e${i}`, date, category: 'পরিবহন', title: 'ভাড়া', amount: k * 10, note: '' }));
}

const bn = (n: number) => `${n.toLocaleString('bn-BD')} ৳`;

test('every report follows the period chosen: all, today, this month, last month, this year and a range', async ({ page, web }) => {
  await openWithSample(page, web.url, periodDoc);
  await openMenu(page, REPORTS);
  await expect(page.getByLabel('সময়কাল')).toHaveValue('all');
  // [choice, range, the days' multiples of 1,000 that fall inside]
  const cases: [string, [string, string] | null, number][] = [
    ['সব সময়', null, 31],
    ['আজ', null, 1],
    ['এই মাস', null, 3],
    ['গত মাস', null, 4],
    ['এই বছর', null, 15],
    ['নির্দিষ্ট সময়', ['2025-12-01', '2026-08-31'], 28],
    ['নির্দিষ্ট সময়', ['2026-09-05', ''], 3],
  ];
  for (const [choice, range, k] of cases) {
    await page.getByLabel('সময়কাল').selectOption({ label: choice });
    if (range) {
      await page.getByLabel('শুরুর তারিখ').fill(range[0]);
      await page.getByLabel('শুরুর তারিখ').dispatchEvent('change');
      await page.getByLabel('শেষ তারিখ').fill(range[1]);
      await page.getByLabel('শেষ তারিখ').dispatchEvent('change');
    }
    const label = `${choice} ${range ?? ''}`;
    expect(await reportLines(cardByHeading(page, 'বিক্রয় সারাংশ')), label).toEqual(
      [['মোট বিক্রয়', bn(k * 1000)], ['আদায়', bn(k * 500)], ['পার্টির বাকি', '৪০,৫০০ ৳']]);
    expect(await reportLines(cardByHeading(page, 'ক্রয় সারাংশ')), label).toEqual(
      [['মোট ক্রয়', bn(k * 100)], ['পরিশোধ', bn(k * 50)], ['সাপ্লায়ার বাকি', '৫২,০০০ ৳']]);
    expect((await reportLines(cardByHeading(page, 'ব্যবসার অবস্থা'))).slice(1), label).toEqual(
      [['খরচ', bn(k * 10)], ['নগদ মার্জিন', bn(k * 1000 - k * 100 - k * 10)]]);
    expect(await profitLines(page), label).toEqual([
      ['বিক্রয়', bn(k * 1000)], ['ফেরত', '০ ৳'], ['বিক্রিত পণ্যের ক্রয়মূল্য', bn(k * 500)],
      ['মোট লাভ', bn(k * 500)], ['খরচ', bn(k * 10)], ['নিট লাভ', bn(k * 500 - k * 10)],
    ]);
    const locks = k & 8 ? 8000 : 0;
    expect((await reportLines(cardByHeading(page, 'পণ্য অনুযায়ী বিক্রয়'))).slice(1, 4), label).toEqual([
      ['ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)', bn(k * 1000 - locks)], ['ইমালশন পেইন্ট ১৮ লিটার (ColorCoat)', '০ ৳'],
      ['ব্রাস প্যাডলক ৬০ মিমি (GuardLock)', bn(locks)],
    ]);
    expect((await reportLines(cardByHeading(page, 'খরচ বিশ্লেষণ'))), label).toEqual([['পরিবহন', bn(k * 10)]]);
  }

  // This year, by month (oldest first), by product and by customer (largest first).
  await page.getByLabel('সময়কাল').selectOption({ label: 'এই বছর' });
  const rowsOf = async (heading: string) => {
    await expect(cardByHeading(page, heading)).toBeVisible();
    return cardByHeading(page, heading).locator('tbody tr').evaluateAll((rows) =>
      rows.map((r) => Array.from(r.children).map((c) => (c as HTMLElement).innerText.trim())));
  };
  const month = (key: string) => page.evaluate((k) =>
    new Intl.DateTimeFormat('bn-BD', { month: 'long', year: 'numeric', timeZone: 'UTC' }).format(new Date(`${k}-01T00:00:00Z`)), key);
  expect(await rowsOf('মাস অনুযায়ী বিক্রয় ও লাভ')).toEqual([
    [await month('2026-02'), '৮,০০০ ৳', '০ ৳', '৪,০০০ ৳', '৪,০০০ ৳'],
    [await month('2026-08'), '৪,০০০ ৳', '০ ৳', '২,০০০ ৳', '২,০০০ ৳'],
    [await month('2026-09'), '৩,০০০ ৳', '০ ৳', '১,৫০০ ৳', '১,৫০০ ৳'],
  ]);
  expect(await rowsOf('পণ্য অনুযায়ী বিক্রয় ও লাভ')).toEqual([
    ['ব্রাস প্যাডলক ৬০ মিমি (GuardLock)', '৮,০০০ ৳', '০ ৳', '৪,০০০ ৳', '৪,০০০ ৳'],
    ['ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)', '৭,০০০ ৳', '০ ৳', '৩,৫০০ ৳', '৩,৫০০ ৳'],
  ]);
  expect(await rowsOf('ক্রেতা অনুযায়ী বিক্রয় ও লাভ')).toEqual([
    ['মেসার্স রহমান কনস্ট্রাকশন', '১১,০০০ ৳', '০ ৳', '৫,৫০০ ৳', '৫,৫০০ ৳'],
    ['নিউ হোম বিল্ডার্স', '৪,০০০ ৳', '০ ৳', '২,০০০ ৳', '২,০০০ ৳'],
  ]);
  // The choice holds while the page is redrawn, and the dashboard is unaffected.
  await openMenu(page, 'ড্যাশবোর্ড');
  expect((await statCards(page.locator('#content .grid').nth(1)))[0]).toEqual(['মোট বিক্রয়', '৩১,০০০ ৳', 'সব চালান']);
  await openMenu(page, REPORTS);
  await expect(page.getByLabel('সময়কাল')).toHaveValue('year');
});

test('a sale return takes its amount and the cost of the goods back out of the period it falls in', async ({ page, web }) => {
  await openWithSample(page, web.url, (doc) => {
    periodDoc(doc);
    // 10 August's sale of 40 units (cost 50 each): 10 come back on 22 September.
    doc.returns = [{
      id: 'r1', type: 'sale', kind: 'return', date: '2026-09-22', invoice: 'INV-2', saleId: 's2', partyId: doc.customers[2].id,
      party: doc.customers[2].name, fabricId: 'f2', fabric: 'ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)', yards: 10, rate: 100,
      amount: 1000, refund: 0, reason: 'বেশি এসেছে',
    }];
  });
  await openMenu(page, REPORTS);
  // [choice, sales, returned, cost, gross, expenses]
  const cases: [string, number, number, number, number, number][] = [
    ['সব সময়', 31000, 1000, 15000, 15000, 310],
    ['আজ', 1000, 1000, 0, 0, 10],
    ['এই মাস', 3000, 1000, 1000, 1000, 30],
    ['গত মাস', 4000, 0, 2000, 2000, 40],
  ];
  for (const [choice, sales, returned, cost, gross, expenses] of cases) {
    await page.getByLabel('সময়কাল').selectOption({ label: choice });
    expect(await profitLines(page), choice).toEqual([
      ['বিক্রয়', bn(sales)], ['ফেরত', bn(returned)], ['বিক্রিত পণ্যের ক্রয়মূল্য', bn(cost)],
      ['মোট লাভ', bn(gross)], ['খরচ', bn(expenses)], ['নিট লাভ', bn(gross - expenses)],
    ]);
  }
});

test('a breakdown of more than twenty rows shows twenty, all of them on "সব দেখুন", and twenty again on "কম দেখুন"', async ({ page, web }) => {
  await openWithSample(page, web.url, (doc) => {
    emptyShop(doc);
    const base = doc.fabrics[0];
    doc.fabrics = Array.from({ length: 25 }, (_, i) => ({ ...base, id: `p${i}`, code: `P-${i}`, name: `পণ্য ${i}`, yards: 10 }));
    doc.sales = doc.fabrics.map((f: any, i: number) => ({
      id: `s${i}`, invoice: `INV-2026-${100 + i}`, date: '2026-09-01', customer: doc.customers[0].name, customerId: doc.customers[0].id,
      fabricId: f.id, fabric: `${f.name} (${f.color})`, yards: 1, rate: 100 + i, total: 100 + i, paid: 100 + i, due: 0, cost: 50,
    }));
  });
  await openMenu(page, REPORTS);
  const card = cardByHeading(page, 'পণ্য অনুযায়ী বিক্রয় ও লাভ');
  await expect(card.locator('tbody tr')).toHaveCount(20);
  await expect(card.locator('tbody tr').first().locator('td').first()).toHaveText('পণ্য 24 (BSRM)');
  await card.getByRole('button', { name: 'সব দেখুন (২৫)' }).click();
  await expect(card.locator('tbody tr')).toHaveCount(25);
  await expect(card.locator('tbody tr').last().locator('td').first()).toHaveText('পণ্য 0 (BSRM)');
  // The other reports stay as they were drawn.
  await expect(cardByHeading(page, 'বিক্রয় সারাংশ')).toBeVisible();
  await card.getByRole('button', { name: 'কম দেখুন' }).click();
  await expect(card.locator('tbody tr')).toHaveCount(20);
});

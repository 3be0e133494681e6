// How the pages read and show the document's figures, texts, dates, ids and
// invoice numbers, and the toast: seen on the pages, from stored books.
import type { Browser, Page } from '@playwright/test';
import { test, expect, loaded, openApp, openMenu, memoryState, sampleDoc, SAVE_BUTTON } from './fixtures';
import { statCards, statBars, tableRows } from './books-helpers';

const EXPENSES = 'খরচ হিসাব';

// The sample books with `expenses` in place of its own, each as given over
// an expense of the category "বিদ্যুৎ" titled by its place.
async function withExpenses(page: Page, expenses: Record<string, unknown>[]): Promise<any> {
  const doc = await sampleDoc(page);
  doc.expenses = expenses.map((fields, i) => ({
    id: `x${i}`, date: '2026-09-21', category: 'বিদ্যুৎ', title: `খরচ ${i}`, amount: 1, note: 'নোট', ...fields,
  }));
  return doc;
}

// Opens the expenses page over `doc` and gives its table's rows.
async function expenseRows(page: Page, url: string, doc: unknown): Promise<string[][]> {
  await openApp(page, url, { doc, menu: EXPENSES });
  return tableRows(page);
}

// A figure as the document may hold it: [stored amount (absent when
// undefined), what it reads as, shown].
const FIGURES: [unknown, number, string][] = [
  ['', 0, '০ ৳'],
  ['   ', 0, '০ ৳'],
  ['abc', 0, '০ ৳'],
  ['12abc', 0, '০ ৳'],
  [null, 0, '০ ৳'],
  [undefined, 0, '০ ৳'],
  [' 12.5 ', 12.5, '১২.৫ ৳'],
  ['-3', -3, '-৩ ৳'],
  [true, 1, '১ ৳'],
  [false, 0, '০ ৳'],
  [7, 7, '৭ ৳'],
  [-2.75, -2.75, '-২.৭৫ ৳'],
];

test('a stored figure reads as a number whether kept as a number or as text, and anything else counts as 0', async ({ page, web }) => {
  const doc = await withExpenses(page, FIGURES.map(([amount]) => (amount === undefined ? { amount: undefined } : { amount })));
  for (const e of doc.expenses) if (e.amount === undefined) delete e.amount;
  const rows = await expenseRows(page, web.url, doc);
  expect(rows.map((r) => r[3])).toEqual(FIGURES.map(([, , shown]) => shown));
  // The category's total adds what each reads as.
  expect((await statCards(page.locator('#content')))[0]).toEqual(['বিদ্যুৎ', '১৪.৭৫ ৳', 'মোট খরচ']);
});

test('amounts, units and boxes show in Bengali digits with the bn-BD grouping', async ({ page, web }) => {
  const amounts: [unknown, string][] = [
    [1500, '১,৫০০ ৳'],
    [0, '০ ৳'],
    ['', '০ ৳'],
    [1234567.891, '১২,৩৪,৫৬৭.৮৯ ৳'],
    [2.0004, '২ ৳'],
    [0.1 + 0.2, '০.৩ ৳'],
    [-1500, '-১,৫০০ ৳'],
  ];
  const doc = await withExpenses(page, amounts.map(([amount]) => ({ amount })));
  // [stored units, boxes (absent when undefined); shown]
  const stock: [unknown, unknown, string, string][] = [
    ['12.5', undefined, '১২.৫ ইউনিট', '০ বক্স'],
    [712, 48, '৭১২ ইউনিট', '৪৮ বক্স'],
  ];
  doc.fabrics = stock.map(([yards, rolls], i) => {
    const product = { ...doc.fabrics[i], yards, rolls };
    if (rolls === undefined) delete product.rolls;
    return product;
  });
  const rows = await expenseRows(page, web.url, doc);
  expect(rows.map((r) => r[3])).toEqual(amounts.map(([, shown]) => shown));
  await openMenu(page, 'পণ্য মজুত');
  const cards = page.locator('#content .stock-card');
  for (const [i, [, , units, boxes]] of stock.entries()) {
    await expect(cards.nth(i).locator('.big')).toHaveText(units);
    await expect(cards.nth(i).locator('.small').nth(1)).toContainText(boxes);
  }
});

test('a total adds the records\' figures, counting what is not a number as 0, and is 0 over no records', async ({ page, web }) => {
  const doc = await withExpenses(page, [
    { amount: 1 }, { amount: '2' }, { amount: 'x' }, { amount: null }, { category: 'পরিবহন', amount: -5 },
    { category: 'পরিবহন', amount: 2.5 },
  ]);
  doc.expenses.push({ id: 'x9', date: '2026-09-21', category: 'বিদ্যুৎ', title: 'খালি', note: '' });
  doc.sales = [];
  await expenseRows(page, web.url, doc);
  expect((await statCards(page.locator('#content'))).map((c) => c.slice(0, 2))).toEqual([
    ['বিদ্যুৎ', '৩ ৳'], ['পরিবহন', '-২.৫ ৳'],
  ]);
  await openMenu(page, 'ড্যাশবোর্ড');
  const total = (await statCards(page.locator('#content'))).find((c) => c[0] === 'মোট বিক্রয়');
  expect(total?.[1]).toBe('০ ৳');
});

test('texts from the document show as they are written, never as markup', async ({ page, web }) => {
  const markup = `<img src=x onerror="a('b')">&`;
  // [stored title (absent when undefined), shown]
  const cases: [unknown, string][] = [
    [markup, markup],
    ['ভেস্কো হিসাব', 'ভেস্কো হিসাব'],
    [0, '0'],
    [null, ''],
    [undefined, ''],
  ];
  const doc = await withExpenses(page, cases.map(([title]) => ({ title })));
  for (const e of doc.expenses) if (e.title === undefined) delete e.title;
  doc.expenses[0].category = markup;
  const rows = await expenseRows(page, web.url, doc);
  expect(rows.map((r) => r[2])).toEqual(cases.map(([, shown]) => shown));
  expect(rows[0][1]).toBe(markup);
  await expect(page.locator('#content img')).toHaveCount(0);
  expect((await statCards(page.locator('#content'))).map((c) => c[0])).toEqual([markup, 'বিদ্যুৎ']);
});

// The sample books without sales, opened in `timezoneId` at `instant`.
async function openInZone(browser: Browser, url: string, timezoneId: string, instant: string, doc: unknown) {
  const context = await browser.newContext({ timezoneId });
  const page = await context.newPage();
  await page.clock.setFixedTime(new Date(instant));
  await openApp(page, url, { doc });
  return { page, context };
}

test('a new record is dated the local day, and its invoice number carries the local year', async ({ browser, page, web }) => {
  // One page per case: several page loads, slow on a busy machine.
  test.slow();
  // [time zone, instant, the form's date, the new sale's invoice number]
  const cases: [string, string, string, string][] = [
    ['Asia/Dhaka', '2026-09-21T01:00:00+06:00', '2026-09-21', 'INV-2026-100'],
    ['Asia/Dhaka', '2026-09-21T07:00:00+06:00', '2026-09-21', 'INV-2026-100'],
    ['Asia/Dhaka', '2027-01-01T02:00:00+06:00', '2027-01-01', 'INV-2027-100'],
    ['America/New_York', '2026-12-31T22:00:00-05:00', '2026-12-31', 'INV-2026-100'],
    ['UTC', '2026-09-21T23:59:59Z', '2026-09-21', 'INV-2026-100'],
  ];
  const doc = await sampleDoc(page);
  doc.sales = [];
  for (const [timezoneId, instant, day, invoice] of cases) {
    const { page: shop, context } = await openInZone(browser, web.url, timezoneId, instant, doc);
    await openMenu(shop, 'বিক্রয় হিসাব');
    await shop.locator('#pageActions').getByRole('button', { name: '+ নতুন বিক্রয়' }).click();
    await expect(shop.locator('#modalBody').getByLabel('তারিখ', { exact: true }), `${timezoneId} at ${instant}`).toHaveValue(day);
    await shop.locator('#modalBody').getByLabel('ইউনিট', { exact: true }).fill('1');
    await shop.getByRole('button', SAVE_BUTTON).click();
    await expect(shop.locator('#modal')).toBeHidden();
    const sale = (await memoryState(shop)).sales[0];
    expect([sale.date, sale.invoice], `${timezoneId} at ${instant}`).toEqual([day, invoice]);
    await context.close();
  }
});

test('invoice numbers count the bills from 100 in Latin digits', async ({ page, web }) => {
  test.slow();
  await page.clock.setFixedTime(new Date('2026-06-01T12:00:00Z'));
  const sample = await sampleDoc(page);
  const sale = sample.sales[0];
  const purchase = sample.purchases[0];
  const many = (record: any, n: number) => Array.from({ length: n }, (_, i) => ({ ...record, id: `r${i}`, invoice: `R-${i}` }));
  // [the stored list: key and records, the new record's invoice number]
  const cases: [string, unknown[], string][] = [
    ['purchases', [], 'PUR-2026-100'],
    ['purchases', [purchase], 'PUR-2026-101'],
    ['sales', many(sale, 899), 'INV-2026-999'],
    ['sales', many(sale, 900), 'INV-2026-1000'],
    // The items of one bill count once.
    ['sales', [{ ...sale, id: 'b1', invoiceId: 'B-1' }, { ...sale, id: 'b2', invoiceId: 'B-1' }], 'INV-2026-101'],
  ];
  for (const [key, records, want] of cases) {
    const doc = structuredClone(sample);
    doc[key] = records;
    await openApp(page, web.url, { doc });
    const quick = key === 'sales' ? '+ বিক্রয়' : '+ ক্রয়';
    await page.locator('.qgrid').getByRole('button', { name: quick }).click();
    await page.locator('#modalBody').getByLabel('ইউনিট', { exact: true }).fill('1');
    await page.getByRole('button', SAVE_BUTTON).click();
    await expect(page.locator('#modal'), `${key} ${records.length}`).toBeHidden();
    expect((await memoryState(page))[key][0].invoice, `${key} ${records.length}`).toBe(want);
  }
});

test('a stored day shows as that same day in every time zone', async ({ browser, page, web }) => {
  // One page per time zone, each loaded twice: slow on a busy machine.
  test.slow();
  const zones = ['Asia/Dhaka', 'UTC', 'America/Los_Angeles', 'Pacific/Kiritimati', 'Pacific/Pago_Pago', 'America/Havana'];
  // [stored date (absent when undefined), shown]
  const cases: [unknown, string][] = [
    ['2026-09-21', '২১ সেপ, ২০২৬'],
    ['2027-01-01', '০১ জানু, ২০২৭'],
    ['2026-03-08', '০৮ মার্চ, ২০২৬'],
    ['', ''],
    [undefined, ''],
    [null, ''],
  ];
  const doc = await withExpenses(page, cases.map(([date]) => ({ date })));
  for (const e of doc.expenses) if (e.date === undefined) delete e.date;
  for (const timezoneId of zones) {
    const { page: shop, context } = await openInZone(browser, web.url, timezoneId, '2026-09-22T06:00:00Z', doc);
    await openMenu(shop, EXPENSES);
    expect((await tableRows(shop)).map((r) => r[0]), timezoneId).toEqual(cases.map(([, shown]) => shown));
    await context.close();
  }
});

test('record ids are prefix, time and random part; the same millisecond differs only in the random part', async ({ page, web }) => {
  await page.clock.setFixedTime(new Date('2026-09-21T10:00:00Z'));
  await page.goto(web.url);
  await loaded(page);
  await openMenu(page, 'শাখা ও গুদাম');
  for (const name of ['প্রথম শাখা', 'দ্বিতীয় শাখা']) {
    await page.locator('#pageActions').getByRole('button', { name: '+ শাখা/গুদাম যোগ' }).click();
    const form = page.locator('#modalBody');
    await form.getByLabel('শাখা/গুদামের নাম', { exact: true }).fill(name);
    await form.getByLabel('ঠিকানা', { exact: true }).fill('বগুড়া');
    await form.getByLabel('ম্যানেজার', { exact: true }).fill('রহিম');
    await page.getByRole('button', SAVE_BUTTON).click();
    await expect(page.locator('#modal')).toBeHidden();
  }
  const [b, a] = (await memoryState(page)).godowns.map((g: any) => g.id);
  const time = new Date('2026-09-21T10:00:00Z').getTime().toString(36);
  expect(a).toMatch(new RegExp(`^G-${time}-[0-9a-z]{1,5}$`));
  expect(b).toMatch(new RegExp(`^G-${time}-[0-9a-z]{1,5}$`));
  expect(a).not.toBe(b);

  await openMenu(page, 'গ্রাহক/ক্রেতা');
  await page.locator('#content tbody tr').filter({ hasText: 'আব্দুল করিম' }).getByRole('button', { name: 'আদায়' }).click();
  await page.locator('#modalBody').getByLabel('নোট', { exact: true }).fill('নগদ');
  await page.getByRole('button', SAVE_BUTTON).click();
  await expect(page.locator('#modal')).toBeHidden();
  expect((await memoryState(page)).payments[0].id).toMatch(/^PAY-[0-9a-z]{8}-[0-9a-z]{1,5}$/);
});

test('a stat card shows label, value and sub-line over a 78 % bar in its colour, orange by default', async ({ page, web }) => {
  const doc = await sampleDoc(page);
  await openApp(page, web.url, { doc, day: new Date('2026-09-21T06:00:00Z') });
  const content = page.locator('#content');
  const cards = await statCards(content);
  expect(cards[0]).toEqual(['আজকের বিক্রয়', '২৭,২০০ ৳', '2টি চালান']);
  expect(cards[1]).toEqual(['মোট শাখা/গুদাম', '২ টি', '2টি চালু']);
  expect((await statBars(page)).slice(0, 2)).toEqual(['var(--gold)', 'var(--purple)']);
  const bars = await content.locator('.card.stat').evaluateAll((els) => els.slice(0, 2).map((el) => {
    const track = el.querySelector('.bar') as HTMLElement;
    const fill = track.firstElementChild as HTMLElement;
    return [getComputedStyle(fill).backgroundColor, Math.round((fill.offsetWidth / track.clientWidth) * 100)];
  }));
  expect(bars).toEqual([['rgb(250, 204, 21)', 78], ['rgb(249, 115, 22)', 78]]);
});

test('the toast shows one message at a time and hides 2.4 s after the latest', async ({ page, web }) => {
  await page.clock.install({ time: new Date('2026-09-21T10:00:00Z') });
  await page.goto(web.url);
  await loaded(page);
  await page.clock.pauseAt(new Date('2026-09-21T10:01:00Z'));
  const toastEl = page.locator('#toast');
  // A sale above the stock is refused: an error.
  await page.locator('.qgrid').getByRole('button', { name: '+ বিক্রয়' }).click();
  await page.locator('#modalBody').getByLabel('ইউনিট', { exact: true }).fill('500');
  await page.getByRole('button', SAVE_BUTTON).click();
  await expect(toastEl).toHaveText('পণ্যের স্টক পর্যাপ্ত নয়');
  await expect(toastEl).toHaveClass('toast err');
  await page.clock.runFor(2000);
  // The same sale within the stock is saved: a confirmation in its place.
  await page.locator('#modalBody').getByLabel('ইউনিট', { exact: true }).fill('1');
  await page.getByRole('button', SAVE_BUTTON).click();
  await expect(toastEl).toHaveText('তথ্য সংরক্ষণ হয়েছে');
  await expect(toastEl).toHaveClass('toast');
  await page.clock.runFor(2399);
  await expect(toastEl).toBeVisible();
  await page.clock.runFor(1);
  await expect(toastEl).toBeHidden();
});

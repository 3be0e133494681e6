// Everyday entry that cannot go wrong: the chosen product's own rate and stock
// beside the rate field, impossible figures refused, the shop's local day,
// parties and products chosen by id, number fields that the wheel leaves alone
// and that read Bengali digits, and Escape, in browser mode.
import type { Page } from '@playwright/test';
import { test, expect, memoryState, sampleDoc } from './fixtures';
import { start, fill, save, refused, stored } from './trade-helpers';

const PURCHASES = 'ক্রয় হিসাব';
const SALES = 'বিক্রয় হিসাব';
const CUSTOMERS = 'গ্রাহক/ক্রেতা';
const SUPPLIERS = 'সাপ্লায়ার';
const DRILL = 'ইমপ্যাক্ট ড্রিল ৬৫০ ওয়াট — ProDrive';
const PIPE = 'ইউপিভিসি পাইপ ১ ইঞ্চি — AquaLine';
const SCREWS = 'স্টিল স্ক্রু ২ ইঞ্চি — FixRight';
const AMBER = 'rgb(245, 158, 11)';
const DIFFERS = 'লেখা দর পণ্যের দর থেকে আলাদা';

async function openAction(page: Page, caption: string): Promise<void> {
  await page.locator('#pageActions').getByRole('button', { name: caption }).click();
  await expect(page.locator('#modal')).toBeVisible();
}

// The row button `caption` of the row that holds `text`, on the current page.
async function openRowAction(page: Page, text: string, caption: string): Promise<void> {
  await page.locator('#content tbody tr').filter({ hasText: text }).first().getByRole('button', { name: caption }).click();
  await expect(page.locator('#modal')).toBeVisible();
}

test('the rate line shows the chosen product\'s own rate and stock, puts that rate in with one click, and says in amber when the rate differs', async ({ page, web }) => {
  await start(page, web.url);
  // [quick action, product chosen, the line's rate and stock, its own rate, the first product's rate]
  const cases: [string, string, string, string, string][] = [
    ['+ বিক্রয়', DRILL, 'বিক্রয় দর ৭,২০০ ৳ • স্টক ১২ ইউনিট, ৬ বক্স', '7200', '7200'],
    ['+ বিক্রয়', PIPE, 'বিক্রয় দর ৩২০ ৳ • স্টক ২০০ ইউনিট, ২০ বক্স', '320', '7200'],
    ['+ ক্রয়', DRILL, 'ক্রয় দর ৬,৫০০ ৳ • স্টক ১২ ইউনিট, ৬ বক্স', '6500', '6500'],
    ['+ ক্রয়', SCREWS, 'ক্রয় দর ৬ ৳ • স্টক ৪০০ ইউনিট, ৪ বক্স', '6', '6500'],
  ];
  const body = page.locator('#modalBody');
  const line = body.getByRole('status').filter({ hasText: 'স্টক' });
  const rate = body.getByLabel('দর/ইউনিট');
  for (const [quick, product, shown, own, start] of cases) {
    const what = `${quick} ${product}`;
    await page.locator('.qgrid').getByRole('button', { name: quick }).click();
    await expect(rate, what).toHaveValue(start);
    await fill(page, [['পণ্য', product]]);
    await expect(line, what).toContainText(shown);
    // The field follows the product chosen.
    await expect(rate, what).toHaveValue(own);
    await expect(line, what).not.toContainText(DIFFERS);
    await line.getByRole('button', { name: 'এই দর নিন' }).click();
    await expect(rate, what).toHaveValue(own);
    await expect(line, what).not.toContainText(DIFFERS);
    await expect(line, what).not.toHaveCSS('color', AMBER);
    await rate.fill('45');
    await expect(line, what).toContainText(DIFFERS);
    await expect(line, what).toHaveCSS('color', AMBER);
    await page.getByRole('button', { name: 'বাতিল' }).click();
  }
});

test('a sale of another product at the rate put in by the line records that product\'s own rate', async ({ page, web }) => {
  await start(page, web.url, { menu: SALES });
  await openAction(page, '+ নতুন বিক্রয়');
  await fill(page, [['পণ্য', PIPE], ['ইউনিট', '2']]);
  await page.locator('#modalBody').getByRole('button', { name: 'এই দর নিন' }).click();
  await save(page);
  expect((await stored(page)).sales[0]).toMatchObject({ fabricId: 'f2', yards: 2, rate: 320, total: 640, due: 640 });
});

// A sample shop whose first customer and first supplier owe more than any
// payment may be.
async function bigDues(page: Page): Promise<any> {
  const doc = await sampleDoc(page);
  doc.customers[0].due = 5e12;
  doc.suppliers[0].due = 5e12;
  return doc;
}

const MOST_TAKA = '১০,০০,০০,০০,০০,০০০ ৳';
const MOST_UNITS = '১,০০,০০,০০,০০০ ইউনিট';

// [what is tried, page, how the form opens, entries, refusal]
const IMPOSSIBLE: [string, string, (page: Page) => Promise<void>, [string, string][], string][] = [
  ['a sale paid -500', SALES, (p) => openAction(p, '+ নতুন বিক্রয়'),
    [['ইউনিট', '1'], ['দর/ইউনিট', '100'], ['নগদ/পরিশোধ', '-500']], 'পরিশোধ ঋণাত্মক হতে পারে না'],
  ['a sale at a negative rate', SALES, (p) => openAction(p, '+ নতুন বিক্রয়'),
    [['ইউনিট', '2'], ['দর/ইউনিট', '-100']], 'দর ঋণাত্মক হতে পারে না'],
  ['a sale at a rate beyond any shop', SALES, (p) => openAction(p, '+ নতুন বিক্রয়'),
    [['ইউনিট', '1'], ['দর/ইউনিট', '2000000000000']], `দর অনেক বেশি: সর্বোচ্চ ${MOST_TAKA}`],
  ['a sale whose total is beyond any shop', SALES, (p) => openAction(p, '+ নতুন বিক্রয়'),
    [['ইউনিট', '10'], ['দর/ইউনিট', '200000000000']], `মোট অনেক বেশি: সর্বোচ্চ ${MOST_TAKA}`],
  ['a sale paid beyond any shop', SALES, (p) => openAction(p, '+ নতুন বিক্রয়'),
    [['ইউনিট', '1'], ['দর/ইউনিট', '100'], ['নগদ/পরিশোধ', '1e13']], `পরিশোধ অনেক বেশি: সর্বোচ্চ ${MOST_TAKA}`],
  ['a purchase of 123456789012345678 units', PURCHASES, (p) => openAction(p, '+ নতুন ক্রয়'),
    [['ইউনিট', '123456789012345678'], ['দর/ইউনিট', '1']], `ইউনিট অনেক বেশি: সর্বোচ্চ ${MOST_UNITS}`],
  ['a purchase of -1 boxes', PURCHASES, (p) => openAction(p, '+ নতুন ক্রয়'),
    [['ইউনিট', '1'], ['বক্স', '-1']], 'বক্স ঋণাত্মক হতে পারে না'],
  ['a purchase of more boxes than any shop holds', PURCHASES, (p) => openAction(p, '+ নতুন ক্রয়'),
    [['ইউনিট', '1'], ['বক্স', '2000000000']], `বক্স অনেক বেশি: সর্বোচ্চ ${MOST_UNITS}`],
  ['a purchase at a negative rate', PURCHASES, (p) => openAction(p, '+ নতুন ক্রয়'),
    [['ইউনিট', '1'], ['দর/ইউনিট', '-0.5']], 'দর ঋণাত্মক হতে পারে না'],
  ['a purchase paid -1', PURCHASES, (p) => openAction(p, '+ নতুন ক্রয়'),
    [['ইউনিট', '1'], ['পরিশোধ', '-1']], 'পরিশোধ ঋণাত্মক হতে পারে না'],
  ['a collection of -5', CUSTOMERS, (p) => openRowAction(p, 'মেসার্স রহমান কনস্ট্রাকশন', 'আদায়'),
    [['আদায়ের পরিমাণ', '-5'], ['নোট', 'ভুল']], 'সঠিক পরিমাণ দিন'],
  ['a collection beyond any shop', CUSTOMERS, (p) => openRowAction(p, 'মেসার্স রহমান কনস্ট্রাকশন', 'আদায়'),
    [['আদায়ের পরিমাণ', '2000000000000'], ['নোট', 'ভুল']], `আদায়ের পরিমাণ অনেক বেশি: সর্বোচ্চ ${MOST_TAKA}`],
  ['a payment beyond any shop', SUPPLIERS, (p) => openRowAction(p, 'ঢাকা হার্ডওয়্যার', 'পরিশোধ'),
    [['পরিশোধের পরিমাণ', '2000000000000'], ['নোট', 'ভুল']], `পরিশোধের পরিমাণ অনেক বেশি: সর্বোচ্চ ${MOST_TAKA}`],
];

for (const [tried, menu, open, entries, message] of IMPOSSIBLE) {
  test(`${tried} is refused with a Bengali message before anything changes`, async ({ page, web }) => {
    await page.goto(web.url);
    await start(page, web.url, { doc: await bigDues(page), menu });
    const before = await memoryState(page);
    await open(page);
    await fill(page, entries);
    await refused(page, message);
    expect(await memoryState(page)).toEqual(before);
    await page.getByRole('button', { name: 'বাতিল' }).click();
    expect(await stored(page)).toBeNull();
  });
}

test('sales, purchases and payments keep their money to the paisa, without the noise of binary fractions', async ({ page, web }) => {
  await start(page, web.url);
  // The rates typed are far from the drill's own: the question is answered yes.
  page.on('dialog', (d) => void d.accept());
  // [page, how the form opens, entries, list, the record's figures]
  const cases: [string, (page: Page) => Promise<void>, [string, string][], string, object][] = [
    [SALES, (p) => openAction(p, '+ নতুন বিক্রয়'), [['ইউনিট', '3'], ['দর/ইউনিট', '0.1'], ['নগদ/পরিশোধ', '0.1']],
      'sales', { yards: 3, rate: 0.1, total: 0.3, paid: 0.1, due: 0.2 }],
    [PURCHASES, (p) => openAction(p, '+ নতুন ক্রয়'), [['ইউনিট', '3'], ['দর/ইউনিট', '12.345'], ['পরিশোধ', '0.004']],
      'purchases', { yards: 3, rate: 12.35, total: 37.05, paid: 0, due: 37.05 }],
    [SUPPLIERS, (p) => openRowAction(p, 'ঢাকা হার্ডওয়্যার', 'পরিশোধ'), [['পরিশোধের পরিমাণ', '10.005'], ['নোট', 'আংশিক']],
      'payments', { amount: 10.01 }],
  ];
  for (const [menu, open, entries, list, figures] of cases) {
    await page.locator('#sidebar').getByRole('button', { name: menu, exact: true }).click();
    await open(page);
    await fill(page, entries);
    await save(page);
    expect((await stored(page))[list][0], list).toMatchObject(figures);
  }
  const doc = await stored(page);
  expect([doc.customers[0].totalBuy, doc.customers[0].due]).toEqual([285000.3, 32000.2]);
  expect([doc.suppliers[0].totalPurchase, doc.suppliers[0].due]).toEqual([720037.05, 52027.04]);
});

test('at half past midnight in Dhaka the forms and today\'s sales take the local day, not the UTC one', async ({ page, web }) => {
  // 2026-09-21 18:30 UTC: the UTC date is still the day of the sample's sales.
  await page.clock.setFixedTime(new Date('2026-09-22T00:30:00+06:00'));
  await start(page, web.url, { menu: SALES });
  const todays = page.locator('#rightSummary .line').first();
  await expect(todays).toHaveText('আজকের বিক্রয়০ ৳');
  await openAction(page, '+ নতুন বিক্রয়');
  await expect(page.locator('#modalBody').getByLabel('তারিখ')).toHaveValue('2026-09-22');
  await fill(page, [['পণ্য', SCREWS], ['ইউনিট', '1'], ['দর/ইউনিট', '9']]);
  await save(page);
  expect((await stored(page)).sales[0].date).toBe('2026-09-22');
  await expect(todays).toHaveText('আজকের বিক্রয়৯ ৳');
});

test('with two parties or products of the same name, the one chosen is the one charged and moved', async ({ page, web }) => {
  await page.goto(web.url);
  const doc = await sampleDoc(page);
  doc.customers[1].name = doc.customers[0].name;
  doc.suppliers[1].name = doc.suppliers[0].name;
  doc.fabrics.push({ ...doc.fabrics[0], id: 'f6', yards: 1000, rolls: 100 });
  await start(page, web.url, { doc });
  // The rate typed is far from the drill's own: the question is answered yes.
  page.on('dialog', (d) => void d.accept());
  // [page, action, party label, list, party key, party list, the chosen party's id]
  const cases: [string, string, string, string, string, string, string][] = [
    [SALES, '+ নতুন বিক্রয়', 'ক্রেতা', 'sales', 'customerId', 'customers', 'c2'],
    [PURCHASES, '+ নতুন ক্রয়', 'সাপ্লায়ার', 'purchases', 'supplierId', 'suppliers', 'sp2'],
  ];
  const body = page.locator('#modalBody');
  for (const [menu, action, partyLabel, list, partyKey, parties, chosen] of cases) {
    await page.locator('#sidebar').getByRole('button', { name: menu, exact: true }).click();
    const before = await memoryState(page);
    await openAction(page, action);
    // The second of the two like-named entries of each list.
    await body.getByLabel(partyLabel).selectOption({ index: 1 });
    await body.getByLabel('পণ্য').selectOption({ index: 5 });
    await fill(page, [['ইউনিট', '2'], ['দর/ইউনিট', '100']]);
    await save(page);
    const after = await stored(page);
    expect(after[list][0], list).toMatchObject({ [partyKey]: chosen, fabricId: 'f6', fabric: 'ইমপ্যাক্ট ড্রিল ৬৫০ ওয়াট (ProDrive)' });
    const was = before[parties].find((p: any) => p.id === chosen);
    const now = after[parties].find((p: any) => p.id === chosen);
    expect(now.due, parties).toBe(was.due + 200);
    // The first of the like-named parties and products is left alone.
    expect(after[parties][0], parties).toEqual(before[parties][0]);
    expect(after.fabrics[0]).toEqual(before.fabrics[0]);
  }
  // Two units sold from the second drill, then two bought for it.
  expect((await stored(page)).fabrics[5].yards).toBe(1000);
});

test('a document whose records carry no ids shows as before, and its parties and products can still be chosen', async ({ page, web }) => {
  await page.goto(web.url);
  const doc = await sampleDoc(page);
  for (const s of doc.sales) { delete s.customerId; delete s.fabricId; }
  for (const p of doc.purchases) { delete p.supplierId; delete p.fabricId; }
  delete doc.customers[2].id;
  delete doc.fabrics[4].id;
  await start(page, web.url, { doc, menu: SALES });
  await expect(page.locator('#content tbody tr td:nth-child(2)')).toHaveText(
    ['মেসার্স রহমান কনস্ট্রাকশন', 'নিউ হোম বিল্ডার্স']);
  await openAction(page, '+ নতুন বিক্রয়');
  await fill(page, [['ক্রেতা', 'নিউ হোম বিল্ডার্স'], ['পণ্য', SCREWS], ['ইউনিট', '10'], ['দর/ইউনিট', '9']]);
  await save(page);
  const after = await stored(page);
  expect(after.sales[0]).toMatchObject({ customer: 'নিউ হোম বিল্ডার্স', fabric: 'স্টিল স্ক্রু ২ ইঞ্চি (FixRight)', total: 90, due: 90 });
  expect(after.customers[2]).toMatchObject({ totalBuy: 378090, due: 90 });
  expect(after.fabrics[4].yards).toBe(390);
  expect(after.sales[2]).toEqual(doc.sales[1]);
});

test('the mouse wheel over a focused number field never changes its value', async ({ page, web }) => {
  await start(page, web.url, { menu: SALES });
  await openAction(page, '+ নতুন বিক্রয়');
  const units = page.locator('#modalBody').getByLabel('ইউনিট', { exact: true });
  await units.fill('10');
  await units.focus();
  await units.hover();
  for (const delta of [-300, 300, -120]) await page.mouse.wheel(0, delta);
  await expect(units).toBeFocused();
  await expect(units).toHaveValue('10');
});

test('Bengali digits typed or pasted into a number field are read as Latin digits, and the field stays a number field', async ({ page, web, context }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await start(page, web.url, { menu: SALES });
  await openAction(page, '+ নতুন বিক্রয়');
  const rate = page.locator('#modalBody').getByLabel('দর/ইউনিট');
  // [how it goes in, the text, the field's value]
  const cases: ['typed' | 'pasted', string, string][] = [
    ['typed', '১২৫০', '1250'],
    ['typed', '১২.৫', '12.5'],
    ['pasted', '৭২০০', '7200'],
    ['pasted', '১,২৫০.৫০ ৳', '1250.50'],
  ];
  for (const [how, text, want] of cases) {
    await rate.fill('');
    if (how === 'typed') {
      await rate.pressSequentially(text);
    } else {
      await page.evaluate((t) => navigator.clipboard.writeText(t), text);
      await rate.focus();
      await page.keyboard.press('ControlOrMeta+V');
    }
    await expect(rate, `${how} ${text}`).toHaveValue(want);
  }
  await expect(rate).toHaveAttribute('type', 'number');
  const units = page.locator('#modalBody').getByLabel('ইউনিট', { exact: true });
  await units.fill('');
  await units.pressSequentially('৩');
  // The rate typed is far from the drill's own: the question is answered yes.
  page.on('dialog', (d) => void d.accept());
  await save(page);
  expect((await stored(page)).sales[0]).toMatchObject({ yards: 3, rate: 1250.5 });
});

test('Escape closes a dialog without saving anything', async ({ page, web }) => {
  await start(page, web.url);
  // [page, how the form opens, a field, what is typed]
  const cases: [string, (page: Page) => Promise<void>, string, string][] = [
    [SALES, (p) => openAction(p, '+ নতুন বিক্রয়'), 'ইউনিট', '2'],
    [CUSTOMERS, (p) => openAction(p, '+ ক্রেতা যোগ'), 'নাম', 'নতুন ক্রেতা'],
    [CUSTOMERS, (p) => openRowAction(p, 'আব্দুল করিম', 'সম্পাদনা'), 'নাম', 'অন্য নাম'],
  ];
  const before = await memoryState(page);
  for (const [menu, open, label, typed] of cases) {
    await page.locator('#sidebar').getByRole('button', { name: menu, exact: true }).click();
    await open(page);
    const input = page.locator('#modalBody').getByLabel(label, { exact: true });
    await input.fill(typed);
    await input.press('Escape');
    await expect(page.locator('#modal'), `${menu} ${label}`).toBeHidden();
    await expect(page.locator('#toast')).toBeHidden();
  }
  expect(await memoryState(page)).toEqual(before);
  expect(await stored(page)).toBeNull();
  await openRowAction(page, 'আব্দুল করিম', 'সম্পাদনা');
  await expect(page.locator('#modalBody').getByLabel('নাম', { exact: true })).toHaveValue('আব্দুল করিম');
});

// A shop with a long sales and purchases history, as a busy month leaves it.
async function longLists(page: Page): Promise<any> {
  const doc = await sampleDoc(page);
  for (let i = 0; i < 40; i += 1) {
    doc.sales.push({ ...doc.sales[0], id: `s-old-${i}`, invoice: `INV-2026-${String(i).padStart(3, '0')}` });
    doc.purchases.push({ ...doc.purchases[0], id: `p-old-${i}`, invoice: `PUR-2026-${String(i).padStart(3, '0')}` });
  }
  return doc;
}

test('on a 1366 x 768 screen the lists scroll sideways within sight, so a sale\'s print button and a purchase\'s due can be reached and used', async ({ page, web }) => {
  // Four window sizes and pages, each scrolled and measured: slow on a busy machine.
  test.slow();
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.goto(web.url);
  await start(page, web.url, { doc: await longLists(page) });
  // [window size, page, the first row's cell to reach, what is then done with it]
  const cases: ['Normal' | 'Maximize', string, string][] = [
    ['Normal', SALES, 'print'],
    ['Maximize', SALES, 'print'],
    ['Normal', PURCHASES, 'due'],
    ['Maximize', PURCHASES, 'due'],
  ];
  for (const [size, menu, target] of cases) {
    const what = `${size} ${menu}`;
    await page.getByRole('button', { name: size, exact: true }).click();
    await page.locator('#sidebar').getByRole('button', { name: menu, exact: true }).click();
    const frame = page.locator('#content .tablewrap');
    // The frame is no taller than the column shows under its page head, and
    // once the column is scrolled down (the wheel over the page head), the
    // frame, and so its sideways scrollbar, lies within sight.
    const main = (await page.locator('main').boundingBox())!;
    const head = (await page.locator('.pagehead').boundingBox())!;
    let box = (await frame.boundingBox())!;
    expect(box.height, what).toBeLessThanOrEqual(main.height - head.height + 1);
    await page.locator('#pageTitle').hover();
    await page.mouse.wheel(0, 3000);
    await expect.poll(async () => {
      const b = (await frame.boundingBox())!;
      return b.y + b.height <= main.y + main.height + 1 && b.y >= head.y + head.height - 1;
    }, what).toBe(true);
    box = (await frame.boundingBox())!;
    expect(box.x + box.width, what).toBeLessThanOrEqual(main.x + main.width + 1);
    const row = frame.locator('tbody tr').first();
    // The purchase bill's due is its seventh column, "বাকি".
    const cell = target === 'print' ? row.getByRole('button', { name: 'প্রিন্ট' }) : row.locator('td').nth(6);
    await frame.hover();
    await page.mouse.wheel(2000, 0);
    // The wheel scrolls after it returns: wait until the cell lies inside the frame.
    await expect.poll(async () => {
      const b = (await frame.boundingBox())!;
      const at = (await cell.boundingBox())!;
      return at.x >= b.x && at.x + at.width <= b.x + b.width + 1 && at.y + at.height <= b.y + b.height + 1;
    }, what).toBe(true);
    if (target === 'print') {
      const [invoice] = await Promise.all([page.waitForEvent('popup'), cell.click()]);
      await expect(invoice.locator('h3')).toHaveText('বিক্রয় চালান INV-2026-098');
      await invoice.close();
    } else {
      await expect(cell, what).toHaveText('৫২,০০০ ৳');
    }
  }
});

test('a printed list fits the page\'s width: its right-hand column is on the paper', async ({ page, web }) => {
  await page.goto(web.url);
  await start(page, web.url, { doc: await longLists(page) });
  // An A4 sheet's printable width at the browser's default margins.
  const paper = 717;
  for (const menu of [PURCHASES, SALES]) {
    await page.setViewportSize({ width: 1366, height: 768 });
    await page.emulateMedia({ media: 'screen' });
    await page.locator('#sidebar').getByRole('button', { name: menu, exact: true }).click();
    await page.setViewportSize({ width: paper, height: 1000 });
    await page.emulateMedia({ media: 'print' });
    // The right-hand column on paper: the action column itself is left off it.
    const last = page.locator('#content thead th:visible').last();
    await expect(last).not.toHaveText('অ্যাকশন');
    const box = (await last.boundingBox())!;
    expect(box.x + box.width, menu).toBeLessThanOrEqual(paper);
    const table = page.locator('#content table');
    expect(await table.evaluate((t) => t.getBoundingClientRect().right), menu).toBeLessThanOrEqual(paper);
  }
});

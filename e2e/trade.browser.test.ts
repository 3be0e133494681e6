// Purchases and sales: the forms, the stock and party balances they move, the
// invoice numbers and the two tables, in browser mode.
import type { Locator } from '@playwright/test';
import { test, expect, memoryState, openMenu, sampleDoc, setMemoryState } from './fixtures';
import { start, fill, save, refused, stored, pageYear } from './trade-helpers';
import { GOLD, GREEN, openBill } from './books-helpers';
import { shownDay } from './autobackup-helpers';

const PURCHASES = 'ক্রয় হিসাব';
const SALES = 'বিক্রয় হিসাব';
const DRILL = 'ইমপ্যাক্ট ড্রিল ৬৫০ ওয়াট — ProDrive';
const PIPE = 'ইউপিভিসি পাইপ ১ ইঞ্চি — AquaLine';
const SCREWS = 'স্টিল স্ক্রু ২ ইঞ্চি — FixRight';

test('a purchase adds its boxes and units to the product, sets its buy rate and raises the supplier\'s total and due', async ({ page, web }) => {
  await start(page, web.url, { menu: PURCHASES });
  const year = await pageYear(page);
  await page.locator('#pageActions').getByRole('button', { name: '+ নতুন ক্রয়' }).click();
  await expect(page.locator('#modalTitle')).toHaveText('নতুন ক্রয়');
  await fill(page, [['বক্স', '1'], ['ইউনিট', '2'], ['দর/ইউনিট', '7200'], ['পরিশোধ', '10000'], ['তারিখ', '2026-09-22']]);
  await save(page);

  const doc = await stored(page);
  expect(doc.fabrics[0]).toMatchObject({ id: 'f1', rolls: 7, yards: 14, buyRate: 7200, saleRate: 7200 });
  expect(doc.suppliers[0]).toMatchObject({ id: 'sp1', totalPurchase: 734400, due: 56400 });
  expect(doc.suppliers[1]).toMatchObject({ totalPurchase: 490000, due: 0 });
  const record = doc.purchases[0];
  expect(record).toEqual({
    id: record.id, invoice: `PUR-${year}-101`, date: '2026-09-22',
    supplierId: 'sp1', supplier: 'ঢাকা হার্ডওয়্যার ট্রেডিং কর্পোরেশন',
    fabricId: 'f1', fabric: 'ইমপ্যাক্ট ড্রিল ৬৫০ ওয়াট (ProDrive)',
    rolls: 1, yards: 2, rate: 7200, total: 14400, paid: 10000, due: 4400, invoiceId: record.invoiceId,
  });
  // A bill of one item without a discount: the record as ever, and the bill's id.
  expect(Object.keys(record)).toEqual(['id', 'invoice', 'date', 'supplierId', 'supplier', 'fabricId', 'fabric',
    'rolls', 'yards', 'rate', 'total', 'paid', 'due', 'invoiceId']);
  expect(record.invoiceId).toMatch(/^B-[0-9a-z]{8}-[0-9a-z]{1,5}$/);
  expect(record.id).toMatch(/^P-[0-9a-z]{8}-[0-9a-z]{1,5}$/);

  await expect(page.locator('#content th')).toHaveText(
    ['চালান', 'সাপ্লায়ার', 'তারিখ', 'পণ্য', 'মোট', 'পরিশোধ', 'বাকি', 'অ্যাকশন']);
  const rows = page.locator('#content tbody tr');
  await expect(rows).toHaveCount(2);
  const date = await shownDay(page, '2026-09-22');
  await expect(rows.nth(0).locator('td')).toHaveText([`PUR-${year}-101`, 'ঢাকা হার্ডওয়্যার ট্রেডিং কর্পোরেশন', date,
    'ইমপ্যাক্ট ড্রিল ৬৫০ ওয়াট (ProDrive) ২ ইউনিট', '১৪,৪০০ ৳', '১০,০০০ ৳', '৪,৪০০ ৳', 'ফেরত/বাতিল']);
  await expect(rows.nth(0).locator('td').nth(0)).toHaveClass('mono');
  await expect(rows.nth(0).locator('td').nth(0)).toHaveCSS('color', 'rgb(253, 186, 116)');
  await expect(rows.nth(0).locator('td b')).toHaveText('১৪,৪০০ ৳');
  await expect(rows.nth(0).locator('td').nth(6)).toHaveCSS('color', GOLD);
  await expect(rows.nth(1).locator('td').nth(0)).toHaveText('PUR-2026-041');
  // The bill's one item, opened: boxes, units, rate, amount, no discount, total.
  const items = await openBill(page, rows.nth(0));
  await expect(items.nth(0).locator('td')).toHaveText(['ইমপ্যাক্ট ড্রিল ৬৫০ ওয়াট (ProDrive)', '১ বক্স', '২ ইউনিট',
    '৭,২০০ ৳', '১৪,৪০০ ৳', '০ ৳', '১৪,৪০০ ৳', 'ফেরত/বাতিল']);
});

test('the purchase and sale forms open with their defaults, and the rate follows the product chosen', async ({ page, web }) => {
  await start(page, web.url);
  // The browser's local date, which the forms start with.
  const day = await page.evaluate(() => {
    const now = new Date();
    return `${now.getFullYear()}-${String(now.getMonth() + 1).padStart(2, '0')}-${String(now.getDate()).padStart(2, '0')}`;
  });
  // [quick action, title, labels, party label, first party, rate default, the pipe's rate]
  const forms: [string, string, string[], string, string, string, string][] = [
    ['+ ক্রয়', 'নতুন ক্রয়', ['তারিখ', 'সাপ্লায়ার', 'পণ্য', 'বক্স', 'ইউনিট', 'দর/ইউনিট', 'ছাড় (পুরো বিলে, টাকা)', 'পরিশোধ'],
      'সাপ্লায়ার', 'ঢাকা হার্ডওয়্যার ট্রেডিং কর্পোরেশন', '6500', '285'],
    ['+ বিক্রয়', 'নতুন বিক্রয়', ['তারিখ', 'ক্রেতা', 'পণ্য', 'ইউনিট', 'দর/ইউনিট', 'ছাড় (পুরো বিলে, টাকা)', 'নগদ/পরিশোধ'],
      'ক্রেতা', 'মেসার্স রহমান কনস্ট্রাকশন', '7200', '320'],
  ];
  const chosen = (select: Locator) => select.evaluate((el: HTMLSelectElement) => el.selectedOptions[0].text);
  const body = page.locator('#modalBody');
  for (const [quick, title, labels, partyLabel, party, rate, pipeRate] of forms) {
    await page.locator('.qgrid').getByRole('button', { name: quick }).click();
    await expect(page.locator('#modalTitle')).toHaveText(title);
    // Then the account of the paid amount (the cash drawer unless chosen) and an optional second one.
    await expect(body.locator('label')).toHaveText([...labels, 'পরিশোধের অ্যাকাউন্ট', 'ট্রানজেকশন আইডি (TrxID)', 'প্রেরকের নম্বর',
      'দ্বিতীয় অ্যাকাউন্ট (ঐচ্ছিক)', 'ট্রানজেকশন আইডি (TrxID)', 'প্রেরকের নম্বর', 'দ্বিতীয় অ্যাকাউন্টে পরিশোধ']);
    await expect(body.getByLabel('পরিশোধের অ্যাকাউন্ট')).toHaveValue('cash');
    await expect(body.getByLabel('দ্বিতীয় অ্যাকাউন্ট (ঐচ্ছিক)')).toHaveValue('');
    await expect(body.getByLabel('দ্বিতীয় অ্যাকাউন্টে পরিশোধ')).toBeHidden();
    await expect(body.getByLabel('তারিখ')).toHaveValue(day);
    expect(await chosen(body.getByLabel(partyLabel))).toBe(party);
    await expect(body.getByLabel('পণ্য').locator('option')).toHaveText([DRILL, PIPE,
      'ইমালশন পেইন্ট ১৮ লিটার — ColorCoat', 'ব্রাস প্যাডলক ৬০ মিমি — GuardLock', SCREWS]);
    expect(await chosen(body.getByLabel('পণ্য'))).toBe(DRILL);
    for (const label of labels.slice(3).filter((l) => l !== 'দর/ইউনিট')) {
      await expect(body.getByLabel(label, { exact: true })).toHaveValue('0');
    }
    await expect(body.getByLabel('দর/ইউনিট')).toHaveValue(rate);
    await fill(page, [['পণ্য', PIPE]]);
    await expect(body.getByLabel('দর/ইউনিট')).toHaveValue(pipeRate);
    await page.getByRole('button', { name: 'বাতিল' }).click();
  }
});

test('a purchase for another product at rate 0 makes 0 its buy rate; boxes 0 leave the box count alone', async ({ page, web }) => {
  await start(page, web.url, { menu: PURCHASES });
  // Rate 0 is far from the pipe's own: the question is answered yes.
  page.on('dialog', (d) => void d.accept());
  await page.locator('#pageActions').getByRole('button', { name: '+ নতুন ক্রয়' }).click();
  await fill(page, [['সাপ্লায়ার', 'বাংলা বিল্ডিং ম্যাটেরিয়ালস'], ['পণ্য', PIPE], ['ইউনিট', '25'], ['দর/ইউনিট', '0']]);
  await save(page);
  const doc = await stored(page);
  expect(doc.fabrics[1]).toMatchObject({ id: 'f2', rolls: 20, yards: 225, buyRate: 0, saleRate: 320 });
  expect(doc.fabrics[0]).toMatchObject({ rolls: 6, yards: 12, buyRate: 6500 });
  expect(doc.suppliers.map((s: any) => [s.totalPurchase, s.due])).toEqual([[720000, 52000], [490000, 0]]);
  expect(doc.purchases[0]).toMatchObject({ supplierId: 'sp2', fabricId: 'f2', total: 0, paid: 0, due: 0 });
});

test('a sale takes its units off the stock and scales the boxes, halves up; the customer\'s totals and last date follow', async ({ page, web }) => {
  await start(page, web.url, { menu: SALES });
  const year = await pageYear(page);
  // [product, units, date, paid, want units, want boxes, want invoice]
  const cases: [string, string, string, string, number, number, string][] = [
    [DRILL, '2', '2026-09-22', '10000', 10, 5, '102'], // 6 × 10 ÷ 12
    [SCREWS, '50', '2026-09-23', '0', 350, 4, '103'], // 4 × 350 ÷ 400 = 3.5
    [DRILL, '10', '2026-01-05', '72000', 0, 0, '104'], // the whole stock
  ];
  const customer = { totalBuy: 285000, due: 32000 };
  // The screws sold at the drill's rate: the question is answered yes.
  page.on('dialog', (d) => void d.accept());
  for (const [product, units, date, paid, wantUnits, wantBoxes, number] of cases) {
    await page.locator('#pageActions').getByRole('button', { name: '+ নতুন বিক্রয়' }).click();
    await expect(page.locator('#modalTitle')).toHaveText('নতুন বিক্রয়');
    await fill(page, [['তারিখ', date], ['পণ্য', product], ['ইউনিট', units], ['দর/ইউনিট', '7200'], ['নগদ/পরিশোধ', paid]]);
    await save(page);
    const doc = await stored(page);
    const total = Number(units) * 7200;
    const cash = Math.min(total, Number(paid));
    customer.totalBuy += total;
    customer.due += total - cash;
    const sold = doc.fabrics.find((f: any) => `${f.name} — ${f.color}` === product);
    expect([sold.yards, sold.rolls], `${units} of ${product}`).toEqual([wantUnits, wantBoxes]);
    expect(sold.saleRate).toBe(product === DRILL ? 7200 : 9);
    // A date earlier than the stored one still becomes the last purchase date.
    expect(doc.customers[0]).toMatchObject({ ...customer, lastBuy: date });
    expect(doc.sales[0]).toEqual({
      id: doc.sales[0].id, invoice: `INV-${year}-${number}`, date, customerId: 'c1',
      customer: 'মেসার্স রহমান কনস্ট্রাকশন', fabricId: sold.id, fabric: `${sold.name} (${sold.color})`,
      yards: Number(units), rate: 7200, total, paid: cash, due: total - cash,
      // What the units cost: the drills all at 6,500 (the stock before the
      // one purchase counts at its rate), the screws at their buy rate of 6.
      cost: Number(units) * (product === DRILL ? 6500 : 6),
      invoiceId: doc.sales[0].invoiceId,
    });
    // A bill of one item without a discount: the record as ever, and the bill's id.
    expect(Object.keys(doc.sales[0])).toEqual(['id', 'invoice', 'date', 'customerId', 'customer', 'fabricId', 'fabric',
      'yards', 'rate', 'total', 'paid', 'due', 'cost', 'invoiceId']);
    expect(doc.sales[0].invoiceId).toMatch(/^B-/);
    expect(doc.sales[0].invoiceId).not.toBe(doc.sales[1].invoiceId);
  }
  await expect(page.locator('#content th')).toHaveText(
    ['চালান', 'ক্রেতা', 'তারিখ', 'পণ্য', 'মোট', 'নগদ', 'বাকি', 'অ্যাকশন']);
  const rows = page.locator('#content tbody tr');
  await expect(rows.locator('td:first-child')).toHaveText(
    [`INV-${year}-104`, `INV-${year}-103`, `INV-${year}-102`, 'INV-2026-098', 'INV-2026-099']);
  await expect(rows.nth(1).locator('td')).toHaveText(['INV-' + year + '-103', 'মেসার্স রহমান কনস্ট্রাকশন',
    await shownDay(page, '2026-09-23'), 'স্টিল স্ক্রু ২ ইঞ্চি (FixRight) ৫০ ইউনিট',
    '৩,৬০,০০০ ৳', '০ ৳', '৩,৬০,০০০ ৳', 'প্রিন্ট ফেরত/বাতিল']);
  await expect(rows.nth(1).locator('td').nth(6)).toHaveCSS('color', GOLD);
  await expect(rows.nth(2).locator('td').nth(6)).toHaveCSS('color', GOLD);
  await expect(rows.nth(0).locator('td').nth(6)).toHaveCSS('color', GREEN);
  await expect(rows.nth(0).getByRole('button', { name: 'প্রিন্ট' })).toHaveClass('secondary');
  // The rate of the bill's item, opened.
  const items = await openBill(page, rows.nth(1));
  await expect(items.nth(0).locator('td').nth(2)).toHaveText('৭,২০০ ৳');
});

test('a paid amount above the total is cut to the total, leaving no due, shown in green', async ({ page, web }) => {
  // [page, action, form entries, list]
  const cases: [string, string, [string, string][], 'purchases' | 'sales'][] = [
    [PURCHASES, '+ নতুন ক্রয়', [['ইউনিট', '3'], ['দর/ইউনিট', '100.5'], ['পরিশোধ', '1000']], 'purchases'],
    [SALES, '+ নতুন বিক্রয়', [['ইউনিট', '3'], ['দর/ইউনিট', '100.5'], ['নগদ/পরিশোধ', '1000']], 'sales'],
  ];
  await start(page, web.url);
  // The rate typed is far from the drill's own: the question is answered yes.
  page.on('dialog', (d) => void d.accept());
  for (const [menu, action, entries, list] of cases) {
    await openMenu(page, menu);
    await page.locator('#pageActions').getByRole('button', { name: action }).click();
    await fill(page, entries);
    await save(page);
    const doc = await stored(page);
    expect(doc[list][0], list).toMatchObject({ total: 301.5, paid: 301.5, due: 0 });
    const due = page.locator('#content tbody tr').nth(0).locator('td').nth(6);
    await expect(due).toHaveText('০ ৳');
    await expect(due).toHaveCSS('color', GREEN);
  }
  const doc = await stored(page);
  expect([doc.suppliers[0].totalPurchase, doc.suppliers[0].due]).toEqual([720301.5, 52000]);
  expect([doc.customers[0].totalBuy, doc.customers[0].due]).toEqual([285301.5, 32000]);
});

// [what is tried, page, action, form entries, refusal]
const REFUSALS: [string, string, string, [string, string][], string][] = [
  ['a purchase of 0 units', PURCHASES, '+ নতুন ক্রয়', [['ইউনিট', '0']], 'সঠিক ক্রয় তথ্য দিন'],
  ['a purchase of -2 units and 1 box', PURCHASES, '+ নতুন ক্রয়', [['ইউনিট', '-2'], ['বক্স', '1']], 'সঠিক ক্রয় তথ্য দিন'],
  ['a sale of 0 units', SALES, '+ নতুন বিক্রয়', [['ইউনিট', '0']], 'সঠিক বিক্রয় তথ্য দিন'],
  ['a sale of -1 units', SALES, '+ নতুন বিক্রয়', [['ইউনিট', '-1']], 'সঠিক বিক্রয় তথ্য দিন'],
  // The first of two like-named drills, chosen by default, has 12 units; the second's 1000 do not count.
  ['a sale of one unit over the stock', SALES, '+ নতুন বিক্রয়', [['ইউনিট', '13']], 'পণ্যের স্টক পর্যাপ্ত নয়'],
  ['a sale of half a unit over the stock', SALES, '+ নতুন বিক্রয়', [['পণ্য', SCREWS], ['ইউনিট', '400.5']], 'পণ্যের স্টক পর্যাপ্ত নয়'],
];

for (const [tried, menu, action, entries, message] of REFUSALS) {
  test(`${tried} is refused, keeps the dialog with its entries and changes nothing`, async ({ page, web }) => {
    await page.goto(web.url);
    const doc = await sampleDoc(page);
    doc.fabrics.push({ ...doc.fabrics[0], id: 'f6', yards: 1000, rolls: 100 });
    await start(page, web.url, { doc, menu });
    const before = await memoryState(page);
    await page.locator('#pageActions').getByRole('button', { name: action }).click();
    await fill(page, [['দর/ইউনিট', '50'], ...entries]);
    await refused(page, message);
    const units = entries.find(([label]) => label === 'ইউনিট')![1];
    await expect(page.locator('#modalBody').getByLabel('ইউনিট', { exact: true })).toHaveValue(units);
    expect(await memoryState(page)).toEqual(before);
    await page.getByRole('button', { name: 'বাতিল' }).click();
    await expect(page.locator('#content tbody tr')).toHaveCount(menu === SALES ? 2 : 1);
    expect(await stored(page)).toBeNull();
  });
}

test('without a party or a product the form does not open and an error toast says what to add first', async ({ page, web }) => {
  await page.goto(web.url);
  const base = await sampleDoc(page);
  // [quick action, list emptied, message]
  const cases: [string, string, string][] = [
    ['+ ক্রয়', 'suppliers', 'আগে সাপ্লায়ার ও পণ্য স্টক যোগ করুন'],
    ['+ ক্রয়', 'fabrics', 'আগে সাপ্লায়ার ও পণ্য স্টক যোগ করুন'],
    ['+ বিক্রয়', 'customers', 'আগে ক্রেতা ও পণ্য স্টক যোগ করুন'],
    ['+ বিক্রয়', 'fabrics', 'আগে ক্রেতা ও পণ্য স্টক যোগ করুন'],
  ];
  await start(page, web.url);
  for (const [quick, emptied, message] of cases) {
    const doc = structuredClone(base);
    doc[emptied] = [];
    await setMemoryState(page, doc);
    await page.locator('.qgrid').getByRole('button', { name: quick }).click();
    await expect(page.locator('#toast')).toHaveText(message);
    await expect(page.locator('#toast')).toHaveClass('toast err');
    await expect(page.locator('#modal')).toBeHidden();
  }
});

test('the first purchase and sale into empty lists are numbered 100, with this year', async ({ page, web }) => {
  await page.goto(web.url);
  const doc = await sampleDoc(page);
  doc.purchases = [];
  doc.sales = [];
  await start(page, web.url, { doc });
  const year = await pageYear(page);
  // [page, action, entries, list, prefix]
  const cases: [string, string, [string, string][], string, string][] = [
    [PURCHASES, '+ নতুন ক্রয়', [['ইউনিট', '1']], 'purchases', 'PUR'],
    [SALES, '+ নতুন বিক্রয়', [['ইউনিট', '1']], 'sales', 'INV'],
  ];
  for (const [menu, action, entries, list, prefix] of cases) {
    await openMenu(page, menu);
    for (const number of ['100', '101']) {
      await page.locator('#pageActions').getByRole('button', { name: action }).click();
      await fill(page, entries);
      await save(page);
      expect((await stored(page))[list][0].invoice).toBe(`${prefix}-${year}-${number}`);
    }
    await expect(page.locator('#content tbody td:first-child')).toHaveText(
      [`${prefix}-${year}-101`, `${prefix}-${year}-100`]);
  }
});

// The quick counter in browser mode: a barcode scanner's codes building a
// bill, a customer type's own rates, held bills taken up after a reload,
// and quotations printed and turned into sales.
import type { Page } from '@playwright/test';
import { test, expect, openApp, openMenu, readDatabase } from './fixtures';
import { OWNER, SALESMAN, peopleOf, signIn } from './people-helpers';
import { seriousFindings } from './a11y-helpers';
import { start, fill, save } from './trade-helpers';
import { smallShop, PIPE, HINGE, JAMAL, KARIM } from './small-shop';

const FILTER = 'নাম, ব্র্যান্ড বা কোড দিয়ে খুঁজুন';
const SALES = 'বিক্রয় হিসাব';

// Types a code into the box as a scanner does, key by key, then Enter.
async function scan(page: Page, code: string): Promise<void> {
  await page.keyboard.type(code);
  await page.keyboard.press('Enter');
}

async function openSaleForm(page: Page): Promise<void> {
  await openMenu(page, SALES);
  await page.locator('#pageActions').getByRole('button', { name: '+ নতুন বিক্রয়' }).click();
  await expect(page.locator('#modal')).toBeVisible();
}

test('three scanned codes, one of them twice, build a bill of two lines with the box kept ready, and the bill is recorded', async ({ page, web }) => {
  await start(page, web.url, { doc: smallShop() });
  await openSaleForm(page);
  const body = page.locator('#modalBody');
  const box = body.getByLabel(FILTER, { exact: true });
  await box.focus();
  // The code in another case and with Bengali digits finds it too.
  for (const code of ['PIPE-1', 'hinge-৪', 'pipe-1']) {
    await scan(page, code);
    await expect(box).toHaveValue('');
    await expect(box).toBeFocused();
  }
  await expect(body.getByLabel('পণ্য', { exact: true })).toHaveValue(PIPE.id);
  await expect(body.getByLabel('ইউনিট', { exact: true })).toHaveValue('2');
  await expect(body.getByLabel('পণ্য ২', { exact: true })).toHaveValue(HINGE.id);
  await expect(body.getByLabel('ইউনিট ২', { exact: true })).toHaveValue('1');
  await expect(body.getByLabel('পণ্য ৩', { exact: true })).toHaveCount(0);
  await expect(body.locator('.bill-total')).toHaveText('মোট ৭০০ ৳ • বাকি ৭০০ ৳');
  // A text that is no product's whole code keeps the box's usual Enter: the
  // first match is taken and the focus moves on; no line is added.
  await box.fill('');
  await box.focus();
  await scan(page, 'PIPE');
  await expect(box).not.toBeFocused();
  await expect(body.getByLabel('পণ্য ৩', { exact: true })).toHaveCount(0);
  await box.fill('');
  await save(page);
  const sales = (await readDatabase(page)).sales;
  expect(sales.map((s: any) => [s.fabricId, s.yards, s.rate, s.total])).toEqual([[PIPE.id, 2, 320, 640], [HINGE.id, 1, 60, 60]]);
});

test('scanning into the purchase form puts the units on the bill the same way', async ({ page, web }) => {
  await start(page, web.url, { doc: smallShop() });
  await page.locator('.qgrid').getByRole('button', { name: '+ ক্রয়' }).click();
  const body = page.locator('#modalBody');
  await body.getByLabel(FILTER, { exact: true }).focus();
  for (const code of ['LOCK-60', 'LOCK-60']) await scan(page, code);
  await expect(body.getByLabel('পণ্য', { exact: true })).toHaveValue('padlock');
  await expect(body.getByLabel('ইউনিট', { exact: true })).toHaveValue('2');
  await expect(body.getByLabel('পণ্য ২', { exact: true })).toHaveCount(0);
});

test('a contractor\'s sale takes the product\'s contractor rate and a retail customer\'s its sale rate', async ({ page, web }) => {
  await start(page, web.url, { doc: smallShop(), menu: 'পণ্য মজুত' });
  // The owner gives the pipe a sale rate of 700 and 650 for contractors.
  await page.locator('#content .stock-card').filter({ hasText: PIPE.name }).getByRole('button', { name: 'সম্পাদনা' }).click();
  await fill(page, [['বিক্রয় দর/ইউনিট', '700'], ['ঠিকাদার দর', '650']]);
  await save(page);
  expect((await readDatabase(page)).fabrics[0].tierRates).toEqual({ 'ঠিকাদার': 650 });

  await openSaleForm(page);
  const body = page.locator('#modalBody');
  const rate = body.getByLabel('দর/ইউনিট', { exact: true });
  const line = body.locator('.rate-line').first();
  await fill(page, [['ক্রেতা', JAMAL.name]]);
  await expect(rate).toHaveValue('650');
  await expect(line).toContainText('ঠিকাদার দর ৬৫০ ৳');
  await fill(page, [['ক্রেতা', KARIM.name]]);
  await expect(rate).toHaveValue('700');
  await expect(line).toContainText('বিক্রয় দর ৭০০ ৳');
  // A further line follows the customer too.
  await fill(page, [['ক্রেতা', JAMAL.name]]);
  await body.getByRole('button', { name: '+ আরও পণ্য' }).click();
  await expect(body.getByLabel('দর/ইউনিট ২', { exact: true })).toHaveValue('650');
  await body.getByRole('button', { name: 'পণ্য ২ বাদ দিন' }).click();
  await fill(page, [['ইউনিট', '2']]);
  await save(page);
  await openSaleForm(page);
  await fill(page, [['ক্রেতা', KARIM.name], ['ইউনিট', '1']]);
  await save(page);
  const sales = (await readDatabase(page)).sales;
  expect(sales.map((s: any) => [s.customerId, s.yards, s.rate])).toEqual([[KARIM.id, 1, 700], [JAMAL.id, 2, 650]]);
});

test('a contractor\'s rate far from his type\'s own is asked about, naming that rate', async ({ page, web }) => {
  await start(page, web.url, { doc: smallShop((doc) => { doc.fabrics[0].tierRates = { 'ঠিকাদার': 200 }; }) });
  await openSaleForm(page);
  await fill(page, [['ক্রেতা', JAMAL.name], ['ইউনিট', '1'], ['দর/ইউনিট', '320']]);
  const asked: string[] = [];
  page.once('dialog', (d) => { asked.push(d.message()); void d.dismiss(); });
  await page.locator('#modalForm').getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect.poll(() => asked.length).toBe(1);
  expect(asked[0]).toContain('ঠিকাদার দর ২০০ ৳');
  await expect(page.locator('#modal')).toBeVisible();
});

test('a held bill changes nothing, stays over a reload, and is taken up filled in and saved as a sale of the day; another is dropped', async ({ page, web }) => {
  await start(page, web.url, { doc: smallShop(), day: new Date('2026-10-05T11:00:00') });
  await openSaleForm(page);
  const body = page.locator('#modalBody');
  await fill(page, [['ক্রেতা', KARIM.name]]);
  await body.getByLabel(FILTER, { exact: true }).focus();
  for (const code of ['PIPE-1', 'HINGE-4', 'PIPE-1']) await scan(page, code);
  await fill(page, [['দর/ইউনিট ২', '55'], ['ছাড় (পুরো বিলে, টাকা)', '15']]);
  await body.getByRole('button', { name: 'বিল রেখে দিন' }).click();
  await expect(page.locator('#modal')).toBeHidden();
  await expect(page.locator('#toast')).toHaveText('বিল রেখে দেওয়া হয়েছে');
  // A second one, for the contractor.
  await openSaleForm(page);
  await fill(page, [['ক্রেতা', JAMAL.name], ['ইউনিট', '3']]);
  await body.getByRole('button', { name: 'বিল রেখে দিন' }).click();
  await expect(page.locator('#toast')).toHaveText('বিল রেখে দেওয়া হয়েছে');
  const books = await readDatabase(page);
  expect(books.heldBills).toHaveLength(2);
  expect(books.sales).toEqual([]);
  expect(books.fabrics.map((f: any) => f.yards)).toEqual([PIPE.yards, HINGE.yards, 50]);
  expect(books.customers.map((c: any) => c.due)).toEqual([0, 0]);

  // Taken up the next day.
  await page.clock.setFixedTime(new Date('2026-10-06T11:00:00'));
  await page.reload();
  await openMenu(page, SALES);
  const held = page.getByRole('region', { name: /রেখে দেওয়া বিল/ });
  await expect(held.getByRole('row')).toHaveCount(3);
  const karims = held.getByRole('row').filter({ hasText: KARIM.name });
  // 2 × 320 + 55 − 15
  await expect(karims).toContainText('৬৮০ ৳');
  await expect(karims).toContainText(`${PIPE.name} (${PIPE.color}) × ২ ইউনিট`);
  page.once('dialog', (d) => void d.accept());
  await held.getByRole('row').filter({ hasText: JAMAL.name }).getByRole('button', { name: 'বাতিল' }).click();
  await expect(page.locator('#toast')).toHaveText('রেখে দেওয়া বিল বাতিল হয়েছে');
  await expect(held.getByRole('row')).toHaveCount(2);

  await karims.getByRole('button', { name: 'আবার খুলুন' }).click();
  await expect(body.getByLabel('ক্রেতা', { exact: true })).toHaveValue(KARIM.id);
  await expect(body.getByLabel('পণ্য', { exact: true })).toHaveValue(PIPE.id);
  await expect(body.getByLabel('ইউনিট', { exact: true })).toHaveValue('2');
  await expect(body.getByLabel('পণ্য ২', { exact: true })).toHaveValue(HINGE.id);
  await expect(body.getByLabel('দর/ইউনিট ২', { exact: true })).toHaveValue('55');
  await expect(body.locator('.bill-total')).toHaveText('উপমোট ৬৯৫ ৳ • ছাড় ১৫ ৳ • মোট ৬৮০ ৳ • বাকি ৬৮০ ৳');
  await fill(page, [['নগদ/পরিশোধ', '80']]);
  await save(page);
  await expect(held).toHaveCount(0);
  const after = await readDatabase(page);
  expect(after.heldBills).toEqual([]);
  expect(after.sales.map((s: any) => [s.date, s.customerId, s.fabricId, s.yards, s.rate]))
    .toEqual([['2026-10-06', KARIM.id, PIPE.id, 2, 320], ['2026-10-06', KARIM.id, HINGE.id, 1, 55]]);
  expect(after.customers.find((c: any) => c.id === KARIM.id).due).toBe(600);
});

test('a quotation is printed under its own heading, changes no stock or due, and turns into a sale once', async ({ page, web, context }) => {
  await context.addInitScript(() => {
    const w = window as any;
    w.prints = 0;
    w.print = () => { w.prints += 1; };
  });
  await start(page, web.url, { doc: smallShop() });
  await openSaleForm(page);
  const body = page.locator('#modalBody');
  await fill(page, [['ক্রেতা', JAMAL.name], ['ইউনিট', '10']]);
  await body.getByRole('button', { name: '+ আরও পণ্য' }).click();
  await fill(page, [['পণ্য ২', `${HINGE.name} — ${HINGE.color}`], ['ইউনিট ২', '20'], ['দর/ইউনিট ২', '50']]);
  await body.getByRole('button', { name: 'দর প্রস্তাব হিসেবে রাখুন' }).click();
  await expect(page.locator('#modal')).toBeHidden();
  await expect(page.locator('#printOfferText')).toHaveText(/^দর প্রস্তাব রাখা হয়েছে: QT-\d{4}-100$/);
  const popup = page.waitForEvent('popup');
  await page.locator('#printOffer').getByRole('button', { name: 'প্রিন্ট' }).click();
  const win = await popup;
  await win.waitForLoadState();
  await expect(win.locator('h3')).toHaveText(/^দর প্রস্তাব QT-\d{4}-100$/);
  await expect(win.locator('body')).not.toContainText('বিক্রয় চালান');
  await expect(win.locator('table.items tbody tr')).toHaveCount(2);
  // 10 × 320 + 20 × 50
  await expect(win.locator('table.sums')).toContainText('৪,২০০ ৳');
  await expect(win.locator('.valid')).toContainText('পর্যন্ত বহাল থাকবে');
  expect(await win.evaluate(() => (window as any).prints)).toBe(1);
  await win.close();
  let books = await readDatabase(page);
  expect(books.quotes).toHaveLength(1);
  expect(books.sales).toEqual([]);
  expect(books.fabrics.map((f: any) => f.yards)).toEqual([PIPE.yards, HINGE.yards, 50]);
  expect(books.customers.find((c: any) => c.id === JAMAL.id).due).toBe(0);

  await openMenu(page, SALES);
  await page.locator('#pageActions').getByRole('button', { name: 'দর প্রস্তাব' }).click();
  await expect(page.locator('#pageTitle')).toHaveText('দর প্রস্তাব');
  const row = page.locator('#content tbody tr').filter({ hasText: JAMAL.name });
  await row.getByRole('button', { name: 'বিক্রয়ে রূপান্তর' }).click();
  await fill(page, [['নগদ/পরিশোধ', '200']]);
  await page.locator('#modalForm').getByRole('button', { name: 'বিক্রয়ে রূপান্তর' }).click();
  await expect(page.locator('#toast')).toHaveText('দর প্রস্তাব বিক্রয়ে রূপান্তর হয়েছে');
  books = await readDatabase(page);
  expect(books.sales.map((s: any) => [s.customerId, s.fabricId, s.yards, s.rate])).toEqual([[JAMAL.id, PIPE.id, 10, 320], [JAMAL.id, HINGE.id, 20, 50]]);
  expect(books.fabrics.map((f: any) => f.yards)).toEqual([PIPE.yards - 10, HINGE.yards - 20, 50]);
  expect(books.customers.find((c: any) => c.id === JAMAL.id).due).toBe(4000);
  expect(books.quotes[0].saleId).toBe(books.sales[0].id);
  // The quotation shows its sale, and is not offered for conversion again.
  await expect(row).toContainText(`বিক্রয় হয়েছে ${books.sales[0].invoice}`);
  await expect(row.getByRole('button', { name: 'বিক্রয়ে রূপান্তর' })).toHaveCount(0);
  // The search finds it by the customer and by its number.
  await page.getByLabel('খুঁজুন', { exact: true }).fill('QT');
  await expect(page.locator('#content tbody tr')).toHaveCount(1);
  await page.getByLabel('খুঁজুন', { exact: true }).fill('করিম');
  await expect(page.locator('#content tbody tr')).toHaveCount(0);
});

test('a salesman holds and drops a bill, turns yesterday\'s quotation into today\'s sale and may print labels, without the owner', async ({ page, web }) => {
  const doc = smallShop((d) => {
    d.people = peopleOf(OWNER, SALESMAN);
    d.quotes = [{
      id: 'Q1', number: 'QT-2026-100', date: '2026-10-04', validUntil: '2026-10-11', customerId: KARIM.id, customer: KARIM.name,
      items: [{ fabricId: HINGE.id, fabric: `${HINGE.name} (${HINGE.color})`, yards: 3, rate: 60, amount: 180 }],
      discount: 0, total: 180, saleId: '',
    }];
  });
  await openApp(page, web.url, { doc, day: new Date('2026-10-05T11:00:00') });
  await signIn(page, SALESMAN);
  await openSaleForm(page);
  await fill(page, [['ইউনিট', '2']]);
  await page.locator('#modalBody').getByRole('button', { name: 'বিল রেখে দিন' }).click();
  await expect(page.locator('#toast')).toHaveText('বিল রেখে দেওয়া হয়েছে');
  page.once('dialog', (d) => void d.accept());
  await page.getByRole('region', { name: /রেখে দেওয়া বিল/ }).getByRole('button', { name: 'বাতিল' }).click();
  await expect(page.locator('#toast')).toHaveText('রেখে দেওয়া বিল বাতিল হয়েছে');

  await page.locator('#pageActions').getByRole('button', { name: 'দর প্রস্তাব' }).click();
  await page.locator('#content tbody tr').filter({ hasText: 'QT-2026-100' }).getByRole('button', { name: 'বিক্রয়ে রূপান্তর' }).click();
  await page.locator('#modalForm').getByRole('button', { name: 'বিক্রয়ে রূপান্তর' }).click();
  await expect(page.locator('#toast')).toHaveText('দর প্রস্তাব বিক্রয়ে রূপান্তর হয়েছে');
  const books = await readDatabase(page);
  expect(books.heldBills).toEqual([]);
  expect(books.sales.map((x: any) => [x.date, x.customerId, x.fabricId, x.yards, x.madeBy])).toEqual([['2026-10-05', KARIM.id, HINGE.id, 3, SALESMAN.id]]);
  expect(books.quotes[0]).toMatchObject({ saleId: books.sales[0].id, changedBy: SALESMAN.id });

  await openMenu(page, 'পণ্য মজুত');
  await expect(page.locator('#pageActions').getByRole('button', { name: 'লেবেল প্রিন্ট' })).toBeVisible();
});

for (const viewport of [{ width: 1366, height: 768 }, { width: 390, height: 844 }]) {
  test(`the held bills and the quotations show nothing serious to assistive technology at ${viewport.width} px`, async ({ page, web }) => {
    await page.setViewportSize(viewport);
    await start(page, web.url, { doc: smallShop() });
    await openSaleForm(page);
    await fill(page, [['ইউনিট', '2']]);
    await page.locator('#modalBody').getByRole('button', { name: 'বিল রেখে দিন' }).click();
    await expect(page.locator('#toast')).toHaveText('বিল রেখে দেওয়া হয়েছে');
    await page.locator('#pageActions').getByRole('button', { name: '+ নতুন বিক্রয়' }).click();
    await fill(page, [['ইউনিট', '3']]);
    await page.locator('#modalBody').getByRole('button', { name: 'দর প্রস্তাব হিসেবে রাখুন' }).click();
    await expect(page.locator('#modal')).toBeHidden();
    await page.locator('#printOffer').getByRole('button', { name: 'পরে' }).click();
    expect(await seriousFindings(page), 'sales page with a held bill').toEqual([]);
    await page.locator('#pageActions').getByRole('button', { name: 'দর প্রস্তাব' }).click();
    await expect(page.locator('#content tbody tr')).toHaveCount(1);
    expect(await seriousFindings(page), 'quotations').toEqual([]);
    await page.locator('#content').getByRole('button', { name: 'বিক্রয়ে রূপান্তর' }).click();
    expect(await seriousFindings(page), 'conversion dialog').toEqual([]);
  });
}

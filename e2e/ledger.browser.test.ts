// A party's ledger and printed statement, how long each customer's due has
// been owed, and the due reminder, in browser mode, on 22 September 2026.
import type { BrowserContext, Page } from '@playwright/test';
import { test, expect, openMenu } from './fixtures';
import { openWithSample, tableRows } from './books-helpers';
import { shownDay } from './autobackup-helpers';

const CUSTOMERS = 'গ্রাহক/ক্রেতা';
const SUPPLIERS = 'সাপ্লায়ার';

function row(page: Page, name: string) {
  return page.locator('#content tbody tr').filter({ hasText: name });
}

// The day as the page shows it: the browser's Bengali short date.
function shown(page: Page, day: string): Promise<string> {
  return shownDay(page, day);
}

function sale(id: string, date: string, customer: any, total: number, paid: number, extra: any = {}) {
  return {
    id, invoice: `INV-2026-${id}`, date, customerId: customer.id, customer: customer.name,
    fabricId: 'f2', fabric: 'ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)', yards: total / 300, rate: 300, total, paid, due: total - paid, ...extra,
  };
}

function collection(id: string, date: string, customer: any, amount: number, note: string) {
  return { id, type: 'customer', partyId: customer.id, party: customer.name, date, amount, note };
}

// A contractor with sales before and inside the last three months, a return,
// two collections, and a stored due 500 above what the records explain (set
// by hand in the customer form).
//   10 May  sale 10,000, paid 2,000     8,000   (before the period)
//    1 Jun  collection 3,000            5,000   (before the period)
//   brought forward: 500 + 5,000 =      5,500
//    5 Jul  sale 6,000, paid 1,000     10,500
//    8 Jul  return 1,500                9,000
//   15 Aug  collection 4,000            5,000
//   20 Sep  sale 3,000, paid 3,000      5,000   = the stored due
const JAHID = { id: 'cj', name: 'জাহিদ এন্টারপ্রাইজ', phone: '01555000111', type: 'ঠিকাদার', totalBuy: 19000, due: 5000, lastBuy: '2026-09-20' };

function ledgerDoc(doc: any) {
  doc.customers.push(JAHID);
  doc.sales.unshift(
    sale('303', '2026-09-20', JAHID, 3000, 3000),
    sale('302', '2026-07-05', JAHID, 6000, 1000),
    sale('301', '2026-05-10', JAHID, 10000, 2000),
  );
  doc.payments.unshift(
    collection('pay2', '2026-08-15', JAHID, 4000, 'বিকাশ'),
    collection('pay1', '2026-06-01', JAHID, 3000, 'নগদ'),
  );
  doc.returns = [{
    id: 'r1', type: 'sale', kind: 'return', date: '2026-07-08', invoice: 'INV-2026-302', saleId: '302', partyId: JAHID.id,
    party: JAHID.name, fabricId: 'f2', fabric: 'ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)', yards: 5, rate: 300, amount: 1500, refund: 0,
    reason: 'ফাটা পাইপ',
  }];
}

async function openLedger(page: Page, pageLabel: string, name: string) {
  await openMenu(page, pageLabel);
  await row(page, name).getByRole('button', { name: 'খতিয়ান' }).click();
  await expect(page.locator('#pageTitle')).toHaveText('খতিয়ান');
}

test('a customer\'s ledger runs oldest first from the balance brought forward three months back, and ends on the stored due', async ({ page, web }) => {
  await openWithSample(page, web.url, ledgerDoc);
  await openLedger(page, CUSTOMERS, JAHID.name);
  await expect(page.locator('#sidebar .navbtn.active')).toHaveText(/গ্রাহক\/ক্রেতা/);
  await expect(page.getByLabel('শুরুর তারিখ')).toHaveValue('2026-06-22');
  await expect(page.getByLabel('শেষ তারিখ')).toHaveValue('2026-09-22');
  const d = async (day: string) => shown(page, day);
  expect(await tableRows(page)).toEqual([
    [await d('2026-06-22'), 'আগের জের', '', '', '', '৫,৫০০ ৳'],
    [await d('2026-07-05'), 'বিক্রয়: ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)', 'INV-2026-302', '৬,০০০ ৳', '১,০০০ ৳', '১০,৫০০ ৳'],
    [await d('2026-07-08'), 'ফেরত: ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine) (ফাটা পাইপ)', 'INV-2026-302', '', '১,৫০০ ৳', '৯,০০০ ৳'],
    [await d('2026-08-15'), 'আদায়: বিকাশ', '', '', '৪,০০০ ৳', '৫,০০০ ৳'],
    [await d('2026-09-20'), 'বিক্রয়: ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)', 'INV-2026-303', '৩,০০০ ৳', '৩,০০০ ৳', '৫,০০০ ৳'],
    [await d('2026-09-22'), 'শেষ জের', '', '', '', '৫,০০০ ৳'],
  ]);
  await expect(page.locator('#content .notice')).toContainText('৫০০ ৳');

  // From the start of the year: everything, and only the hand-set 500 brought forward.
  await page.getByLabel('শুরুর তারিখ').fill('2026-01-01');
  await page.getByLabel('শুরুর তারিখ').dispatchEvent('change');
  const all = await tableRows(page);
  expect(all.map((r) => [r[1], r[5]])).toEqual([
    ['আগের জের', '৫০০ ৳'],
    ['বিক্রয়: ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)', '৮,৫০০ ৳'],
    ['আদায়: নগদ', '৫,৫০০ ৳'],
    ['বিক্রয়: ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)', '১০,৫০০ ৳'],
    ['ফেরত: ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine) (ফাটা পাইপ)', '৯,০০০ ৳'],
    ['আদায়: বিকাশ', '৫,০০০ ৳'],
    ['বিক্রয়: ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)', '৫,০০০ ৳'],
    ['শেষ জের', '৫,০০০ ৳'],
  ]);

  // Ending in August: the September sale is left out.
  await page.getByLabel('শেষ তারিখ').fill('2026-08-31');
  await page.getByLabel('শেষ তারিখ').dispatchEvent('change');
  expect((await tableRows(page)).at(-1)!.slice(1)).toEqual(['শেষ জের', '', '', '', '৫,০০০ ৳']);
  expect(await tableRows(page)).toHaveLength(7);

  // A collection made now shows on the ledger when it is opened again.
  await page.getByRole('button', { name: '← ফিরে যান' }).click();
  await expect(page.locator('#pageTitle')).toHaveText(CUSTOMERS);
  await row(page, JAHID.name).getByRole('button', { name: 'আদায়', exact: true }).click();
  await page.getByLabel('আদায়ের পরিমাণ').fill('1200');
  await page.getByLabel('নোট').fill('দোকানে');
  await page.getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#modal')).toBeHidden();
  await row(page, JAHID.name).getByRole('button', { name: 'খতিয়ান' }).click();
  expect((await tableRows(page)).slice(-2).map((r) => [r[1], r[4], r[5]])).toEqual([
    ['আদায়: দোকানে', '১,২০০ ৳', '৩,৮০০ ৳'],
    ['শেষ জের', '', '৩,৮০০ ৳'],
  ]);
});

test('a supplier\'s ledger shows its purchases and payments, and a customer\'s several-item bill is one line', async ({ page, web }) => {
  await openWithSample(page, web.url, (doc) => {
    const sp = doc.suppliers[1];
    sp.due = 7000;
    doc.purchases.unshift({
      id: 'pb', invoice: 'PUR-2026-050', date: '2026-09-01', supplierId: sp.id, supplier: sp.name, fabricId: 'f4',
      fabric: 'ব্রাস প্যাডলক ৬০ মিমি (GuardLock)', rolls: 1, yards: 10, rate: 1000, total: 10000, paid: 0, due: 10000,
    });
    doc.payments.unshift({ id: 'pp', type: 'supplier', partyId: sp.id, party: sp.name, date: '2026-09-10', amount: 3000, note: 'চেক' });
    // A customer payment with the same party name is not the supplier's.
    doc.payments.unshift({ id: 'pc', type: 'customer', partyId: 'zz', party: sp.name, date: '2026-09-11', amount: 99, note: 'x' });
    const c = doc.customers[2];
    c.due = 2500;
    doc.sales.unshift(
      { ...sale('401', '2026-09-15', c, 3000, 1000), invoiceId: 'B1' },
      { ...sale('402', '2026-09-15', c, 600, 100), invoice: 'INV-2026-401', invoiceId: 'B1', fabricId: 'f4', fabric: 'ব্রাস প্যাডলক ৬০ মিমি (GuardLock)' },
    );
  });
  await openLedger(page, SUPPLIERS, 'বাংলা বিল্ডিং ম্যাটেরিয়ালস');
  await expect(page.locator('#sidebar .navbtn.active')).toHaveText(/সাপ্লায়ার/);
  expect((await tableRows(page)).map((r) => r.slice(1))).toEqual([
    ['আগের জের', '', '', '', '০ ৳'],
    ['ক্রয়: ব্রাস প্যাডলক ৬০ মিমি (GuardLock)', 'PUR-2026-050', '১০,০০০ ৳', '', '১০,০০০ ৳'],
    ['পরিশোধ: চেক', '', '', '৩,০০০ ৳', '৭,০০০ ৳'],
    ['শেষ জের', '', '', '', '৭,০০০ ৳'],
  ]);
  await openLedger(page, CUSTOMERS, 'নিউ হোম বিল্ডার্স');
  // The sample's sale of 21 Sep (12,800 paid in full) and the two-item bill
  // of 3,600 with 1,100 paid; nothing is brought forward.
  expect((await tableRows(page)).map((r) => r.slice(1))).toEqual([
    ['আগের জের', '', '', '', '০ ৳'],
    ['বিক্রয়: ২টি পণ্য', 'INV-2026-401', '৩,৬০০ ৳', '১,১০০ ৳', '২,৫০০ ৳'],
    ['বিক্রয়: ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)', 'INV-2026-099', '১২,৮০০ ৳', '১২,৮০০ ৳', '২,৫০০ ৳'],
    ['শেষ জের', '', '', '', '২,৫০০ ৳'],
  ]);
});

// Every window of the context counts its print calls instead of printing.
async function countPrints(context: BrowserContext): Promise<void> {
  await context.addInitScript(() => {
    const w = window as any;
    w.prints = 0;
    w.print = () => { w.prints += 1; };
  });
}

async function openStatement(page: Page): Promise<Page> {
  const popup = page.waitForEvent('popup');
  await page.locator('#pageActions').getByRole('button', { name: 'প্রিন্ট' }).click();
  const win = await popup;
  await win.waitForLoadState();
  return win;
}

test('the printed statement names the shop, the party and the period, with the opening and closing balance, in A4 and in 80 mm', async ({ page, web, context }) => {
  await countPrints(context);
  await openWithSample(page, web.url, ledgerDoc);
  await openLedger(page, CUSTOMERS, JAHID.name);
  const win = await openStatement(page);
  expect(await win.evaluate(() => (window as any).prints)).toBe(1);
  await expect(win.locator('h2')).toHaveText('ভেস্কো হিসাব');
  expect(await win.locator('body > p').first().innerHTML()).toBe('বগুড়া সদর, রাজশাহী<br>01711000000');
  await expect(win.locator('h3')).toHaveText('হিসাব বিবরণী');
  const from = await shown(page, '2026-06-22');
  const to = await shown(page, '2026-09-22');
  await expect(win.locator('body > p')).toHaveText([
    'বগুড়া সদর, রাজশাহী01711000000',
    `ক্রেতা: ${JAHID.name} (01555000111)`,
    `সময়: ${from} — ${to}`,
    'প্রারম্ভিক ব্যালেন্স: ৫,৫০০ ৳',
    'সমাপনী ব্যালেন্স: ৫,০০০ ৳',
  ]);
  await expect(win.locator('th')).toHaveText(['তারিখ', 'বিবরণ', 'চালান', 'বিল', 'জমা', 'ব্যালেন্স']);
  await expect(win.locator('tbody tr')).toHaveCount(4);
  await expect(win.locator('tbody tr').nth(1).locator('td')).toHaveText([
    await shown(page, '2026-07-08'), 'ফেরত: ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine) (ফাটা পাইপ)', 'INV-2026-302', '', '১,৫০০ ৳', '৯,০০০ ৳']);
  expect(await win.evaluate(() => document.body.scrollWidth)).toBeLessThanOrEqual(720);

  // The 80 mm receipt: four columns, signed amounts, 72 mm of printed width.
  await page.getByLabel('প্রিন্টের কাগজ').selectOption({ label: '৮০ মিমি রসিদ' });
  const slip = await openStatement(page);
  await expect(slip.locator('th')).toHaveText(['তারিখ', 'বিবরণ', 'পরিমাণ', 'ব্যালেন্স']);
  await expect(slip.locator('tbody tr').nth(1).locator('td').nth(2)).toHaveText('-১,৫০০ ৳');
  await expect(slip.locator('body > p').last()).toHaveText('সমাপনী ব্যালেন্স: ৫,০০০ ৳');
  const widths = await slip.evaluate(() => {
    const mm = document.createElement('div');
    mm.style.width = '72mm';
    document.body.appendChild(mm);
    const limit = mm.getBoundingClientRect().width;
    mm.remove();
    return { body: document.body.getBoundingClientRect().width, table: document.querySelector('table')!.scrollWidth, limit };
  });
  expect(widths.body).toBeCloseTo(widths.limit, 0);
  expect(widths.table).toBeLessThanOrEqual(Math.ceil(widths.limit));
  await expect(slip.locator('body')).toHaveCSS('color', 'rgb(0, 0, 0)');
});

// Three customers who bought on 1 Jul (4,000), 1 Aug (3,000) and 1 Sep
// (2,000), nothing paid at the sales, and who then paid 4,000, 7,000 and
// nothing. Payments settle the oldest sales first:
//   paid 4,000, owes 5,000: July settled, August unpaid -> since 1 Aug, 52 days
//   paid 7,000, owes 2,000: July and August settled   -> since 1 Sep, 21 days
//   paid nothing, owes 9,000                           -> since 1 Jul, 83 days
const AGES: [string, number, number, string, number][] = [
  ['আলম ট্রেডার্স', 4000, 5000, '2026-08-01', 52],
  ['বশির স্টোর', 7000, 2000, '2026-09-01', 21],
  ['চৌধুরী বিল্ডার্স', 0, 9000, '2026-07-01', 83],
];

function agesDoc(doc: any) {
  AGES.forEach(([name, paid, due], i) => {
    const c = { id: `ca${i}`, name, phone: `0170000000${i}`, type: 'ঠিকাদার', totalBuy: 9000, due, lastBuy: '2026-09-01' };
    doc.customers.push(c);
    doc.sales.unshift(sale(`5${i}1`, '2026-07-01', c, 4000, 0), sale(`5${i}2`, '2026-08-01', c, 3000, 0), sale(`5${i}3`, '2026-09-01', c, 2000, 0));
    if (paid) doc.payments.unshift(collection(`pa${i}`, '2026-09-10', c, paid, 'আদায়'));
  });
}

test('each due shows the day of the oldest unpaid sale, first in first out, and the list sorts by it', async ({ page, web }) => {
  await openWithSample(page, web.url, agesDoc);
  await openMenu(page, CUSTOMERS);
  const heads = await page.locator('#content thead th').allInnerTexts();
  const age = heads.indexOf('বাকি যেদিন থেকে');
  expect(age).toBeGreaterThan(0);
  for (const [name, , , since, days] of AGES) {
    await expect(row(page, name).locator('td').nth(age)).toHaveText(`${await shown(page, since)} (${days.toLocaleString('bn-BD')} দিন)`);
  }
  // The sample's customers: a due of 32,000 above its one sale of 14,400 dates
  // from that sale; a due without sales from the stored last purchase; no due, no age.
  await expect(row(page, 'মেসার্স রহমান কনস্ট্রাকশন').locator('td').nth(age)).toHaveText(`${await shown(page, '2026-09-21')} (১ দিন)`);
  await expect(row(page, 'আব্দুল করিম').locator('td').nth(age)).toHaveText(`${await shown(page, '2026-09-20')} (২ দিন)`);
  await expect(row(page, 'নিউ হোম বিল্ডার্স').locator('td').nth(age)).toHaveText('');

  const names = () => page.locator('#content tbody tr td:first-child').allInnerTexts();
  const listOrder = await names();
  await page.getByRole('button', { name: 'পুরোনো বাকি আগে' }).click();
  expect(await names()).toEqual(['চৌধুরী বিল্ডার্স', 'আলম ট্রেডার্স', 'বশির স্টোর', 'আব্দুল করিম', 'মেসার্স রহমান কনস্ট্রাকশন', 'নিউ হোম বিল্ডার্স']);
  await page.getByRole('button', { name: 'তালিকার ক্রমে সাজান' }).click();
  expect(await names()).toEqual(listOrder);
});

test('"বার্তা কপি" puts a short Bengali reminder with the due and its age on the clipboard', async ({ page, web, context }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await openWithSample(page, web.url, agesDoc);
  await openMenu(page, CUSTOMERS);
  await row(page, 'আলম ট্রেডার্স').getByRole('button', { name: 'বার্তা কপি' }).click();
  await expect(page.locator('#toast')).toHaveText('বার্তা কপি হয়েছে');
  expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(
    `প্রিয় আলম ট্রেডার্স, ভেস্কো হিসাব-এ আপনার বাকি ৫,০০০ ৳ (${await shown(page, '2026-08-01')} থেকে)। ` +
    'অনুগ্রহ করে শীঘ্রই পরিশোধ করুন। ধন্যবাদ, ভেস্কো হিসাব 01711000000');
  // Nothing owed: nothing to remind of, and the clipboard keeps what it had.
  await row(page, 'নিউ হোম বিল্ডার্স').getByRole('button', { name: 'বার্তা কপি' }).click();
  await expect(page.locator('#toast')).toHaveText('এই ক্রেতার কোনো বাকি নেই');
  expect(await page.evaluate(() => navigator.clipboard.readText())).toContain('আলম ট্রেডার্স');
});

test('a return made on the sales page shows in the ledger with its refund, in the cash book, and takes its cost out of the profit', async ({ page, web }) => {
  await openWithSample(page, web.url, () => {});
  // The pipes sold to the builders on 21 Sep (40 at 320, paid in full; the
  // product has no purchase, so they cost its buy rate of 285 each): 10 come
  // back today. Nothing is owed, so the 3,200 is paid back.
  await openMenu(page, 'বিক্রয় হিসাব');
  await page.locator('#content tbody tr').nth(1).getByRole('button', { name: 'ফেরত/বাতিল' }).click();
  await page.locator('#modalBody').getByLabel('ফেরত ইউনিট', { exact: true }).fill('10');
  await page.locator('#modalBody').getByLabel('কারণ', { exact: true }).fill('মাপ মেলেনি');
  await page.locator('#modalForm').getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#modal')).toBeHidden();

  await openLedger(page, CUSTOMERS, 'নিউ হোম বিল্ডার্স');
  expect((await tableRows(page)).map((r) => r.slice(1))).toEqual([
    ['আগের জের', '', '', '', '০ ৳'],
    ['বিক্রয়: ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)', 'INV-2026-099', '১২,৮০০ ৳', '১২,৮০০ ৳', '০ ৳'],
    ['ফেরত: ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine) (মাপ মেলেনি)', 'INV-2026-099', '', '৩,২০০ ৳', '-৩,২০০ ৳'],
    ['ফেরতের টাকা প্রদান', '', '৩,২০০ ৳', '', '০ ৳'],
    ['শেষ জের', '', '', '', '০ ৳'],
  ]);
  await expect(page.locator('#content .notice')).toHaveCount(0);

  await openMenu(page, 'রিপোর্ট');
  await page.locator('#pageActions').getByRole('button', { name: 'ক্যাশ বই' }).click();
  await expect(page.locator('#content .card').filter({ hasText: 'নগদ ব্যয়' }).locator('.reportline').nth(3))
    .toHaveText(/ফেরত প্রদান\s*৩,২০০ ৳/);

  // Sales 27,200 less 3,200 back; cost: the drills 2 x 6,500 and 30 pipes x 285.
  await openMenu(page, 'রিপোর্ট');
  const profit = page.locator('#content .card').filter({ hasText: 'লাভ-ক্ষতি (ক্রয়মূল্যে)' });
  await expect(profit.locator('.reportline').nth(2)).toHaveText(/বিক্রিত পণ্যের ক্রয়মূল্য\s*২১,৫৫০ ৳/);
  await expect(profit.locator('.reportline').nth(1)).toHaveText(/ফেরত\s*৩,২০০ ৳/);
  await expect(profit.locator('.reportline').nth(3)).toHaveText(/মোট লাভ\s*২,৪৫০ ৳/);
});

// Cheques in browser mode, on 22 September 2026: a post-dated cheque waits
// until it clears, one that counted gives its amount back when it bounces,
// a cheque to a supplier leaves the bank and never the drawer, the list of
// cheques puts this week's first, and the money lists name each record's
// account and cheque.
import type { Page } from '@playwright/test';
import { test, expect, openMenu } from './fixtures';
import { cardByHeading, openBooks, reportLines, tableRows } from './books-helpers';
import { BANGLA, DHAKA, JAMAL, KARIM, smallShop } from './small-shop';
import { fill, save, stored } from './trade-helpers';
import { seriousFindings } from './a11y-helpers';

const DAY = new Date('2026-09-22T06:00:00Z');

// The small shop: Jamal owes 10,000 for a sale of 1 September, Karim 3,000
// for one of 5 September; the shop owes Dhaka Traders 5,000. The bank opened
// with 20,000 on 1 September, the drawer with 1,000.
function shop(change: (doc: any) => void = () => {}) {
  return smallShop((doc) => {
    doc.customers = [{ ...JAMAL, due: 10000, totalBuy: 10000 }, { ...KARIM, due: 3000, totalBuy: 3000 }];
    doc.suppliers = [{ ...DHAKA, due: 5000, totalPurchase: 5000 }, BANGLA];
    const sale = (id: string, date: string, c: any, total: number) => ({
      id, invoice: `INV-${id}`, date, customerId: c.id, customer: c.name, fabricId: 'pipe',
      fabric: 'ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)', yards: total / 320, rate: 320, total, paid: 0, due: total,
    });
    doc.sales = [sale('2', '2026-09-05', KARIM, 3000), sale('1', '2026-09-01', JAMAL, 10000)];
    doc.accounts[0] = { ...doc.accounts[0], opening: 1000, openingDate: '2026-09-01' };
    doc.accounts[4] = { ...doc.accounts[4], opening: 20000, openingDate: '2026-09-01' };
    change(doc);
  });
}

function row(page: Page, name: string) {
  return page.locator('#content tbody tr').filter({ hasText: name });
}

async function collect(page: Page, who: string, entries: [string, string][]) {
  await openMenu(page, 'গ্রাহক/ক্রেতা');
  await row(page, who).getByRole('button', { name: 'আদায়' }).click();
  await page.getByLabel('চেকে আদায়').check();
  // Ticking the box chooses the bank, the shop's first bank account.
  await expect(page.getByLabel('যে অ্যাকাউন্টে এল')).toHaveValue('bank');
  await fill(page, entries);
  await save(page);
}

async function openCheques(page: Page) {
  await openMenu(page, 'রিপোর্ট');
  await page.locator('#pageActions').getByRole('button', { name: 'চেক' }).click();
  await expect(page.locator('#pageTitle')).toHaveText('চেক');
}

// The bank's day in the account book: [opening, in, out, closing].
async function bankDay(page: Page, day: string): Promise<string[]> {
  await openMenu(page, 'রিপোর্ট');
  await page.locator('#pageActions').getByRole('button', { name: 'অ্যাকাউন্টের হিসাব' }).click();
  await page.getByLabel('অ্যাকাউন্ট', { exact: true }).selectOption({ label: 'ব্যাংক' });
  await page.locator('#content').getByLabel('তারিখ', { exact: true }).fill(day);
  await page.locator('#content').getByLabel('তারিখ', { exact: true }).dispatchEvent('change');
  const card = page.locator('#content .account-book .card').nth(2);
  await expect(card.locator('h3')).toContainText('ব্যাংক');
  return (await reportLines(card)).map((l) => l[1]);
}

// Marks the cheque of this number cleared or bounced on `day`, through the
// question the button asks.
async function mark(page: Page, number: string, step: 'ক্লিয়ার হয়েছে' | 'চেক ফেরত', day: string, done: string) {
  await openCheques(page);
  await page.getByRole('button', { name: `চেক নং ${number}`, exact: false }).filter({ hasText: step }).click();
  await expect(page.locator('#modal')).toBeVisible();
  await page.locator('#modalBody input[type="date"]').fill(day);
  await page.locator('#modalForm').getByRole('button', { name: step }).click();
  await expect(page.locator('#modal')).toBeHidden();
  await expect(page.locator('#toast')).toHaveText(done);
}

async function dueOf(page: Page, menu: string, name: string) {
  await openMenu(page, menu);
  return row(page, name).locator('td').nth(4).innerText();
}

test('a post-dated cheque from a customer waits: the due and the bank stay until it clears, then both move on the clearing day', async ({ page, web }) => {
  test.slow();
  await openBooks(page, web.url, shop(), DAY);
  // 22 Sep: Jamal gives a cheque of 4,000 dated 25 September.
  await collect(page, JAMAL.name, [['আদায়ের পরিমাণ', '4000'], ['চেক নম্বর', '100201'], ['ব্যাংকের নাম', 'সোনালী ব্যাংক'], ['চেকের তারিখ', '2026-09-25']]);
  expect((await stored(page)).payments[0]).toMatchObject({
    type: 'customer', partyId: 'jamal', amount: 4000, accountId: 'bank',
    cheque: { number: '100201', bank: 'সোনালী ব্যাংক', date: '2026-09-25', status: 'pending' },
  });
  // Pending: Jamal still owes 10,000; the bank still holds 20,000.
  expect(await dueOf(page, 'গ্রাহক/ক্রেতা', JAMAL.name)).toBe('১০,০০০ ৳');
  expect(await bankDay(page, '2026-09-25')).toEqual(['২০,০০০ ৳', '০ ৳', '০ ৳', '২০,০০০ ৳']);
  // The cheque is this week's (25 Sep is within 22 + 6).
  await openCheques(page);
  const soon = cardByHeading(page, 'এই সপ্তাহে জমা/পরিশোধের চেক');
  await expect(soon.locator('tbody tr')).toHaveCount(1);
  await expect(soon.locator('tbody tr')).toContainText(['প্রাপ্ত']);
  await expect(soon.locator('tbody tr td').nth(2)).toHaveText(JAMAL.name);

  // Cleared on 25 Sep: 10,000 − 4,000 = 6,000 owed; the bank 20,000 + 4,000.
  await mark(page, '100201', 'ক্লিয়ার হয়েছে', '2026-09-25', 'চেক ক্লিয়ার হয়েছে');
  expect(await dueOf(page, 'গ্রাহক/ক্রেতা', JAMAL.name)).toBe('৬,০০০ ৳');
  expect(await bankDay(page, '2026-09-24')).toEqual(['২০,০০০ ৳', '০ ৳', '০ ৳', '২০,০০০ ৳']);
  expect(await bankDay(page, '2026-09-25')).toEqual(['২০,০০০ ৳', '৪,০০০ ৳', '০ ৳', '২৪,০০০ ৳']);
  expect(await reportLines(cardByHeading(page, 'টাকা এসেছে'))).toEqual([
    ['বাকি আদায় • জামাল উদ্দিন • চেক নং 100201 (সোনালী ব্যাংক)', '৪,০০০ ৳'], ['মোট এসেছে', '৪,০০০ ৳'],
  ]);
  // The ledger: the cheque given on the 22nd, counted on the 25th.
  await openMenu(page, 'গ্রাহক/ক্রেতা');
  await row(page, JAMAL.name).getByRole('button', { name: 'খতিয়ান' }).click();
  await page.locator('#ledgerTo').fill('2026-09-30');
  await page.locator('#ledgerTo').dispatchEvent('change');
  const lines = (await tableRows(page)).map((r) => [r[1], r[3], r[4], r[5]]);
  expect(lines.slice(2, 4)).toEqual([
    ['আদায়: চেক নং 100201 (সোনালী ব্যাংক), ২৫ সেপ, ২০২৬, ৪,০০০ ৳ (ক্লিয়ার হলে জমা)', '', '', '১০,০০০ ৳'],
    ['চেক ক্লিয়ার হয়েছে: চেক নং 100201 (সোনালী ব্যাংক)', '', '৪,০০০ ৳', '৬,০০০ ৳'],
  ]);
  expect((await stored(page)).payments[0].cheque).toMatchObject({ status: 'cleared', clearedOn: '2026-09-25' });
});

test('a cheque dated today counts at once; when it bounces the due comes back, the ledger says so and the bank loses it that day', async ({ page, web }) => {
  test.slow();
  await openBooks(page, web.url, shop(), DAY);
  // Karim pays his 3,000 by a cheque dated today: it counts at once.
  await collect(page, KARIM.name, [['আদায়ের পরিমাণ', '3000'], ['চেক নম্বর', '5555'], ['ব্যাংকের নাম', 'ডাচ-বাংলা ব্যাংক'], ['চেকের তারিখ', '2026-09-22']]);
  expect(await dueOf(page, 'গ্রাহক/ক্রেতা', KARIM.name)).toBe('০ ৳');
  expect(await bankDay(page, '2026-09-22')).toEqual(['২০,০০০ ৳', '৩,০০০ ৳', '০ ৳', '২৩,০০০ ৳']);

  // It bounces on the 24th: Karim owes 3,000 again; the bank is back to 20,000.
  await mark(page, '5555', 'চেক ফেরত', '2026-09-24', 'চেক ফেরত লেখা হয়েছে');
  expect(await dueOf(page, 'গ্রাহক/ক্রেতা', KARIM.name)).toBe('৩,০০০ ৳');
  expect(await bankDay(page, '2026-09-24')).toEqual(['২৩,০০০ ৳', '০ ৳', '৩,০০০ ৳', '২০,০০০ ৳']);
  await openMenu(page, 'গ্রাহক/ক্রেতা');
  await row(page, KARIM.name).getByRole('button', { name: 'খতিয়ান' }).click();
  await page.locator('#ledgerTo').fill('2026-09-30');
  await page.locator('#ledgerTo').dispatchEvent('change');
  const lines = (await tableRows(page)).map((r) => [r[1], r[3], r[4], r[5]]);
  // The sale 3,000; the cheque 3,000 off; the bounce 3,000 back.
  expect(lines.slice(1, 4)).toEqual([
    ['বিক্রয়: ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)', '৩,০০০ ৳', '', '৩,০০০ ৳'],
    ['আদায়: চেক নং 5555 (ডাচ-বাংলা ব্যাংক)', '', '৩,০০০ ৳', '০ ৳'],
    ['চেক ফেরত: চেক নং 5555 (ডাচ-বাংলা ব্যাংক)', '৩,০০০ ৳', '', '৩,০০০ ৳'],
  ]);
  // The dashboard's dues: Jamal's 10,000 and Karim's 3,000 again.
  await openMenu(page, 'ড্যাশবোর্ড');
  await expect(page.locator('#content .stat').filter({ hasText: 'পার্টির বাকি' }).locator('.value')).toHaveText('১৩,০০০ ৳');
  // The cheque is listed as bounced, with no more buttons.
  await openCheques(page);
  const done = cardByHeading(page, 'ক্লিয়ার ও ফেরত চেক');
  await expect(done.locator('tbody tr')).toHaveCount(1);
  await expect(done.locator('tbody tr')).toContainText('চেক ফেরত');
  await expect(done.locator('tbody tr button')).toHaveCount(0);
});

test('a cheque to a supplier waits, then leaves the bank on the day it clears, never the cash drawer', async ({ page, web }) => {
  test.slow();
  await openBooks(page, web.url, shop(), DAY);
  await openMenu(page, 'সাপ্লায়ার');
  await row(page, DHAKA.name).getByRole('button', { name: 'পরিশোধ' }).click();
  await page.getByLabel('চেকে পরিশোধ').check();
  await fill(page, [['পরিশোধের পরিমাণ', '5000'], ['চেক নম্বর', '778899'], ['ব্যাংকের নাম', 'ব্যাংক এশিয়া'], ['চেকের তারিখ', '2026-09-27']]);
  await save(page);
  expect(await dueOf(page, 'সাপ্লায়ার', DHAKA.name)).toBe('৫,০০০ ৳');
  // Asked, then left alone: nothing changes.
  await openCheques(page);
  await page.getByRole('button', { name: 'চেক নং 778899 (ব্যাংক এশিয়া) ক্লিয়ার হয়েছে' }).click();
  await page.locator('#modalCancel').click();
  expect((await stored(page)).payments[0].cheque.status).toBe('pending');

  await mark(page, '778899', 'ক্লিয়ার হয়েছে', '2026-09-27', 'চেক ক্লিয়ার হয়েছে');
  expect(await dueOf(page, 'সাপ্লায়ার', DHAKA.name)).toBe('০ ৳');
  expect(await bankDay(page, '2026-09-27')).toEqual(['২০,০০০ ৳', '০ ৳', '৫,০০০ ৳', '১৫,০০০ ৳']);
  // The cash book of both days: the drawer's 1,000 and nothing else.
  for (const day of ['2026-09-22', '2026-09-27']) {
    await openMenu(page, 'রিপোর্ট');
    await page.locator('#pageActions').getByRole('button', { name: 'ক্যাশ বই' }).click();
    await page.locator('#content').getByLabel('তারিখ', { exact: true }).fill(day);
    await page.locator('#content').getByLabel('তারিখ', { exact: true }).dispatchEvent('change');
    expect((await reportLines(cardByHeading(page, 'নগদ ব্যয়'))).at(-1)).toEqual(['মোট ব্যয়', '০ ৳']);
  }
});

test('the list puts this week\'s pending cheques first, earliest first, then the later ones, then the settled ones', async ({ page, web }) => {
  const cheque = (id: string, type: string, party: any, amount: number, number: string, date: string, more = {}) => ({
    id, type, partyId: party.id, party: party.name, date: '2026-09-15', amount, note: '', accountId: 'bank',
    cheque: { number, bank: 'সোনালী', date, status: 'pending', ...more },
  });
  const doc = shop((d) => {
    d.payments = [
      cheque('a', 'customer', JAMAL, 1000, '900001', '2026-10-20'),
      cheque('b', 'supplier', DHAKA, 2000, '900002', '2026-09-26'),
      cheque('c', 'customer', KARIM, 500, '900003', '2026-09-20'),
      cheque('d', 'customer', JAMAL, 700, '900004', '2026-09-16', { status: 'cleared', clearedOn: '2026-09-16' }),
    ];
  });
  await openBooks(page, web.url, doc, DAY);
  await openCheques(page);
  const numbers = (heading: string) => cardByHeading(page, heading).locator('tbody tr td:nth-child(4)');
  // This week: the overdue one of the 20th, then the 26th (issued); next month's later.
  await expect(numbers('এই সপ্তাহে জমা/পরিশোধের চেক')).toHaveText(['900003', '900002']);
  await expect(cardByHeading(page, 'এই সপ্তাহে জমা/পরিশোধের চেক').locator('tbody tr td:nth-child(2)')).toHaveText(['প্রাপ্ত', 'প্রদত্ত']);
  await expect(cardByHeading(page, 'এই সপ্তাহে জমা/পরিশোধের চেক').locator('tbody tr').first()).toContainText('তারিখ পেরিয়েছে');
  await expect(numbers('পরের অপেক্ষমাণ চেক')).toHaveText(['900001']);
  await expect(numbers('ক্লিয়ার ও ফেরত চেক')).toHaveText(['900004']);
  // The pending received 1,500, the pending issued 2,000.
  await expect(page.locator('#content .stat').filter({ hasText: 'অপেক্ষমাণ প্রাপ্ত চেক' }).locator('.value')).toHaveText('১,৫০০ ৳');
  await expect(page.locator('#content .stat').filter({ hasText: 'অপেক্ষমাণ প্রদত্ত চেক' }).locator('.value')).toHaveText('২,০০০ ৳');
});

test('the payments and expenses lists name each record\'s account, the drawer for records without one, and the cheque\'s number', async ({ page, web }) => {
  const doc = shop((d) => {
    d.payments = [
      { id: 'y3', type: 'customer', partyId: 'jamal', party: JAMAL.name, date: '2026-09-21', amount: 1000, note: 'চেক', accountId: 'bank',
        cheque: { number: '4321', bank: 'সোনালী', date: '2026-09-30', status: 'pending' } },
      { id: 'y2', type: 'customer', partyId: 'karim', party: KARIM.name, date: '2026-09-20', amount: 500, note: '', accountId: 'bkash', trxId: 'BK1' },
      { id: 'y1', type: 'supplier', partyId: 'dhaka', party: DHAKA.name, date: '2026-09-19', amount: 800, note: '' },
    ];
    d.expenses = [
      { id: 'e2', date: '2026-09-21', category: 'পরিবহন', title: 'ভ্যান', amount: 200, note: '', accountId: 'bkash' },
      { id: 'e1', date: '2026-09-20', category: 'বিদ্যুৎ', title: 'বিল', amount: 900, note: '' },
    ];
  });
  await openBooks(page, web.url, doc, DAY);
  await openMenu(page, 'বাকি আদায়/পরিশোধ');
  await expect(page.locator('#content thead th')).toHaveText(['তারিখ', 'লেনদেন', 'পার্টি/সাপ্লায়ার', 'পরিমাণ', 'অ্যাকাউন্ট', 'নোট']);
  await expect(page.locator('#content tbody tr td:nth-child(5)')).toHaveText(['ব্যাংকচেক নং 4321 অপেক্ষমাণ', 'বিকাশ', 'ক্যাশ বাক্স']);
  // The pending cheque is not yet money collected: 500 only.
  await expect(page.locator('#content .stat').filter({ hasText: 'পার্টির কাছ থেকে আদায়' }).locator('.value')).toHaveText('৫০০ ৳');
  await openMenu(page, 'খরচ হিসাব');
  await expect(page.locator('#content tbody tr td:nth-child(5)')).toHaveText(['বিকাশ', 'ক্যাশ বাক্স']);
});

for (const [name, viewport] of [['counter', { width: 1366, height: 768 }], ['phone', { width: 390, height: 844 }]] as const) {
  test(`at the ${name}'s width the cheques page, its question and the collection form with a cheque show nothing serious to assistive technology`, async ({ page, web }) => {
    await page.setViewportSize(viewport);
    const doc = shop((d) => {
      d.payments = [{ id: 'a', type: 'customer', partyId: 'jamal', party: JAMAL.name, date: '2026-09-15', amount: 1000, note: '', accountId: 'bank',
        cheque: { number: '900001', bank: 'সোনালী', date: '2026-09-20', status: 'pending' } }];
    });
    await openBooks(page, web.url, doc, DAY);
    await openCheques(page);
    expect(await seriousFindings(page), 'cheques page').toEqual([]);
    await page.getByRole('button', { name: 'চেক নং 900001 (সোনালী) চেক ফেরত' }).click();
    await expect(page.locator('#modal')).toBeVisible();
    expect(await seriousFindings(page), 'bounce question').toEqual([]);
    await page.keyboard.press('Escape');
    await openMenu(page, 'গ্রাহক/ক্রেতা');
    await row(page, JAMAL.name).getByRole('button', { name: 'আদায়' }).click();
    await page.getByLabel('চেকে আদায়').check();
    await expect(page.getByLabel('চেক নম্বর')).toBeVisible();
    expect(await seriousFindings(page), 'collection by cheque').toEqual([]);
  });
}

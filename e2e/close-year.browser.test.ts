// Closing a year: the year's records go into its archive, and every figure
// the dashboard, the reports of all time, the customer list's due ages, a
// ledger, the cash book and the account book show stays the same; a closed
// year is locked; the latest closed year reopens with everything back.
// Browser mode, on 22 September 2026 (income years from July).
import type { Page } from '@playwright/test';
import { test, expect, openMenu } from './fixtures';
import { chooseRestoreFile, downloaded } from './books-helpers';
import { start, stored } from './trade-helpers';
import { smallShop, label, shownDay, PIPE, HINGE, JAMAL, KARIM, DHAKA } from './small-shop';

const DAY = new Date('2026-09-22T06:00:00Z');

function sale(id: string, date: string, who: any, product: any, units: number, rate: number, paid: number, extra: any = {}) {
  const total = units * rate;
  return {
    id, invoice: `INV-${id}`, date, customerId: who.id, customer: who.name, fabricId: product.id, fabric: label(product),
    yards: units, rate, total, paid, due: total - paid, ...extra,
  };
}

function purchase(id: string, date: string, product: any, units: number, rate: number, paid: number, extra: any = {}) {
  const total = units * rate;
  return {
    id, invoice: `PUR-${id}`, date, supplierId: DHAKA.id, supplier: DHAKA.name, fabricId: product.id, fabric: label(product),
    rolls: 0, yards: units, rate, total, paid, due: total - paid, ...extra,
  };
}

// Two ended years and the running one.
// 2024-25: 100 pipes bought at 250 (20,000 paid, 5,000 owed); 30 sold to
//   Jamal at 320 (9,600, 4,000 paid: 5,600 unpaid since 5 March 2025); rent
//   1,000; the drawer counted 12,000 on 30 June 2025.
// 2025-26: 10 pipes to Karim (3,200 paid); 20 pipes to Jamal at 330 (6,600
//   unpaid); Jamal pays 3,000 by bKash; 50 hinges bought at 40 from the bank.
// 2026-27: 5 pipes to Jamal (1,600, 600 paid); Karim returns 2 of his pipes
//   of November 2025 (640 paid back in cash); 500 spent; 1,000 of the drawer
//   deposited in the bank.
// Jamal owes 5,600 + 6,600 − 3,000 + 1,000 = 10,200: the newest unpaid rests
// (1,000, 6,600) cover 7,600 of it, so it dates from 5 March 2025.
function books(): any {
  return smallShop((doc) => {
    doc.customers = [{ ...JAMAL, due: 10200 }, KARIM];
    doc.suppliers[0] = { ...DHAKA, due: 5000 };
    doc.sales = [
      sale('w1', '2026-09-20', JAMAL, PIPE, 5, 320, 600),
      sale('b2', '2026-02-14', JAMAL, PIPE, 20, 330, 0),
      sale('b1', '2025-11-02', KARIM, PIPE, 10, 320, 3200),
      sale('a1', '2025-03-05', JAMAL, PIPE, 30, 320, 4000),
    ];
    doc.purchases = [
      purchase('b3', '2026-05-05', HINGE, 50, 40, 2000, { accountId: 'bank' }),
      purchase('a0', '2025-01-10', PIPE, 100, 250, 20000),
    ];
    doc.payments = [
      { id: 'pb', type: 'customer', partyId: JAMAL.id, party: JAMAL.name, date: '2026-03-01', amount: 3000, note: '', accountId: 'bkash', trxId: 'TX1' },
      { id: 'pr', type: 'customerRefund', partyId: KARIM.id, party: KARIM.name, date: '2026-09-21', amount: 640, note: '', invoice: 'INV-b1' },
    ];
    doc.returns = [{
      id: 'rk', type: 'sale', kind: 'return', date: '2026-09-21', invoice: 'INV-b1', saleId: 'b1', partyId: KARIM.id,
      party: KARIM.name, fabricId: PIPE.id, fabric: label(PIPE), yards: 2, rate: 320, amount: 640, refund: 640, reason: 'ফাটা',
    }];
    doc.expenses = [
      { id: 'ew', date: '2026-09-21', category: 'পরিবহন', title: 'ভ্যান ভাড়া', amount: 500, note: '' },
      { id: 'ea', date: '2025-04-01', category: 'দোকান ভাড়া', title: 'এপ্রিল ভাড়া', amount: 1000, note: '' },
    ];
    doc.cashDays = [{ id: 'cd', date: '2025-06-30', opening: 0, counted: 12000, expected: 12000, difference: 0 }];
    doc.transfers = [{ id: 'tr', date: '2026-09-21', from: 'cash', to: 'bank', amount: 1000, fee: 0, note: '' }];
  });
}

// What the shop sees of its figures: the dashboard, the reports of all time
// (with profit on cost), the customers with their due ages, Jamal's ledger's
// heading and closing balance, the cash book and the account book of 21
// September 2026.
async function figures(page: Page): Promise<Record<string, string>> {
  const seen: Record<string, string> = {};
  await openMenu(page, 'ড্যাশবোর্ড');
  seen.dashboard = await page.locator('#content').innerText();
  await openMenu(page, 'রিপোর্ট');
  await expect(page.getByRole('heading', { name: 'লাভ-ক্ষতি (ক্রয়মূল্যে)' })).toBeVisible();
  for (const name of ['month', 'product', 'customer']) {
    const more = page.locator(`[data-breakdown="${name}"]`);
    if (await more.count()) await more.click();
  }
  seen.reports = await page.locator('#content').innerText();
  // A period that reaches into the closed years reads their archives.
  await page.getByLabel('সময়কাল').selectOption({ label: 'নির্দিষ্ট সময়' });
  await page.getByLabel('শুরুর তারিখ').fill('2025-03-01');
  await page.getByLabel('শুরুর তারিখ').dispatchEvent('change');
  await page.getByLabel('শেষ তারিখ').fill('2026-09-21');
  await page.getByLabel('শেষ তারিখ').dispatchEvent('change');
  await expect(page.getByRole('heading', { name: 'লাভ-ক্ষতি (ক্রয়মূল্যে)' })).toBeVisible();
  seen.reportsRange = await page.locator('#content').innerText();
  await page.getByLabel('সময়কাল').selectOption({ label: 'সব সময়' });
  await openMenu(page, 'গ্রাহক/ক্রেতা');
  seen.customers = await page.locator('#content tbody').innerText();
  await page.locator('#content tbody tr').filter({ hasText: JAMAL.name }).getByRole('button', { name: 'খতিয়ান' }).click();
  seen.ledgerHead = await page.locator('#content .card .small').first().innerText();
  seen.ledgerClosing = await page.locator('#content tbody tr').last().locator('td').last().innerText();
  // From March 2025 on, the ledger reads the closed years' records.
  await page.getByLabel('শুরুর তারিখ').fill('2025-03-01');
  await page.getByLabel('শুরুর তারিখ').dispatchEvent('change');
  await expect(page.locator('#content tbody')).toContainText('শেষ জের');
  seen.ledgerFromMarch2025 = await page.locator('#content tbody').innerText();
  await openMenu(page, 'রিপোর্ট');
  await page.getByRole('button', { name: 'ক্যাশ বই' }).click();
  await page.getByLabel('তারিখ').fill('2026-09-21');
  await page.getByLabel('তারিখ').dispatchEvent('change');
  // The figures of the day; the list of counted days below them lists records.
  seen.cashbook = (await page.locator('#content').innerText()).split('গণনা করা দিন')[0];
  await openMenu(page, 'রিপোর্ট');
  await page.getByRole('button', { name: 'অ্যাকাউন্টের হিসাব' }).click();
  await page.getByLabel('তারিখ').fill('2026-09-21');
  await page.getByLabel('তারিখ').dispatchEvent('change');
  seen.accountBook = await page.locator('#content').innerText();
  return seen;
}

async function closeThrough(page: Page, year: string): Promise<void> {
  await openMenu(page, 'সেটিংস');
  const card = page.locator('#yearCloseCard');
  await card.getByLabel('যে বছর পর্যন্ত বন্ধ হবে').selectOption({ label: year });
  await card.getByRole('button', { name: 'বছর সমাপ্ত করুন' }).click();
  await page.locator('#modalForm').getByRole('button', { name: 'বছর সমাপ্ত করুন' }).click();
  await expect(page.locator('#modal')).toBeHidden();
}

test('closing two years keeps every figure, locks their days, and reopening brings the latest year back', async ({ page, web }) => {
  test.slow(); // every figure page three times over, and four closes and reopenings, each a real save
  await start(page, web.url, { doc: books(), day: DAY });
  const before = await figures(page);
  // The hand-worked due age: Jamal's due dates from his sale of 5 March 2025.
  expect(before.customers).toContain(await shownDay(page, '2025-03-05'));
  expect(before.ledgerFromMarch2025).toContain('INV-a1');

  await openMenu(page, 'সেটিংস');
  const card = page.locator('#yearCloseCard');
  await expect(card.getByLabel('যে বছর পর্যন্ত বন্ধ হবে').locator('option')).toHaveText(
    ['জুলাই ২০২৪ — জুন ২০২৫', 'জুলাই ২০২৫ — জুন ২০২৬']);
  await card.getByRole('button', { name: 'বছর সমাপ্ত করুন' }).click();
  // The question shows each year's bills and totals before anything moves.
  const question = page.locator('#modalBody');
  await expect(question.locator('tbody tr')).toHaveCount(2);
  await expect(question.locator('tbody tr').first()).toContainText('৯,৬০০');
  await page.locator('#modalForm').getByRole('button', { name: 'বাতিল' }).click();

  await closeThrough(page, 'জুলাই ২০২৫ — জুন ২০২৬');
  await expect(page.locator('#toast')).toHaveText('২টি বছর বন্ধ হয়েছে');
  const doc = await stored(page);
  expect(doc.sales.map((s: any) => s.id)).toEqual(['w1']);
  expect(doc.closedYears.map((y: any) => y.archive)).toEqual(['books-2024-07_2025-06.json', 'books-2025-07_2026-06.json']);
  expect(doc.returns[0].closedSource.id).toBe('b1');

  const after = await figures(page);
  expect(after).toEqual(before);

  // A day of a closed year is locked.
  await openMenu(page, 'খরচ হিসাব');
  await page.getByRole('button', { name: '+ খরচ' }).click();
  await page.locator('#modalBody').getByLabel('তারিখ').fill('2026-01-10');
  await page.locator('#modalBody').getByLabel('বিবরণ').fill('পুরোনো খরচ');
  await page.locator('#modalBody').getByLabel('পরিমাণ').fill('200');
  await page.locator('#modalForm').getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#toast')).toContainText('বন্ধ করা বছরের (জুলাই ২০২৫ — জুন ২০২৬)');
  await page.locator('#modalForm').getByRole('button', { name: 'বাতিল' }).click();

  // Reopening the latest year brings its records back; the figures stay.
  await openMenu(page, 'সেটিংস');
  await page.locator('#yearCloseCard').getByRole('button', { name: 'আবার খুলুন' }).click();
  await page.locator('#modalForm').getByRole('button', { name: 'আবার খুলুন' }).click();
  await expect(page.locator('#modal')).toBeHidden();
  const reopenedDoc = await stored(page);
  expect(reopenedDoc.sales.map((s: any) => s.id).sort()).toEqual(['b1', 'b2', 'w1']);
  expect(reopenedDoc.closedYears.length).toBe(1);
  expect(reopenedDoc.returns[0].closedSource).toBeUndefined();
  expect(await figures(page)).toEqual(before);

  // Closed again, the year's archive holds the same records: the same name serves.
  await closeThrough(page, 'জুলাই ২০২৫ — জুন ২০২৬');
  expect((await stored(page)).closedYears.map((y: any) => y.archive)).toEqual(['books-2024-07_2025-06.json', 'books-2025-07_2026-06.json']);
  expect(await figures(page)).toEqual(before);
});

test('the backup file carries the closed years\' archives, and restored in another browser the history is whole again', async ({ page, web, browser }) => {
  test.slow(); // two browsers, every figure page twice, a close, a restore and a reopening
  await start(page, web.url, { doc: books(), day: DAY });
  const before = await figures(page);
  await closeThrough(page, 'জুলাই ২০২৫ — জুন ২০২৬');
  const { bytes } = await downloaded(page, () => page.locator('#backupBtn').click());
  const file = JSON.parse(bytes.toString('utf8'));
  expect(Object.keys(file.closedArchives)).toEqual(['books-2024-07_2025-06.json', 'books-2025-07_2026-06.json']);
  expect(file.closedArchives['books-2024-07_2025-06.json'].sales.map((s: any) => s.id)).toEqual(['a1']);

  const other = await browser.newContext();
  try {
    const fresh = await other.newPage();
    await start(fresh, web.url, { day: DAY });
    await chooseRestoreFile(fresh, 'backup.json', bytes);
    await expect(fresh.locator('#toast')).toContainText('রিস্টোর সম্পন্ন');
    expect(await figures(fresh)).toEqual(before);
    // The restored books reopen from the archive the file brought.
    await openMenu(fresh, 'সেটিংস');
    await fresh.locator('#yearCloseCard').getByRole('button', { name: 'আবার খুলুন' }).click();
    await fresh.locator('#modalForm').getByRole('button', { name: 'আবার খুলুন' }).click();
    await expect(fresh.locator('#modal')).toBeHidden();
    expect((await stored(fresh)).sales.map((s: any) => s.id).sort()).toEqual(['b1', 'b2', 'w1']);
    expect(await figures(fresh)).toEqual(before);
  } finally {
    await other.close();
  }
});

// The books and the figures of the closing-a-year tests: two ended income
// years and the running one, on 22 September 2026, and what the shop sees
// of its figures, read from the pages as a user reads them.
import type { Page } from '@playwright/test';
import { expect, openMenu } from './fixtures';
import { smallShop, label, PIPE, HINGE, JAMAL, KARIM, DHAKA } from './small-shop';

export const DAY = new Date('2026-09-22T06:00:00Z');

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
export function books(): any {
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
export async function figures(page: Page): Promise<Record<string, string>> {
  const seen: Record<string, string> = {};
  await openMenu(page, 'ড্যাশবোর্ড');
  seen.dashboard = await page.locator('#content').innerText();
  await openMenu(page, 'রিপোর্ট');
  await expect(page.getByRole('heading', { name: 'লাভ-ক্ষতি (ক্রয়মূল্যে)' })).toBeVisible();
  for (const name of ['month', 'product', 'customer']) {
    const more = page.locator(`[data-breakdown="${name}"]`);
    if (await more.count()) await more.click();
  }
  // Text as the page holds it: report lines off screen are not laid out.
  seen.reports = await page.locator('#content').textContent() ?? '';
  // A period that reaches into the closed years reads their archives.
  await page.getByLabel('সময়কাল').selectOption({ label: 'নির্দিষ্ট সময়' });
  await page.getByLabel('শুরুর তারিখ').fill('2025-03-01');
  await page.getByLabel('শুরুর তারিখ').dispatchEvent('change');
  await page.getByLabel('শেষ তারিখ').fill('2026-09-21');
  await page.getByLabel('শেষ তারিখ').dispatchEvent('change');
  await expect(page.getByRole('heading', { name: 'লাভ-ক্ষতি (ক্রয়মূল্যে)' })).toBeVisible();
  seen.reportsRange = await page.locator('#content').textContent() ?? '';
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
  // A day of a closed year reads its archive.
  await page.getByLabel('তারিখ').fill('2025-06-30');
  await page.getByLabel('তারিখ').dispatchEvent('change');
  await expect(page.locator('#content')).toContainText('প্রত্যাশিত সমাপনী ক্যাশ');
  seen.cashbookClosedDay = (await page.locator('#content').innerText()).split('গণনা করা দিন')[0];
  await openMenu(page, 'রিপোর্ট');
  await page.getByRole('button', { name: 'অ্যাকাউন্টের হিসাব' }).click();
  await page.getByLabel('তারিখ').fill('2026-09-21');
  await page.getByLabel('তারিখ').dispatchEvent('change');
  seen.accountBook = await page.locator('#content').innerText();
  await page.getByLabel('তারিখ').fill('2026-03-01');
  await page.getByLabel('তারিখ').dispatchEvent('change');
  await expect(page.locator('#content')).toContainText('দিনশেষে সব অ্যাকাউন্টের ব্যালেন্স');
  seen.accountBookClosedDay = await page.locator('#content').innerText();
  return seen;
}

export async function closeThrough(page: Page, year: string, { fails = false } = {}): Promise<void> {
  await openMenu(page, 'সেটিংস');
  const card = page.locator('#yearCloseCard');
  await card.getByLabel('যে বছর পর্যন্ত বন্ধ হবে').selectOption({ label: year });
  await card.getByRole('button', { name: 'বছর সমাপ্ত করুন' }).click();
  await page.locator('#modalForm').getByRole('button', { name: 'বছর সমাপ্ত করুন' }).click();
  if (fails) {
    await expect(page.locator('#toast')).toHaveClass('toast err');
    await page.locator('#modalForm').getByRole('button', { name: 'বাতিল' }).click();
  }
  await expect(page.locator('#modal')).toBeHidden();
}

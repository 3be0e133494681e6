// How long a customer's due has been owed, first in, first out: what is paid
// on a bill is that bill's; collections and returns pay the oldest bills
// first. The customer list, its sort, the ledger and the reminder agree.
// Browser mode, on 22 September 2026.
import type { Page } from '@playwright/test';
import { test, expect } from './fixtures';
import { start } from './trade-helpers';
import { smallShop, label, shownDay, PIPE } from './small-shop';

const DAY = new Date('2026-09-22T06:00:00Z');
const CUSTOMERS = 'গ্রাহক/ক্রেতা';

function customer(id: string, name: string, due: number) {
  return { id, name, phone: `0171${id.padStart(7, '0')}`, type: 'ঠিকাদার', totalBuy: 0, due, lastBuy: '2026-09-20' };
}

function sale(id: string, date: string, who: any, total: number, paid: number, extra: any = {}) {
  return {
    id, invoice: `INV-${id}`, date, customerId: who.id, customer: who.name, fabricId: PIPE.id, fabric: label(PIPE),
    yards: total / 100, rate: 100, total, paid, due: total - paid, ...extra,
  };
}

function collection(id: string, date: string, who: any, amount: number) {
  return { id, type: 'customer', partyId: who.id, party: who.name, date, amount, note: '' };
}

// Salam: 500 unpaid 40 days ago; two days ago a bill of 800 with 700 paid at
// the counter, another of 600 unpaid, and a collection of 300. He owes 900,
// 200 of it from the sale of 40 days ago.
const SALAM = customer('1', 'সালাম হার্ডওয়্যার', 900);
// Babul: 300 unpaid 30 days ago, 500 unpaid 10 days ago, 300 of the newer
// bill's goods returned: the return's credit pays the older bill, so the 500
// he owes dates from 10 days ago.
const BABUL = customer('2', 'বাবুল স্টোর', 500);
// Kamal: a bill of two items 20 days ago (1,000 with 400 paid on it), 200
// unpaid 5 days ago, a collection of 700: the bill of two items is settled,
// and the 100 he owes dates from 5 days ago.
const KAMAL = customer('3', 'কামাল এন্টারপ্রাইজ', 100);
// Nasir: a due set by hand 1,000 above his records (a sale of 300 unpaid 15
// days ago) and a collection of 600: the opening due is paid first, 400 of it
// is left, dated from his oldest sale.
const NASIR = customer('4', 'নাসির ট্রেডিং', 700);

function agedBooks(): any {
  return smallShop((doc) => {
    doc.customers = [SALAM, BABUL, KAMAL, NASIR];
    doc.sales = [
      sale('s4', '2026-09-20', SALAM, 600, 0),
      sale('s3', '2026-09-20', SALAM, 800, 700),
      sale('b2', '2026-09-12', BABUL, 500, 0),
      sale('k3', '2026-09-17', KAMAL, 200, 0),
      sale('k2', '2026-09-02', KAMAL, 400, 0, { invoiceId: 'K', invoice: 'INV-k1' }),
      sale('k1', '2026-09-02', KAMAL, 600, 400, { invoiceId: 'K' }),
      sale('n1', '2026-09-07', NASIR, 300, 0),
      sale('b1', '2026-08-23', BABUL, 300, 0),
      sale('s1', '2026-08-13', SALAM, 500, 0),
    ];
    doc.payments = [
      collection('pn', '2026-09-21', NASIR, 600),
      collection('ps', '2026-09-20', SALAM, 300),
      collection('pk', '2026-09-18', KAMAL, 700),
    ];
    doc.returns = [{
      id: 'rb', type: 'sale', kind: 'return', date: '2026-09-15', invoice: 'INV-b2', saleId: 'b2', partyId: BABUL.id,
      party: BABUL.name, fabricId: PIPE.id, fabric: label(PIPE), yards: 3, rate: 100, amount: 300, refund: 0, reason: 'বেশি এসেছে',
    }];
  });
}

// [customer, owed since, days]
const AGES: [any, string, number][] = [
  [SALAM, '2026-08-13', 40],
  [BABUL, '2026-09-12', 10],
  [KAMAL, '2026-09-17', 5],
  [NASIR, '2026-09-07', 15],
];

async function ageText(page: Page, since: string, days: number): Promise<string> {
  return `${await shownDay(page, since)} (${days.toLocaleString('bn-BD')} দিন)`;
}

test('each due dates from the oldest bill left unpaid once payments at the counter stay with their bills and collections and returns pay the oldest first', async ({ page, web }) => {
  await start(page, web.url, { doc: agedBooks(), day: DAY, menu: CUSTOMERS });
  const heads = await page.locator('#content thead th').allInnerTexts();
  const age = heads.indexOf('বাকি যেদিন থেকে');
  for (const [who, since, days] of AGES) {
    const row = page.locator('#content tbody tr').filter({ hasText: who.name });
    await expect(row.locator('td').nth(age), who.name).toHaveText(await ageText(page, since, days));
  }
  // Oldest first.
  await page.getByRole('button', { name: 'পুরোনো বাকি আগে' }).click();
  await expect(page.locator('#content tbody tr td:first-child')).toHaveText(
    [SALAM.name, NASIR.name, BABUL.name, KAMAL.name]);
});

test('the ledger and the reminder give the same age as the list', async ({ page, web, context }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await start(page, web.url, { doc: agedBooks(), day: DAY, menu: CUSTOMERS });
  const [who, since, days] = AGES[0];
  const row = page.locator('#content tbody tr').filter({ hasText: who.name });
  await row.getByRole('button', { name: 'বার্তা কপি' }).click();
  await expect(page.locator('#toast')).toHaveText('বার্তা কপি হয়েছে');
  expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(
    `প্রিয় ${who.name}, ছোট দোকান-এ আপনার বাকি ৯০০ ৳ (${await shownDay(page, since)} থেকে)। ` +
    'অনুগ্রহ করে শীঘ্রই পরিশোধ করুন। ধন্যবাদ, ছোট দোকান 01700000000');
  await row.getByRole('button', { name: 'খতিয়ান' }).click();
  await expect(page.locator('#content .card .small').first()).toHaveText(
    `ক্রেতা • ${who.phone} • বর্তমান বাকি ৯০০ ৳ • বাকি যেদিন থেকে ${await ageText(page, since, days)}`);
});

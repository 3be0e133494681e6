// Money accounts in browser mode, on 22 September 2026: every movement of
// money names its account, each account keeps its own book, the cash book
// counts only the cash drawer, and an older document's figures stay.
import type { Page } from '@playwright/test';
import { test, expect, openMenu } from './fixtures';
import { cardByHeading, openBooks, reportLines, statCards, tableRows } from './books-helpers';
import { BANGLA, DHAKA, JAMAL, KARIM, smallShop } from './small-shop';
import { fill, refused, save, stored } from './trade-helpers';

const DAY = new Date('2026-09-22T06:00:00Z');

// The small shop with its accounts as the settings would keep them: the bank
// opened with 20,000 on 1 September, the rest at 0. Jamal owes 1,000 and the
// shop owes Dhaka Traders 5,000.
function shopWithAccounts(change: (doc: any) => void = () => {}) {
  return smallShop((doc) => {
    doc.customers = [{ ...JAMAL, due: 1000 }, KARIM];
    doc.suppliers = [{ ...DHAKA, due: 5000, totalPurchase: 5000 }, BANGLA];
    doc.accounts[4] = { ...doc.accounts[4], opening: 20000, openingDate: '2026-09-01' };
    change(doc);
  });
}

function row(page: Page, name: string) {
  return page.locator('#content tbody tr').filter({ hasText: name });
}

async function openCashbook(page: Page) {
  await openMenu(page, 'রিপোর্ট');
  await page.locator('#pageActions').getByRole('button', { name: 'ক্যাশ বই' }).click();
  await expect(page.locator('#pageTitle')).toHaveText('ক্যাশ বই');
}

async function openAccountBook(page: Page) {
  await openMenu(page, 'রিপোর্ট');
  await page.locator('#pageActions').getByRole('button', { name: 'অ্যাকাউন্টের হিসাব' }).click();
  await expect(page.locator('#pageTitle')).toHaveText('অ্যাকাউন্টের হিসাব');
}

// One account's day in the account book: [opening, in, out, closing].
async function accountDay(page: Page, account: string): Promise<string[]> {
  await page.getByLabel('অ্যাকাউন্ট', { exact: true }).selectOption({ label: account });
  const card = page.locator('#content .account-book .card').nth(2);
  await expect(card.locator('h3')).toContainText(account);
  return (await reportLines(card)).map((l) => l[1]);
}

async function newSale(page: Page, entries: [string, string][]) {
  await openMenu(page, 'বিক্রয় হিসাব');
  await page.locator('#pageActions').getByRole('button', { name: '+ নতুন বিক্রয়' }).click();
  await fill(page, [['তারিখ', '2026-09-22'], ...entries]);
}

test('a day of a cash sale, a bKash collection, a bank payment, an expense and a deposit: each account\'s book and the cash book', async ({ page, web }) => {
  test.slow();
  await openBooks(page, web.url, shopWithAccounts(), DAY);

  // A sale to Jamal of 2 pipes at 320 = 640, paid in cash (the form's default account).
  await newSale(page, [['ইউনিট', '2'], ['নগদ/পরিশোধ', '640']]);
  await expect(page.getByLabel('পরিশোধের অ্যাকাউন্ট')).toHaveValue('cash');
  await expect(page.getByLabel('ট্রানজেকশন আইডি (TrxID)', { exact: true }).first()).toBeHidden();
  await save(page);

  // Jamal pays 800 of his 1,000 by bKash, with its TrxID and his number.
  await openMenu(page, 'গ্রাহক/ক্রেতা');
  await row(page, JAMAL.name).getByRole('button', { name: 'আদায়' }).click();
  await fill(page, [['আদায়ের পরিমাণ', '800'], ['যে অ্যাকাউন্টে এল', 'বিকাশ']]);
  await expect(page.getByLabel('ট্রানজেকশন আইডি (TrxID)')).toBeVisible();
  await fill(page, [['ট্রানজেকশন আইডি (TrxID)', 'BK8N2X7Q'], ['প্রেরকের নম্বর', '01711000001'], ['নোট', 'কিস্তি']]);
  await save(page);

  // 3,000 paid to Dhaka Traders from the bank.
  await openMenu(page, 'সাপ্লায়ার');
  await row(page, DHAKA.name).getByRole('button', { name: 'পরিশোধ' }).click();
  await fill(page, [['পরিশোধের পরিমাণ', '3000'], ['যে অ্যাকাউন্ট থেকে গেল', 'ব্যাংক'], ['নোট', 'চেক']]);
  await save(page);

  // An expense of 150 from the drawer.
  await openMenu(page, 'খরচ হিসাব');
  await page.locator('#pageActions').getByRole('button', { name: '+ খরচ যোগ' }).click();
  await fill(page, [['তারিখ', '2026-09-22'], ['বিবরণ', 'চা-নাস্তা'], ['পরিমাণ', '150'], ['নোট', '-']]);
  await save(page);

  // 400 of the drawer's cash deposited in the bank, the bank's fee 10.
  await openAccountBook(page);
  await page.locator('#pageActions').getByRole('button', { name: 'স্থানান্তর' }).click();
  await fill(page, [['যে অ্যাকাউন্ট থেকে', 'ক্যাশ বাক্স'], ['যে অ্যাকাউন্টে', 'ব্যাংক'], ['পরিমাণ', '400'], ['চার্জ (খরচ হিসেবে, ঐচ্ছিক)', '10']]);
  await save(page);

  // Drawer: in 640; out 150 + 10 (the fee) + 400 = 560; closing 80.
  expect(await accountDay(page, 'ক্যাশ বাক্স')).toEqual(['০ ৳', '৬৪০ ৳', '৫৬০ ৳', '৮০ ৳']);
  // bKash: in 800. Bank: 20,000 + 400 − 3,000 = 17,400.
  expect(await accountDay(page, 'বিকাশ')).toEqual(['০ ৳', '৮০০ ৳', '০ ৳', '৮০০ ৳']);
  expect(await reportLines(cardByHeading(page, 'টাকা এসেছে'))).toEqual([
    ['বাকি আদায় • জামাল উদ্দিন TrxID BK8N2X7Q', '৮০০ ৳'], ['মোট এসেছে', '৮০০ ৳'],
  ]);
  expect(await accountDay(page, 'ব্যাংক')).toEqual(['২০,০০০ ৳', '৪০০ ৳', '৩,০০০ ৳', '১৭,৪০০ ৳']);
  expect((await tableRows(page)).map((r) => [r[0], r[2]])).toEqual([
    ['ক্যাশ বাক্স', '৮০ ৳'], ['বিকাশ', '৮০০ ৳'], ['নগদ ওয়ালেট', '০ ৳'], ['রকেট', '০ ৳'], ['ব্যাংক', '১৭,৪০০ ৳'],
  ]);

  // The cash book counts the drawer alone: 640 in; 160 of expenses and the
  // 400 deposited out; expected 80.
  await openCashbook(page);
  expect(await reportLines(cardByHeading(page, 'নগদ আয়'))).toEqual([
    ['বিক্রয়ে নগদ', '৬৪০ ৳'], ['বাকি আদায়', '০ ৳'], ['মোট আয়', '৬৪০ ৳'],
  ]);
  expect(await reportLines(cardByHeading(page, 'নগদ ব্যয়'))).toEqual([
    ['ক্রয়ে পরিশোধ', '০ ৳'], ['সাপ্লায়ারকে পরিশোধ', '০ ৳'], ['খরচ', '১৬০ ৳'], ['ফেরত প্রদান', '০ ৳'],
    ['অন্য অ্যাকাউন্টে জমা', '৪০০ ৳'], ['মোট ব্যয়', '৫৬০ ৳'],
  ]);
  expect((await reportLines(cardByHeading(page, 'দিনের ক্যাশ')))[3]).toEqual(['প্রত্যাশিত সমাপনী ক্যাশ', '৮০ ৳']);

  // The reports page: money in and out by account.
  await openMenu(page, 'রিপোর্ট');
  expect(await reportLines(cardByHeading(page, 'অ্যাকাউন্ট অনুযায়ী টাকা'))).toEqual([
    ['ক্যাশ বাক্স', '+৬৪০ ৳ / −৫৬০ ৳'], ['বিকাশ', '+৮০০ ৳ / −০ ৳'], ['নগদ ওয়ালেট', '+০ ৳ / −০ ৳'],
    ['রকেট', '+০ ৳ / −০ ৳'], ['ব্যাংক', '+৪০০ ৳ / −৩,০০০ ৳'],
  ]);

  // What the records keep: the drawer is no record's field, the others are named.
  const doc = await stored(page);
  expect('accountId' in doc.sales[0]).toBe(false);
  expect(doc.payments.map((p: any) => [p.type, p.amount, p.accountId, p.trxId, p.sender])).toEqual([
    ['supplier', 3000, 'bank', undefined, undefined], ['customer', 800, 'bkash', 'BK8N2X7Q', '01711000001'],
  ]);
  expect(doc.transfers).toEqual([{ id: expect.any(String), date: '2026-09-22', from: 'cash', to: 'bank', amount: 400, fee: 10, note: '', expenseId: doc.expenses[0].id }]);
  expect(doc.expenses[0]).toMatchObject({ amount: 10, accountId: 'cash', transferId: doc.transfers[0].id });
  expect(doc.customers[0].due).toBe(200);
  expect(doc.suppliers[0].due).toBe(2000);

  // Jamal's ledger names the bKash account of his payment.
  await openMenu(page, 'গ্রাহক/ক্রেতা');
  await row(page, JAMAL.name).getByRole('button', { name: 'খতিয়ান' }).click();
  await expect(page.locator('#content tbody tr').filter({ hasText: 'আদায়: কিস্তি (বিকাশ)' })).toHaveCount(1);
});

test('the same TrxID twice on one account is refused, naming the earlier record; on another account it is taken', async ({ page, web }) => {
  const doc = shopWithAccounts((d) => {
    d.payments = [{ id: 'y1', type: 'customer', partyId: 'karim', party: KARIM.name, date: '2026-09-20', amount: 500, note: '',
      accountId: 'bkash', trxId: 'BK8N2X7Q' }];
  });
  await openBooks(page, web.url, doc, DAY);
  await openMenu(page, 'গ্রাহক/ক্রেতা');
  await row(page, JAMAL.name).getByRole('button', { name: 'আদায়' }).click();
  await fill(page, [['আদায়ের পরিমাণ', '300'], ['যে অ্যাকাউন্টে এল', 'বিকাশ'], ['ট্রানজেকশন আইডি (TrxID)', 'bk8n2x7q'], ['নোট', '-']]);
  await page.locator('#modalForm').getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#toast')).toHaveClass('toast err');
  await expect(page.locator('#toast')).toContainText('এই ট্রানজেকশন আইডি (bk8n2x7q) বিকাশ-এ আগেই লেখা আছে: বাকি আদায় • করিম মিয়া');
  await expect(page.locator('#modal')).toBeVisible();
  // The same number on Nagad is another wallet's and is taken.
  await fill(page, [['যে অ্যাকাউন্টে এল', 'নগদ ওয়ালেট']]);
  await save(page);
  const kept = await stored(page);
  // The refused collection left nothing behind: Karim's earlier one and this one.
  expect(kept.payments.map((p: any) => [p.accountId, p.trxId, p.amount])).toEqual([['nagad', 'bk8n2x7q', 300], ['bkash', 'BK8N2X7Q', 500]]);
  expect(kept.customers[0].due).toBe(700);

  // A sale paid by bKash with the first TrxID is refused too.
  await newSale(page, [['ইউনিট', '1'], ['নগদ/পরিশোধ', '320'], ['পরিশোধের অ্যাকাউন্ট', 'বিকাশ']]);
  await page.locator('#modalBody').getByLabel('ট্রানজেকশন আইডি (TrxID)').first().fill('BK8N2X7Q');
  await page.locator('#modalForm').getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#toast')).toContainText('বিকাশ-এ আগেই লেখা আছে: বাকি আদায় • করিম মিয়া');
  await expect(page.locator('#modal')).toBeVisible();
  expect((await stored(page)).sales).toEqual([]);
});

test('a bill paid half in cash, half by bKash: the paid is the sum, each half in its account', async ({ page, web }) => {
  test.slow();
  await openBooks(page, web.url, shopWithAccounts(), DAY);
  // 5 pipes at 320 = 1,600: 800 in cash, 800 by bKash; nothing owed.
  await newSale(page, [['ইউনিট', '5'], ['নগদ/পরিশোধ', '800'], ['দ্বিতীয় অ্যাকাউন্ট (ঐচ্ছিক)', 'বিকাশ']]);
  await fill(page, [['দ্বিতীয় অ্যাকাউন্টে পরিশোধ', '800']]);
  await page.locator('#modalBody').getByLabel('ট্রানজেকশন আইডি (TrxID)').nth(1).fill('BKHALF01');
  await expect(page.locator('.bill-total')).toHaveText('মোট ১,৬০০ ৳ • বাকি ০ ৳');
  // More than the bill in the two together is refused.
  await fill(page, [['দ্বিতীয় অ্যাকাউন্টে পরিশোধ', '900']]);
  await refused(page, 'দুই অ্যাকাউন্টে পরিশোধ বিলের মোটের বেশি হতে পারে না');
  await fill(page, [['দ্বিতীয় অ্যাকাউন্টে পরিশোধ', '800']]);
  await save(page);

  const sale = (await stored(page)).sales[0];
  expect(sale).toMatchObject({ total: 1600, paid: 1600, due: 0, split: { accountId: 'bkash', trxId: 'BKHALF01', amount: 800 } });

  await openCashbook(page);
  expect((await reportLines(cardByHeading(page, 'নগদ আয়')))[0]).toEqual(['বিক্রয়ে নগদ', '৮০০ ৳']);
  await openAccountBook(page);
  expect(await accountDay(page, 'বিকাশ')).toEqual(['০ ৳', '৮০০ ৳', '০ ৳', '৮০০ ৳']);
  expect(await accountDay(page, 'ক্যাশ বাক্স')).toEqual(['০ ৳', '৮০০ ৳', '০ ৳', '৮০০ ৳']);
});

// An older document: no accounts list, no transfers, records without an
// account. 22 Sep: a sale of 3,200 with 2,000 paid, a purchase of 900 with
// 500 paid, 700 collected, 400 paid to the supplier, 250 of expenses; the
// cash counted on the 21st was 5,000.
//   cash book: 5,000 + (2,000 + 700) − (500 + 400 + 250) = 6,550
//   dashboard: sales 3,200, purchases 900, margin 3,200 − 900 − 250 = 2,050;
//   customers owe 1,200 − 700 = 500, suppliers 400 − 400 = 0.
function olderDocument() {
  const doc = smallShop((d) => {
    d.customers = [{ ...JAMAL, due: 500, totalBuy: 3200, lastBuy: '2026-09-22' }, KARIM];
    d.suppliers = [{ ...DHAKA, due: 0, totalPurchase: 900 }, BANGLA];
    d.sales = [{ id: 's1', invoice: 'INV-2026-001', date: '2026-09-22', customerId: 'jamal', customer: JAMAL.name, fabricId: 'pipe',
      fabric: 'ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)', yards: 10, rate: 320, total: 3200, paid: 2000, due: 1200 }];
    d.purchases = [{ id: 'p1', invoice: 'PUR-2026-001', date: '2026-09-22', supplierId: 'dhaka', supplier: DHAKA.name, fabricId: 'hinge',
      fabric: 'কবজা ৪ ইঞ্চি (Tolsen)', rolls: 2, yards: 20, rate: 45, total: 900, paid: 500, due: 400 }];
    d.payments = [
      { id: 'y1', type: 'customer', partyId: 'jamal', party: JAMAL.name, date: '2026-09-22', amount: 700, note: '' },
      { id: 'y2', type: 'supplier', partyId: 'dhaka', party: DHAKA.name, date: '2026-09-22', amount: 400, note: '' },
    ];
    d.expenses = [{ id: 'e1', date: '2026-09-22', category: 'পরিবহন', title: 'ভ্যান', amount: 250, note: '' }];
    d.cashDays = [{ id: 'cd1', date: '2026-09-21', opening: 4000, counted: 5000, expected: 5000, difference: 0 }];
    delete d.accounts;
    delete d.transfers;
  });
  expect('accounts' in doc).toBe(false);
  return doc;
}

test('an older document without accounts loads with every figure unchanged: dashboard, reports, cash book', async ({ page, web }) => {
  await openBooks(page, web.url, olderDocument(), DAY);
  const cards = Object.fromEntries((await statCards(page.locator('#content'))).map((c) => [c[0], c[1]]));
  expect(cards).toMatchObject({
    'আজকের বিক্রয়': '৩,২০০ ৳', 'পার্টির বাকি': '৫০০ ৳', 'মোট বিক্রয়': '৩,২০০ ৳', 'মোট ক্রয়': '৯০০ ৳',
    'আনুমানিক মার্জিন': '২,০৫০ ৳', 'সাপ্লায়ার বাকি': '০ ৳',
  });
  await openMenu(page, 'রিপোর্ট');
  expect(await reportLines(cardByHeading(page, 'বিক্রয় সারাংশ'))).toEqual([['মোট বিক্রয়', '৩,২০০ ৳'], ['আদায়', '২,০০০ ৳'], ['পার্টির বাকি', '৫০০ ৳']]);
  expect(await reportLines(cardByHeading(page, 'ক্রয় সারাংশ'))).toEqual([['মোট ক্রয়', '৯০০ ৳'], ['পরিশোধ', '৫০০ ৳'], ['সাপ্লায়ার বাকি', '০ ৳']]);
  expect((await reportLines(cardByHeading(page, 'ব্যবসার অবস্থা'))).slice(1)).toEqual([['খরচ', '২৫০ ৳'], ['নগদ মার্জিন', '২,০৫০ ৳']]);
  // Everything went through the drawer: 2,700 in, 1,150 out.
  expect((await reportLines(cardByHeading(page, 'অ্যাকাউন্ট অনুযায়ী টাকা')))[0]).toEqual(['ক্যাশ বাক্স', '+২,৭০০ ৳ / −১,১৫০ ৳']);

  await page.locator('#pageActions').getByRole('button', { name: 'ক্যাশ বই' }).click();
  expect(await reportLines(cardByHeading(page, 'নগদ আয়'))).toEqual([['বিক্রয়ে নগদ', '২,০০০ ৳'], ['বাকি আদায়', '৭০০ ৳'], ['মোট আয়', '২,৭০০ ৳']]);
  expect(await reportLines(cardByHeading(page, 'নগদ ব্যয়'))).toEqual([
    ['ক্রয়ে পরিশোধ', '৫০০ ৳'], ['সাপ্লায়ারকে পরিশোধ', '৪০০ ৳'], ['খরচ', '২৫০ ৳'], ['ফেরত প্রদান', '০ ৳'], ['মোট ব্যয়', '১,১৫০ ৳'],
  ]);
  expect((await reportLines(cardByHeading(page, 'দিনের ক্যাশ'))).map((l) => l[1]).slice(0, 4)).toEqual(['৫,০০০ ৳', '২,৭০০ ৳', '১,১৫০ ৳', '৬,৫৫০ ৳']);

  // Jamal's ledger reads as before: no account named on the drawer's money.
  await openMenu(page, 'গ্রাহক/ক্রেতা');
  await row(page, JAMAL.name).getByRole('button', { name: 'খতিয়ান' }).click();
  await expect(page.locator('#content tbody tr').filter({ hasText: 'ক্যাশ বাক্স' })).toHaveCount(0);
  await expect(page.locator('#content tbody tr').filter({ hasText: 'বিক্রয়: ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)' })).toHaveCount(1);
});

test('the settings list the default accounts; one is added with its opening balance, renamed and retired, and the forms follow', async ({ page, web }) => {
  await openBooks(page, web.url, olderDocument(), DAY);
  await openMenu(page, 'সেটিংস');
  const card = page.locator('.accounts-card');
  await expect(card.locator('tbody tr td:first-child')).toHaveText(['ক্যাশ বাক্স', 'বিকাশ', 'নগদ ওয়ালেট', 'রকেট', 'ব্যাংক']);
  await expect(card.getByRole('button', { name: 'ক্যাশ বাক্স বাদ দিন' })).toHaveCount(0);
  await card.getByRole('button', { name: '+ অ্যাকাউন্ট যোগ' }).click();
  await fill(page, [['নাম', 'সিটি ব্যাংক'], ['ধরন', 'ব্যাংক'], ['প্রারম্ভিক ব্যালেন্স', '2500']]);
  await page.getByLabel('প্রারম্ভিক ব্যালেন্সের তারিখ').fill('2026-09-01');
  await save(page);
  await card.getByRole('button', { name: 'বিকাশ সম্পাদনা' }).click();
  await fill(page, [['নাম', 'বিকাশ (দোকান)']]);
  await save(page);
  page.once('dialog', (d) => d.accept());
  await card.getByRole('button', { name: 'রকেট বাদ দিন' }).click();
  await expect(card.getByRole('row', { name: /রকেট/ })).toContainText('বাদ দেওয়া');

  const doc = await stored(page);
  expect(doc.accounts.map((a: any) => [a.id, a.name, !!a.archived])).toEqual([
    ['cash', 'ক্যাশ বাক্স', false], ['bkash', 'বিকাশ (দোকান)', false], ['nagad', 'নগদ ওয়ালেট', false],
    ['rocket', 'রকেট', true], ['bank', 'ব্যাংক', false], [expect.any(String), 'সিটি ব্যাংক', false],
  ]);
  // The older records are unchanged by the accounts coming in.
  expect(doc.sales[0]).toEqual(olderDocument().sales[0]);

  // The expense form offers the accounts in use, the retired one no more.
  await openMenu(page, 'খরচ হিসাব');
  await page.locator('#pageActions').getByRole('button', { name: '+ খরচ যোগ' }).click();
  await expect(page.getByLabel('যে অ্যাকাউন্ট থেকে').locator('option')).toHaveText(['ক্যাশ বাক্স', 'বিকাশ (দোকান)', 'নগদ ওয়ালেট', 'ব্যাংক', 'সিটি ব্যাংক']);
  await page.keyboard.press('Escape');
  await openAccountBook(page);
  expect((await tableRows(page)).map((r) => r[2])).toEqual(['১,৫৫০ ৳', '০ ৳', '০ ৳', '০ ৳', '০ ৳', '২,৫০০ ৳']);
});

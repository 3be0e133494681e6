// Customers, suppliers and their dues: the two party pages, their forms, the
// payment dialogs and the payments page, in browser mode.
import type { Page } from '@playwright/test';
import { test, expect, memoryState, openMenu, readLocalCopy, SAVE_BUTTON } from './fixtures';
import {
  backupDocument, openBooks, openWithSample, reportLines, statCards, statBars, cardByHeading, tableRows, colorOf, GOLD, GREEN, RED,
} from './books-helpers';

const CUSTOMERS = 'গ্রাহক/ক্রেতা';
const SUPPLIERS = 'সাপ্লায়ার';
const PAYMENTS = 'বাকি আদায়/পরিশোধ';

function row(page: Page, name: string) {
  return page.locator('#content tbody tr').filter({ hasText: name });
}

// Opens the payment dialog of the party named `name` from its table row.
async function openPayment(page: Page, pageLabel: string, name: string) {
  if ((await page.locator('#pageTitle').innerText()) !== pageLabel) await openMenu(page, pageLabel);
  await row(page, name).getByRole('button', { name: pageLabel === CUSTOMERS ? 'আদায়' : 'পরিশোধ', exact: true }).click();
  await expect(page.locator('#modal')).toBeVisible();
}

test('collecting a customer\'s whole due leaves 0 in green, lists the collection first, and changes no total, last-buy date, sale or received line', async ({ page, web }) => {
  await openBooks(page, web.url);
  await openMenu(page, CUSTOMERS);
  const due = row(page, 'আব্দুল করিম').locator('td').nth(4);
  await expect(due).toHaveText('৮,৫০০ ৳');
  expect(await colorOf(due)).toBe(GOLD);
  // The page's books before: the sample, as its backup writes it out.
  const before = await backupDocument(page);

  await openPayment(page, CUSTOMERS, 'আব্দুল করিম');
  await expect(page.locator('#modalTitle')).toHaveText('বাকি আদায়');
  await expect(page.locator('#modalBody .notice')).toHaveText('আব্দুল করিম — বর্তমান বাকি ৮,৫০০ ৳');
  await expect(page.getByLabel('তারিখ', { exact: true })).toHaveValue('2026-09-22');
  await expect(page.getByLabel('আদায়ের পরিমাণ')).toHaveValue('8500');
  await expect(page.getByLabel('নোট')).toHaveValue('');
  await page.getByLabel('নোট').fill('নগদ আদায়');
  await page.getByRole('button', SAVE_BUTTON).click();
  await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');
  await expect(page.locator('#modal')).toBeHidden();
  await expect(due).toHaveText('০ ৳');
  expect(await colorOf(due)).toBe(GREEN);

  const after = await memoryState(page);
  const payment = after.payments[0];
  expect(Object.keys(payment)).toEqual(['id', 'type', 'partyId', 'party', 'date', 'amount', 'note']);
  expect(payment).toEqual({
    id: expect.stringMatching(/^PAY-[0-9a-z]{8}-[0-9a-z]{1,5}$/), type: 'customer', partyId: 'c2',
    party: 'আব্দুল করিম', date: '2026-09-22', amount: 8500, note: 'নগদ আদায়',
  });
  // Only the due and the payment list change.
  expect(after).toEqual({
    ...before,
    customers: before.customers.map((c: any) => (c.id === 'c2' ? { ...c, due: 0 } : c)),
    payments: [payment],
  });
  expect(JSON.parse((await readLocalCopy(page))!)).toEqual(after);

  // The reports count what was paid at the time of sale: received stays, dues drop.
  await openMenu(page, 'রিপোর্ট');
  expect(await reportLines(cardByHeading(page, 'বিক্রয় সারাংশ'))).toEqual(
    [['মোট বিক্রয়', '২৭,২০০ ৳'], ['আদায়', '২২,৮০০ ৳'], ['পার্টির বাকি', '৩২,০০০ ৳']]);
  await openMenu(page, 'ড্যাশবোর্ড');
  expect((await statCards(page.locator('#content .grid').first()))[3]).toEqual(['পার্টির বাকি', '৩২,০০০ ৳', '1 জন']);
});

test('zero, negative and above-due amounts are refused and change nothing', async ({ page, web }) => {
  await openBooks(page, web.url);
  const before = await memoryState(page);
  // [page, party, amount label, amount typed (null: the amount offered, the due of 0)]
  const refused: [string, string, string, string | null][] = [
    [CUSTOMERS, 'আব্দুল করিম', 'আদায়ের পরিমাণ', '0'],
    [CUSTOMERS, 'আব্দুল করিম', 'আদায়ের পরিমাণ', '-5'],
    [CUSTOMERS, 'আব্দুল করিম', 'আদায়ের পরিমাণ', '8500.01'],
    [CUSTOMERS, 'নিউ হোম বিল্ডার্স', 'আদায়ের পরিমাণ', null],
    [SUPPLIERS, 'ঢাকা হার্ডওয়্যার ট্রেডিং কর্পোরেশন', 'পরিশোধের পরিমাণ', '52001'],
    [SUPPLIERS, 'বাংলা বিল্ডিং ম্যাটেরিয়ালস', 'পরিশোধের পরিমাণ', '0.5'],
  ];
  for (const [pageLabel, name, amountLabel, amount] of refused) {
    await openPayment(page, pageLabel, name);
    if (amount === null) await expect(page.getByLabel(amountLabel)).toHaveValue('0');
    else await page.getByLabel(amountLabel).fill(amount);
    await page.getByLabel('নোট').fill('চেষ্টা');
    await page.getByRole('button', SAVE_BUTTON).click();
    await expect(page.locator('#toast'), `${name} ${amount}`).toHaveText('সঠিক পরিমাণ দিন');
    await expect(page.locator('#toast')).toHaveClass('toast err');
    await expect(page.locator('#modal')).toBeVisible();
    await expect(page.getByLabel(amountLabel)).toHaveValue(amount ?? '0');
    expect(await memoryState(page)).toEqual(before);
    await page.getByRole('button', { name: 'বাতিল' }).click();
  }
  expect(await readLocalCopy(page)).toBeNull();
});

test('a payment of a fraction up to the due is accepted and lowers only the due', async ({ page, web }) => {
  await openBooks(page, web.url);
  const before = await backupDocument(page);
  await openPayment(page, SUPPLIERS, 'ঢাকা হার্ডওয়্যার ট্রেডিং কর্পোরেশন');
  await expect(page.locator('#modalTitle')).toHaveText('সাপ্লায়ারকে পরিশোধ');
  await expect(page.locator('#modalBody .notice')).toHaveText('ঢাকা হার্ডওয়্যার ট্রেডিং কর্পোরেশন — বর্তমান বাকি ৫২,০০০ ৳');
  await page.getByLabel('পরিশোধের পরিমাণ').fill('0.5');
  await page.getByLabel('নোট').fill('আংশিক');
  await page.getByRole('button', SAVE_BUTTON).click();
  await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');
  const due = row(page, 'ঢাকা হার্ডওয়্যার').locator('td').nth(4);
  await expect(due).toHaveText('৫১,৯৯৯.৫ ৳');
  expect(await colorOf(due)).toBe(GOLD);
  const after = await memoryState(page);
  expect(after.suppliers[0]).toEqual({ ...before.suppliers[0], due: 51999.5 });
  expect(after.purchases).toEqual(before.purchases);
  await openMenu(page, 'রিপোর্ট');
  expect(await reportLines(cardByHeading(page, 'ক্রয় সারাংশ'))).toEqual(
    [['মোট ক্রয়', '৬৫,০০০ ৳'], ['পরিশোধ', '১৩,০০০ ৳'], ['সাপ্লায়ার বাকি', '৫১,৯৯৯.৫ ৳']]);
});

test('the payments page totals collections and payments, counts them, and lists them newest first', async ({ page, web }) => {
  await openBooks(page, web.url);
  await openMenu(page, PAYMENTS);
  // Nothing is added here; the one button leads to the cheques.
  await expect(page.locator('#pageActions button')).toHaveText(['চেক']);
  expect(await statCards(page.locator('#content'))).toEqual([
    ['পার্টির কাছ থেকে আদায়', '০ ৳', 'সব আদায়'], ['সাপ্লায়ারকে পরিশোধ', '০ ৳', 'সব পরিশোধ'], ['মোট লেনদেন', '০ টি', 'Payment history'],
  ]);
  expect(await tableRows(page)).toEqual([]);

  const pay = async (pageLabel: string, name: string, amount: string, note: string) => {
    await openPayment(page, pageLabel, name);
    await page.getByLabel(pageLabel === CUSTOMERS ? 'আদায়ের পরিমাণ' : 'পরিশোধের পরিমাণ').fill(amount);
    await page.getByLabel('নোট').fill(note);
    await page.getByRole('button', SAVE_BUTTON).click();
    await expect(page.locator('#modal')).toBeHidden();
  };
  await pay(CUSTOMERS, 'মেসার্স রহমান কনস্ট্রাকশন', '1000', 'প্রথম');
  await pay(CUSTOMERS, 'আব্দুল করিম', '250.25', '<b>দ্বিতীয়</b>');
  await pay(SUPPLIERS, 'ঢাকা হার্ডওয়্যার ট্রেডিং কর্পোরেশন', '20000', 'তৃতীয়');
  await openMenu(page, PAYMENTS);
  expect(await statCards(page.locator('#content'))).toEqual([
    ['পার্টির কাছ থেকে আদায়', '১,২৫০.২৫ ৳', 'সব আদায়'],
    ['সাপ্লায়ারকে পরিশোধ', '২০,০০০ ৳', 'সব পরিশোধ'],
    ['মোট লেনদেন', '৩ টি', 'Payment history'],
  ]);
  expect(await statBars(page)).toEqual(['var(--green)', 'var(--gold)', 'var(--purple)']);
  const rows = await tableRows(page);
  expect(rows.map((r) => r.slice(1))).toEqual([
    ['পরিশোধ', 'ঢাকা হার্ডওয়্যার ট্রেডিং কর্পোরেশন', '২০,০০০ ৳', 'ক্যাশ বাক্স', 'তৃতীয়'],
    ['আদায়', 'আব্দুল করিম', '২৫০.২৫ ৳', 'ক্যাশ বাক্স', '<b>দ্বিতীয়</b>'],
    ['আদায়', 'মেসার্স রহমান কনস্ট্রাকশন', '১,০০০ ৳', 'ক্যাশ বাক্স', 'প্রথম'],
  ]);
  expect(rows.every((r) => r[0].includes('২০২৬'))).toBe(true);
  await expect(page.locator('#content tbody .tag.warn')).toHaveText(['পরিশোধ']);
  await expect(page.locator('#content tbody .tag.ok')).toHaveText(['আদায়', 'আদায়']);

  // Deleting a customer keeps its payments, listed under the name they were made with.
  // A customer who still owes is not deleted: his due is set to 0 first.
  await openMenu(page, CUSTOMERS);
  await row(page, 'মেসার্স রহমান কনস্ট্রাকশন').getByRole('button', { name: 'সম্পাদনা' }).click();
  await page.getByLabel('বাকি').fill('0');
  await page.getByRole('button', SAVE_BUTTON).click();
  await expect(page.locator('#modal')).toBeHidden();
  page.once('dialog', (d) => void d.accept());
  await row(page, 'মেসার্স রহমান কনস্ট্রাকশন').getByRole('button', { name: 'মুছুন' }).click();
  await expect(page.locator('#toast')).toHaveText('মুছে ফেলা হয়েছে');
  await expect(row(page, 'মেসার্স রহমান কনস্ট্রাকশন')).toHaveCount(0);
  const doc = await memoryState(page);
  expect(doc.sales.map((s: any) => s.customerId)).toEqual(['c1', 'c3']);
  await openMenu(page, PAYMENTS);
  await expect(row(page, 'মেসার্স রহমান কনস্ট্রাকশন')).toHaveCount(1);
});

test('a new party goes first with the form\'s defaults; an edit keeps its place and the fields the form does not show; texts from records are shown as text', async ({ page, web }) => {
  const fixture = await openWithSample(page, web.url, (doc) => {
    doc.customers[0].name = '<i>রহমান</i> & "সন্স"';
    // A type that is none of the six, and a member that no form shows.
    Object.assign(doc.customers[1], { type: 'পাইকার', note: 'রেখে দিন' });
    doc.suppliers[1].rating = 5;
  });

  await openMenu(page, CUSTOMERS);
  await expect(page.locator('#content tbody tr').first().locator('td').first()).toHaveText('<i>রহমান</i> & "সন্স"');
  await expect(page.locator('#content tbody i')).toHaveCount(0);
  await page.getByRole('button', { name: '+ ক্রেতা যোগ' }).click();
  await expect(page.locator('#modalTitle')).toHaveText('নতুন ক্রেতা');
  const fields = ['নাম', 'ফোন', 'ধরণ', 'মোট কেনা', 'বাকি', 'শেষ কেনা'];
  await expect(page.locator('#modalBody label')).toHaveText(fields);
  const values = () => Promise.all(fields.map((f) => page.getByLabel(f, { exact: true }).inputValue()));
  expect(await values()).toEqual(['', '', 'খুচরা ক্রেতা', '0', '0', '2026-09-22']);
  await expect(page.locator('#modalBody select option')).toHaveText(
    ['খুচরা ক্রেতা', 'ঠিকাদার', 'মিস্ত্রি', 'নির্মাণ প্রতিষ্ঠান', 'ডিলার', 'অন্যান্য']);
  await page.getByLabel('নাম', { exact: true }).fill('নতুন ক্রেতা সাহেব');
  await page.getByLabel('ফোন').fill('01700000001');
  await page.getByLabel('ধরণ').selectOption('ডিলার');
  await page.getByLabel('বাকি').fill('-250');
  await page.getByRole('button', SAVE_BUTTON).click();
  await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');
  let doc = await memoryState(page);
  expect(doc.customers[0]).toEqual({
    id: expect.stringMatching(/^C-[0-9a-z]{8}-[0-9a-z]{1,5}$/), name: 'নতুন ক্রেতা সাহেব', phone: '01700000001',
    type: 'ডিলার', totalBuy: 0, due: -250, lastBuy: '2026-09-22',
  });
  const newDue = page.locator('#content tbody tr').first().locator('td').nth(4);
  await expect(newDue).toHaveText('-২৫০ ৳');
  // Below zero: the shop owes the customer.
  expect(await colorOf(newDue)).toBe(RED);

  await row(page, 'আব্দুল করিম').getByRole('button', { name: 'সম্পাদনা' }).click();
  await expect(page.locator('#modalTitle')).toHaveText('ক্রেতা সম্পাদনা');
  expect(await values()).toEqual(['আব্দুল করিম', '01819876543', 'খুচরা ক্রেতা', '95000', '8500', '2026-09-20']);
  await page.getByLabel('মোট কেনা').fill('96000.5');
  await page.getByRole('button', SAVE_BUTTON).click();
  await expect(page.locator('#modal')).toBeHidden();
  doc = await memoryState(page);
  expect(doc.customers.map((c: any) => c.id).slice(1)).toEqual(['c1', 'c2', 'c3']);
  expect(doc.customers[2]).toEqual({ ...fixture.customers[1], type: 'খুচরা ক্রেতা', totalBuy: 96000.5 });

  await openMenu(page, SUPPLIERS);
  await page.getByRole('button', { name: '+ সাপ্লায়ার যোগ' }).click();
  await expect(page.locator('#modalTitle')).toHaveText('নতুন সাপ্লায়ার');
  await expect(page.locator('#modalBody label')).toHaveText(['নাম', 'ফোন', 'ঠিকানা', 'মোট ক্রয়', 'বাকি']);
  await expect(page.locator('#modalBody .field.full')).toHaveCount(1);
  await expect(page.locator('#modalBody .field.full label')).toHaveText('ঠিকানা');
  await page.getByLabel('নাম', { exact: true }).fill('নতুন সাপ্লায়ার');
  await page.getByLabel('ফোন').fill('01800000002');
  await page.getByLabel('ঠিকানা').fill('চকবাজার, ঢাকা');
  await page.getByRole('button', SAVE_BUTTON).click();
  await expect(page.locator('#modal')).toBeHidden();
  await row(page, 'বাংলা বিল্ডিং').getByRole('button', { name: 'সম্পাদনা' }).click();
  await expect(page.locator('#modalTitle')).toHaveText('সাপ্লায়ার সম্পাদনা');
  await page.getByLabel('বাকি').fill('1500');
  await page.getByRole('button', SAVE_BUTTON).click();
  await expect(page.locator('#modal')).toBeHidden();
  doc = await memoryState(page);
  expect(doc.suppliers[0]).toEqual({
    id: expect.stringMatching(/^SP-[0-9a-z]{8}-[0-9a-z]{1,5}$/), name: 'নতুন সাপ্লায়ার', phone: '01800000002',
    address: 'চকবাজার, ঢাকা', totalPurchase: 0, due: 0,
  });
  expect(doc.suppliers.slice(1)).toEqual([fixture.suppliers[0], { ...fixture.suppliers[1], due: 1500 }]);
  expect((await tableRows(page)).map((r) => r.slice(0, 5))).toEqual([
    ['নতুন সাপ্লায়ার', '01800000002', 'চকবাজার, ঢাকা', '০ ৳', '০ ৳'],
    ['ঢাকা হার্ডওয়্যার ট্রেডিং কর্পোরেশন', '01715556677', 'নবাবপুর, ঢাকা', '৭,২০,০০০ ৳', '৫২,০০০ ৳'],
    ['বাংলা বিল্ডিং ম্যাটেরিয়ালস', '01816667788', 'খাতুনগঞ্জ, চট্টগ্রাম', '৪,৯০,০০০ ৳', '১,৫০০ ৳'],
  ]);
  expect(JSON.parse((await readLocalCopy(page))!)).toEqual(doc);
});

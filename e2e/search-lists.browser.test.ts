// The products, customers and suppliers pages: a search box (name, code,
// phone, brand; Bengali or Latin digits), the first 200 drawn with "more",
// the archived records with the search, and the customers' filter of those
// who owe with its two orders. Browser mode, on the small shop.
import type { Page } from '@playwright/test';
import { test, expect, openMenu } from './fixtures';
import { start } from './trade-helpers';
import { tableRows } from './books-helpers';
import { smallShop, label, BANGLA, DHAKA, HINGE, JAMAL, KARIM, PADLOCK, PIPE } from './small-shop';

const PRODUCTS = 'পণ্য মজুত';
const CUSTOMERS = 'গ্রাহক/ক্রেতা';
const SUPPLIERS = 'সাপ্লায়ার';
const DIGITS = '০১২৩৪৫৬৭৮৯';
const bn = (n: number) => n.toLocaleString('en-IN').replace(/\d/g, (d) => DIGITS[Number(d)]);

// The names the products page shows, card by card.
async function cardNames(page: Page): Promise<string[]> {
  return page.locator('#content .stock-card b').allInnerTexts();
}

async function names(page: Page): Promise<string[]> {
  return (await tableRows(page)).map((r) => r[0]);
}

async function search(page: Page, text: string): Promise<void> {
  await page.getByLabel('খুঁজুন', { exact: true }).fill(text);
}

test('the products page draws the first 200 cards with "more", and finds a product by its name, code or brand in either digits', async ({ page, web }) => {
  const bolts = Array.from({ length: 520 }, (_, n) => ({
    ...HINGE, id: `bolt${n}`, code: `BOLT-${String(n).padStart(3, '0')}`, name: `নাট-বল্টু ${n}`, color: 'Tolsen',
  }));
  await start(page, web.url, { doc: smallShop((d) => { d.fabrics.push(...bolts); }), menu: PRODUCTS });
  await expect(page.locator('#content .stock-card')).toHaveCount(200);
  const more = page.getByRole('button', { name: /^আরও/ });
  await expect(more).toHaveText(`আরও ২০০টি দেখান (মোট ${bn(523)}টি)`);
  await more.click();
  await more.click();
  await expect(page.locator('#content .stock-card')).toHaveCount(523);
  await expect(more).toHaveCount(0);

  // [typed, the products found]
  const cases: [string, string[]][] = [
    ['LOCK-60', [PADLOCK.name]],
    ['lock-৬০', [PADLOCK.name]],
    ['aqualine', [PIPE.name]],
    ['কবজা', [HINGE.name]],
    ['BOLT-০৪৯', ['নাট-বল্টু 49']],
    ['নাট-বল্টু ৫১৯', ['নাট-বল্টু 519']],
    ['কিছুই নেই', []],
  ];
  for (const [typed, want] of cases) {
    await search(page, typed);
    await expect.poll(() => cardNames(page), { message: typed }).toEqual(want);
  }
  await expect(page.locator('.listmore')).toHaveText('কিছু মেলেনি');
  // Many matches: the first 200, then more.
  await search(page, 'tolsen');
  await expect(page.locator('#content .stock-card')).toHaveCount(200);
  await expect(more).toHaveText(`আরও ২০০টি দেখান (মোট ${bn(521)}টি মিলেছে)`);
  // Products have no date range.
  await expect(page.getByLabel('থেকে', { exact: true })).toHaveCount(0);
});

test('an archived product is found by the search only while the archive switch shows it, and the search stays as the switch is turned', async ({ page, web }) => {
  await start(page, web.url, { doc: smallShop((d) => { d.fabrics[2].archived = true; }), menu: PRODUCTS });
  await search(page, 'LOCK');
  await expect(page.locator('.listmore')).toHaveText('কিছু মেলেনি');
  await page.getByRole('button', { name: /^আর্কাইভ করা দেখান/ }).click();
  await expect(page.getByLabel('খুঁজুন', { exact: true })).toHaveValue('LOCK');
  await expect.poll(() => cardNames(page)).toEqual([PADLOCK.name]);
  await expect(page.locator('#content .stock-card')).toContainText('আর্কাইভ');
  await page.getByRole('button', { name: 'ফেরত আনুন' }).click();
  await expect(page.locator('#toast')).toContainText('আবার তালিকায় এসেছে');
  await expect.poll(() => cardNames(page)).toEqual([PADLOCK.name]);
  await expect(page.locator('#content .stock-card')).not.toContainText('আর্কাইভ');
});

test('the customers page draws the first 200 with "more", and finds a customer by name, phone in Bengali or Latin digits, or kind', async ({ page, web }) => {
  const many = Array.from({ length: 520 }, (_, n) => ({
    ...KARIM, id: `c${n}`, name: `ক্রেতা ${n}`, phone: `0191${String(n).padStart(7, '0')}`, type: 'মিস্ত্রি',
  }));
  // One phone written in Bengali digits.
  const bengaliPhone = { ...KARIM, id: 'rahim', name: 'রহিম শেখ', phone: '০১৫৫৫১২৩৪৫৬' };
  await start(page, web.url, { doc: smallShop((d) => { d.customers.push(bengaliPhone, ...many); }), menu: CUSTOMERS });
  await expect(page.locator('#content tbody tr')).toHaveCount(200);
  const more = page.getByRole('button', { name: /^আরও/ });
  await expect(more).toHaveText(`আরও ২০০টি দেখান (মোট ${bn(523)}টি)`);
  await more.click();
  await expect(page.locator('#content tbody tr')).toHaveCount(400);

  const cases: [string, string[]][] = [
    [KARIM.phone, [KARIM.name]],
    ['০১৭১১০০০০০২', [KARIM.name]],
    ['01555123456', ['রহিম শেখ']],
    ['০১৫৫৫', ['রহিম শেখ']],
    ['জামাল', [JAMAL.name]],
    ['01910000519', ['ক্রেতা 519']],
    ['ঠিকাদার', [JAMAL.name]],
  ];
  for (const [typed, want] of cases) {
    await search(page, typed);
    await expect.poll(() => names(page), { message: typed }).toEqual(want);
  }
  await search(page, 'মিস্ত্রি');
  await expect(more).toHaveText(`আরও ২০০টি দেখান (মোট ${bn(520)}টি মিলেছে)`);
});

test('the customers page shows only those who owe, in list order, the largest due first or the oldest due first, with the search', async ({ page, web }) => {
  // Karim owes 1,500 since 10 September, Jamal 500 since 1 August, Rahim 2,000
  // set by hand (no bill: it dates from his last purchase, 5 September), Salma nothing.
  const sale = (id: string, who: typeof JAMAL, date: string, due: number) => ({
    id, invoice: `INV-${id}`, date, customerId: who.id, customer: who.name, fabricId: PIPE.id, fabric: label(PIPE),
    yards: 10, rate: 320, total: 3200, paid: 3200 - due, due,
  });
  const rahim = { ...KARIM, id: 'rahim', name: 'রহিম শেখ', phone: '01555123456', due: 2000, lastBuy: '2026-09-05' };
  const salma = { ...KARIM, id: 'salma', name: 'সালমা বেগম', phone: '01555000000', due: 0 };
  await start(page, web.url, { doc: smallShop((d) => {
    d.customers = [{ ...JAMAL, due: 500 }, salma, { ...KARIM, due: 1500 }, rahim];
    d.sales = [sale('s2', KARIM, '2026-09-10', 1500), sale('s1', JAMAL, '2026-08-01', 500)];
  }), menu: CUSTOMERS });
  const owing = page.getByRole('button', { name: 'শুধু বাকিদার' });
  const byAmount = page.getByRole('button', { name: 'বেশি বাকি আগে' });
  const byAge = page.getByRole('button', { name: 'পুরোনো বাকি আগে' });
  const listOrder = page.getByRole('button', { name: 'তালিকার ক্রমে সাজান' });

  expect(await names(page)).toEqual([JAMAL.name, 'সালমা বেগম', KARIM.name, 'রহিম শেখ']);
  await owing.click();
  await expect(owing).toHaveAttribute('aria-pressed', 'true');
  expect(await names(page)).toEqual([JAMAL.name, KARIM.name, 'রহিম শেখ']);
  await byAmount.click();
  await expect(listOrder).toHaveAttribute('aria-pressed', 'true');
  expect(await names(page)).toEqual(['রহিম শেখ', KARIM.name, JAMAL.name]);
  // The oldest due first.
  await byAge.click();
  expect(await names(page)).toEqual([JAMAL.name, 'রহিম শেখ', KARIM.name]);
  await expect(byAmount).toHaveAttribute('aria-pressed', 'false');
  // The search works within the filter: Salma's phone shares the digits, but she owes nothing.
  await search(page, '০১৫৫৫');
  await expect.poll(() => names(page)).toEqual(['রহিম শেখ']);
  await owing.click();
  await expect.poll(() => names(page)).toEqual(['রহিম শেখ', 'সালমা বেগম']);
  await listOrder.click();
  await expect(page.getByLabel('খুঁজুন', { exact: true })).toHaveValue('০১৫৫৫');
  await expect.poll(() => names(page)).toEqual(['সালমা বেগম', 'রহিম শেখ']);
  // The largest due first without the filter: those who owe, then the rest in list order.
  await search(page, '');
  await byAmount.click();
  expect(await names(page)).toEqual(['রহিম শেখ', KARIM.name, JAMAL.name, 'সালমা বেগম']);
});

test('the suppliers page finds a supplier by name, phone in either digits or address, archived ones while the switch shows them', async ({ page, web }) => {
  await start(page, web.url, { doc: smallShop((d) => { d.suppliers[1].archived = true; }), menu: SUPPLIERS });
  const cases: [string, string[]][] = [
    ['01811000001', [DHAKA.name]],
    ['০১৮১১০০০০০১', [DHAKA.name]],
    ['নবাবপুর', [DHAKA.name]],
    ['০১৮১১', [DHAKA.name]],
    [BANGLA.name, []],
  ];
  for (const [typed, want] of cases) {
    await search(page, typed);
    await expect.poll(() => names(page), { message: typed }).toEqual(want);
  }
  await page.getByRole('button', { name: /^আর্কাইভ করা দেখান/ }).click();
  await expect.poll(() => names(page)).toEqual([`${BANGLA.name} আর্কাইভ`]);
  await search(page, '০১৮১১');
  await expect.poll(() => names(page)).toEqual([DHAKA.name, `${BANGLA.name} আর্কাইভ`]);
  await openMenu(page, SUPPLIERS);
  await expect(page.getByLabel('খুঁজুন', { exact: true })).toHaveValue('');
});

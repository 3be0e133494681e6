// Deleting what the books still need: a party who owes or is owed, a product
// with stock or records, a store that holds products are refused, with the
// offer to archive them instead; archived records leave the lists and the
// choosers but stay in every figure, and come back in one click. Browser mode.
import type { Locator, Page } from '@playwright/test';
import { test, expect, openMenu, readDatabase } from './fixtures';
import { start, fill, save } from './trade-helpers';
import { cardByHeading, reportLines, statCards } from './books-helpers';
import {
  smallShop, choice, label, answerQuestions, SHOP, WAREHOUSE, PIPE, PADLOCK, JAMAL, KARIM, DHAKA, BANGLA,
} from './small-shop';

const CUSTOMERS = 'গ্রাহক/ক্রেতা';
const SUPPLIERS = 'সাপ্লায়ার';
const PRODUCTS = 'পণ্য মজুত';
const STORES = 'শাখা ও গুদাম';
const EXPENSES = 'খরচ হিসাব';
const ARCHIVE_INSTEAD = 'এর বদলে আর্কাইভ করবেন?';

const NAIL = {
  id: 'nail', code: 'NAIL-2', name: 'পেরেক ২ ইঞ্চি', category: 'অন্যান্য', color: 'Local', colorHex: '#94a3b8',
  godown: SHOP, rolls: 0, yards: 0, buyRate: 2, saleRate: 3,
};
const SCREW = {
  id: 'screw', code: 'SCREW-2', name: 'স্টিল স্ক্রু ২ ইঞ্চি', category: 'স্ক্রু ও নাট-বল্টু', color: 'FixRight',
  colorHex: '#94a3b8', godown: SHOP, rolls: 0, yards: 0, buyRate: 6, saleRate: 9,
};
const RAHIM = { id: 'rahim', name: 'রহিম শেখ', phone: '01711000003', type: 'মিস্ত্রি', totalBuy: 0, due: 0, lastBuy: '2026-09-01' };
const EMPTY_STORE = { id: 'empty', name: 'খালি গুদাম', location: 'নদীর পাড়', manager: 'মালিক', capacity: 50, status: 'চালু' };

// Jamal owes 2,085.98 from ten pipes; Dhaka Traders are owed 500; the nails
// were all bought and sold (two records, no stock); the screws, Rahim, the
// empty store and the van's fare nothing refers to.
function booksInUse(): any {
  return smallShop((doc) => {
    Object.assign(doc.customers[0], { due: 2085.98, totalBuy: 3200, lastBuy: '2026-09-10' });
    doc.suppliers[0].due = 500;
    doc.customers.push(RAHIM);
    doc.fabrics.push(NAIL, SCREW);
    doc.godowns.push(EMPTY_STORE);
    doc.purchases = [{
      id: 'P-nail', invoice: 'PUR-2026-100', date: '2026-09-01', supplierId: BANGLA.id, supplier: BANGLA.name,
      fabricId: NAIL.id, fabric: label(NAIL), rolls: 0, yards: 100, rate: 2, total: 200, paid: 200, due: 0,
    }];
    doc.sales = [
      {
        id: 'S-pipe', invoice: 'INV-2026-101', date: '2026-09-10', customerId: JAMAL.id, customer: JAMAL.name,
        fabricId: PIPE.id, fabric: label(PIPE), yards: 10, rate: 320, total: 3200, paid: 1114.02, due: 2085.98,
      },
      {
        id: 'S-nail', invoice: 'INV-2026-100', date: '2026-09-02', customerId: KARIM.id, customer: KARIM.name,
        fabricId: NAIL.id, fabric: label(NAIL), yards: 100, rate: 3, total: 300, paid: 300, due: 0,
      },
    ];
    doc.expenses = [{ id: 'e-van', date: '2026-09-05', category: 'পরিবহন', title: 'ভ্যান ভাড়া', amount: 150, note: '' }];
  });
}

// The row (a table row, or a product's card) that shows `name` on the page.
function rowOf(page: Page, menu: string, name: string): Locator {
  const rows = page.locator(menu === PRODUCTS ? '#content .stock-card' : '#content tbody tr');
  return rows.filter({ hasText: name });
}

// [page, the row's name, the question's first line]
const REFUSED: [string, string, string][] = [
  [CUSTOMERS, JAMAL.name, 'জামাল উদ্দিন — মুছে ফেলা যাবে না: বাকি ২,০৮৫.৯৮ ৳।'],
  [SUPPLIERS, DHAKA.name, 'ঢাকা ট্রেডার্স — মুছে ফেলা যাবে না: বাকি ৫০০ ৳।'],
  [PRODUCTS, PADLOCK.name, 'ব্রাস প্যাডলক ৬০ মিমি (GuardLock) — মুছে ফেলা যাবে না: স্টকে ৫০ ইউনিট, ৫ বক্স।'],
  [PRODUCTS, PIPE.name, 'ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine) — মুছে ফেলা যাবে না: স্টকে ২০০ ইউনিট, ২০ বক্স; ' +
    '১টি ক্রয়/বিক্রয়/ফেরতের হিসাবে আছে।'],
  [PRODUCTS, NAIL.name, 'পেরেক ২ ইঞ্চি (Local) — মুছে ফেলা যাবে না: ২টি ক্রয়/বিক্রয়/ফেরতের হিসাবে আছে।'],
  [STORES, WAREHOUSE, 'পেছনের গুদাম — মুছে ফেলা যাবে না: এতে ১টি পণ্য আছে।'],
  [STORES, SHOP, 'বাজার রোড দোকান — মুছে ফেলা যাবে না: এতে ৪টি পণ্য আছে।'],
];

test('a party with a due, a product with stock or records and a store that holds products are not deleted: the question says why and offers the archive; declined, nothing changes', async ({ page, web }) => {
  const doc = booksInUse();
  await start(page, web.url, { doc });
  const asked = answerQuestions(page, () => false);
  for (const [menu, name, why] of REFUSED) {
    await openMenu(page, menu);
    await rowOf(page, menu, name).getByRole('button', { name: 'মুছুন' }).click();
    await expect.poll(() => asked.length, name).toBe(REFUSED.findIndex((c) => c[1] === name) + 1);
    const [first, second] = asked.at(-1)!.split('\n');
    expect(first, name).toBe(why);
    expect(second, name).toMatch(new RegExp(`^${ARCHIVE_INSTEAD}`));
    await expect(rowOf(page, menu, name), name).toHaveCount(1);
  }
  await expect(page.locator('#toast')).toBeHidden();
  expect(await readDatabase(page)).toEqual(doc);
});

test('a customer who owes is archived instead: off the list and the sale form, still in the dues, the reports, his bill\'s return and his ledger, and back in one click', async ({ page, web }) => {
  test.slow(); // a return, a ledger and several pages, each a real save or drawing
  const doc = booksInUse();
  await start(page, web.url, { doc, menu: CUSTOMERS });
  const asked = answerQuestions(page, () => true);
  await rowOf(page, CUSTOMERS, JAMAL.name).getByRole('button', { name: 'মুছুন' }).click();
  await expect(page.locator('#toast')).toHaveText('জামাল উদ্দিন আর্কাইভ হয়েছে');
  expect(asked).toHaveLength(1);
  await expect(rowOf(page, CUSTOMERS, JAMAL.name)).toHaveCount(0);
  let stored = await readDatabase(page);
  expect(stored.customers[0]).toEqual({ ...doc.customers[0], archived: true });
  expect({ ...stored, customers: doc.customers }).toEqual(doc);

  // Still owed: on the dashboard, in the right-hand summary and in the reports.
  await openMenu(page, 'ড্যাশবোর্ড');
  expect((await statCards(page.locator('#content .grid').first()))[3]).toEqual(['পার্টির বাকি', '২,০৮৫.৯৮ ৳', '1 জন']);
  await expect(page.locator('#rightSummary .line').nth(3)).toHaveText('পার্টির বাকি২,০৮৫.৯৮ ৳');
  await openMenu(page, 'রিপোর্ট');
  expect((await reportLines(cardByHeading(page, 'বিক্রয় সারাংশ')))[2]).toEqual(['পার্টির বাকি', '২,০৮৫.৯৮ ৳']);

  // Not offered in the sale form.
  await page.locator('.qgrid').getByRole('button', { name: '+ বিক্রয়' }).click();
  await expect(page.locator('#modalBody').getByLabel('ক্রেতা', { exact: true }).locator('option')).toHaveText(
    [KARIM.name, RAHIM.name]);
  await page.getByRole('button', { name: 'বাতিল' }).click();

  // His bill can still be returned: two pipes, 640, off his due.
  await openMenu(page, 'বিক্রয় হিসাব');
  await page.locator('#content tbody tr').filter({ hasText: 'INV-2026-101' }).getByRole('button', { name: 'ফেরত/বাতিল' }).click();
  await fill(page, [['ফেরত ইউনিট', '2'], ['কারণ', 'ফাটা পাইপ']]);
  await save(page);
  stored = await readDatabase(page);
  expect(stored.customers[0]).toMatchObject({ id: JAMAL.id, due: 1445.98, archived: true });
  expect(stored.returns[0]).toMatchObject({ saleId: 'S-pipe', partyId: JAMAL.id, amount: 640, refund: 0 });

  // The switch shows him, marked, with his ledger.
  await openMenu(page, CUSTOMERS);
  const toggle = page.locator('#pageActions').getByRole('button', { name: 'আর্কাইভ করা দেখান (১)' });
  await expect(toggle).toHaveAttribute('aria-pressed', 'false');
  await toggle.click();
  await expect(toggle).toHaveAttribute('aria-pressed', 'true');
  const row = rowOf(page, CUSTOMERS, JAMAL.name);
  await expect(row.locator('td').first()).toHaveText('জামাল উদ্দিন আর্কাইভ');
  await row.getByRole('button', { name: 'খতিয়ান' }).click();
  await expect(page.locator('#content .card').first()).toContainText('বর্তমান বাকি ১,৪৪৫.৯৮ ৳');
  await page.getByRole('button', { name: '← ফিরে যান' }).click();

  // One click brings him back as he was, his figures as they now are.
  await rowOf(page, CUSTOMERS, JAMAL.name).getByRole('button', { name: 'ফেরত আনুন' }).click();
  await expect(page.locator('#toast')).toHaveText('জামাল উদ্দিন আবার তালিকায় এসেছে');
  stored = await readDatabase(page);
  expect(stored.customers[0]).toEqual({ ...doc.customers[0], due: 1445.98, totalBuy: 2560 });
  await expect(rowOf(page, CUSTOMERS, JAMAL.name).locator('td').first()).toHaveText('জামাল উদ্দিন');
  await page.locator('#pageActions').getByRole('button', { name: 'আর্কাইভ করা দেখান (০)' }).click();
  await expect(rowOf(page, CUSTOMERS, JAMAL.name)).toHaveCount(1);
  await expect(page.locator('#pageActions').getByRole('button', { name: /আর্কাইভ করা দেখান/ })).toHaveCount(0);
});

// [page, list, id, the row's name, the archive's toast name, where it is
// chosen: [quick action or null for the product form, the field, its option],
// a figure that keeps it: [page, card heading, the line]]
const KINDS: [string, string, string, string, string, [string | null, string, string], [string, string, string[]]][] = [
  [SUPPLIERS, 'suppliers', DHAKA.id, DHAKA.name, DHAKA.name, ['+ ক্রয়', 'সাপ্লায়ার', DHAKA.name],
    ['রিপোর্ট', 'ক্রয় সারাংশ', ['সাপ্লায়ার বাকি', '৫০০ ৳']]],
  [PRODUCTS, 'fabrics', PADLOCK.id, PADLOCK.name, label(PADLOCK), ['+ বিক্রয়', 'পণ্য', choice(PADLOCK)],
    ['ড্যাশবোর্ড', 'শাখা/গুদাম অনুযায়ী স্টক', [WAREHOUSE, '৫০ ইউনিট']]],
  [STORES, 'godowns', 'warehouse', WAREHOUSE, WAREHOUSE, [null, 'শাখা/গুদাম', WAREHOUSE],
    ['ড্যাশবোর্ড', 'শাখা/গুদাম অনুযায়ী স্টক', [WAREHOUSE, '৫০ ইউনিট']]],
];

for (const [menu, list, id, name, named, [quick, field, option], [figurePage, card, line]] of KINDS) {
  test(`an archived ${list} record leaves its list and the forms' choices, stays in the figures, and comes back as it was`, async ({ page, web }) => {
    const doc = booksInUse();
    await start(page, web.url, { doc, menu });
    answerQuestions(page, () => true);
    await rowOf(page, menu, name).getByRole('button', { name: 'মুছুন' }).click();
    await expect(page.locator('#toast')).toHaveText(`${named} আর্কাইভ হয়েছে`);
    await expect(rowOf(page, menu, name)).toHaveCount(0);
    const archived = (await readDatabase(page))[list].find((r: any) => r.id === id);
    expect(archived).toEqual({ ...doc[list].find((r: any) => r.id === id), archived: true });

    const openForm = async () => {
      if (quick) await page.locator('.qgrid').getByRole('button', { name: quick }).click();
      else {
        await openMenu(page, PRODUCTS);
        await page.locator('#pageActions').getByRole('button', { name: '+ পণ্য স্টক' }).click();
      }
      return page.locator('#modalBody').getByLabel(field, { exact: true }).locator('option');
    };
    await expect(await openForm()).not.toContainText([option]);
    await page.getByRole('button', { name: 'বাতিল' }).click();

    await openMenu(page, figurePage);
    expect(await reportLines(cardByHeading(page, card))).toContainEqual(line);

    await openMenu(page, menu);
    await page.locator('#pageActions').getByRole('button', { name: 'আর্কাইভ করা দেখান (১)' }).click();
    await rowOf(page, menu, name).getByRole('button', { name: 'ফেরত আনুন' }).click();
    await expect(page.locator('#toast')).toHaveText(`${named} আবার তালিকায় এসেছে`);
    expect(await readDatabase(page)).toEqual(doc);
    await expect(await openForm()).toContainText([option]);
  });
}

test('the padlock in an archived store keeps that store in its own form, while a new product is not offered it', async ({ page, web }) => {
  await start(page, web.url, { doc: booksInUse(), menu: STORES });
  answerQuestions(page, () => true);
  await rowOf(page, STORES, WAREHOUSE).getByRole('button', { name: 'মুছুন' }).click();
  await expect(page.locator('#toast')).toHaveText(`${WAREHOUSE} আর্কাইভ হয়েছে`);
  await openMenu(page, PRODUCTS);
  await rowOf(page, PRODUCTS, PADLOCK.name).getByRole('button', { name: 'সম্পাদনা' }).click();
  const store = page.locator('#modalBody').getByLabel('শাখা/গুদাম', { exact: true });
  await expect(store).toHaveValue(WAREHOUSE);
  await fill(page, [['বিক্রয় দর/ইউনিট', '1400']]);
  await save(page);
  expect((await readDatabase(page)).fabrics[2]).toMatchObject({ id: PADLOCK.id, godown: WAREHOUSE, saleRate: 1400 });
});

// [page, the row's name, the question, list, id]
const FREE: [string, string, string, string, string][] = [
  [CUSTOMERS, RAHIM.name, 'রহিম শেখ — মুছবেন?', 'customers', RAHIM.id],
  [PRODUCTS, SCREW.name, 'স্টিল স্ক্রু ২ ইঞ্চি (FixRight) — মুছবেন?', 'fabrics', SCREW.id],
  [STORES, EMPTY_STORE.name, 'খালি গুদাম — মুছবেন?', 'godowns', EMPTY_STORE.id],
  [EXPENSES, 'ভ্যান ভাড়া', 'ভ্যান ভাড়া — মুছবেন?', 'expenses', 'e-van'],
];

test('a record that nothing refers to is deleted as before, after a question that names it', async ({ page, web }) => {
  await start(page, web.url, { doc: booksInUse() });
  let yes = false;
  const asked = answerQuestions(page, () => yes);
  for (const [menu, name, question, list, id] of FREE) {
    await openMenu(page, menu);
    yes = false;
    await rowOf(page, menu, name).getByRole('button', { name: 'মুছুন' }).click();
    await expect.poll(() => asked.at(-1), name).toBe(question);
    await expect(rowOf(page, menu, name), name).toHaveCount(1);
    yes = true;
    await rowOf(page, menu, name).getByRole('button', { name: 'মুছুন' }).click();
    await expect(page.locator('#toast'), name).toHaveText('মুছে ফেলা হয়েছে');
    await expect(rowOf(page, menu, name), name).toHaveCount(0);
    expect((await readDatabase(page))[list].map((r: any) => r.id), name).not.toContain(id);
  }
});

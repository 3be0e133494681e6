// Stock counts, moves between stores with their challan, the reorder list,
// and an older document's figures, in browser mode.
import type { Page } from '@playwright/test';
import { test, expect, openMenu } from './fixtures';
import { seriousFindings } from './a11y-helpers';
import { cardByHeading, reportLines, statCards } from './books-helpers';
import { start, save, stored } from './trade-helpers';
import { OWNER, SALESMAN, peopleOf, signIn } from './people-helpers';
import { BANGLA, DHAKA, HINGE, PADLOCK, PIPE, SHOP, WAREHOUSE, label, smallShop } from './small-shop';

const PRODUCTS = 'পণ্য মজুত';
const DAY = new Date('2026-09-22T06:00:00Z');
const BOXED = { unit: 'পিস', packUnit: 'বক্স', perPack: 12 };

async function openStockPage(page: Page, button: string): Promise<void> {
  await openMenu(page, PRODUCTS);
  await page.locator('#pageActions').getByRole('button', { name: button }).click();
  await expect(page.locator('#pageTitle')).toHaveText(button);
}

test('a count of 97 hinges where the books hold 100 is a loss of 3 at ৳45 in the stock, the stock value and the profit', async ({ page, web }) => {
  // No purchase yet: the hinge's stock counts at its buy rate of ৳45.
  const doc = smallShop((d) => {
    d.fabrics[1] = { ...HINGE, ...BOXED };
  });
  await start(page, web.url, { doc, day: DAY });
  await openMenu(page, 'রিপোর্ট');
  // 200 × 285 + 100 × 45 + 50 × 1,100.
  await expect(cardByHeading(page, 'ব্যবসার অবস্থা').locator('.reportline').first()).toHaveText('স্টক মূল্য১,১৬,৫০০ ৳');

  await openStockPage(page, 'স্টক গণনা');
  await expect(page.getByLabel('শাখা/গুদাম')).toHaveValue(SHOP);
  // The shop's two products; the warehouse's padlock is not among them.
  await expect(page.locator('[data-count-row] b')).toHaveText([PIPE.name, HINGE.name]);
  await page.getByLabel('খুঁজুন').fill('hinge');
  await expect(page.locator('[data-count-row]:visible b')).toHaveText([HINGE.name]);
  const row = page.locator('[data-count-row="hinge"]');
  await expect(row.locator('td').nth(1)).toHaveText('৮ বক্স ৪ পিস');
  await page.getByLabel(`${label(HINGE)}: গণনা (পিস)`).fill('97');
  await expect(row.locator('.count-diff')).toHaveText('−৩ পিস');
  await expect(page.locator('.count-summary')).toHaveText('পার্থক্য ১টি পণ্যে • ক্রয়মূল্যে -১৩৫ ৳');
  await page.getByLabel(`${label(HINGE)}: কারণ`).selectOption('ভাঙা/নষ্ট');
  await page.getByRole('button', { name: 'সমন্বয় নিশ্চিত করুন' }).click();
  const dialog = page.locator('#modal');
  await expect(dialog.locator('tbody td')).toHaveText([HINGE.name, '৮ বক্স ৪ পিস', '৮ বক্স ১ পিস', '−৩ পিস', 'ভাঙা/নষ্ট', '-১৩৫ ৳']);
  await dialog.getByRole('button', { name: 'নিশ্চিত করুন' }).click();
  await expect(page.locator('#toast')).toHaveText('স্টক সমন্বয় সংরক্ষণ হয়েছে');
  await expect(row.locator('td').nth(1)).toHaveText('৮ বক্স ১ পিস');
  const books = await stored(page);
  expect([books.fabrics[1].yards, books.fabrics[1].rolls]).toEqual([97, 8]);
  expect(books.stockCounts).toHaveLength(1);
  expect(books.stockCounts[0]).toMatchObject({ date: '2026-09-22', godown: SHOP,
    lines: [{ fabricId: 'hinge', book: 100, counted: 97, diff: -3, reason: 'ভাঙা/নষ্ট', value: -135 }] });

  await openMenu(page, 'রিপোর্ট');
  await expect(cardByHeading(page, 'ব্যবসার অবস্থা').locator('.reportline').first()).toHaveText('স্টক মূল্য১,১৬,৩৬৫ ৳');
  await expect(cardByHeading(page, 'লাভ-ক্ষতি (ক্রয়মূল্যে)')).toBeVisible();
  expect(await reportLines(cardByHeading(page, 'লাভ-ক্ষতি (ক্রয়মূল্যে)'))).toEqual([
    ['বিক্রয়', '০ ৳'], ['ফেরত', '০ ৳'], ['বিক্রিত পণ্যের ক্রয়মূল্য', '০ ৳'], ['মোট লাভ', '০ ৳'], ['খরচ', '০ ৳'],
    ['স্টক সমন্বয়', '-১৩৫ ৳'], ['নিট লাভ', '-১৩৫ ৳'],
  ]);
  await openMenu(page, 'ড্যাশবোর্ড');
  await expect(cardByHeading(page, 'শাখা/গুদাম অনুযায়ী স্টক').locator('.reportline').last())
    .toHaveText('স্টক সমন্বয় (গণনার পার্থক্য, ক্রয়মূল্যে)-১৩৫ ৳');
});

test('a move of 50 pipes to the warehouse makes the pipe there, moves both stores\' stock and prints its challan', async ({ page, web, context }) => {
  await context.addInitScript(() => { (window as any).print = () => {}; });
  await start(page, web.url, { doc: smallShop(), day: DAY });
  await openStockPage(page, 'স্টক স্থানান্তর');
  await page.locator('#pageActions').getByRole('button', { name: '+ নতুন স্থানান্তর' }).click();
  const body = page.locator('#modalBody');
  await expect(body.getByLabel('যেখান থেকে')).toHaveValue(SHOP);
  await expect(body.getByLabel('যেখানে')).toHaveValue(WAREHOUSE);
  await body.getByLabel(`${label(PIPE)}: পরিমাণ (ইউনিট)`).fill('50');
  await body.getByLabel(`${label(HINGE)}: পরিমাণ (ইউনিট)`).fill('101');
  await page.locator('#modalForm').getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#toast')).toHaveText(`পণ্যের স্টক পর্যাপ্ত নয়: ${label(HINGE)}`);
  await body.getByLabel(`${label(HINGE)}: পরিমাণ (ইউনিট)`).fill('');
  await page.locator('#modalForm').getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#toast')).toHaveText('স্টক স্থানান্তর সংরক্ষণ হয়েছে');

  const books = await stored(page);
  const there = books.fabrics.find((f: any) => f.godown === WAREHOUSE && f.code === PIPE.code);
  expect(books.fabrics.find((f: any) => f.id === 'pipe').yards).toBe(150);
  expect(there).toMatchObject({ name: PIPE.name, color: PIPE.color, category: PIPE.category, yards: 50, buyRate: 285, saleRate: 320 });
  expect(books.stockMoves[0]).toMatchObject({ challan: 'CH-0001', date: '2026-09-22', from: SHOP, to: WAREHOUSE,
    lines: [{ fabricId: 'pipe', toFabricId: there.id, yards: 50, cost: 14250 }] });
  await expect(page.locator('#content tbody tr td')).toHaveText(['CH-0001', '২২ সেপ, ২০২৬', SHOP, WAREHOUSE, `${label(PIPE)}: ৫০ ইউনিট`, 'চালান প্রিন্ট']);

  const popup = page.waitForEvent('popup');
  await page.locator('#printOfferBtn').click();
  const challan = await popup;
  await expect(challan.locator('h3')).toHaveText('স্টক স্থানান্তর চালান CH-0001');
  await expect(challan.locator('table.head td')).toHaveText(['২২ সেপ, ২০২৬', SHOP, WAREHOUSE]);
  await expect(challan.locator('table.items tbody td')).toHaveText(['১', label(PIPE), '৫০ ইউনিট']);
  await expect(challan.locator('.signs div')).toHaveText(['প্রেরকের স্বাক্ষর', 'গ্রহীতার স্বাক্ষর']);
  await expect(challan.locator('h2')).toHaveText('ছোট দোকান');

  await openMenu(page, 'শাখা ও গুদাম');
  // Boxes of an older product follow its units: the shop's pipe keeps 15 of its 20 boxes, and the
  // 5 that went with the 50 pipes join the padlock's 5 in the warehouse.
  await expect(page.locator('#content tbody tr').nth(0).locator('td').nth(4)).toHaveText('২৫ বক্স');
  await expect(page.locator('#content tbody tr').nth(1).locator('td').nth(4)).toHaveText('১০ বক্স');
  await openMenu(page, PRODUCTS);
  await expect(page.locator('.stock-card').filter({ hasText: WAREHOUSE }).locator('b')).toHaveText([PIPE.name, PADLOCK.name]);
});

test('the reorder list names each low product\'s latest supplier and starts a purchase with its lines filled in', async ({ page, web }) => {
  const doc = smallShop((d) => {
    d.fabrics[1] = { ...HINGE, ...BOXED, yards: 10, rolls: 0, buyRate: 50, lowLimit: 24 };
    // The padlock, an older product, at the shop's limit of 2 boxes.
    d.fabrics[2] = { ...PADLOCK, rolls: 2, yards: 20 };
    d.purchases = [
      { id: 'p2', invoice: 'PUR-2', date: '2026-09-10', supplierId: DHAKA.id, supplier: DHAKA.name, fabricId: 'hinge', fabric: label(HINGE),
        rolls: 2, yards: 24, rate: 50, total: 1200, paid: 1200, due: 0 },
      { id: 'p1', invoice: 'PUR-1', date: '2026-09-01', supplierId: BANGLA.id, supplier: BANGLA.name, fabricId: 'hinge', fabric: label(HINGE),
        rolls: 1, yards: 12, rate: 48, total: 576, paid: 576, due: 0 },
      { id: 'p0', invoice: 'PUR-0', date: '2026-08-01', supplierId: BANGLA.id, supplier: BANGLA.name, fabricId: 'padlock', fabric: label(PADLOCK),
        rolls: 5, yards: 50, rate: 1100, total: 55000, paid: 55000, due: 0 },
    ];
  });
  await start(page, web.url, { doc, day: DAY });
  await openStockPage(page, 'রিঅর্ডার তালিকা');
  const groups = page.locator('.reorder-group');
  await expect(groups.locator('h3')).toHaveText([DHAKA.name, BANGLA.name]);
  // 2 × 24 − 10 = 38 pieces: 4 boxes; the padlock 2 × 2 − 2 = 2 boxes of 10.
  await expect(groups.nth(0).locator('tbody td')).toHaveText([`${HINGE.name} ${HINGE.code}${SHOP}`, '১০ পিস', '২ বক্স', '৪ বক্স', '৫০ ৳/পিস']);
  await expect(groups.nth(1).locator('tbody td')).toHaveText([`${PADLOCK.name} ${PADLOCK.code}${WAREHOUSE}`, '২০ ইউনিট, ২ বক্স', '২ বক্স', '২ বক্স (২০ ইউনিট)', '১,১০০ ৳/ইউনিট']);

  await page.getByRole('button', { name: `${DHAKA.name}: ক্রয় শুরু করুন` }).click();
  await expect(page.locator('#modalTitle')).toHaveText('নতুন ক্রয়');
  const body = page.locator('#modalBody');
  await expect(body.getByLabel('সাপ্লায়ার')).toHaveValue(DHAKA.id);
  await expect(body.getByLabel('পণ্য', { exact: true })).toHaveValue('hinge');
  await expect(body.getByLabel('একক', { exact: true })).toHaveValue('pack');
  await expect(body.getByLabel('ইউনিট', { exact: true })).toHaveValue('4');
  await expect(body.getByLabel('দর/ইউনিট', { exact: true })).toHaveValue('600');
  await expect(page.locator('.bill-total')).toContainText('মোট ২,৪০০ ৳');
  await save(page);
  const books = await stored(page);
  expect(books.purchases[0]).toMatchObject({ supplierId: DHAKA.id, fabricId: 'hinge', yards: 48, rate: 50, packs: 4, total: 2400 });
  expect(books.fabrics[1].yards).toBe(58);
  await openStockPage(page, 'রিঅর্ডার তালিকা');
  await expect(page.locator('.reorder-group h3')).toHaveText([BANGLA.name]);
});

test('an older document loads with every figure of the dashboard and the reports, and every LOW tag, as before', async ({ page, web }) => {
  // Written by an earlier version: no units, no own limits, no stock lists.
  const doc = smallShop((d) => {
    delete d.stockMoves;
    delete d.stockCounts;
    d.fabrics[1] = { ...HINGE, rolls: 2, yards: 60 };
    d.sales = [{ id: 's1', invoice: 'INV-1', date: '2026-09-21', customerId: 'jamal', customer: 'জামাল উদ্দিন', fabricId: 'pipe', fabric: label(PIPE),
      yards: 10, rate: 320, total: 3200, paid: 3200, due: 0 }];
    d.expenses = [{ id: 'e1', date: '2026-09-21', category: 'পরিবহন', title: 'ভ্যান', amount: 100, note: '' }];
  });
  await start(page, web.url, { doc, day: DAY });
  const stats = await statCards(page.locator('#content'));
  expect(stats.map(([l, v, s]) => [l, v, s]).filter(([l]) => ['মোট পণ্য', 'মোট বিক্রয়', 'আনুমানিক মার্জিন'].includes(l))).toEqual([
    ['মোট পণ্য', '৩১০ ইউনিট', '২৭ বক্স'], ['মোট বিক্রয়', '৩,২০০ ৳', 'সব চালান'],
    ['আনুমানিক মার্জিন', '৩,১০০ ৳', 'মোট বিক্রয় − মোট ক্রয় − মোট খরচ (লাভ নয়)'],
  ]);
  await expect(cardByHeading(page, 'স্টক সতর্কতা').locator('.notice')).toHaveText([`⚠️ ${label(HINGE)} — ২ বক্স`]);
  expect(await reportLines(cardByHeading(page, 'শাখা/গুদাম অনুযায়ী স্টক'))).toEqual([[SHOP, '২৬০ ইউনিট'], [WAREHOUSE, '৫০ ইউনিট']]);
  await openMenu(page, 'রিপোর্ট');
  expect(await reportLines(cardByHeading(page, 'ব্যবসার অবস্থা'))).toEqual([['স্টক মূল্য', '১,১৪,৭০০ ৳'], ['খরচ', '১০০ ৳'], ['নগদ মার্জিন', '৩,১০০ ৳']]);
  await expect(cardByHeading(page, 'লাভ-ক্ষতি (ক্রয়মূল্যে)')).toBeVisible();
  // The sale of 10 at the opening rate of ৳285: cost 2,850.
  expect(await reportLines(cardByHeading(page, 'লাভ-ক্ষতি (ক্রয়মূল্যে)'))).toEqual([
    ['বিক্রয়', '৩,২০০ ৳'], ['ফেরত', '০ ৳'], ['বিক্রিত পণ্যের ক্রয়মূল্য', '২,৮৫০ ৳'], ['মোট লাভ', '৩৫০ ৳'], ['খরচ', '১০০ ৳'], ['নিট লাভ', '২৫০ ৳'],
  ]);
  await openMenu(page, PRODUCTS);
  await expect(page.locator('.stock-card .tag')).toHaveText(['STOCK', 'LOW', 'STOCK']);
  await expect(page.locator('.stock-card').nth(0).locator('.big')).toHaveText('২০০ ইউনিট');
  await expect(page.locator('.stock-card').nth(0).locator('.small').nth(1)).toHaveText('২০ বক্স • ক্রয় ২৮৫ ৳/ইউনিট • বিক্রয় ৩২০ ৳/ইউনিট');
});

test('a salesman on duty sees the reorder list but neither moves nor counts stock', async ({ page, web }) => {
  const doc = smallShop((d) => {
    d.people = peopleOf(OWNER, SALESMAN);
  });
  await start(page, web.url, { doc, day: DAY });
  await signIn(page, SALESMAN);
  await openMenu(page, PRODUCTS);
  await expect(page.locator('#pageActions').getByRole('button', { name: 'রিঅর্ডার তালিকা' })).toBeVisible();
  await expect(page.locator('#pageActions').getByRole('button', { name: 'স্টক স্থানান্তর' })).toBeHidden();
  await expect(page.locator('#pageActions').getByRole('button', { name: 'স্টক গণনা' })).toBeHidden();
  await openMenu(page, 'শাখা ও গুদাম');
  await expect(page.locator('#pageActions').getByRole('button', { name: 'স্টক গণনা' })).toBeHidden();
});

for (const [name, viewport] of [['counter', { width: 1366, height: 768 }], ['phone', { width: 390, height: 844 }]] as const) {
  test(`the stock pages and the move's form show nothing serious to assistive technology at the ${name}'s width`, async ({ page, web }) => {
    await page.setViewportSize(viewport);
    const doc = smallShop((d) => {
      d.fabrics[1] = { ...HINGE, ...BOXED, rolls: 0, yards: 10, lowLimit: 24 };
    });
    await start(page, web.url, { doc, day: DAY });
    for (const button of ['স্টক স্থানান্তর', 'স্টক গণনা', 'রিঅর্ডার তালিকা']) {
      await openStockPage(page, button);
      expect(await seriousFindings(page), button).toEqual([]);
    }
    await openStockPage(page, 'স্টক স্থানান্তর');
    await page.locator('#pageActions').getByRole('button', { name: '+ নতুন স্থানান্তর' }).click();
    await expect(page.locator('#modal')).toBeVisible();
    expect(await seriousFindings(page), 'the move\'s form').toEqual([]);
    await page.keyboard.press('Escape');
    await openMenu(page, 'ড্যাশবোর্ড');
    await page.locator('#pageActions').getByRole('button', { name: '+ বিক্রয়' }).click();
    await page.locator('#modalBody').getByLabel('পণ্য', { exact: true }).selectOption({ label: `${HINGE.name} — ${HINGE.color}` });
    await expect(page.locator('#modalBody').getByLabel('একক', { exact: true })).toBeVisible();
    expect(await seriousFindings(page), 'a sale of a product with a pack').toEqual([]);
  });
}

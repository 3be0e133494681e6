// Units of sale and purchase, and the product's own low-stock limit, in
// browser mode: a hinge bought by the box of 12 and sold by the piece, and
// pipe sold by the foot.
import { test, expect, openMenu } from './fixtures';
import { start, fill, save, stored } from './trade-helpers';
import { DHAKA, HINGE, JAMAL, PIPE, choice, smallShop } from './small-shop';

const PRODUCTS = 'পণ্য মজুত';
const BOXED = { unit: 'পিস', packUnit: 'বক্স', perPack: 12, lowLimit: 10 };

test('a hinge bought as 5 boxes at ৳600 and sold as 7 pieces at ৳65 keeps its stock in pieces and shows "৪ বক্স ৫ পিস"', async ({ page, web }) => {
  const doc = smallShop((d) => {
    d.fabrics[1] = { ...HINGE, ...BOXED, yards: 0, rolls: 0, buyRate: 0, saleRate: 65 };
  });
  await start(page, web.url, { doc });
  const body = page.locator('#modalBody');

  await page.locator('#pageActions').getByRole('button', { name: '+ ক্রয়' }).click();
  await fill(page, [['সাপ্লায়ার', DHAKA.name], ['পণ্য', choice(HINGE)]]);
  // Bought by the box: the form offers the box first, and no box count of its own.
  await expect(body.getByLabel('একক', { exact: true })).toHaveValue('pack');
  await expect(body.getByLabel('একক', { exact: true }).locator('option')).toHaveText(['পিস', 'বক্স']);
  await expect(body.getByLabel('বক্স', { exact: true })).toBeHidden();
  await fill(page, [['ইউনিট', '5'], ['দর/ইউনিট', '600']]);
  await expect(page.locator('.bill-total')).toContainText('মোট ৩,০০০ ৳');
  await save(page);
  let hinge = (await stored(page)).fabrics[1];
  expect([hinge.yards, hinge.rolls, hinge.buyRate]).toEqual([60, 5, 50]);
  expect((await stored(page)).purchases[0]).toMatchObject({ yards: 60, rate: 50, rolls: 5, total: 3000, packs: 5, packUnit: 'বক্স', packRate: 600 });

  await page.locator('#pageActions').getByRole('button', { name: '+ বিক্রয়' }).click();
  await fill(page, [['ক্রেতা', JAMAL.name], ['পণ্য', choice(HINGE)]]);
  // Sold by the piece: the piece first, at the piece's rate; the line under the rate tells the stock in both.
  await expect(body.getByLabel('একক', { exact: true })).toHaveValue('');
  await expect(body.getByLabel('দর/ইউনিট')).toHaveValue('65');
  await expect(body.locator('.rate-line')).toContainText('বিক্রয় দর ৬৫ ৳/পিস • স্টক ৫ বক্স');
  // Switching to the box turns the rate into the box's, and back.
  await fill(page, [['একক', 'বক্স']]);
  await expect(body.getByLabel('দর/ইউনিট')).toHaveValue('780');
  await expect(body.locator('.rate-line')).toContainText('বিক্রয় দর ৭৮০ ৳/বক্স');
  await fill(page, [['একক', 'পিস'], ['ইউনিট', '7']]);
  await expect(body.getByLabel('দর/ইউনিট')).toHaveValue('65');
  await save(page);
  const books = await stored(page);
  hinge = books.fabrics[1];
  expect([hinge.yards, hinge.rolls]).toEqual([53, 4]);
  expect(books.sales[0]).toMatchObject({ yards: 7, rate: 65, total: 455, cost: 350 });

  await openMenu(page, PRODUCTS);
  const card = page.locator('.stock-card').filter({ hasText: HINGE.name });
  await expect(card.locator('.big')).toHaveText('৪ বক্স ৫ পিস');
  await expect(card.locator('.small').nth(1)).toHaveText('মোট ৫৩ পিস • ক্রয় ৫০ ৳/পিস • বিক্রয় ৬৫ ৳/পিস');
  await expect(card.locator('.tag')).toHaveText('STOCK');
});

test('a sale of 2 boxes at ৳780 takes 24 pieces at ৳65 each, and the invoice shows the boxes', async ({ page, web, context }) => {
  // The invoice window's print dialog is not wanted here.
  await context.addInitScript(() => { (window as any).print = () => {}; });
  const doc = smallShop((d) => {
    d.fabrics[1] = { ...HINGE, ...BOXED, yards: 30, rolls: 2, buyRate: 50, saleRate: 65 };
  });
  await start(page, web.url, { doc });
  await page.locator('#pageActions').getByRole('button', { name: '+ বিক্রয়' }).click();
  await fill(page, [['ক্রেতা', JAMAL.name], ['পণ্য', choice(HINGE)], ['একক', 'বক্স'], ['ইউনিট', '2']]);
  await expect(page.locator('#modalBody').getByLabel('দর/ইউনিট')).toHaveValue('780');
  await save(page);
  const books = await stored(page);
  expect(books.sales[0]).toMatchObject({ yards: 24, rate: 65, total: 1560, packs: 2, packUnit: 'বক্স', packRate: 780 });
  expect([books.fabrics[1].yards, books.fabrics[1].rolls]).toEqual([6, 0]);
  // 6 pieces left, at its own limit of 10: low.
  const popup = page.waitForEvent('popup');
  await page.locator('#printOfferBtn').click();
  const invoice = await popup;
  await expect(invoice.locator('.items tbody td')).toHaveText(['১', `${HINGE.name} (${HINGE.color})`, '২ বক্স', '৭৮০ ৳', '১,৫৬০ ৳']);
  await openMenu(page, PRODUCTS);
  await expect(page.locator('.stock-card').filter({ hasText: HINGE.name }).locator('.tag')).toHaveText('LOW');
});

test('pipe sold by the foot with its own limit of 20 is not low at 60 feet, and the dashboard raises no alert for it', async ({ page, web }) => {
  // An older pipe: 60 units and no whole box, low by the shop's limit of 2 boxes.
  const doc = smallShop((d) => {
    d.fabrics[0] = { ...PIPE, rolls: 0, yards: 60 };
  });
  await start(page, web.url, { doc, menu: PRODUCTS });
  const card = page.locator('.stock-card').filter({ hasText: PIPE.name });
  await expect(card.locator('.tag')).toHaveText('LOW');
  await card.getByRole('button', { name: 'সম্পাদনা' }).click();
  await fill(page, [['বিক্রয়ের একক', 'ফুট'], ['নিজস্ব স্টক সীমা (বিক্রয়-এককে)', '20']]);
  await expect(page.locator('#modalBody').getByLabel('বিক্রয় দর (প্রতি ফুট)')).toHaveValue('320');
  await save(page);
  await expect(card.locator('.tag')).toHaveText('STOCK');
  await expect(card.locator('.big')).toHaveText('৬০ ফুট');
  const pipe = (await stored(page)).fabrics[0];
  expect(pipe).toMatchObject({ unit: 'ফুট', lowLimit: 20, yards: 60, rolls: 0 });
  // The pack left empty is not written.
  expect(pipe).not.toHaveProperty('packUnit');
  await openMenu(page, 'ড্যাশবোর্ড');
  await expect(page.locator('.card').filter({ hasText: 'স্টক সতর্কতা' })).not.toContainText(PIPE.name);

  // At 20 feet it is low, and the alert tells its stock in feet.
  await openMenu(page, PRODUCTS);
  await card.getByRole('button', { name: 'সম্পাদনা' }).click();
  await fill(page, [['মোট ইউনিট', '20']]);
  await save(page);
  await expect(card.locator('.tag')).toHaveText('LOW');
  await openMenu(page, 'ড্যাশবোর্ড');
  await expect(page.locator('.notice').filter({ hasText: PIPE.name })).toHaveText(`⚠️ ${PIPE.name} (${PIPE.color}) — ২০ ফুট`);
});

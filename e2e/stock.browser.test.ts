// The branches and stores page and the product stock page, in browser mode.
import { test, expect, memoryState, openMenu, sampleDoc } from './fixtures';
import { start, fill, save, stored } from './trade-helpers';

const STORES = 'শাখা ও গুদাম';
const PRODUCTS = 'পণ্য মজুত';
const MAIN = 'প্রধান হার্ডওয়্যার দোকান';
const WAREHOUSE = 'নির্মাণসামগ্রী গুদাম';

test('the store table shows each store with its capacity, current stock, status tag and actions; a new store heads it', async ({ page, web }) => {
  await start(page, web.url, { menu: STORES });
  await expect(page.locator('#content th')).toHaveText(
    ['শাখা/গুদামের নাম', 'ঠিকানা', 'ম্যানেজার', 'ধারণক্ষমতা', 'বর্তমান স্টক', 'অবস্থা', 'অ্যাকশন']);
  const rows = page.locator('#content tbody tr');
  // Main shop: drill 6 + padlock 10 + screws 4 boxes; warehouse: pipe 20 + paint 8.
  await expect(rows.nth(0).locator('td')).toHaveText(
    [MAIN, 'সাতমাথা, বগুড়া', 'দোকান মালিক', '১,৫০০ বক্স', '২০ বক্স', 'চালু', 'সম্পাদনা মুছুন']);
  await expect(rows.nth(1).locator('td').nth(4)).toHaveText('২৮ বক্স');
  await expect(rows.nth(0).locator('td b')).toHaveText(MAIN);
  await expect(rows.nth(0).locator('.tag')).toHaveClass('tag ok');

  await page.locator('#pageActions').getByRole('button', { name: '+ শাখা/গুদাম যোগ' }).click();
  await expect(page.locator('#modalTitle')).toHaveText('নতুন শাখা/গুদাম');
  await expect(page.locator('#modalBody').getByLabel('ধারণক্ষমতা (বক্স)')).toHaveValue('0');
  await expect(page.locator('#modalBody').getByLabel('অবস্থা')).toHaveValue('চালু');
  await expect(page.locator('#modalBody option')).toHaveText(['চালু', 'সাময়িক বন্ধ']);
  await fill(page, [
    ['শাখা/গুদামের নাম', 'নতুন শাখা'], ['ঠিকানা', 'থানা রোড'], ['ম্যানেজার', 'সেলিম'],
    ['ধারণক্ষমতা (বক্স)', '300.5'], ['অবস্থা', 'সাময়িক বন্ধ'],
  ]);
  await save(page);
  await expect(rows).toHaveCount(3);
  await expect(rows.nth(0).locator('td')).toHaveText(
    ['নতুন শাখা', 'থানা রোড', 'সেলিম', '৩০০.৫ বক্স', '০ বক্স', 'সাময়িক বন্ধ', 'সম্পাদনা মুছুন']);
  await expect(rows.nth(0).locator('.tag')).toHaveClass('tag warn');
  const added = (await stored(page)).godowns[0];
  expect(added).toMatchObject({ name: 'নতুন শাখা', location: 'থানা রোড', manager: 'সেলিম', capacity: 300.5, status: 'সাময়িক বন্ধ' });
  expect(added.id).toMatch(/^G-[0-9a-z]{8}-[0-9a-z]{1,5}$/);
});

test('a renamed store keeps its place and loses its products from its stock, which keep the old name until edited', async ({ page, web }) => {
  await start(page, web.url, { menu: STORES });
  const first = page.locator('#content tbody tr').nth(0);
  await first.getByRole('button', { name: 'সম্পাদনা' }).click();
  await expect(page.locator('#modalTitle')).toHaveText('শাখা/গুদাম সম্পাদনা');
  await expect(page.locator('#modalBody').getByLabel('শাখা/গুদামের নাম')).toHaveValue(MAIN);
  await expect(page.locator('#modalBody').getByLabel('ধারণক্ষমতা (বক্স)')).toHaveValue('1500');
  await fill(page, [['শাখা/গুদামের নাম', 'সদর শাখা']]);
  await save(page);
  await expect(first.locator('td').nth(0)).toHaveText('সদর শাখা');
  await expect(first.locator('td').nth(4)).toHaveText('০ বক্স');
  expect((await stored(page)).godowns[0]).toMatchObject({ id: 'g1', name: 'সদর শাখা', location: 'সাতমাথা, বগুড়া', capacity: 1500 });

  await openMenu(page, PRODUCTS);
  const drill = page.locator('.stock-card').nth(0);
  await expect(drill.locator('.small').nth(2)).toHaveText(MAIN);
  // The old name is not among the stores: the form shows the first one, and saving moves the product there.
  await drill.getByRole('button', { name: 'সম্পাদনা' }).click();
  await expect(page.locator('#modalBody').getByLabel('শাখা/গুদাম')).toHaveValue('সদর শাখা');
  await save(page);
  await expect(drill.locator('.small').nth(2)).toHaveText('সদর শাখা');
  await openMenu(page, STORES);
  await expect(first.locator('td').nth(4)).toHaveText('৬ বক্স');
});

test('deleting a store that holds products asks first, offering to archive it instead, and its products keep the store name', async ({ page, web }) => {
  await start(page, web.url, { menu: STORES });
  // [answer to the question, stores left]
  const cases: [boolean, number][] = [[false, 2], [true, 1]];
  for (const [accept, left] of cases) {
    page.once('dialog', (d) => {
      expect(d.message()).toMatch(/^নির্মাণসামগ্রী গুদাম — মুছে ফেলা যাবে না: এতে ২টি পণ্য আছে।\nএর বদলে আর্কাইভ করবেন\?/);
      void (accept ? d.accept() : d.dismiss());
    });
    await page.locator('#content tbody tr').nth(1).getByRole('button', { name: 'মুছুন' }).click();
    await expect(page.locator('#content tbody tr')).toHaveCount(left);
  }
  await expect(page.locator('#toast')).toHaveText('নির্মাণসামগ্রী গুদাম আর্কাইভ হয়েছে');
  const doc = await stored(page);
  expect(doc.godowns.map((g: any) => [g.id, g.archived])).toEqual([['g1', undefined], ['g2', true]]);
  expect(doc.fabrics.map((f: any) => f.godown)).toEqual([MAIN, WAREHOUSE, WAREHOUSE, MAIN, MAIN]);
  await openMenu(page, PRODUCTS);
  await expect(page.locator('.stock-card').nth(1).locator('.small').nth(2)).toHaveText(WAREHOUSE);
});

test('a product card shows swatch, name, tag, code line, units, boxes and rates, and store', async ({ page, web }) => {
  await start(page, web.url, { menu: PRODUCTS });
  await expect(page.locator('.cards-list > .stock-card')).toHaveCount(5);
  const drill = page.locator('.stock-card').nth(0);
  await expect(drill.locator('b')).toHaveText('ইমপ্যাক্ট ড্রিল ৬৫০ ওয়াট');
  await expect(drill.locator('b .swatch')).toHaveCSS('background-color', 'rgb(22, 163, 74)');
  await expect(drill.locator('.tag')).toHaveText('STOCK');
  await expect(drill.locator('.small.mono')).toHaveText('DRILL-650-BS • পাওয়ার টুলস • ProDrive');
  await expect(drill.locator('.big')).toHaveText('১২ ইউনিট');
  await expect(drill.locator('.small').nth(1)).toHaveText('৬ বক্স • ক্রয় ৬,৫০০ ৳/ইউনিট • বিক্রয় ৭,২০০ ৳/ইউনিট');
  await expect(drill.locator('.small').nth(2)).toHaveText(MAIN);
  await expect(drill.locator('.small').nth(2)).toHaveCSS('color', 'rgb(250, 204, 21)');
  await expect(drill.getByRole('button')).toHaveText(['সম্পাদনা', 'মুছুন']);
  await expect(drill.getByRole('button', { name: 'সম্পাদনা' })).toHaveClass('secondary');
  await expect(drill.getByRole('button', { name: 'মুছুন' })).toHaveClass('danger');
  // With the sample's limit of 5, only the screws (4 boxes) are low.
  await expect(page.locator('.stock-card.low b')).toHaveText(['স্টিল স্ক্রু ২ ইঞ্চি']);
});

test('a product is low at or below the limit, and the marking follows a changed limit', async ({ page, web }) => {
  await page.goto(web.url);
  const doc = await sampleDoc(page);
  const boxes = [5, 6, 0, -1, 5.5];
  doc.fabrics = boxes.map((rolls, i) => ({ ...doc.fabrics[0], id: `x${i}`, name: `পণ্য ${i}`, rolls }));
  // [limit, low or not per product]
  const cases: [number, boolean[]][] = [
    [5, [true, false, true, true, false]],
    [6, [true, true, true, true, true]],
    [0, [false, false, true, true, false]],
  ];
  await start(page, web.url, { doc });
  for (const [limit, lows] of cases) {
    await openMenu(page, 'সেটিংস');
    await page.locator('#settingsForm').getByLabel('Low Stock সীমা (বক্স)').fill(String(limit));
    await page.locator('#settingsForm').getByRole('button', { name: 'সংরক্ষণ' }).click();
    await expect(page.locator('#toast')).toHaveText('সেটিংস সংরক্ষণ হয়েছে');
    await openMenu(page, PRODUCTS);
    const cards = page.locator('.stock-card');
    await expect(cards.locator('.tag')).toHaveText(lows.map((low) => (low ? 'LOW' : 'STOCK')));
    for (const [i, low] of lows.entries()) {
      await expect(cards.nth(i), `${boxes[i]} boxes, limit ${limit}`).toHaveClass(low ? 'stock-card low' : 'stock-card');
      await expect(cards.nth(i).locator('.tag')).toHaveClass(low ? 'tag warn' : 'tag ok');
    }
  }
});

test('a new product from the form stores every field and is listed first; the form offers the eight categories and the stores', async ({ page, web }) => {
  await start(page, web.url, { menu: PRODUCTS });
  await page.locator('#pageActions').getByRole('button', { name: '+ পণ্য স্টক' }).click();
  await expect(page.locator('#modalTitle')).toHaveText('পণ্য স্টক যোগ');
  const body = page.locator('#modalBody');
  await expect(body.locator('label')).toHaveText(['কোড', 'পণ্যের নাম', 'ক্যাটাগরি', 'ব্র্যান্ড', 'চিহ্নের রং',
    'শাখা/গুদাম', 'বক্স', 'মোট ইউনিট', 'ক্রয় দর/ইউনিট', 'বিক্রয় দর/ইউনিট',
    'বিক্রয়ের একক', 'ক্রয়ের একক (প্যাক)', 'প্রতি প্যাকে বিক্রয়-একক', 'নিজস্ব স্টক সীমা (বিক্রয়-এককে)',
    // Optional rates per customer type, empty at first.
    'খুচরা ক্রেতা দর', 'ঠিকাদার দর', 'মিস্ত্রি দর', 'নির্মাণ প্রতিষ্ঠান দর', 'ডিলার দর', 'অন্যান্য দর']);
  await expect(body.getByLabel('ক্যাটাগরি').locator('option')).toHaveText(['হাতিয়ার', 'পাওয়ার টুলস',
    'পাইপ ও ফিটিংস', 'রং', 'তালা', 'স্ক্রু ও নাট-বল্টু', 'বৈদ্যুতিক সরঞ্জাম', 'অন্যান্য']);
  await expect(body.getByLabel('ক্যাটাগরি')).toHaveValue('হাতিয়ার');
  await expect(body.getByLabel('শাখা/গুদাম').locator('option')).toHaveText([MAIN, WAREHOUSE]);
  await expect(body.getByLabel('শাখা/গুদাম')).toHaveValue(MAIN);
  await expect(body.getByLabel('চিহ্নের রং')).toHaveValue('#f97316');
  for (const label of ['বক্স', 'মোট ইউনিট', 'ক্রয় দর/ইউনিট', 'বিক্রয় দর/ইউনিট']) {
    await expect(body.getByLabel(label, { exact: true })).toHaveValue('0');
  }
  await fill(page, [
    ['কোড', 'CABLE-2.5-BR'], ['পণ্যের নাম', 'তামার তার ২.৫ মিমি'], ['ক্যাটাগরি', 'বৈদ্যুতিক সরঞ্জাম'],
    ['ব্র্যান্ড', 'BRB'], ['চিহ্নের রং', '#0ea5e9'], ['শাখা/গুদাম', WAREHOUSE], ['বক্স', '3'], ['মোট ইউনিট', '90.5'],
    ['ক্রয় দর/ইউনিট', '1450'], ['বিক্রয় দর/ইউনিট', '1600.25'],
  ]);
  await save(page);
  const card = page.locator('.stock-card').nth(0);
  await expect(card.locator('b')).toHaveText('তামার তার ২.৫ মিমি');
  await expect(card.locator('.big')).toHaveText('৯০.৫ ইউনিট');
  await expect(card.locator('.small').nth(1)).toHaveText('৩ বক্স • ক্রয় ১,৪৫০ ৳/ইউনিট • বিক্রয় ১,৬০০.২৫ ৳/ইউনিট');
  await expect(card).toHaveClass('stock-card low');
  const product = (await stored(page)).fabrics[0];
  expect(product).toEqual({
    id: product.id, code: 'CABLE-2.5-BR', name: 'তামার তার ২.৫ মিমি', category: 'বৈদ্যুতিক সরঞ্জাম', color: 'BRB',
    colorHex: '#0ea5e9', godown: WAREHOUSE, rolls: 3, yards: 90.5, buyRate: 1450, saleRate: 1600.25,
  });
  expect(product.id).toMatch(/^F-[0-9a-z]{8}-[0-9a-z]{1,5}$/);
});

test('a product added while there is no store is saved without one, with an empty store line', async ({ page, web }) => {
  await page.goto(web.url);
  const doc = await sampleDoc(page);
  doc.godowns = [];
  await start(page, web.url, { doc, menu: PRODUCTS });
  await page.locator('#pageActions').getByRole('button', { name: '+ পণ্য স্টক' }).click();
  await expect(page.locator('#modalBody').getByLabel('শাখা/গুদাম').locator('option')).toHaveCount(0);
  await fill(page, [['কোড', 'NAIL-3'], ['পণ্যের নাম', 'পেরেক ৩ ইঞ্চি'], ['ব্র্যান্ড', 'Local']]);
  await save(page);
  await expect(page.locator('.stock-card').nth(0).locator('.small').nth(2)).toHaveText('');
  expect((await stored(page)).fabrics[0]).toMatchObject({ code: 'NAIL-3', godown: '', rolls: 0, yards: 0 });
});

test('editing a product keeps its place and the fields the form does not show; deleting one asks first', async ({ page, web }) => {
  await page.goto(web.url);
  const doc = await sampleDoc(page);
  doc.fabrics[2].supplierCode = 'AC-18';
  await start(page, web.url, { doc, menu: PRODUCTS });
  const paint = page.locator('.stock-card').nth(2);
  await paint.getByRole('button', { name: 'সম্পাদনা' }).click();
  await expect(page.locator('#modalTitle')).toHaveText('পণ্য সম্পাদনা');
  await expect(page.locator('#modalBody').getByLabel('ক্যাটাগরি')).toHaveValue('রং');
  await expect(page.locator('#modalBody').getByLabel('শাখা/গুদাম')).toHaveValue(WAREHOUSE);
  await expect(page.locator('#modalBody').getByLabel('মোট ইউনিট')).toHaveValue('40');
  await fill(page, [['মোট ইউনিট', '38'], ['বিক্রয় দর/ইউনিট', '6900']]);
  await save(page);
  await expect(paint.locator('.big')).toHaveText('৩৮ ইউনিট');
  const kept = (await stored(page)).fabrics;
  expect(kept.map((f: any) => f.id)).toEqual(['f1', 'f2', 'f3', 'f4', 'f5']);
  expect(kept[2]).toEqual({ ...doc.fabrics[2], yards: 38, saleRate: 6900 });

  // A product in stock is not deleted: the paint's stock is taken to 0 first.
  await paint.getByRole('button', { name: 'সম্পাদনা' }).click();
  await fill(page, [['বক্স', '0'], ['মোট ইউনিট', '0']]);
  await save(page);
  page.once('dialog', (d) => void d.accept());
  await paint.getByRole('button', { name: 'মুছুন' }).click();
  await expect(page.locator('#toast')).toHaveText('মুছে ফেলা হয়েছে');
  await expect(page.locator('.stock-card')).toHaveCount(4);
  expect((await memoryState(page)).fabrics.map((f: any) => f.id)).toEqual(['f1', 'f2', 'f4', 'f5']);
});

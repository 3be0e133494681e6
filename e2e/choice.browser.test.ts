// The filter box above the product and party drop-downs of the sale and
// purchase forms, on books with many products and customers.
import { test, expect, memoryState } from './fixtures';
import { openWithSample } from './books-helpers';
import { save } from './trade-helpers';

// 60 more products and customers after the sample's: product n is
// "পণ্য-n" of brand "Brand<n % 4>" with code "CODE-n"; customer n has phone 0170000n.
function manyChoices(doc: any): void {
  for (let n = 1; n <= 60; n++) {
    doc.fabrics.push({
      id: `fx${n}`, code: `CODE-${n}`, name: `পণ্য-${n} বিশেষ`, category: 'অন্যান্য', color: `Brand${n % 4}`,
      colorHex: '#000000', godown: doc.godowns[0].name, rolls: 10, yards: 100, buyRate: 10, saleRate: 20,
    });
    doc.customers.push({ id: `cx${n}`, name: `ক্রেতা-${n}`, phone: `0170000${String(n).padStart(4, '0')}`, type: 'খুচরা ক্রেতা', totalBuy: 0, due: 0, lastBuy: '' });
  }
}

test('typing part of a code, name or brand narrows the product list and chooses the first match; the sale records that product', async ({ page, web }) => {
  await openWithSample(page, web.url, manyChoices);
  await page.locator('.qgrid').getByRole('button', { name: '+ বিক্রয়' }).click();
  const body = page.locator('#modalBody');
  const filter = body.getByLabel('নাম, ব্র্যান্ড বা কোড দিয়ে খুঁজুন');
  const products = body.getByLabel('পণ্য', { exact: true });
  await expect(products.locator('option')).toHaveCount(65);

  // [typed, the entries left]
  const cases: [string, string[]][] = [
    ['code-42', ['পণ্য-42 বিশেষ — Brand2']],
    ['পণ্য-1', ['পণ্য-1 বিশেষ — Brand1', ...[10, 11, 12, 13, 14, 15, 16, 17, 18, 19].map((n) => `পণ্য-${n} বিশেষ — Brand${n % 4}`)]],
    ['brand3 CODE-5', ['পণ্য-5 বিশেষ — Brand1', 'পণ্য-51 বিশেষ — Brand3', 'পণ্য-55 বিশেষ — Brand3', 'পণ্য-59 বিশেষ — Brand3']
      .filter((t) => t.endsWith('Brand3'))],
    ['পণ্য-৭', ['পণ্য-7 বিশেষ — Brand3']],
    ['ড্রিল', ['ইমপ্যাক্ট ড্রিল ৬৫০ ওয়াট — ProDrive']],
    ['DRILL-650', ['ইমপ্যাক্ট ড্রিল ৬৫০ ওয়াট — ProDrive']],
    ['নেই-এমন', []],
  ];
  for (const [typed, left] of cases) {
    await filter.fill(typed);
    await expect(products.locator('option'), typed).toHaveText(left);
    if (left.length) await expect(products.locator('option:checked'), typed).toHaveText(left[0]);
  }
  await filter.fill('');
  await expect(products.locator('option')).toHaveCount(65);

  await filter.fill('CODE-42');
  await body.getByLabel('নাম বা ফোন দিয়ে খুঁজুন').fill('00033');
  await expect(body.getByLabel('ক্রেতা', { exact: true }).locator('option:checked')).toHaveText('ক্রেতা-33');
  await body.getByLabel('ইউনিট', { exact: true }).fill('3');
  await save(page);
  const sale = (await memoryState(page)).sales[0];
  expect(sale).toMatchObject({ fabricId: 'fx42', fabric: 'পণ্য-42 বিশেষ (Brand2)', customerId: 'cx33', yards: 3 });
});

test('the purchase form filters its suppliers and products the same way', async ({ page, web }) => {
  await openWithSample(page, web.url, manyChoices);
  await page.locator('.qgrid').getByRole('button', { name: '+ ক্রয়' }).click();
  const body = page.locator('#modalBody');
  await body.getByLabel('নাম বা ফোন দিয়ে খুঁজুন').fill('বাংলা');
  await expect(body.getByLabel('সাপ্লায়ার', { exact: true }).locator('option')).toHaveText(['বাংলা বিল্ডিং ম্যাটেরিয়ালস']);
  await body.getByLabel('নাম, ব্র্যান্ড বা কোড দিয়ে খুঁজুন').fill('screw');
  await expect(body.getByLabel('পণ্য', { exact: true }).locator('option:checked')).toHaveText('স্টিল স্ক্রু ২ ইঞ্চি — FixRight');
  await body.getByLabel('ইউনিট', { exact: true }).fill('5');
  await save(page);
  expect((await memoryState(page)).purchases[0]).toMatchObject({ supplierId: 'sp2', fabricId: 'f5', yards: 5 });
});

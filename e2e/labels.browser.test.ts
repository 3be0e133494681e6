// Product labels printed on A4 label sheets, in browser mode.
import { test, expect } from './fixtures';
import { start } from './trade-helpers';
import { smallShop, PIPE, HINGE } from './small-shop';

test('labels of the products chosen print on an A4 sheet, one Code 128 barcode per label with the shop, name and rate; a product without a code gets none', async ({ page, web, context }) => {
  await context.addInitScript(() => {
    const w = window as any;
    w.prints = 0;
    w.print = () => { w.prints += 1; };
  });
  const doc = smallShop((d) => {
    d.fabrics.push({ ...HINGE, id: 'nocode', code: '', name: 'কোডহীন স্ক্রু' });
  });
  await start(page, web.url, { doc, menu: 'পণ্য মজুত' });
  await page.locator('#pageActions').getByRole('button', { name: 'লেবেল প্রিন্ট' }).click();
  const dialog = page.locator('#modal');
  await expect(dialog.getByRole('row').filter({ hasText: 'কোডহীন স্ক্রু' })).toContainText('কোড নেই বা বারকোডে হয় না');
  await expect(dialog.getByLabel('কোডহীন স্ক্রু: লেবেলের সংখ্যা')).toHaveCount(0);
  // Nothing chosen: nothing prints.
  await dialog.getByRole('button', { name: 'প্রিন্ট' }).click();
  await expect(page.locator('#toast')).toHaveText('অন্তত একটি পণ্যের লেবেলের সংখ্যা দিন');
  await dialog.getByLabel(`${PIPE.name}: লেবেলের সংখ্যা`).fill('2');
  await dialog.getByLabel(`${HINGE.name}: লেবেলের সংখ্যা`).fill('1');
  const popup = page.waitForEvent('popup');
  await dialog.getByRole('button', { name: 'প্রিন্ট' }).click();
  const win = await popup;
  await win.waitForLoadState();
  await expect(dialog).toBeHidden();
  const labels = win.locator('.label');
  await expect(labels).toHaveCount(3);
  await expect(win.locator('.sheet')).toHaveCount(1);
  await expect(win.locator('.label svg.barcode')).toHaveCount(3);
  for (const [i, product, rate] of [[0, PIPE, '৩২০ ৳'], [1, PIPE, '৩২০ ৳'], [2, HINGE, '৬০ ৳']] as const) {
    const one = labels.nth(i);
    await expect(one.locator('.shop')).toHaveText('ছোট দোকান');
    await expect(one.locator('.name')).toHaveText(product.name);
    await expect(one.locator('.rate')).toHaveText(rate);
    await expect(one.locator('svg')).toHaveAttribute('aria-label', product.code);
    // The bars, and the code written under them.
    expect(await one.locator('svg rect').count()).toBeGreaterThan(10);
    await expect(one.locator('svg text')).toHaveText(product.code);
  }
  // An A4 page without margins, and labels of 70 × 37 mm.
  const css = await win.locator('style').textContent();
  expect(css).toContain('@page{size:A4;margin:0}');
  const box = await labels.first().boundingBox();
  expect(Math.round(box!.width * 25.4 / 96)).toBe(70);
  expect(Math.round(box!.height * 25.4 / 96)).toBe(37);
  expect(await win.evaluate(() => (window as any).prints)).toBe(1);
});

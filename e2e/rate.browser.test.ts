// The rate of a sale or purchase follows the product chosen until a rate is
// typed, and a rate far from the product's own is asked about once before the
// bill is saved, in browser mode.
import { test, expect, readDatabase } from './fixtures';
import { start, fill, save } from './trade-helpers';
import { smallShop, choice, answerQuestions, PIPE, HINGE, PADLOCK } from './small-shop';

const FILTER = 'নাম, ব্র্যান্ড বা কোড দিয়ে খুঁজুন';

// [quick action, list, the rate the form follows, the bill's paid field]
const FORMS: [string, 'sales' | 'purchases', 'saleRate' | 'buyRate', string][] = [
  ['+ বিক্রয়', 'sales', 'saleRate', 'নগদ/পরিশোধ'],
  ['+ ক্রয়', 'purchases', 'buyRate', 'পরিশোধ'],
];

test('the first item\'s rate follows the product chosen in the list or through the filter until a rate is typed, and the bill is recorded at it', async ({ page, web }) => {
  await start(page, web.url, { doc: smallShop() });
  const body = page.locator('#modalBody');
  const rate = body.getByLabel('দর/ইউনিট', { exact: true });
  for (const [quick, list, rateKey, paid] of FORMS) {
    await page.locator('.qgrid').getByRole('button', { name: quick }).click();
    await expect(rate, quick).toHaveValue(String(PIPE[rateKey]));
    await fill(page, [['পণ্য', choice(HINGE)]]);
    await expect(rate, quick).toHaveValue(String(HINGE[rateKey]));
    // The padlock found by its code in the filter box above the list.
    await body.getByLabel(FILTER, { exact: true }).fill('lock-60');
    await expect(body.getByLabel('পণ্য', { exact: true }), quick).toHaveValue(PADLOCK.id);
    await expect(rate, quick).toHaveValue(String(PADLOCK[rateKey]));
    // A rate typed stays whichever product is chosen next.
    await rate.fill(String(PADLOCK[rateKey] - 100));
    await body.getByLabel(FILTER, { exact: true }).fill('');
    await fill(page, [['পণ্য', choice(HINGE)]]);
    await expect(rate, quick).toHaveValue(String(PADLOCK[rateKey] - 100));
    await page.getByRole('button', { name: 'বাতিল' }).click();

    // The hinge chosen, 2 units typed, saved: at the hinge's own rate.
    await page.locator('.qgrid').getByRole('button', { name: quick }).click();
    await fill(page, [['পণ্য', choice(HINGE)], ['ইউনিট', '2'], [paid, '0']]);
    await save(page);
    const record = (await readDatabase(page))[list][0];
    expect(record, quick).toMatchObject({ fabricId: HINGE.id, yards: 2, rate: HINGE[rateKey], total: 2 * HINGE[rateKey] });
  }
});

test('a rate put back to the product\'s own by "এই দর নিন" follows the product again, in the first item and in a further one', async ({ page, web }) => {
  await start(page, web.url, { doc: smallShop() });
  const body = page.locator('#modalBody');
  await page.locator('.qgrid').getByRole('button', { name: '+ বিক্রয়' }).click();
  const rate = body.getByLabel('দর/ইউনিট', { exact: true });
  await rate.fill('100');
  await fill(page, [['পণ্য', choice(HINGE)]]);
  await expect(rate).toHaveValue('100');
  await body.locator('.rate-line').first().getByRole('button', { name: 'এই দর নিন' }).click();
  await expect(rate).toHaveValue(String(HINGE.saleRate));
  await fill(page, [['পণ্য', choice(PADLOCK)]]);
  await expect(rate).toHaveValue(String(PADLOCK.saleRate));
  await body.getByRole('button', { name: '+ আরও পণ্য' }).click();
  const rate2 = body.getByLabel('দর/ইউনিট ২', { exact: true });
  await expect(rate2).toHaveValue(String(PIPE.saleRate));
  await fill(page, [['পণ্য ২', choice(HINGE)]]);
  await expect(rate2).toHaveValue(String(HINGE.saleRate));
  await rate2.fill('75');
  await fill(page, [['পণ্য ২', choice(PIPE)]]);
  await expect(rate2).toHaveValue('75');
  await body.locator('.rate-line').nth(1).getByRole('button', { name: 'এই দর নিন' }).click();
  await expect(rate2).toHaveValue(String(PIPE.saleRate));
  await fill(page, [['পণ্য ২', choice(PADLOCK)]]);
  await expect(rate2).toHaveValue(String(PADLOCK.saleRate));
  // The first item's rate is its own: the row's choices left it alone.
  await expect(rate).toHaveValue(String(PADLOCK.saleRate));
});

// [quick action, product, rate typed, the question's line, or null when none
// is asked]. A purchase makes its rate the product's buy rate, so each
// product is bought once here.
const FAR: [string, any, string, string | null][] = [
  ['+ বিক্রয়', PADLOCK, '13', 'ব্রাস প্যাডলক ৬০ মিমি — GuardLock: লেখা দর ১৩ ৳, পণ্যের বিক্রয় দর ১,৩৪৫ ৳'],
  ['+ বিক্রয়', PADLOCK, '1000', null],
  ['+ বিক্রয়', HINGE, '80.01', 'কবজা ৪ ইঞ্চি — Tolsen: লেখা দর ৮০.০১ ৳, পণ্যের বিক্রয় দর ৬০ ৳'],
  ['+ বিক্রয়', HINGE, '80', null],
  ['+ বিক্রয়', HINGE, '40', null],
  ['+ বিক্রয়', HINGE, '0', 'কবজা ৪ ইঞ্চি — Tolsen: লেখা দর ০ ৳, পণ্যের বিক্রয় দর ৬০ ৳'],
  ['+ ক্রয়', PADLOCK, '1500', 'ব্রাস প্যাডলক ৬০ মিমি — GuardLock: লেখা দর ১,৫০০ ৳, পণ্যের ক্রয় দর ১,১০০ ৳'],
  ['+ ক্রয়', PIPE, '190', null],
  ['+ ক্রয়', HINGE, '29.99', 'কবজা ৪ ইঞ্চি — Tolsen: লেখা দর ২৯.৯৯ ৳, পণ্যের ক্রয় দর ৪৫ ৳'],
];

test('a rate more than a third away from the product\'s own is asked about once before saving; declined, nothing is saved', async ({ page, web }) => {
  test.slow(); // nine bills, each a real save
  const doc = smallShop();
  await start(page, web.url, { doc });
  let yes = false;
  const asked = answerQuestions(page, () => yes);
  const list = (quick: string) => (quick === '+ বিক্রয়' ? 'sales' : 'purchases');
  let saved = 0;
  for (const [quick, product, typed, line] of FAR) {
    const what = `${quick} ${product.code} at ${typed}`;
    await page.locator('.qgrid').getByRole('button', { name: quick }).click();
    await fill(page, [['পণ্য', choice(product)], ['ইউনিট', '1'], ['দর/ইউনিট', typed]]);
    const before = asked.length;
    if (line) {
      yes = false;
      await page.locator('#modalForm').getByRole('button', { name: 'সংরক্ষণ' }).click();
      await expect.poll(() => asked.length, what).toBe(before + 1);
      expect(asked[before], what).toBe(`${line}\nদর পণ্যের নিজের দর থেকে অনেক আলাদা। এই দরেই সংরক্ষণ করবেন?`);
      await expect(page.locator('#modal'), what).toBeVisible();
      await expect(page.locator('#modalForm').getByRole('button', { name: 'সংরক্ষণ' })).toBeEnabled();
      const stored = await readDatabase(page);
      expect(stored === null ? 0 : stored.sales.length + stored.purchases.length, what).toBe(saved);
      yes = true;
    }
    await save(page);
    saved += 1;
    expect(asked.length, what).toBe(before + (line ? 2 : 0));
    expect((await readDatabase(page))[list(quick)][0], what).toMatchObject({ fabricId: product.id, rate: Number(typed) });
  }
});

test('a bill with two far-off items asks one question that names both', async ({ page, web }) => {
  await start(page, web.url, { doc: smallShop() });
  const asked = answerQuestions(page, () => true);
  await page.locator('.qgrid').getByRole('button', { name: '+ বিক্রয়' }).click();
  await fill(page, [['পণ্য', choice(PADLOCK)], ['ইউনিট', '1'], ['দর/ইউনিট', '13']]);
  await page.locator('#modalBody').getByRole('button', { name: '+ আরও পণ্য' }).click();
  await fill(page, [['পণ্য ২', choice(PIPE)], ['ইউনিট ২', '1']]);
  await page.locator('#modalBody').getByRole('button', { name: '+ আরও পণ্য' }).click();
  await fill(page, [['পণ্য ৩', choice(HINGE)], ['ইউনিট ৩', '2'], ['দর/ইউনিট ৩', '600']]);
  await save(page);
  expect(asked).toEqual([
    'ব্রাস প্যাডলক ৬০ মিমি — GuardLock: লেখা দর ১৩ ৳, পণ্যের বিক্রয় দর ১,৩৪৫ ৳\n' +
    'কবজা ৪ ইঞ্চি — Tolsen: লেখা দর ৬০০ ৳, পণ্যের বিক্রয় দর ৬০ ৳\n' +
    'দর পণ্যের নিজের দর থেকে অনেক আলাদা। এই দরেই সংরক্ষণ করবেন?',
  ]);
  expect((await readDatabase(page)).sales.map((s: any) => [s.fabricId, s.rate])).toEqual(
    [[PADLOCK.id, 13], [PIPE.id, 320], [HINGE.id, 600]]);
});

// What a save keeps in browser mode: the localStorage copy is exactly a whole
// serialisation of the document after changes to long lists.
import { test, expect, readLocalCopy, sampleDoc, openMenu } from './fixtures';
import { backupDocument, openBooks } from './books-helpers';
import { fill, save } from './trade-helpers';
import { longBooks } from './long-books';

test('the stored copy equals a whole serialisation after a sale and an old expense edited on long lists', async ({ page, web }) => {
  test.setTimeout(120_000);
  await openBooks(page, web.url);
  await openBooks(page, web.url, longBooks(await sampleDoc(page), 2200));
  // The page's document, as its backup button writes it out afresh.
  const whole = async () => JSON.stringify(await backupDocument(page));

  await page.locator('.qgrid').getByRole('button', { name: '+ বিক্রয়' }).click();
  await fill(page, [['ইউনিট', '1']]);
  await save(page);
  expect(await readLocalCopy(page)).toBe(await whole());

  await openMenu(page, 'খরচ হিসাব');
  await page.getByLabel('খুঁজুন', { exact: true }).fill('খরচ-0003');
  await page.locator('#content tbody tr').getByRole('button', { name: 'সম্পাদনা' }).click();
  await fill(page, [['বিবরণ', 'বদলানো খরচ']]);
  await save(page);
  const text = await readLocalCopy(page);
  expect(text).toBe(await whole());
  expect(JSON.parse(text!).expenses.filter((e: any) => e.title === 'বদলানো খরচ')).toHaveLength(1);
});

// Purchases and sales in desktop mode: what reaches the host's state.json,
// and a sale whose save fails.
import { test, expect, loaded, memoryState, openMenu, blockSaves } from './fixtures';
import { fill, save } from './trade-helpers';
import { backupDocument } from './books-helpers';

test('a sale whose save fails changes nothing; saving again records it once in state.json, and a purchase follows it there', async ({ page, host }) => {
  await page.goto(host.url);
  await loaded(page);
  const before = await memoryState(page);
  await openMenu(page, 'বিক্রয় হিসাব');
  await page.locator('#pageActions').getByRole('button', { name: '+ নতুন বিক্রয়' }).click();
  await fill(page, [['ইউনিট', '2'], ['নগদ/পরিশোধ', '10000']]);

  const unblock = blockSaves(host);
  await page.locator('#modalForm').getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#toast')).toHaveText('SAVE_FAILED');
  await expect(page.locator('#toast')).toHaveClass('toast err');
  await expect(page.locator('#modal')).toBeVisible();
  expect(await memoryState(page)).toEqual(before);
  await expect(page.locator('#content tbody tr')).toHaveCount(2);

  unblock();
  await save(page);
  await expect(page.locator('#content tbody tr')).toHaveCount(3);
  let doc = JSON.parse(host.storedText()!);
  expect(doc.fabrics[0]).toMatchObject({ id: 'f1', yards: 10, rolls: 5 });
  expect(doc.customers[0]).toMatchObject({ id: 'c1', totalBuy: 299400, due: 36400 });
  expect(doc.sales.map((s: any) => s.total)).toEqual([14400, 14400, 12800]);

  await page.locator('.qgrid').getByRole('button', { name: '+ ক্রয়' }).click();
  await fill(page, [['বক্স', '1'], ['ইউনিট', '2'], ['দর/ইউনিট', '7200'], ['পরিশোধ', '10000']]);
  await save(page);
  const text = host.storedText()!;
  expect(text).toBe(JSON.stringify(await backupDocument(page)));
  doc = JSON.parse(text);
  expect(doc.fabrics[0]).toMatchObject({ yards: 12, rolls: 6, buyRate: 7200 });
  expect(doc.suppliers[0]).toMatchObject({ totalPurchase: 734400, due: 56400 });
  expect(doc.purchases[0]).toMatchObject({ total: 14400, paid: 10000, due: 4400 });
  // The sales page was current: it is the page drawn again.
  await expect(page.locator('#pageTitle')).toHaveText('বিক্রয় হিসাব');
});

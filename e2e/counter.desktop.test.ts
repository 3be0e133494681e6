// A held bill in desktop mode: kept in the host's state.json, so that it is
// there after a reload, and taken up and saved as a sale from there.
import { test, expect, loaded, openMenu, setMemoryState } from './fixtures';
import { fill, save } from './trade-helpers';
import { smallShop, KARIM, PIPE } from './small-shop';

test('a held bill is kept in state.json, shown after a reload, and saved as a sale that takes it off the list', async ({ page, host }) => {
  await page.goto(host.url);
  await loaded(page);
  await setMemoryState(page, smallShop());
  await openMenu(page, 'বিক্রয় হিসাব');
  const before = JSON.parse(host.storedText()!);
  await page.locator('#pageActions').getByRole('button', { name: '+ নতুন বিক্রয়' }).click();
  await fill(page, [['ক্রেতা', KARIM.name], ['ইউনিট', '2']]);
  await page.locator('#modalBody').getByRole('button', { name: 'বিল রেখে দিন' }).click();
  await expect(page.locator('#toast')).toHaveText('বিল রেখে দেওয়া হয়েছে');
  let doc = JSON.parse(host.storedText()!);
  expect(doc.heldBills).toHaveLength(1);
  expect(doc.heldBills[0]).toMatchObject({ customerId: KARIM.id, items: [{ fabricId: PIPE.id, yards: 2, rate: PIPE.saleRate }] });
  expect(doc.sales).toEqual(before.sales);
  expect(doc.fabrics).toEqual(before.fabrics);

  await page.reload();
  await loaded(page);
  await openMenu(page, 'বিক্রয় হিসাব');
  const held = page.getByRole('region', { name: /রেখে দেওয়া বিল/ });
  await held.getByRole('button', { name: 'আবার খুলুন' }).click();
  await expect(page.locator('#modalBody').getByLabel('ক্রেতা', { exact: true })).toHaveValue(KARIM.id);
  await expect(page.locator('#modalBody').getByLabel('ইউনিট', { exact: true })).toHaveValue('2');
  await save(page);
  await expect(held).toHaveCount(0);
  doc = JSON.parse(host.storedText()!);
  expect(doc.heldBills).toEqual([]);
  expect(doc.sales).toHaveLength(1);
  expect(doc.sales[0]).toMatchObject({ customerId: KARIM.id, fabricId: PIPE.id, yards: 2 });
  expect(doc.fabrics[0].yards).toBe(PIPE.yards - 2);
});

// The form dialog and the record operations, in browser mode, through the
// pages' own forms.
import type { Page } from '@playwright/test';
import {
  test, expect, loaded, adopt, openMenu, openProductForm, fillProductForm, memoryState, readDatabase, readLocalCopy,
  sampleDoc, SAVE_BUTTON,
} from './fixtures';
import { holdDatabase } from './windows-helpers';

// Opens the product stock page, whose cards show how many products there
// are, to see redraws.
async function start(page: Page, url: string) {
  await page.goto(url);
  await loaded(page);
  await openMenu(page, 'পণ্য মজুত');
  await expect(products(page)).toHaveCount(5);
}

function products(page: Page) {
  return page.locator('#content .stock-card');
}

// The edit button of the product card headed `name`.
function editProduct(page: Page, name: string) {
  return products(page).filter({ hasText: name }).getByRole('button', { name: 'সম্পাদনা' });
}

test('a form with an empty field is not submitted and changes nothing', async ({ page, web }) => {
  await start(page, web.url);
  await openProductForm(page);
  await page.getByLabel('কোড', { exact: true }).fill('EMPTY-1');
  await page.getByLabel('বক্স', { exact: true }).fill('2');
  await page.getByRole('button', SAVE_BUTTON).click();
  await expect(page.getByLabel('পণ্যের নাম', { exact: true })).toHaveJSProperty('validity.valueMissing', true);
  await expect(page.locator('#modal')).toBeVisible();
  await expect(page.locator('#toast')).toBeHidden();
  await expect(products(page)).toHaveCount(5);
  expect(await memoryState(page)).toBeNull();
  expect(await readLocalCopy(page)).toBeNull();
});

test('a saved form closes, redraws the current page, confirms, and puts the new record first; numbers take fractions and signs', async ({ page, web }) => {
  await start(page, web.url);
  await openProductForm(page);
  await fillProductForm(page, 'FRACTION-1', '2.75', '-3');
  await page.getByLabel('মোট ইউনিট', { exact: true }).press('Enter');
  await expect(page.locator('#modal')).toBeHidden();
  await expect(products(page)).toHaveCount(6);
  await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');
  await expect(page.locator('#toast')).toHaveClass('toast');
  const first = (await memoryState(page)).fabrics[0];
  expect([first.code, first.rolls, first.yards, first.godown]).toEqual(
    ['FRACTION-1', 2.75, -3, 'প্রধান হার্ডওয়্যার দোকান']);
});

test('a refused operation or a failed save keeps the dialog and its entries and leaves the document as it was', async ({ page, web }) => {
  // A browser without a database, whose localStorage refuses a write without
  // saying why while the test asks it to: the save then fails after the sale
  // has been made in the page, and the sale must not stay behind.
  await page.addInitScript(() => {
    Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true });
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key: string, value: string) {
      if ((window as any).storageRefuses) throw new Error();
      return setItem.call(this, key, value);
    };
  });
  // [units sold, whether the storage refuses, message shown]
  const cases: [string, boolean, string][] = [
    ['50', false, 'পণ্যের স্টক পর্যাপ্ত নয়'],
    ['5', true, 'সংরক্ষণ হয়নি'],
  ];
  await page.goto(web.url);
  await loaded(page);
  await openMenu(page, 'বিক্রয় হিসাব');
  const rows = page.locator('#content tbody tr');
  await expect(rows).toHaveCount(2);
  for (const [units, refuses, shown] of cases) {
    await page.evaluate((r) => { (window as any).storageRefuses = r; }, refuses);
    await page.locator('#pageActions').getByRole('button', { name: '+ নতুন বিক্রয়' }).click();
    await page.locator('#modalBody').getByLabel('ইউনিট', { exact: true }).fill(units);
    await page.getByRole('button', SAVE_BUTTON).click();
    await expect(page.locator('#toast')).toHaveText(shown);
    await expect(page.locator('#toast')).toHaveClass('toast err');
    await expect(page.locator('#modal')).toBeVisible();
    await expect(page.locator('#modalBody').getByLabel('ইউনিট', { exact: true })).toHaveValue(units);
    await expect(page.getByRole('button', SAVE_BUTTON)).toBeEnabled();
    await expect(rows).toHaveCount(2);
    expect(await readLocalCopy(page)).toBeNull();
    await page.getByRole('button', { name: 'বাতিল' }).click();
  }
  // Sold once more with a storage that takes it: one sale, and the stock
  // falls by its units alone.
  await page.evaluate(() => { (window as any).storageRefuses = false; });
  await page.locator('#pageActions').getByRole('button', { name: '+ নতুন বিক্রয়' }).click();
  await page.locator('#modalBody').getByLabel('ইউনিট', { exact: true }).fill('5');
  await page.getByRole('button', SAVE_BUTTON).click();
  await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');
  await expect(rows).toHaveCount(3);
  const stored = await memoryState(page);
  const sample = await sampleDoc(page);
  expect(stored.sales).toHaveLength(3);
  expect(stored.fabrics[0].yards).toBe(sample.fabrics[0].yards - 5);
  expect(stored.sales.slice(1)).toEqual(sample.sales);
});

test('a double click on save while the save is under way saves once', async ({ page, web }) => {
  await start(page, web.url);
  await openProductForm(page);
  await fillProductForm(page, 'ONCE-1', '1', '1');
  const release = await holdDatabase(page);
  await page.getByRole('button', SAVE_BUTTON).dblclick();
  await expect(page.getByRole('button', SAVE_BUTTON)).toBeDisabled();
  await page.getByLabel('মোট ইউনিট', { exact: true }).press('Enter');
  await release();
  await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');
  await expect(page.locator('#modal')).toBeHidden();
  const codes = (await memoryState(page)).fabrics.map((f: any) => f.code);
  expect(codes.filter((c: string) => c === 'ONCE-1')).toHaveLength(1);
  expect(JSON.parse((await readLocalCopy(page))!).fabrics).toHaveLength(6);
  // The next dialog starts with its save button live again.
  await openProductForm(page);
  await expect(page.getByRole('button', SAVE_BUTTON)).toBeEnabled();
});

test('closing or cancelling saves nothing, and the form opens again with the stored values', async ({ page, web }) => {
  const name = 'রহিম "বড়" <স্টোর> & সন্স';
  await start(page, web.url);
  const doc = await sampleDoc(page);
  doc.fabrics[1].name = name;
  await adopt(page, doc);
  await openMenu(page, 'পণ্য মজুত');
  const nameField = page.getByLabel('পণ্যের নাম', { exact: true });
  for (const close of ['বাতিল', 'বন্ধ করুন']) {
    await editProduct(page, name).click();
    await expect(page.locator('#modalTitle')).toHaveText('পণ্য সম্পাদনা');
    await expect(nameField).toHaveValue(name);
    await nameField.fill('অন্য নাম');
    await page.getByRole('button', { name: close, exact: true }).click();
    await expect(page.locator('#modal')).toBeHidden();
    await expect(page.locator('#toast')).toBeHidden();
  }
  await editProduct(page, name).click();
  await expect(nameField).toHaveValue(name);
  expect(await readDatabase(page)).toEqual(doc);
  expect(await readLocalCopy(page)).toBeNull();
});

test('a list submits exactly the chosen text, and the first entry when the stored value is not among them', async ({ page, web }) => {
  await start(page, web.url);
  const options = ['প্রধান  দোকান ', 'গুদাম & <২>', 'তৃতীয়'];
  const doc = await sampleDoc(page);
  doc.godowns = options.map((name, i) => ({ ...doc.godowns[0], id: `g${i + 1}`, name }));
  // [product's stored store, entry shown and submitted]
  const cases: [string, string][] = [
    ['গুদাম & <২>', 'গুদাম & <২>'],
    ['বন্ধ হয়ে যাওয়া গুদাম', 'প্রধান  দোকান '],
  ];
  doc.fabrics = doc.fabrics.slice(0, cases.length).map((f: any, i: number) => ({ ...f, godown: cases[i][0] }));
  await adopt(page, doc);
  await openMenu(page, 'পণ্য মজুত');
  for (const [i, [stored, want]] of cases.entries()) {
    await editProduct(page, doc.fabrics[i].name).click();
    const list = page.getByLabel('শাখা/গুদাম', { exact: true });
    await expect(list.locator('option')).toHaveText(options.map((o) => o.trim().replace(/\s+/g, ' ')));
    await page.getByRole('button', SAVE_BUTTON).click();
    await expect(page.locator('#modal')).toBeHidden();
    expect((await memoryState(page)).fabrics[i].godown, stored).toBe(want);
  }
  // An empty list submits nothing: the product is kept without a store.
  doc.godowns = [];
  await adopt(page, doc);
  await openProductForm(page);
  await expect(page.getByLabel('শাখা/গুদাম', { exact: true }).locator('option')).toHaveCount(0);
  await fillProductForm(page, 'NO-STORE-1', '1', '1');
  await page.getByRole('button', SAVE_BUTTON).click();
  await expect(page.locator('#modal')).toBeHidden();
  const added = (await memoryState(page)).fabrics[0];
  expect([added.code, added.godown]).toEqual(['NO-STORE-1', '']);
});

test('an edited record stays in its place and a new one goes first', async ({ page, web }) => {
  await page.goto(web.url);
  await loaded(page);
  await openMenu(page, 'খরচ হিসাব');
  await page.locator('#content tbody tr').filter({ hasText: 'সাপ্তাহিক মজুরি' }).getByRole('button', { name: 'সম্পাদনা' }).click();
  await page.getByLabel('বিবরণ', { exact: true }).fill('বদলানো');
  await page.getByRole('button', SAVE_BUTTON).click();
  await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');
  await page.locator('#pageActions').getByRole('button', { name: '+ খরচ যোগ' }).click();
  await page.getByLabel('বিবরণ', { exact: true }).fill('নতুন');
  await page.getByLabel('পরিমাণ', { exact: true }).fill('10');
  await page.getByLabel('নোট', { exact: true }).fill('নগদ');
  await page.getByRole('button', SAVE_BUTTON).click();
  await expect(page.locator('#modal')).toBeHidden();
  const expenses = (await memoryState(page)).expenses;
  expect(expenses.map((e: any) => `${e.id}:${e.title}`).slice(1)).toEqual(
    ['e1:ঢাকা থেকে মালামাল আনার পরিবহন খরচ', 'e2:বদলানো', 'e3:সেপ্টেম্বর ভাড়া']);
  expect(expenses[0].title).toBe('নতুন');
  expect(expenses[0].id).toMatch(/^E-/);
});

test('delete asks first, then removes every record with the id, saves, redraws and confirms', async ({ page, web }) => {
  await start(page, web.url);
  const doc = await sampleDoc(page);
  // The paint without stock (no record names it), listed twice with one id.
  Object.assign(doc.fabrics[2], { rolls: 0, yards: 0 });
  doc.fabrics.push({ ...doc.fabrics[2] });
  await adopt(page, doc);
  await openMenu(page, 'পণ্য মজুত');
  await expect(products(page)).toHaveCount(6);
  const remove = products(page).filter({ hasText: doc.fabrics[2].name }).first().getByRole('button', { name: 'মুছুন' });

  page.once('dialog', (d) => {
    expect(d.message()).toBe('ইমালশন পেইন্ট ১৮ লিটার (ColorCoat) — মুছবেন?');
    void d.dismiss();
  });
  await remove.click();
  await expect(products(page)).toHaveCount(6);
  expect((await memoryState(page)).fabrics).toHaveLength(6);
  await expect(page.locator('#toast')).toBeHidden();

  page.once('dialog', (d) => void d.accept());
  await remove.click();
  await expect(page.locator('#toast')).toHaveText('মুছে ফেলা হয়েছে');
  await expect(products(page)).toHaveCount(4);
  expect((await memoryState(page)).fabrics.map((f: any) => f.id)).toEqual(['f1', 'f2', 'f4', 'f5']);
  expect(JSON.parse((await readLocalCopy(page))!).fabrics).toHaveLength(4);
});

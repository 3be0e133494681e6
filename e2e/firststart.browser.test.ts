// A shop's first start (nothing stored yet): the question of how to begin,
// the demo under its banner, the shop's own empty books; and the inputs a
// record cannot do without, refused in Bengali beside the field.
import type { Page } from '@playwright/test';
import { test, expect, loaded, openApp, openMenu, memoryState, FIRST_START_TITLE, SEE_DEMO } from './fixtures';

const START = 'খাতা শুরু করুন';
const BANNER = 'ডেমো খাতা';

function question(page: Page) {
  return page.getByRole('dialog', { name: FIRST_START_TITLE });
}

test('a first start asks how to begin; the shop\'s own books start empty with its name, address and phone, and the question does not come back', async ({ page, web }) => {
  await page.goto(web.url);
  await loaded(page, 'ask');
  await expect(question(page)).toBeVisible();
  await expect(question(page).getByLabel('দোকানের নাম')).toBeFocused();
  await expect(question(page).getByRole('button', { name: SEE_DEMO })).toBeVisible();
  // The name is required: refused in Bengali beside it, nothing stored.
  await question(page).getByRole('button', { name: START }).click();
  const name = question(page).getByLabel('দোকানের নাম');
  await expect(name).toHaveAttribute('aria-invalid', 'true');
  await expect(name).toHaveAccessibleDescription('এই ঘরটি পূরণ করুন');
  await expect(name).toBeFocused();
  expect(await memoryState(page)).toBeNull();

  await name.fill('করিম হার্ডওয়্যার');
  await question(page).getByLabel('ঠিকানা').fill('স্টেশন রোড, রংপুর');
  await question(page).getByLabel('ফোন').fill('01700000001');
  await question(page).getByRole('button', { name: START }).click();
  await expect(page.locator('#toast')).toHaveText('নিজের খাতা শুরু হয়েছে');
  await expect(question(page)).toBeHidden();
  await expect(page.locator('#brandName')).toHaveText('করিম হার্ডওয়্যার');
  await expect(page.getByRole('region', { name: BANNER })).toBeHidden();
  const doc = await memoryState(page);
  expect([doc.settings.businessName, doc.settings.address, doc.settings.phone, doc.settings.demo])
    .toEqual(['করিম হার্ডওয়্যার', 'স্টেশন রোড, রংপুর', '01700000001', undefined]);
  for (const key of ['godowns', 'fabrics', 'customers', 'suppliers', 'purchases', 'sales', 'payments', 'expenses', 'returns']) {
    expect(doc[key], key).toEqual([]);
  }

  await page.reload();
  await loaded(page, 'ask');
  await expect(question(page)).toBeHidden();
  await expect(page.locator('#brandName')).toHaveText('করিম হার্ডওয়্যার');
});

test('the demo shows under a banner that stays after a change and a reload, and the banner starts the shop\'s own books', async ({ page, web }) => {
  await openApp(page, web.url);
  const banner = page.getByRole('region', { name: BANNER });
  await expect(banner).toBeVisible();
  // A change in the demo stores the demo's books, still marked as the demo.
  await openMenu(page, 'খরচ হিসাব');
  await page.locator('#pageActions').getByRole('button', { name: '+ খরচ যোগ' }).click();
  await page.getByLabel('বিবরণ', { exact: true }).fill('চা');
  await page.getByLabel('পরিমাণ', { exact: true }).fill('20');
  await page.keyboard.press('Enter');
  await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');
  await page.reload();
  await loaded(page, 'ask');
  await expect(question(page)).toBeHidden();
  await expect(banner).toBeVisible();

  await banner.getByRole('button', { name: 'নিজের খাতা শুরু করুন' }).click();
  await expect(question(page)).toBeVisible();
  await expect(question(page).getByRole('button', { name: 'বাতিল', exact: true })).toBeVisible();
  await question(page).getByLabel('দোকানের নাম').fill('নতুন দোকান');
  await question(page).getByRole('button', { name: START }).click();
  await expect(page.locator('#toast')).toHaveText('নিজের খাতা শুরু হয়েছে');
  await expect(banner).toBeHidden();
  const doc = await memoryState(page);
  expect([doc.settings.businessName, doc.expenses, doc.sales]).toEqual(['নতুন দোকান', [], []]);
});

test('only what a record cannot do without is required: a walk-in customer without a phone, an expense without a note and a new customer without earlier purchases are saved', async ({ page, web }) => {
  await openApp(page, web.url);
  // [page, button, entries, where the record goes, what it holds]
  const cases: [string, string, [string, string][], string, Record<string, unknown>][] = [
    ['গ্রাহক/ক্রেতা', '+ ক্রেতা যোগ', [['নাম', 'পথচারী ক্রেতা'], ['মোট কেনা', ''], ['শেষ কেনা', '']],
      'customers', { name: 'পথচারী ক্রেতা', phone: '', totalBuy: 0, lastBuy: '' }],
    ['খরচ হিসাব', '+ খরচ যোগ', [['বিবরণ', 'চা-নাস্তা'], ['পরিমাণ', '40']],
      'expenses', { title: 'চা-নাস্তা', amount: 40, note: '' }],
    ['সাপ্লায়ার', '+ সাপ্লায়ার যোগ', [['নাম', 'নতুন সাপ্লায়ার']],
      'suppliers', { name: 'নতুন সাপ্লায়ার', phone: '', address: '' }],
  ];
  for (const [menu, button, entries, list, holds] of cases) {
    await openMenu(page, menu);
    await page.locator('#pageActions').getByRole('button', { name: button }).click();
    for (const [label, value] of entries) await page.locator('#modalBody').getByLabel(label, { exact: true }).fill(value);
    await page.keyboard.press('Enter');
    await expect(page.locator('#toast'), button).toHaveText('তথ্য সংরক্ষণ হয়েছে');
    expect((await memoryState(page))[list][0]).toMatchObject(holds);
  }
  // A product without a name, a sale without units: refused beside the field,
  // in Bengali, never with the browser's own English bubble.
  const refusals: [string, string, string][] = [
    ['পণ্য মজুত', '+ পণ্য স্টক', 'পণ্যের নাম'],
    ['বিক্রয় হিসাব', '+ নতুন বিক্রয়', 'ইউনিট'],
  ];
  for (const [menu, button, label] of refusals) {
    await openMenu(page, menu);
    const before = await memoryState(page);
    await page.locator('#pageActions').getByRole('button', { name: button }).click();
    const input = page.locator('#modalBody').getByLabel(label, { exact: true });
    await input.fill('');
    await page.locator('#modalForm').getByRole('button', { name: 'সংরক্ষণ' }).click();
    await expect(input, label).toHaveAttribute('aria-invalid', 'true');
    await expect(input).toHaveAccessibleDescription('এই ঘরটি পূরণ করুন');
    await expect(page.locator('#modalForm')).toHaveAttribute('novalidate', '');
    await expect(page.locator('#toast')).toBeHidden();
    expect(await memoryState(page)).toEqual(before);
    await page.keyboard.press('Escape');
  }
});

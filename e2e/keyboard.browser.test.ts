// The counter's keyboard: dialogs that take and give back the focus, filter
// boxes that move on with Enter, the shortcuts, and a whole sale by keys.
import type { Page } from '@playwright/test';
import { test, expect, openApp, openMenu, memoryState, sampleDoc } from './fixtures';

// The keyboard as a user works it, counting every key: a chord (Alt+S) is
// one keystroke, a typed text as many as its characters.
function countingKeys(page: Page) {
  let count = 0;
  return {
    press: async (key: string) => { count += 1; await page.keyboard.press(key); },
    type: async (text: string) => { count += [...text].length; await page.keyboard.type(text); },
    get count() { return count; },
  };
}

// Whether the focus is inside the open dialog.
function focusInDialog(page: Page): Promise<boolean> {
  return page.evaluate(() => Boolean(document.activeElement?.closest('#modal')));
}

test('a three-item sale with a discount and a partial payment goes from the dashboard to the saved toast in at most 40 keystrokes', async ({ page, web }) => {
  await openApp(page, web.url);
  const keys = countingKeys(page);
  await keys.press('Alt+S');
  await expect(page.locator('#modalTitle')).toHaveText('নতুন বিক্রয়');
  // The day is today's already: the focus starts at the customer's filter.
  await expect(page.getByRole('searchbox', { name: 'নাম বা ফোন দিয়ে খুঁজুন' })).toBeFocused();
  await keys.type('018');
  await keys.press('Enter');
  await keys.type('dri');
  await keys.press('Enter');
  await keys.type('2');
  await keys.press('Alt+A');
  await keys.type('pip');
  await keys.press('Enter');
  await keys.type('10');
  await keys.press('Alt+A');
  await keys.type('loc');
  await keys.press('Enter');
  await keys.type('1');
  for (let i = 0; i < 5; i += 1) await keys.press('Tab');
  await expect(page.getByLabel('ছাড় (পুরো বিলে, টাকা)')).toBeFocused();
  await keys.type('50');
  await keys.press('Tab');
  await keys.type('500');
  await keys.press('Enter');
  await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');
  expect(keys.count).toBeLessThanOrEqual(40);

  const sales = (await memoryState(page)).sales.slice(0, 3);
  expect(sales.map((s: any) => [s.customerId, s.fabricId, s.yards])).toEqual([
    ['c2', 'f1', 2], ['c2', 'f2', 10], ['c2', 'f4', 1],
  ]);
  const sum = (key: string) => sales.reduce((n: number, s: any) => n + s[key], 0);
  expect([sum('total'), sum('paid'), sum('due')]).toEqual([18430, 500, 17930]);
});

test('a dialog takes the focus into its first field, keeps Tab and Shift+Tab inside, and gives it back to its button', async ({ page, web }) => {
  await openApp(page, web.url);
  await openMenu(page, 'পণ্য মজুত');
  const opener = page.locator('#pageActions').getByRole('button', { name: '+ পণ্য স্টক' });
  // [how the dialog closes]
  const closings: [string, () => Promise<void>][] = [
    ['Escape', () => page.keyboard.press('Escape')],
    ['the close button', () => page.getByRole('button', { name: 'বন্ধ করুন' }).click()],
    ['cancel', () => page.getByRole('button', { name: 'বাতিল', exact: true }).click()],
    ['a save', async () => {
      await page.getByLabel('পণ্যের নাম', { exact: true }).fill('কীবোর্ডের পণ্য');
      await page.getByLabel('মোট ইউনিট', { exact: true }).fill('3');
      await page.keyboard.press('Enter');
      await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');
    }],
  ];
  for (const [how, close] of closings) {
    await opener.focus();
    await page.keyboard.press('Enter');
    await expect(page.getByLabel('কোড', { exact: true }), how).toBeFocused();
    // The window behind is out of reach: Tab goes round the dialog alone.
    await expect(page.locator('#appWindow')).toHaveJSProperty('inert', true);
    for (let i = 0; i < 16; i += 1) {
      await page.keyboard.press('Tab');
      expect(await focusInDialog(page), `${how}: Tab ${i + 1}`).toBe(true);
    }
    await page.getByRole('button', { name: 'বন্ধ করুন' }).focus();
    await page.keyboard.press('Shift+Tab');
    await expect(page.locator('#modalForm').getByRole('button', { name: 'সংরক্ষণ' })).toBeFocused();
    await page.keyboard.press('Tab');
    await expect(page.getByRole('button', { name: 'বন্ধ করুন' })).toBeFocused();
    await page.getByLabel('কোড', { exact: true }).focus();
    await close();
    await expect(page.locator('#modal')).toBeHidden();
    await expect(opener, how).toBeFocused();
    await expect(page.locator('#appWindow')).toHaveJSProperty('inert', false);
  }
});

test('Enter in a filter box chooses the first match and moves to the next field; it never submits the form', async ({ page, web }) => {
  await openApp(page, web.url, { menu: 'বিক্রয় হিসাব' });
  await page.locator('#pageActions').getByRole('button', { name: '+ নতুন বিক্রয়' }).click();
  const body = page.locator('#modalBody');
  await body.getByRole('searchbox', { name: 'নাম বা ফোন দিয়ে খুঁজুন' }).fill('করিম');
  await page.keyboard.press('Enter');
  await expect(body.getByLabel('ক্রেতা', { exact: true })).toHaveValue('c2');
  await expect(body.getByRole('searchbox', { name: 'নাম, ব্র্যান্ড বা কোড দিয়ে খুঁজুন' })).toBeFocused();
  await page.keyboard.type('তালা');
  await page.keyboard.press('Enter');
  await expect(body.getByLabel('পণ্য', { exact: true })).toHaveValue('f4');
  await expect(body.getByLabel('ইউনিট', { exact: true })).toBeFocused();
  // A filter that matches nothing stays where it is.
  await body.getByRole('searchbox', { name: 'নাম, ব্র্যান্ড বা কোড দিয়ে খুঁজুন' }).fill('নেই-এমন');
  await page.keyboard.press('Enter');
  await expect(body.getByRole('searchbox', { name: 'নাম, ব্র্যান্ড বা কোড দিয়ে খুঁজুন' })).toBeFocused();
  await expect(page.locator('#modal')).toBeVisible();
  await expect(page.locator('#toast')).toBeHidden();
  expect(await memoryState(page)).toBeNull();
});

test('Alt+S, Alt+P and Alt+C open a sale, a purchase and a collection, shown in the buttons\' titles; "/" goes to the page\'s search', async ({ page, web }) => {
  await openApp(page, web.url);
  // [keys, the quick button, its title, the dialog's title]
  const cases: [string, string, string, string][] = [
    ['Alt+S', '+ বিক্রয়', 'নতুন বিক্রয় (Alt+S)', 'নতুন বিক্রয়'],
    ['Alt+P', '+ ক্রয়', 'নতুন ক্রয় (Alt+P)', 'নতুন ক্রয়'],
    ['Alt+C', '+ আদায়', 'বাকি আদায় (Alt+C)', 'বাকি আদায়: ক্রেতা বাছাই'],
  ];
  for (const [keys, button, hint, title] of cases) {
    await expect(page.locator('.qgrid').getByRole('button', { name: button, exact: true })).toHaveAttribute('title', hint);
    await page.keyboard.press(keys);
    await expect(page.locator('#modalTitle'), keys).toHaveText(title);
    await page.keyboard.press('Escape');
    await expect(page.locator('#modal')).toBeHidden();
  }
  // The collection: the customer who owes chosen by the filter, then the amount.
  await page.keyboard.press('Alt+C');
  await page.keyboard.type('করিম');
  await page.keyboard.press('Enter');
  await expect(page.locator('#modalForm').getByRole('button', { name: 'পরবর্তী' })).toBeFocused();
  await page.keyboard.press('Enter');
  await expect(page.locator('#modalTitle')).toHaveText('বাকি আদায়');
  await expect(page.locator('#modalBody .notice')).toContainText('আব্দুল করিম');
  await page.getByLabel('আদায়ের পরিমাণ').fill('500');
  await page.keyboard.press('Enter');
  await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');
  const doc = await memoryState(page);
  expect([doc.payments[0].partyId, doc.payments[0].amount, doc.payments[0].note]).toEqual(['c2', 500, '']);

  await openMenu(page, 'বিক্রয় হিসাব');
  const search = page.getByRole('searchbox', { name: 'খুঁজুন' });
  await expect(search).toHaveAttribute('title', 'খুঁজুন (/)');
  await page.locator('#pageTitle').click();
  await page.keyboard.press('/');
  await expect(search).toBeFocused();
  await expect(search).toHaveValue('');
});

test('the frame\'s restore is reached and used by keyboard', async ({ page, web }) => {
  // Asked for before the page opens, so that the chooser is caught.
  const chooser = page.waitForEvent('filechooser');
  await openApp(page, web.url);
  await page.getByRole('button', { name: 'ব্যাকআপ' }).focus();
  await page.keyboard.press('Tab');
  const restore = page.getByRole('button', { name: 'রিস্টোর', exact: true });
  await expect(restore).toBeFocused();
  await page.keyboard.press('Enter');
  await (await chooser).setFiles({
    name: 'backup.json', mimeType: 'application/json', buffer: Buffer.from(JSON.stringify(await sampleDoc(page))),
  });
  await expect(page.locator('#toast')).toContainText('রিস্টোর সম্পন্ন');
});

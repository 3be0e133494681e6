// The automatic accessibility check (axe-core) on every page and every
// dialog, at a counter's screen and at a phone's: nothing serious or
// critical.
import type { Page } from '@playwright/test';
import { test, expect, loaded, openMenu, FIRST_START_TITLE } from './fixtures';
import { seriousFindings } from './a11y-helpers';

const WIDTHS = [
  ['counter', { width: 1366, height: 768 }],
  ['phone', { width: 390, height: 844 }],
] as const;

const PAGES = [
  'ড্যাশবোর্ড', 'শাখা ও গুদাম', 'পণ্য মজুত', 'ক্রয় হিসাব', 'বিক্রয় হিসাব', 'গ্রাহক/ক্রেতা', 'সাপ্লায়ার',
  'বাকি আদায়/পরিশোধ', 'খরচ হিসাব', 'রিপোর্ট', 'সেটিংস',
];

// The dialogs, each opened from the page that offers it: [page, button].
const DIALOGS: [string, string][] = [
  ['ড্যাশবোর্ড', '+ বিক্রয়'],
  ['ড্যাশবোর্ড', '+ ক্রয়'],
  ['শাখা ও গুদাম', '+ শাখা/গুদাম যোগ'],
  ['পণ্য মজুত', '+ পণ্য স্টক'],
  ['পণ্য মজুত', 'লেবেল প্রিন্ট'],
  ['গ্রাহক/ক্রেতা', '+ ক্রেতা যোগ'],
  ['গ্রাহক/ক্রেতা', 'আদায়'],
  ['সাপ্লায়ার', '+ সাপ্লায়ার যোগ'],
  ['সাপ্লায়ার', 'পরিশোধ'],
  ['বিক্রয় হিসাব', 'ফেরত/বাতিল'],
  ['খরচ হিসাব', '+ খরচ যোগ'],
  ['সেটিংস', 'খালি খাতা শুরু করুন'],
];

async function expectClean(page: Page, where: string) {
  expect(await seriousFindings(page), where).toEqual([]);
}

for (const [name, viewport] of WIDTHS) {
  test.describe(`at the ${name}'s width`, () => {
    test.use({ viewport });

    test('the first start\'s question and every page show nothing serious to assistive technology', async ({ page, web }) => {
      await page.goto(web.url);
      await loaded(page, 'ask');
      await expect(page.getByRole('dialog', { name: FIRST_START_TITLE })).toBeVisible();
      await expectClean(page, 'first start');
      await page.getByRole('button', { name: 'ডেমো দেখুন' }).click();
      for (const label of PAGES) {
        await openMenu(page, label);
        await expectClean(page, label);
      }
    });

    test('every dialog shows nothing serious to assistive technology', async ({ page, web }) => {
      await page.goto(web.url);
      await loaded(page);
      for (const [label, button] of DIALOGS) {
        await openMenu(page, label);
        await page.locator('#pageActions, #content').getByRole('button', { name: button, exact: true }).first().click();
        await expect(page.locator('#modal')).toBeVisible();
        await expectClean(page, `${label}: ${button}`);
        await page.keyboard.press('Escape');
        await expect(page.locator('#modal')).toBeHidden();
      }
    });
  });
}

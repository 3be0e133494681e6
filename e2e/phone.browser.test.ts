// The phone, 390 px wide: no page scrolls sideways, lists are cards whose
// figures carry their headings, the menu shows every entry, and a sale can
// be found, its due seen and a collection entered.
import type { Page } from '@playwright/test';
import { test, expect, openApp, openMenu, memoryState } from './fixtures';

test.use({ viewport: { width: 390, height: 844 } });

const PAGES = [
  'ড্যাশবোর্ড', 'শাখা ও গুদাম', 'পণ্য মজুত', 'ক্রয় হিসাব', 'বিক্রয় হিসাব', 'গ্রাহক/ক্রেতা', 'সাপ্লায়ার',
  'বাকি আদায়/পরিশোধ', 'খরচ হিসাব', 'রিপোর্ট', 'সেটিংস',
];

function sideways(page: Page): Promise<number> {
  return page.evaluate(() => document.scrollingElement!.scrollWidth - window.innerWidth);
}

// The label a card shows before a cell's figure.
function cellLabel(page: Page, row: number, column: number): Promise<string> {
  return page.locator('#content tbody tr').nth(row).locator('td').nth(column)
    .evaluate((td) => getComputedStyle(td, '::before').content);
}

test('no page scrolls sideways, and every menu entry is in sight without scrolling', async ({ page, web }) => {
  await openApp(page, web.url);
  const entries = page.locator('#sidebar .navbtn');
  await expect(entries).toHaveCount(PAGES.length);
  for (const box of await entries.evaluateAll((els) => els.map((el) => el.getBoundingClientRect().toJSON()))) {
    expect(box.left).toBeGreaterThanOrEqual(0);
    expect(box.right).toBeLessThanOrEqual(390);
    expect(box.bottom).toBeLessThanOrEqual(844);
  }
  for (const label of PAGES) {
    await openMenu(page, label);
    expect(await sideways(page), label).toBeLessThanOrEqual(0);
    const frames = await page.locator('#content .tablewrap').evaluateAll((els) =>
      els.map((el) => el.scrollWidth - el.clientWidth));
    for (const over of frames) expect(over, label).toBeLessThanOrEqual(0);
  }
});

test('a sale is found by its search, its due read on its card, and a collection entered, all without sideways scrolling', async ({ page, web }) => {
  await openApp(page, web.url, { menu: 'বিক্রয় হিসাব' });
  await page.getByRole('searchbox', { name: 'খুঁজুন' }).fill('INV-2026-098');
  const cards = page.locator('#content tbody tr');
  await expect(cards).toHaveCount(1);
  const due = cards.locator('td[data-label="বাকি"]');
  await expect(due).toHaveText('৪,৪০০ ৳');
  await expect(due).toBeInViewport();
  expect(await cellLabel(page, 0, 0)).toBe('"চালান"');
  expect(await sideways(page)).toBeLessThanOrEqual(0);

  await openMenu(page, 'গ্রাহক/ক্রেতা');
  await cards.filter({ hasText: 'মেসার্স রহমান কনস্ট্রাকশন' }).getByRole('button', { name: 'আদায়' }).click();
  await page.getByLabel('আদায়ের পরিমাণ').fill('4400');
  expect(await sideways(page)).toBeLessThanOrEqual(0);
  await page.locator('#modalForm').getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');
  expect((await memoryState(page)).payments[0]).toMatchObject({ partyId: 'c1', amount: 4400 });
  expect(await sideways(page)).toBeLessThanOrEqual(0);
});

test('the offer to print a sale\'s invoice goes away when another page opens', async ({ page, web }) => {
  await openApp(page, web.url, { menu: 'বিক্রয় হিসাব' });
  await page.locator('#pageActions').getByRole('button', { name: '+ নতুন বিক্রয়' }).click();
  await page.locator('#modalBody').getByLabel('ইউনিট', { exact: true }).fill('1');
  await page.keyboard.press('Enter');
  const offer = page.getByRole('dialog', { name: /^বিক্রয় সংরক্ষণ হয়েছে/ });
  await expect(offer).toBeVisible();
  await openMenu(page, 'গ্রাহক/ক্রেতা');
  await expect(offer).toBeHidden();
});

// The printed sale invoice, a blocked invoice window, and document texts that
// look like markup on the stock, purchase and sale pages, in browser mode.
import type { BrowserContext, Page } from '@playwright/test';
import { test, expect, memoryState, openMenu, sampleDoc } from './fixtures';
import { start, fill, save, stored } from './trade-helpers';

const SALES = 'বিক্রয় হিসাব';

// Every window of the context counts its print calls instead of printing.
async function countPrints(context: BrowserContext): Promise<void> {
  await context.addInitScript(() => {
    const w = window as any;
    w.prints = 0;
    w.print = () => { w.prints += 1; };
  });
}

async function openInvoice(page: Page, row: number): Promise<Page> {
  const popup = page.waitForEvent('popup');
  await page.locator('#content tbody tr').nth(row).getByRole('button', { name: 'প্রিন্ট' }).click();
  const win = await popup;
  await win.waitForLoadState();
  return win;
}

test('the invoice window is one page with the shop\'s current details and the sale\'s eight rows, and prints at once', async ({ page, web, context }) => {
  await countPrints(context);
  await start(page, web.url, { menu: SALES });
  // The details printed are those in the settings now, not at the time of the sale.
  await page.evaluate(() => {
    Object.assign((window as any).eval('state').settings,
      { businessName: 'করিম হার্ডওয়্যার', address: 'স্টেশন রোড, রংপুর', phone: '01822333444' });
  });
  const win = await openInvoice(page, 1);
  await expect(win).toHaveTitle('INV-2026-099');
  expect(await win.evaluate(() => document.characterSet)).toBe('UTF-8');
  await expect(win.locator('body > *')).toHaveCount(6);
  await expect(win.locator('body > h2')).toHaveText('করিম হার্ডওয়্যার');
  expect(await win.locator('body > p').innerHTML()).toBe('স্টেশন রোড, রংপুর<br>01822333444');
  await expect(win.locator('body > hr')).toHaveCount(1);
  await expect(win.locator('body > h3')).toHaveText('বিক্রয় চালান INV-2026-099');
  const date = await page.evaluate(() => (window as any).fmtDate('2026-09-21'));
  await expect(win.locator('tr th')).toHaveText(['ক্রেতা', 'তারিখ', 'পণ্য', 'পরিমাণ', 'দর', 'মোট', 'পরিশোধ', 'বাকি']);
  await expect(win.locator('tr td')).toHaveText(['নিউ হোম বিল্ডার্স', date, 'ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)',
    '৪০ ইউনিট', '৩২০ ৳', '১২,৮০০ ৳', '১২,৮০০ ৳', '০ ৳']);
  await expect(win.locator('body > script')).toHaveCount(1);
  expect(await win.evaluate(() => (window as any).prints)).toBe(1);
  // Its own plain print look, whatever the app's theme.
  await expect(win.locator('body')).toHaveCSS('padding', '30px');
  await expect(win.locator('body')).toHaveCSS('font-family', 'Arial, sans-serif');
  await expect(win.locator('table')).toHaveCSS('border-collapse', 'collapse');
  await expect(win.locator('td').first()).toHaveCSS('border', '1px solid rgb(187, 187, 187)');
  await expect(win.locator('th').first()).toHaveCSS('padding', '9px');
  await expect(win.locator('h2')).toHaveCSS('margin-bottom', '4px');
  expect(await win.evaluate(() => [innerWidth, innerHeight])).toEqual([720, 760]);

  // Each press opens a further window; the first stays open.
  const again = await openInvoice(page, 0);
  await expect(again).toHaveTitle('INV-2026-098');
  await expect(again.locator('tr td').nth(7)).toHaveText('৪,৪০০ ৳');
  expect(win.isClosed()).toBe(false);
  expect(await stored(page)).toBeNull();
});

test('a blocked invoice window shows an error toast saying pop-ups must be allowed, and changes nothing', async ({ page, web, context }) => {
  // What the browser gives when it blocks a pop-up: no window.
  await context.addInitScript(() => { window.open = () => null; });
  await start(page, web.url, { menu: SALES });
  const before = await memoryState(page);
  let popups = 0;
  context.on('page', () => { popups += 1; });
  await page.locator('#content tbody tr').nth(0).getByRole('button', { name: 'প্রিন্ট' }).click();
  await expect(page.locator('#toast')).toHaveText('চালান উইন্ডো খোলা যায়নি: এই অ্যাপের জন্য পপ-আপ চালু করুন');
  await expect(page.locator('#toast')).toHaveClass('toast err');
  await expect(page.locator('#content tbody tr')).toHaveCount(2);
  await expect(page.locator('#pageTitle')).toHaveText(SALES);
  expect(await memoryState(page)).toEqual(before);
  expect(await stored(page)).toBeNull();
  expect(popups).toBe(0);
});

const HOSTILE = '<img src=x onerror=window.__pwned=1>';
const HOSTILE_ID = '"><img src=x onerror=window.__pwned=2>';

test('texts and ids that look like markup show as text on every page, form and invoice, and never run', async ({ page, web, context }) => {
  await countPrints(context);
  await page.goto(web.url);
  const doc = await sampleDoc(page);
  Object.assign(doc.settings, { businessName: HOSTILE, address: HOSTILE, phone: HOSTILE });
  Object.assign(doc.godowns[0], { id: HOSTILE_ID, name: HOSTILE, location: HOSTILE, manager: HOSTILE, status: HOSTILE });
  Object.assign(doc.fabrics[0], {
    id: HOSTILE_ID, name: HOSTILE, code: HOSTILE, category: HOSTILE, color: HOSTILE, colorHex: HOSTILE, godown: HOSTILE,
  });
  Object.assign(doc.customers[0], { name: HOSTILE });
  Object.assign(doc.suppliers[0], { name: HOSTILE });
  Object.assign(doc.purchases[0], { invoice: HOSTILE, supplier: HOSTILE, fabric: HOSTILE, date: HOSTILE });
  Object.assign(doc.sales[0], { id: HOSTILE_ID, invoice: HOSTILE, customer: HOSTILE, fabric: HOSTILE });
  await start(page, web.url, { doc });
  const label = `${HOSTILE} — ${HOSTILE}`;

  await openMenu(page, 'শাখা ও গুদাম');
  await expect(page.locator('#content tbody tr').nth(0).locator('td')).toHaveText(
    [HOSTILE, HOSTILE, HOSTILE, '১,৫০০ বক্স', '৬ বক্স', HOSTILE, 'সম্পাদনা মুছুন']);
  await page.locator('#content tbody tr').nth(0).getByRole('button', { name: 'সম্পাদনা' }).click();
  await expect(page.locator('#modalBody').getByLabel('ঠিকানা')).toHaveValue(HOSTILE);
  await page.getByRole('button', { name: 'বাতিল' }).click();

  await openMenu(page, 'পণ্য মজুত');
  const card = page.locator('.stock-card').nth(0);
  await expect(card.locator('b')).toHaveText(HOSTILE);
  await expect(card.locator('.small.mono')).toHaveText(`${HOSTILE} • ${HOSTILE} • ${HOSTILE}`);
  await expect(card.locator('.small').nth(2)).toHaveText(HOSTILE);
  await expect(card.locator('.swatch')).not.toHaveAttribute('style');
  await card.getByRole('button', { name: 'সম্পাদনা' }).click();
  await expect(page.locator('#modalTitle')).toHaveText('পণ্য সম্পাদনা');
  await expect(page.locator('#modalBody').getByLabel('কোড')).toHaveValue(HOSTILE);
  await expect(page.locator('#modalBody').getByLabel('শাখা/গুদাম')).toHaveValue(HOSTILE);
  await page.getByRole('button', { name: 'বাতিল' }).click();

  await openMenu(page, 'ক্রয় হিসাব');
  await expect(page.locator('#content tbody tr').nth(0).locator('td').nth(0)).toHaveText(HOSTILE);
  await expect(page.locator('#content tbody tr').nth(0).locator('td').nth(1)).toHaveText(HOSTILE);
  await page.locator('#pageActions').getByRole('button', { name: '+ নতুন ক্রয়' }).click();
  await expect(page.locator('#modalBody').getByLabel('সাপ্লায়ার')).toHaveValue(HOSTILE);
  await expect(page.locator('#modalBody').getByLabel('পণ্য')).toHaveValue(label);
  await page.getByRole('button', { name: 'বাতিল' }).click();

  // A sale to the customer and of the product with such names keeps them exactly.
  await openMenu(page, SALES);
  await page.locator('#pageActions').getByRole('button', { name: '+ নতুন বিক্রয়' }).click();
  await expect(page.locator('#modalBody').getByLabel('ক্রেতা')).toHaveValue(HOSTILE);
  await fill(page, [['ইউনিট', '1']]);
  await save(page);
  expect((await stored(page)).sales[0]).toMatchObject({
    customerId: 'c1', customer: HOSTILE, fabricId: HOSTILE_ID, fabric: `${HOSTILE} (${HOSTILE})`,
  });
  const rows = page.locator('#content tbody tr');
  await expect(rows.nth(0).locator('td').nth(1)).toHaveText(HOSTILE);
  await expect(rows.nth(0).locator('td').nth(3)).toHaveText(`${HOSTILE} (${HOSTILE})`);
  await expect(rows.nth(1).locator('td').nth(0)).toHaveText(HOSTILE);
  await expect(page.locator('#content img, #modalBody img')).toHaveCount(0);

  // The sale with the odd id prints, with every text as text.
  const win = await openInvoice(page, 1);
  await expect(win).toHaveTitle(HOSTILE);
  await expect(win.locator('h2')).toHaveText(HOSTILE);
  await expect(win.locator('p')).toHaveText(`${HOSTILE}${HOSTILE}`);
  await expect(win.locator('h3')).toHaveText(`বিক্রয় চালান ${HOSTILE}`);
  await expect(win.locator('td').nth(0)).toHaveText(HOSTILE);
  await expect(win.locator('td').nth(2)).toHaveText(HOSTILE);
  await expect(win.locator('img')).toHaveCount(0);
  expect(await win.evaluate(() => (window as any).prints)).toBe(1);
  expect(await win.evaluate(() => (window as any).__pwned)).toBeUndefined();
  expect(await page.evaluate(() => (window as any).__pwned)).toBeUndefined();
});

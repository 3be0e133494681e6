// The printed sale invoice, a blocked invoice window, and document texts that
// look like markup on the stock, purchase and sale pages, in browser mode.
import type { BrowserContext, Page } from '@playwright/test';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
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

// The rows of a table of the invoice, each as its cell texts.
function rowTexts(win: Page, table: string): Promise<string[][]> {
  return win.locator(`table${table} tr`).evaluateAll((rows) =>
    rows.map((r) => Array.from(r.children).map((c) => (c as HTMLElement).innerText.trim())));
}

async function openInvoice(page: Page, row: number): Promise<Page> {
  const popup = page.waitForEvent('popup');
  await page.locator('#content .tablewrap > table > tbody > tr:not(.bill-items)').nth(row)
    .getByRole('button', { name: 'প্রিন্ট' }).click();
  const win = await popup;
  await win.waitForLoadState();
  return win;
}

test('the invoice window is one page with the shop\'s current details, the customer\'s phone, the item, the sums and dues, the total in words, and prints at once', async ({ page, web, context }) => {
  await countPrints(context);
  await start(page, web.url, { menu: 'সেটিংস' });
  // The details printed are those in the settings now, not at the time of the sale.
  const settings = page.locator('#settingsForm');
  await settings.getByLabel('প্রতিষ্ঠানের নাম').fill('করিম হার্ডওয়্যার');
  await settings.getByLabel('ঠিকানা').fill('স্টেশন রোড, রংপুর');
  await settings.getByLabel('ফোন').fill('01822333444');
  await settings.getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#toast')).toHaveText('সেটিংস সংরক্ষণ হয়েছে');
  const before = await stored(page);
  await openMenu(page, SALES);
  const win = await openInvoice(page, 1);
  await expect(win).toHaveTitle('INV-2026-099');
  expect(await win.evaluate(() => document.characterSet)).toBe('UTF-8');
  await expect(win.locator('body > h2')).toHaveText('করিম হার্ডওয়্যার');
  expect(await win.locator('body > p').first().innerHTML()).toBe('স্টেশন রোড, রংপুর<br>01822333444');
  await expect(win.locator('body > hr')).toHaveCount(1);
  await expect(win.locator('body > h3')).toHaveText('বিক্রয় চালান INV-2026-099');
  expect(await rowTexts(win, '.head')).toEqual([['ক্রেতা', 'নিউ হোম বিল্ডার্স'], ['ফোন', '01912345678'], ['তারিখ', '২১ সেপ, ২০২৬']]);
  expect(await rowTexts(win, '.items')).toEqual([
    ['ক্রম', 'পণ্য', 'পরিমাণ', 'দর', 'মূল্য'],
    ['১', 'ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)', '৪০ ইউনিট', '৩২০ ৳', '১২,৮০০ ৳'],
  ]);
  // No discount on this bill: no subtotal or discount line. Its customer owes nothing else.
  expect(await rowTexts(win, '.sums')).toEqual([
    ['মোট', '১২,৮০০ ৳'], ['পরিশোধ', '১২,৮০০ ৳'], ['বাকি', '০ ৳'], ['আগের বাকি', '০ ৳'], ['মোট বাকি', '০ ৳'],
  ]);
  await expect(win.locator('.words')).toHaveText('কথায়: বারো হাজার আটশত টাকা মাত্র');
  await expect(win.locator('body > script')).toHaveCount(1);
  expect(await win.evaluate(() => (window as any).prints)).toBe(1);
  // Its own plain print look, whatever the app's theme.
  await expect(win.locator('body')).toHaveCSS('padding', '30px');
  await expect(win.locator('body')).toHaveCSS('font-family', 'Arial, sans-serif');
  await expect(win.locator('table').first()).toHaveCSS('border-collapse', 'collapse');
  await expect(win.locator('td').first()).toHaveCSS('border', '1px solid rgb(187, 187, 187)');
  await expect(win.locator('th').first()).toHaveCSS('padding', '9px');
  await expect(win.locator('h2')).toHaveCSS('margin-bottom', '4px');
  expect(await win.evaluate(() => [innerWidth, innerHeight])).toEqual([720, 760]);

  // Each press opens a further window; the first stays open. The first customer
  // owes 32,000 in all, 4,400 of it on this bill.
  const again = await openInvoice(page, 0);
  await expect(again).toHaveTitle('INV-2026-098');
  expect(await rowTexts(again, '.sums')).toEqual([
    ['মোট', '১৪,৪০০ ৳'], ['পরিশোধ', '১০,০০০ ৳'], ['বাকি', '৪,৪০০ ৳'], ['আগের বাকি', '২৭,৬০০ ৳'], ['মোট বাকি', '৩২,০০০ ৳'],
  ]);
  await expect(again.locator('.words')).toHaveText('কথায়: চৌদ্দ হাজার চারশত টাকা মাত্র');
  expect(win.isClosed()).toBe(false);
  // Printing stores nothing.
  expect(await stored(page)).toEqual(before);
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
  Object.assign(doc.customers[0], { name: HOSTILE, phone: HOSTILE });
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
  await expect(page.locator('#modalBody').getByLabel('সাপ্লায়ার').locator('option:checked')).toHaveText(HOSTILE);
  await expect(page.locator('#modalBody').getByLabel('পণ্য').locator('option:checked')).toHaveText(label);
  await page.getByRole('button', { name: 'বাতিল' }).click();

  // A sale to the customer and of the product with such names keeps them exactly.
  await openMenu(page, SALES);
  await page.locator('#pageActions').getByRole('button', { name: '+ নতুন বিক্রয়' }).click();
  await expect(page.locator('#modalBody').getByLabel('ক্রেতা').locator('option:checked')).toHaveText(HOSTILE);
  await fill(page, [['ইউনিট', '1']]);
  await save(page);
  expect((await stored(page)).sales[0]).toMatchObject({
    customerId: 'c1', customer: HOSTILE, fabricId: HOSTILE_ID, fabric: `${HOSTILE} (${HOSTILE})`,
  });
  const rows = page.locator('#content tbody tr');
  await expect(rows.nth(0).locator('td').nth(1)).toHaveText(HOSTILE);
  await expect(rows.nth(0).locator('td').nth(3)).toHaveText(`${HOSTILE} (${HOSTILE}) ১ ইউনিট`);
  await expect(rows.nth(1).locator('td').nth(0)).toHaveText(HOSTILE);
  await expect(page.locator('#content img, #modalBody img')).toHaveCount(0);

  // The sale with the odd id prints, with every text as text.
  const win = await openInvoice(page, 1);
  await expect(win).toHaveTitle(HOSTILE);
  await expect(win.locator('h2')).toHaveText(HOSTILE);
  await expect(win.locator('body > p').first()).toHaveText(`${HOSTILE}${HOSTILE}`);
  await expect(win.locator('h3')).toHaveText(`বিক্রয় চালান ${HOSTILE}`);
  await expect(win.locator('.head td').nth(0)).toHaveText(HOSTILE);
  await expect(win.locator('.head td').nth(1)).toHaveText(HOSTILE);
  await expect(win.locator('.items tbody td').nth(1)).toHaveText(HOSTILE);
  await expect(win.locator('img')).toHaveCount(0);
  expect(await win.evaluate(() => (window as any).prints)).toBe(1);
  expect(await win.evaluate(() => (window as any).__pwned)).toBeUndefined();
  expect(await page.evaluate(() => (window as any).__pwned)).toBeUndefined();
});

// A bill of three items for the second customer (8,500 owed before it), with
// a discount of 500 shared out over the items, as the sale form stores it.
function threeItemBill(doc: any): void {
  const c = doc.customers[1];
  const item = (id: string, f: string, fabric: string, yards: number, rate: number, discount: number, paid: number) => {
    const total = yards * rate - discount;
    return { id, invoice: 'INV-2026-102', date: '2026-09-22', customerId: 'c2', customer: c.name, fabricId: f, fabric,
      yards, rate, total, paid, due: total - paid, invoiceId: 'I-bill', discount };
  };
  doc.sales.unshift(
    item('b1', 'f2', 'ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)', 10, 320, 273.04, 2926.96),
    item('b2', 'f4', 'ব্রাস প্যাডলক ৬০ মিমি (GuardLock)', 2, 880, 150.17, 1073.04),
    item('b3', 'f5', 'স্টিল স্ক্রু ২ ইঞ্চি (FixRight)', 100, 9, 76.79, 0),
  );
  c.due += 1360; // the bill's 5,360 less the 4,000 paid
}

test('the invoice of a bill shows every item, the discount, the earlier due and the total due after it, and the total in words', async ({ page, web, context }) => {
  await countPrints(context);
  await page.goto(web.url);
  const doc = await sampleDoc(page);
  threeItemBill(doc);
  await start(page, web.url, { doc, menu: SALES });
  // The bill's one row prints the whole bill, and so does a second press.
  for (const row of [0, 0]) {
    const win = await openInvoice(page, row);
    await expect(win).toHaveTitle('INV-2026-102');
    expect(await rowTexts(win, '.head')).toEqual([['ক্রেতা', 'আব্দুল করিম'], ['ফোন', '01819876543'],
      ['তারিখ', '২২ সেপ, ২০২৬']]);
    expect(await rowTexts(win, '.items')).toEqual([
      ['ক্রম', 'পণ্য', 'পরিমাণ', 'দর', 'মূল্য'],
      ['১', 'ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)', '১০ ইউনিট', '৩২০ ৳', '৩,২০০ ৳'],
      ['২', 'ব্রাস প্যাডলক ৬০ মিমি (GuardLock)', '২ ইউনিট', '৮৮০ ৳', '১,৭৬০ ৳'],
      ['৩', 'স্টিল স্ক্রু ২ ইঞ্চি (FixRight)', '১০০ ইউনিট', '৯ ৳', '৯০০ ৳'],
    ]);
    expect(await rowTexts(win, '.sums')).toEqual([
      ['উপমোট', '৫,৮৬০ ৳'], ['ছাড়', '৫০০ ৳'], ['মোট', '৫,৩৬০ ৳'], ['পরিশোধ', '৪,০০০ ৳'], ['বাকি', '১,৩৬০ ৳'],
      ['আগের বাকি', '৮,৫০০ ৳'], ['মোট বাকি', '৯,৮৬০ ৳'],
    ]);
    await expect(win.locator('.words')).toHaveText('কথায়: পাঁচ হাজার তিনশত ষাট টাকা মাত্র');
  }
});

// The first page of a PDF as a grey image at 96 dots per inch (poppler's
// pdftoppm): its width, height and one byte per pixel.
function renderPdf(pdf: Buffer): { width: number; height: number; pixels: Buffer } {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vesko-pdf-'));
  try {
    fs.writeFileSync(path.join(dir, 'page.pdf'), pdf);
    execFileSync('pdftoppm', ['-r', '96', '-gray', '-f', '1', '-l', '1', '-singlefile',
      path.join(dir, 'page.pdf'), path.join(dir, 'page')]);
    const bytes = fs.readFileSync(path.join(dir, 'page.pgm'));
    const m = /^P5\s+(\d+)\s+(\d+)\s+255\s/.exec(bytes.subarray(0, 40).toString('latin1'))!;
    return { width: Number(m[1]), height: Number(m[2]), pixels: bytes.subarray(m[0].length) };
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

test('the 80 mm receipt chosen in the settings prints the bill in one column of dark plain text that fits 72 mm on an 80 mm page', async ({ page, web, context }) => {
  await countPrints(context);
  await page.goto(web.url);
  const doc = await sampleDoc(page);
  threeItemBill(doc);
  // A long product name and a large amount must fit as well.
  doc.sales[0].fabric = 'ইউপিভিসি প্রেসার পাইপ ১ ইঞ্চি শিডিউল ৪০ (AquaLine Premium Pressure Series Extra Long Name)';
  doc.sales[2].rate = 123456789;
  await start(page, web.url, { doc, menu: 'সেটিংস' });
  const form = page.locator('#settingsForm');
  await expect(form.getByLabel('চালানের মাপ')).toHaveValue('a4');
  await form.getByLabel('চালানের মাপ').selectOption({ label: '৮০ মিমি রসিদ' });
  await form.getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#toast')).toHaveText('সেটিংস সংরক্ষণ হয়েছে');
  // Remembered: the choice is stored with the settings.
  expect((await stored(page)).settings.invoiceLayout).toBe('receipt');

  await openMenu(page, SALES);
  const win = await openInvoice(page, 0);
  await expect(win).toHaveTitle('INV-2026-102');
  expect(await rowTexts(win, '.items')).toEqual([
    ['১. ইউপিভিসি প্রেসার পাইপ ১ ইঞ্চি শিডিউল ৪০ (AquaLine Premium Pressure Series Extra Long Name)'],
    ['১০ ইউনিট × ৩২০ ৳', '৩,২০০ ৳'],
    ['২. ব্রাস প্যাডলক ৬০ মিমি (GuardLock)'],
    ['২ ইউনিট × ৮৮০ ৳', '১,৭৬০ ৳'],
    ['৩. স্টিল স্ক্রু ২ ইঞ্চি (FixRight)'],
    ['১০০ ইউনিট × ১২,৩৪,৫৬,৭৮৯ ৳', '৯০০ ৳'],
  ]);
  expect((await rowTexts(win, '.sums')).map((r) => r[0])).toEqual(
    ['উপমোট', 'ছাড়', 'মোট', 'পরিশোধ', 'বাকি', 'আগের বাকি', 'মোট বাকি']);
  await expect(win.locator('.words')).toHaveText('কথায়: পাঁচ হাজার তিনশত ষাট টাকা মাত্র');
  expect(await win.evaluate(() => (window as any).prints)).toBe(1);
  // Dark plain text: black on no shading, nothing grey; the page is 72 mm wide and nothing sticks out.
  const look = await win.evaluate(() => {
    const all = Array.from(document.body.querySelectorAll('*')).concat(document.body);
    const body = document.body.getBoundingClientRect();
    return {
      colors: [...new Set(all.map((el) => getComputedStyle(el).color))],
      shaded: all.filter((el) => !['rgba(0, 0, 0, 0)', 'rgb(255, 255, 255)'].includes(getComputedStyle(el).backgroundColor)).length,
      width: Math.round((body.width * 25.4) / 96),
      outside: all.filter((el) => el.getBoundingClientRect().right > body.right + 0.5).length,
    };
  });
  expect(look).toEqual({ colors: ['rgb(0, 0, 0)'], shaded: 0, width: 72, outside: 0 });

  // Printed to PDF: a page 80 mm wide whose ink lies within the 72 mm between the 4 mm margins.
  const pdf = await win.pdf({ preferCSSPageSize: true });
  const box = /\/MediaBox\s*\[\s*0 0 ([\d.]+) ([\d.]+)\s*\]/.exec(pdf.toString('latin1'))!;
  expect(Math.round((Number(box[1]) * 25.4) / 72)).toBe(80);
  const image = renderPdf(pdf);
  const mm = (px: number) => (px * 25.4) / 96;
  let left = image.width;
  let right = -1;
  for (let y = 0; y < image.height; y += 1) {
    for (let x = 0; x < image.width; x += 1) {
      if (image.pixels[y * image.width + x] < 128) {
        left = Math.min(left, x);
        right = Math.max(right, x);
      }
    }
  }
  expect(mm(left)).toBeGreaterThanOrEqual(3.5);
  expect(mm(right + 1)).toBeLessThanOrEqual(76.5);
  // The amounts stand at the right margin: the text uses the width, not a shrunk copy of it.
  expect(mm(right + 1)).toBeGreaterThan(72);
});

test('after a sale is saved its invoice is offered at once; "প্রিন্ট" prints the new bill and "পরে" puts the offer away', async ({ page, web, context }) => {
  await countPrints(context);
  await start(page, web.url, { menu: SALES });
  const year = await page.evaluate(() => new Date().getFullYear());
  const offer = page.getByRole('dialog', { name: /^বিক্রয় সংরক্ষণ হয়েছে/ });
  await expect(offer).toBeHidden();
  for (const [number, units] of [['102', '1'], ['103', '2']]) {
    await page.locator('#pageActions').getByRole('button', { name: '+ নতুন বিক্রয়' }).click();
    await fill(page, [['ইউনিট', units]]);
    await save(page);
    await expect(offer).toBeVisible();
    await expect(offer).toContainText(`বিক্রয় সংরক্ষণ হয়েছে: INV-${year}-${number}`);
    await expect(offer.getByRole('button', { name: 'প্রিন্ট' })).toBeFocused();
    if (number === '102') {
      const popup = page.waitForEvent('popup');
      await offer.getByRole('button', { name: 'প্রিন্ট' }).click();
      const win = await popup;
      await win.waitForLoadState();
      await expect(win).toHaveTitle(`INV-${year}-102`);
      expect((await rowTexts(win, '.items'))[1].slice(1, 3)).toEqual(['ইমপ্যাক্ট ড্রিল ৬৫০ ওয়াট (ProDrive)', '১ ইউনিট']);
      expect(await win.evaluate(() => (window as any).prints)).toBe(1);
    } else {
      await offer.getByRole('button', { name: 'পরে' }).click();
    }
    await expect(offer).toBeHidden();
  }
  expect(context.pages()).toHaveLength(2);
});

test('at the phone\'s width the invoice offer and the saved toast stand apart, so the offer\'s buttons are not covered', async ({ page, web }) => {
  await page.setViewportSize({ width: 390, height: 844 });
  await start(page, web.url, { menu: SALES });
  await page.locator('#pageActions').getByRole('button', { name: '+ নতুন বিক্রয়' }).click();
  await fill(page, [['ইউনিট', '1']]);
  await save(page);
  const offer = page.getByRole('dialog', { name: /^বিক্রয় সংরক্ষণ হয়েছে/ });
  const toastEl = page.locator('#toast');
  await expect(offer).toBeVisible();
  await expect(toastEl).toBeVisible();
  const a = (await offer.boundingBox())!;
  const b = (await toastEl.boundingBox())!;
  const apart = a.y + a.height <= b.y || b.y + b.height <= a.y || a.x + a.width <= b.x || b.x + b.width <= a.x;
  expect(apart, `offer ${JSON.stringify(a)}, toast ${JSON.stringify(b)}`).toBe(true);
  expect(a.y + a.height).toBeLessThanOrEqual(844);
});

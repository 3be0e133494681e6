// Paper: a printed list page carries the shop, the page and its date with
// page numbers, leaves the buttons off and prints every text dark; the
// 80 mm statement and receipt come out as long as what they hold.
import type { BrowserContext, Page } from '@playwright/test';
import { test, expect, openApp, openMenu, sampleDoc } from './fixtures';

// The browser's own print dialog is not opened: a call is counted instead.
async function countPrints(context: BrowserContext): Promise<void> {
  await context.addInitScript(() => {
    const w = window as any;
    w.prints = 0;
    w.print = () => { w.prints += 1; };
  });
}

// The lowest contrast against white of any text shown on the page, as the
// style sheets colour it (WCAG's relative luminance).
function lowestContrast(page: Page): Promise<{ ratio: number; text: string }> {
  return page.evaluate(() => {
    const channel = (c: number) => {
      const v = c / 255;
      return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
    };
    let lowest = { ratio: 21, text: '' };
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const el = node.parentElement!;
      if (!node.textContent!.trim() || !el.checkVisibility({ opacityProperty: true, visibilityProperty: true })) continue;
      const [r, g, b, a = 1] = getComputedStyle(el).color.match(/[\d.]+/g)!.map(Number);
      // Over white: a see-through colour is mixed with it first.
      const mix = (c: number) => c * a + 255 * (1 - a);
      const lum = 0.2126 * channel(mix(r)) + 0.7152 * channel(mix(g)) + 0.0722 * channel(mix(b));
      const ratio = 1.05 / (lum + 0.05);
      if (ratio < lowest.ratio) lowest = { ratio, text: node.textContent!.trim() };
    }
    return lowest;
  });
}

test('a printed list carries the shop, the page and the date, leaves buttons and the action column off, and prints every text at 4.5:1 or better', async ({ page, web }) => {
  await openApp(page, web.url, { day: new Date('2026-09-22T06:00:00Z') });
  // [page, a text that prints pale on screen]
  const cases: [string, string][] = [
    ['বিক্রয় হিসাব', 'INV-2026-098'],
    ['পণ্য মজুত', 'DRILL-650-BS'],
    ['গ্রাহক/ক্রেতা', 'আব্দুল করিম'],
    ['খরচ হিসাব', 'পিকআপ ভাড়া'],
  ];
  for (const [label, text] of cases) {
    await openMenu(page, label);
    await page.emulateMedia({ media: 'print' });
    const head = page.locator('#printHead');
    await expect(head).toBeVisible();
    await expect(head.locator('h1')).toHaveText('ভেস্কো হিসাব');
    await expect(head.locator('p')).toContainText(label);
    await expect(head.locator('p')).toContainText(/তারিখ|সময়/);
    await expect(page.getByText(text).first()).toBeVisible();
    // A bill's items in short stay on paper as text, although on screen they open the bill.
    await expect(page.locator('#content button:visible:not(.bill-open), #pageActions button:visible')).toHaveCount(0);
    await expect(page.locator('#content th:visible').filter({ hasText: 'অ্যাকশন' })).toHaveCount(0);
    const lowest = await lowestContrast(page);
    expect(lowest.ratio, `${label}: "${lowest.text}"`).toBeGreaterThanOrEqual(4.5);
    await page.emulateMedia({ media: 'screen' });
  }
  // Page numbers stand in the paper's margin.
  const pdf = await page.pdf({ format: 'A4' });
  expect(pdf.length).toBeGreaterThan(1000);
  const rules = await page.evaluate(() => Array.from(document.styleSheets).flatMap((sheet) =>
    Array.from(sheet.cssRules)).map((rule) => rule.cssText).join('\n'));
  expect(rules).toMatch(/counter\(page, bengali\)/);
});

// The PDF's page size in millimetres.
function pageSize(pdf: Buffer): [number, number] {
  const box = /\/MediaBox\s*\[\s*0 0 ([\d.]+) ([\d.]+)\s*\]/.exec(pdf.toString('latin1'))!;
  return [Math.round((Number(box[1]) * 25.4) / 72), Math.round((Number(box[2]) * 25.4) / 72)];
}

test('the 80 mm statement comes out on an 80 mm page as long as its lines, with its amounts kept apart', async ({ page, web, context }) => {
  await countPrints(context);
  const doc = await sampleDoc(page);
  // A customer with many lines and large, signed amounts beside each other.
  const c = doc.customers[0];
  for (let i = 0; i < 12; i += 1) {
    doc.payments.unshift({ id: `pay${i}`, type: 'customer', partyId: c.id, party: c.name, date: '2026-09-20', amount: 314.02, note: '' });
  }
  await openApp(page, web.url, { doc, menu: 'গ্রাহক/ক্রেতা', day: new Date('2026-09-22T06:00:00Z') });
  await page.locator('#content tbody tr').filter({ hasText: c.name }).getByRole('button', { name: 'খতিয়ান' }).click();
  await page.getByLabel('প্রিন্টের কাগজ').selectOption({ label: '৮০ মিমি রসিদ' });
  const popup = page.waitForEvent('popup');
  await page.locator('#pageActions').getByRole('button', { name: 'প্রিন্ট' }).click();
  const slip = await popup;
  await slip.waitForLoadState();
  await expect(slip.locator('tbody tr')).not.toHaveCount(0);
  const [width, height] = pageSize(await slip.pdf({ preferCSSPageSize: true }));
  expect(width).toBe(80);
  const content = await slip.evaluate(() => ((document.body.getBoundingClientRect().bottom + scrollY) * 25.4) / 96);
  expect(height).toBeGreaterThanOrEqual(Math.floor(content));
  expect(height).toBeLessThanOrEqual(Math.ceil(content) + 12);
  // Each row's amount and balance stand at least 1 mm apart.
  const gaps = await slip.locator('tbody tr').evaluateAll((rows) => rows.map((row) => {
    const [amount, balance] = Array.from(row.querySelectorAll('td.n')).map((td) => {
      const range = document.createRange();
      range.selectNodeContents(td);
      return range.getBoundingClientRect();
    });
    return ((balance.left - amount.right) * 25.4) / 96;
  }));
  for (const gap of gaps) expect(gap).toBeGreaterThanOrEqual(1);
});

test('the 80 mm receipt is as long as its bill: a longer bill, a longer page', async ({ page, web, context }) => {
  await countPrints(context);
  const doc = await sampleDoc(page);
  doc.settings.invoiceLayout = 'receipt';
  const base = doc.sales[1];
  for (let i = 0; i < 14; i += 1) doc.sales.unshift({ ...base, id: `long${i}`, invoiceId: 'I-long', invoice: 'INV-2026-200' });
  await openApp(page, web.url, { doc, menu: 'বিক্রয় হিসাব' });
  const heights: number[] = [];
  for (const invoice of ['INV-2026-098', 'INV-2026-200']) {
    const popup = page.waitForEvent('popup');
    await page.locator('#content tbody tr').filter({ hasText: invoice }).first().getByRole('button', { name: 'প্রিন্ট' }).click();
    const win = await popup;
    await win.waitForLoadState();
    const [width, height] = pageSize(await win.pdf({ preferCSSPageSize: true }));
    expect(width).toBe(80);
    heights.push(height);
    await win.close();
  }
  expect(heights[0]).toBeLessThan(150);
  expect(heights[1]).toBeGreaterThan(heights[0] + 50);
});

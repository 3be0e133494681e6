// Helpers for the tests of the bookkeeping pages: parties and dues, expenses,
// dashboard and reports, settings, backup and restore.
import fs from 'node:fs';
import type { Locator, Page } from '@playwright/test';
import { adopt, expect, openApp, sampleDoc } from './fixtures';

// A day on which the sample sales (dated 2026-09-21) are today's, and one on
// which they are not. Noon in Dhaka, so the UTC date is the same day.
export const SALE_DAY = new Date('2026-09-21T06:00:00Z');
export const OTHER_DAY = new Date('2026-09-22T06:00:00Z');

// Opens the page in browser mode on a fixed day. With `doc`, that document is
// what the browser database holds at start-up (so it is also the last stored
// document that a failed save goes back to).
export async function openBooks(page: Page, url: string, doc?: unknown, day: Date = OTHER_DAY): Promise<void> {
  await openApp(page, url, { doc, day });
}

// Opens the page with the sample document as changed by `change`, stored
// before start-up. Gives that document.
export async function openWithSample(page: Page, url: string, change: (doc: any) => void, day: Date = OTHER_DAY): Promise<any> {
  await openBooks(page, url, undefined, day);
  const doc = await sampleDoc(page);
  change(doc);
  await adopt(page, doc);
  return doc;
}

// The texts of a card's report lines: [text, value] pairs. Long lists of
// lines sit in blocks the browser skips laying out while they are off
// screen, where innerText is empty, so the lines are read as text.
export async function reportLines(card: Locator): Promise<string[][]> {
  return card.locator('.reportline').evaluateAll((lines) =>
    lines.map((l) => Array.from(l.children).map((c) => (c.textContent ?? '').trim())));
}

// The stat cards of a region: [label, value, sub-line].
export async function statCards(region: Locator): Promise<string[][]> {
  return region.locator('.stat').evaluateAll((cards) => cards.map((c) =>
    ['.label', '.value', '.sub'].map((s) => (c.querySelector(s) as HTMLElement).innerText)));
}

// The backgrounds of the stat cards' bars in the content, as styled.
export async function statBars(page: Page): Promise<string[]> {
  return page.locator('#content .stat .bar > i').evaluateAll((l) => l.map((i) => (i as HTMLElement).style.background));
}

// The card (class `card`) whose heading is `heading`.
export function cardByHeading(page: Page, heading: string): Locator {
  return page.locator('#content .card').filter({ has: page.locator('h3').getByText(heading, { exact: true }) });
}

// The rows of the content's table, each as its cell texts.
export async function tableRows(page: Page): Promise<string[][]> {
  return page.locator('#content tbody tr').evaluateAll((rows) =>
    rows.map((r) => Array.from(r.children).map((c) => (c as HTMLElement).innerText.trim())));
}

// The bill rows of the sales or purchases list (without the opened bills'
// items), each as its cell texts.
export async function billRows(page: Page): Promise<string[][]> {
  return page.locator('#content .tablewrap > table > tbody > tr:not(.bill-items)').evaluateAll((rows) =>
    rows.map((r) => Array.from(r.children).map((c) => (c as HTMLElement).innerText.trim())));
}

// The bill row of the list that shows this invoice number.
export function billRow(page: Page, invoice: string): Locator {
  return page.locator('#content .tablewrap > table > tbody > tr:not(.bill-items)').filter({ hasText: invoice });
}

// Opens the bill of this row by its items button (once it is shown as
// closed) and gives the rows of its items.
export async function openBill(page: Page, row: Locator): Promise<Locator> {
  const button = row.getByRole('button', { expanded: false });
  await button.click();
  await expect(row.getByRole('button', { expanded: true })).toBeVisible();
  const id = await row.getByRole('button', { expanded: true }).getAttribute('aria-controls');
  return page.locator(`[id="${id}"] tbody tr`);
}

// Rows as their cell texts.
export async function rowTexts(rows: Locator): Promise<string[][]> {
  return rows.evaluateAll((list) => list.map((r) => Array.from(r.children).map((c) => (c as HTMLElement).innerText.trim())));
}

// The theme colours as the browser computes them.
export const GOLD = 'rgb(250, 204, 21)';
export const GREEN = 'rgb(34, 197, 94)';
export const RED = 'rgb(251, 113, 133)';

export function colorOf(locator: Locator): Promise<string> {
  return locator.evaluate((el) => getComputedStyle(el).color);
}

// Runs `action`, waits for the download it starts and gives its file name and bytes.
export async function downloaded(page: Page, action: () => Promise<unknown>): Promise<{ name: string; bytes: Buffer }> {
  const [download] = await Promise.all([page.waitForEvent('download'), action()]);
  const file = await download.path();
  return { name: download.suggestedFilename(), bytes: fs.readFileSync(file) };
}

// The whole document the page holds, as the top bar's "ব্যাকআপ" downloads
// it: the document in memory written out afresh, not the pieces a save keeps.
// The toast it shows is cleared again.
export async function backupDocument(page: Page): Promise<any> {
  const { bytes } = await downloaded(page, () => page.locator('#backupBtn').click());
  await expect(page.locator('#toast')).toHaveText('ব্যাকআপ ডাউনলোড হয়েছে');
  await clearToast(page);
  return JSON.parse(bytes.toString('utf8'));
}

// Chooses a file in the restore input, as the user does through the picker.
export async function chooseRestoreFile(page: Page, name: string, content: string | Buffer): Promise<void> {
  await page.setInputFiles('#restoreInput', {
    name, mimeType: 'application/json', buffer: Buffer.isBuffer(content) ? content : Buffer.from(content, 'utf8'),
  });
}

// Empties and hides the toast, so that the next message, even the same
// text, must be shown anew.
export async function clearToast(page: Page): Promise<void> {
  await page.evaluate(() => {
    const toast = document.querySelector('#toast')!;
    toast.textContent = '';
    toast.classList.add('hidden');
  });
}

// Page helpers for the stock, purchase and sale pages: load the page, fill a
// form by its labels, read the stored document.
import type { Page } from '@playwright/test';
import { expect, readLocalCopy } from './fixtures';

// Loads the page (the shared opener), with `doc` as the stored document that
// start-up adopts when given, and shows the page of `menu` when given.
export { openApp as start } from './fixtures';

// Fills the open dialog: [label, value] pairs; lists are chosen by their text.
export async function fill(page: Page, entries: [string, string][]): Promise<void> {
  const body = page.locator('#modalBody');
  for (const [label, value] of entries) {
    const control = body.getByLabel(label, { exact: true });
    if ((await control.evaluate((el) => el.tagName)) === 'SELECT') await control.selectOption({ label: value });
    else await control.fill(value);
  }
}

// Saves the open dialog and waits until it has closed with the confirmation.
export async function save(page: Page): Promise<void> {
  await page.locator('#modalForm').getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#modal')).toBeHidden();
  await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');
}

// Saves the open dialog and expects the refusal `message`: the dialog stays.
export async function refused(page: Page, message: string): Promise<void> {
  await page.locator('#modalForm').getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#toast')).toHaveText(message);
  await expect(page.locator('#toast')).toHaveClass('toast err');
  await expect(page.locator('#modal')).toBeVisible();
}

// The document as the browser keeps it (localStorage copy), or null.
export async function stored(page: Page): Promise<any> {
  const text = await readLocalCopy(page);
  return text === null ? null : JSON.parse(text);
}

// The year the page puts into new invoice numbers (its local time).
export function pageYear(page: Page): Promise<number> {
  return page.evaluate(() => new Date().getFullYear());
}

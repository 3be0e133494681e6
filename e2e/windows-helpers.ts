// Helpers for the tests of several windows over one set of books: two tabs of
// one origin, two pages of one host, two hosts over one data directory.
import type { Page } from '@playwright/test';
import { expect, openMenu, SAVE_BUTTON } from './fixtures';

export const EXPENSES = 'খরচ হিসাব';
export const SAVED = 'তথ্য সংরক্ষণ হয়েছে';
// The one toast of a change saved on top of another window's change.
export const MERGED = 'খাতাটি অন্য উইন্ডোতেও বদলানো হয়েছিল, দুটো পরিবর্তনই রাখা হয়েছে। তথ্য সংরক্ষণ হয়েছে';

// Opens the expense form from the expenses page and fills it (every field is
// required); nothing is saved.
export async function fillExpense(page: Page, title: string, amount: string): Promise<void> {
  if ((await page.locator('#pageTitle').textContent()) !== EXPENSES) await openMenu(page, EXPENSES);
  await page.getByRole('button', { name: '+ খরচ যোগ' }).click();
  await page.getByLabel('বিবরণ').fill(title);
  await page.getByLabel('পরিমাণ').fill(amount);
  await page.getByLabel('নোট').fill('নগদ');
}

export function submitDialog(page: Page): Promise<void> {
  return page.locator('#modalForm').getByRole('button', SAVE_BUTTON).click();
}

// Adds an expense through the form and waits for the plain saved toast.
export async function addExpense(page: Page, title: string, amount: string): Promise<void> {
  await fillExpense(page, title, amount);
  await submitDialog(page);
  await expect(page.locator('#modal')).toBeHidden();
  await expect(page.locator('#toast')).toHaveText(SAVED);
}

// The expense titles that the expenses page lists, newest first.
export function expenseTitles(page: Page) {
  return page.locator('#content tbody tr td:nth-child(3)');
}

// From now on every change of the page waits, after the user's submit and
// before it touches the document, until the returned function is called: it
// holds this window's save open while another window saves. Only the timing
// changes; the page's own operations and saves run as they are.
export async function holdChanges(page: Page): Promise<() => Promise<void>> {
  await page.evaluate(() => {
    const w = window as any;
    const commit = w.commit;
    w.changeGate = new Promise((resolve) => { w.openChangeGate = resolve; });
    w.commit = (change: () => unknown, options?: unknown) => commit(async () => {
      await w.changeGate;
      return change();
    }, options);
  });
  return () => page.evaluate(() => (window as any).openChangeGate());
}

// Steps shared by the tests of the automatic copies in both modes: the card
// "স্বয়ংক্রিয় ব্যাকআপ" on the settings page, its restore question and the
// empty-books start.
import type { Locator, Page } from '@playwright/test';
import { expect, memoryState, openMenu } from './fixtures';
import { cardByHeading, tableRows } from './books-helpers';

export const CARD = 'স্বয়ংক্রিয় ব্যাকআপ';
export const RESTORED = 'ব্যাকআপ কপি থেকে রিস্টোর সম্পন্ন';
export const RESTORED_FROM_FILE = 'রিস্টোর সম্পন্ন। আগের খাতা "স্বয়ংক্রিয় ব্যাকআপ" থেকে ফেরত আনা যাবে';
export const EMPTIED = 'খালি খাতা শুরু হয়েছে';
export const COMPARED = ['বিক্রয়', 'ক্রয়', 'গ্রাহক', 'পণ্য', 'সর্বশেষ বিক্রয়ের তারিখ'];

// Adds a customer by name through the customers page's form.
export async function addCustomer(page: Page, name: string): Promise<void> {
  await openMenu(page, 'গ্রাহক/ক্রেতা');
  await page.getByRole('button', { name: '+ ক্রেতা যোগ' }).click();
  await page.getByRole('dialog').getByLabel('নাম', { exact: true }).fill(name);
  await page.getByRole('dialog').getByLabel('ফোন', { exact: true }).fill('01700000000');
  await page.getByRole('dialog').getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');
}

export function backupCard(page: Page): Locator {
  return cardByHeading(page, CARD);
}

// Opens the settings page and gives the card's list once it is drawn: each
// copy as [date, size], newest first.
export async function backupRows(page: Page, count: number): Promise<string[][]> {
  await openMenu(page, 'সেটিংস');
  const rows = backupCard(page).locator('tbody tr');
  if (count === 0) {
    await expect(backupCard(page).getByText('এখনও কোনো কপি নেই')).toBeVisible();
  } else {
    await expect(rows).toHaveCount(count);
  }
  return rows.evaluateAll((list) => list.map((r) =>
    Array.from(r.querySelectorAll('td')).slice(0, 2).map((c) => (c as HTMLElement).innerText.trim())));
}

// Clicks the restore button of the list's row `index` (0 = newest) and gives
// the question's comparison rows: [what, in the copy, in today's books].
export async function askToRestore(page: Page, index: number): Promise<string[][]> {
  await backupCard(page).locator('tbody tr').nth(index).getByRole('button', { name: /^রিস্টোর/ }).click();
  return comparison(page);
}

export async function comparison(page: Page): Promise<string[][]> {
  const dialog = page.getByRole('dialog');
  await expect(dialog).toBeVisible();
  await expect(dialog.getByText('আজকের খাতা', { exact: true })).toBeVisible();
  return dialog.locator('tbody tr').evaluateAll((rows) => rows.map((r) =>
    Array.from(r.children).map((c) => (c as HTMLElement).innerText.trim())));
}

export async function cancelQuestion(page: Page): Promise<void> {
  await page.getByRole('dialog').getByRole('button', { name: 'বাতিল' }).click();
  await expect(page.getByRole('dialog')).toBeHidden();
}

export async function confirmQuestion(page: Page, button: string, toastText: string): Promise<void> {
  await page.getByRole('dialog').getByRole('button', { name: button, exact: true }).click();
  await expect(page.locator('#toast')).toHaveText(toastText);
  await expect(page.getByRole('dialog')).toBeHidden();
}

// A day as the page shows a copy's date, by the browser's own Bengali format.
export function shownDay(page: Page, day: string): Promise<string> {
  return page.evaluate((d) => new Intl.DateTimeFormat('bn-BD', { day: '2-digit', month: 'short', year: 'numeric' })
    .format(new Date(`${d}T00:00:00`)), day);
}

export function bengaliDigits(text: string): string {
  return text.replace(/[0-9]/g, (d) => '০১২৩৪৫৬৭৮৯'[Number(d)]);
}

// The names of the customers on the customers page.
export async function customerNames(page: Page): Promise<string[]> {
  await openMenu(page, 'গ্রাহক/ক্রেতা');
  return (await tableRows(page)).map((r) => r[0]);
}

// The empty-books start, from a page that shows the stored books `before`:
// it asks with the comparison; cancel changes nothing; confirmed, every list
// is empty and the settings are as they were. Gives the document after.
export async function startEmptyBooks(page: Page, before: any, newestSale: string): Promise<any> {
  await openMenu(page, 'সেটিংস');
  const empty = backupCard(page).getByRole('button', { name: 'খালি খাতা শুরু করুন' });
  await empty.click();
  const counts = (doc: any) => ['sales', 'purchases', 'customers', 'fabrics'].map((k) => bengaliDigits(String(doc[k].length)));
  const expected = COMPARED.map((what, i) => [what, i < 4 ? '০' : '—', i < 4 ? counts(before)[i] : newestSale]);
  expect(await comparison(page)).toEqual(expected);
  await cancelQuestion(page);
  expect(await memoryState(page)).toEqual(before);

  await empty.click();
  await comparison(page);
  await confirmQuestion(page, 'খালি খাতা শুরু করুন', EMPTIED);
  const after = await memoryState(page);
  expect(after.settings).toEqual(before.settings);
  for (const key of ['godowns', 'fabrics', 'customers', 'suppliers', 'purchases', 'sales', 'payments', 'expenses', 'returns']) {
    expect(after[key], key).toEqual([]);
  }
  await expect(page.locator('#brandName')).toHaveText(before.settings.businessName);
  for (const menu of ['গ্রাহক/ক্রেতা', 'বিক্রয় হিসাব', 'পণ্য মজুত', 'খরচ হিসাব']) {
    await openMenu(page, menu);
    expect(await tableRows(page), menu).toEqual([]);
  }
  return after;
}

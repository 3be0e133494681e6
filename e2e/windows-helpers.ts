// Helpers for the tests of several windows over one set of books: two tabs of
// one origin, two pages of one host, two hosts over one data directory.
import type { Page, Route } from '@playwright/test';
import { expect, openMenu, SAVE_BUTTON } from './fixtures';

export const EXPENSES = 'খরচ হিসাব';
export const SAVED = 'তথ্য সংরক্ষণ হয়েছে';
// The one toast of a change saved on top of another window's change.
export const MERGED = 'খাতাটি অন্য উইন্ডোতেও বদলানো হয়েছিল, দুটো পরিবর্তনই রাখা হয়েছে। তথ্য সংরক্ষণ হয়েছে';

// Opens the expense form from the expenses page and fills it, the note
// included; nothing is saved.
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

// Desktop mode: from now on every save that the page sends to the host
// waits until the returned function is called, and then goes on to the host
// as it was sent. The page's change is made and only its save waits, so
// another window can save meanwhile: the host then refuses the held save as
// overtaken, as it would refuse any save that arrives late.
export async function holdChanges(page: Page): Promise<() => Promise<void>> {
  const held: Route[] = [];
  let released = false;
  await page.route('**/api/state', async (route) => {
    if (released || route.request().method() !== 'POST') await route.fallback();
    else held.push(route);
  });
  return async () => {
    released = true;
    for (const route of held.splice(0)) await route.fallback();
    await page.unroute('**/api/state');
  };
}

// Browser mode: from now on the saves of every page of `page`'s origin wait
// until the returned function is called, and then run in the order they
// were made. The browser database runs one writing transaction over a store
// at a time, and a page of the test (a plain page of the same origin, not
// the app) keeps one open on the store "app" meanwhile. A page that saves
// after another page's held save thus finds the store changed under it.
export async function holdDatabase(page: Page): Promise<() => Promise<void>> {
  const gate = await page.context().newPage();
  await gate.goto(new URL('database-gate', page.url()).href);
  await gate.evaluate(() => new Promise<void>((resolve, reject) => {
    const open = indexedDB.open('VeskoHardwareShopDB');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const tx = db.transaction('app', 'readwrite');
      const held = { open: false, done: new Promise((done) => { tx.oncomplete = () => { db.close(); done(null); }; }) };
      (window as any).held = held;
      let started = false;
      // A transaction stays open while it has requests: one more each time one answers.
      const keep = () => {
        if (held.open) return;
        tx.objectStore('app').count().onsuccess = () => {
          if (!started) {
            started = true;
            resolve();
          }
          keep();
        };
      };
      keep();
    };
  }));
  return async () => {
    await gate.evaluate(() => {
      const { held } = window as any;
      held.open = true;
      return held.done;
    });
    await gate.close();
  };
}

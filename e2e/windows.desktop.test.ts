// Several windows over one set of books in desktop mode: two pages of one
// host, and two hosts over one data directory (the app started a second time
// while it runs). No window loses another's change; an idle window shows it.
// Also what a window says when the books cannot be read.
import fs from 'node:fs';
import path from 'node:path';
import type { Page } from '@playwright/test';
import { test, expect, loaded, openMenu, startHost, type Host } from './fixtures';
import { backupDocument } from './books-helpers';
import {
  EXPENSES, SAVED, MERGED, fillExpense, submitDialog, addExpense, expenseTitles, holdChanges,
} from './windows-helpers';
import { fill } from './trade-helpers';

const SAMPLE_TITLES = ['ঢাকা থেকে মালামাল আনার পরিবহন খরচ', 'সাপ্তাহিক মজুরি', 'সেপ্টেম্বর ভাড়া'];
const UNREADABLE_BANNER = 'হিসাবের খাতা (state.json) পড়া যায়নি। খাতাটি যাতে নষ্ট না হয়, তাই এখন কিছুই সংরক্ষণ ' +
  'করা হবে না। ফাইলটি ঠিক করে আবার চেষ্টা করুন।';
// An idle window shows another window's save within two heartbeats (5 s each) and a load.
const IDLE_NOTICE = { timeout: 15_000 };

async function open(page: Page, url: string): Promise<Page> {
  await page.goto(url);
  await loaded(page);
  return page;
}

function storedTitles(host: Host): string[] {
  return JSON.parse(host.storedText()!).expenses.map((e: any) => e.title);
}

test('two hosts over one data directory: a save overtaken by the other window runs again, state.json keeps both changes, and both windows show them', async ({ page, host }) => {
  const second = await startHost(undefined, { beside: host });
  try {
    expect(second.host.url).not.toBe(host.url);
    const a = await open(page, host.url);
    const b = await open(await page.context().newPage(), second.host.url);
    await openMenu(a, EXPENSES);

    const release = await holdChanges(b);
    await fillExpense(b, 'বিদ্যুৎ বিল', '1200');
    await submitDialog(b);
    await addExpense(a, 'ভ্যান ভাড়া', '700');
    expect(storedTitles(host)).toEqual(['ভ্যান ভাড়া', ...SAMPLE_TITLES]);
    await release();

    await expect(b.locator('#toast')).toHaveText(MERGED);
    await expect(b.locator('#modal')).toBeHidden();
    const both = ['বিদ্যুৎ বিল', 'ভ্যান ভাড়া', ...SAMPLE_TITLES];
    await expect(expenseTitles(b)).toHaveText(both);
    expect(storedTitles(host)).toEqual(both);
    expect(host.storedText()).toBe(JSON.stringify(await backupDocument(b)));
    // The first window, idle, shows the second one's change.
    await expect(expenseTitles(a)).toHaveText(both, IDLE_NOTICE);
    expect(await backupDocument(a)).toEqual(await backupDocument(b));
  } finally {
    await second.stop();
  }
});

test('two pages of one host: an idle page shows the other\'s save behind its open dialog, and its own save then keeps both', async ({ page, host }) => {
  const a = await open(page, host.url);
  const b = await open(await page.context().newPage(), host.url);
  await openMenu(a, EXPENSES);
  await fillExpense(b, 'বিদ্যুৎ বিল', '1200');

  await addExpense(a, 'ভ্যান ভাড়া', '700');
  await expect(expenseTitles(b)).toHaveText(['ভ্যান ভাড়া', ...SAMPLE_TITLES], IDLE_NOTICE);
  await expect(b.locator('#modal')).toBeVisible();
  await expect(b.getByLabel('বিবরণ')).toHaveValue('বিদ্যুৎ বিল');
  await expect(b.getByLabel('পরিমাণ')).toHaveValue('1200');

  await submitDialog(b);
  await expect(b.locator('#toast')).toHaveText(SAVED);
  const both = ['বিদ্যুৎ বিল', 'ভ্যান ভাড়া', ...SAMPLE_TITLES];
  await expect(expenseTitles(b)).toHaveText(both);
  expect(storedTitles(host)).toEqual(both);
  await expect(expenseTitles(a)).toHaveText(both, IDLE_NOTICE);
});

test('two pages of one host: a sale overtaken by a sale of the whole stock is refused, and the page keeps the stored books', async ({ page, host }) => {
  const a = await open(page, host.url);
  const b = await open(await page.context().newPage(), host.url);
  await openMenu(b, 'বিক্রয় হিসাব');
  const release = await holdChanges(b);
  await b.locator('#pageActions').getByRole('button', { name: '+ নতুন বিক্রয়' }).click();
  await fill(b, [['ইউনিট', '1']]);
  await submitDialog(b);

  await a.locator('.qgrid').getByRole('button', { name: '+ বিক্রয়' }).click();
  await fill(a, [['ইউনিট', '12']]);
  await submitDialog(a);
  await expect(a.locator('#toast')).toHaveText(SAVED);
  const stored = host.storedText();
  await release();

  await expect(b.locator('#toast')).toHaveText('পণ্যের স্টক পর্যাপ্ত নয়');
  await expect(b.locator('#toast')).toHaveClass('toast err');
  await expect(b.locator('#modal')).toBeVisible();
  await expect(b.locator('#content tbody tr')).toHaveCount(3);
  expect(host.storedText()).toBe(stored);
  expect(JSON.parse(stored!).sales.map((s: any) => s.yards)).toEqual([12, 2, 40]);
  await b.keyboard.press('Escape');
  await expect(b.locator('#modal')).toBeHidden();
  expect(await backupDocument(b)).toEqual(JSON.parse(stored!));
});

test('books that exist but cannot be read: the page says so and stays, every saving control is off, and nothing is saved over them', async ({ page }) => {
  const { host, stop } = await startHost((dir) => {
    fs.mkdirSync(path.join(dir, 'state.json'));
    fs.writeFileSync(path.join(dir, 'state.json', 'in-the-way'), 'x');
  });
  try {
    const saves: string[] = [];
    page.on('request', (r) => { if (r.method() === 'POST' && r.url().endsWith('/api/state')) saves.push(r.url()); });
    await page.goto(host.url);
    const banner = page.getByRole('alert');
    await expect(banner).toContainText(UNREADABLE_BANNER);
    await expect(banner.getByRole('button', { name: 'আবার চেষ্টা করুন' })).toBeVisible();
    await expect(page.locator('#sidebar')).toBeEmpty();
    await expect(page.getByRole('button', { name: '+ বিক্রয়' })).toBeDisabled();
    await expect(page.getByRole('button', { name: '+ ক্রয়' })).toBeDisabled();
    await expect(page.locator('#restoreInput')).toBeDisabled();
    // The banner stays (past the next heartbeat), and nothing was saved.
    await page.waitForResponse((r) => r.url().endsWith('/api/heartbeat'));
    await expect(banner).toContainText(UNREADABLE_BANNER);
    expect(saves).toEqual([]);
    expect(fs.statSync(host.stateFile).isDirectory()).toBe(true);
    expect(fs.readdirSync(host.stateFile)).toEqual(['in-the-way']);
  } finally {
    await stop();
  }
});

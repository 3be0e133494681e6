// The automatic copies in desktop mode: the host keeps them in the data
// directory's folder "backups"; the page lists and restores them.
import fs from 'node:fs';
import path from 'node:path';
import type { Page } from '@playwright/test';
import { test, expect, loaded, memoryState, openMenu, sampleDoc, startHost, type Host } from './fixtures';
import { backupDocument, chooseRestoreFile, clearToast } from './books-helpers';
import {
  addCustomer, askToRestore, backupRows, confirmQuestion, cancelQuestion, customerNames, shownDay, startEmptyBooks,
  COMPARED, RESTORED, RESTORED_FROM_FILE,
} from './autobackup-helpers';

// The host's local date, as it names its copies (it runs in this process's time zone).
function hostDate(): string {
  const now = new Date();
  return `${now.getFullYear()}-${String(now.getMonth() + 1).padStart(2, '0')}-${String(now.getDate()).padStart(2, '0')}`;
}

function copies(host: Host): string[] {
  try {
    return fs.readdirSync(path.join(host.dataDir, 'backups')).sort();
  } catch {
    return [];
  }
}

function readCopy(host: Host, name: string): string {
  return fs.readFileSync(path.join(host.dataDir, 'backups', name), 'utf8');
}

// A host whose data directory holds `doc` as state.json and the copies given.
async function hostWith(page: Page, doc: unknown, old: Record<string, unknown> = {}) {
  const started = await startHost((dir) => {
    fs.writeFileSync(path.join(dir, 'state.json'), JSON.stringify(doc));
    fs.mkdirSync(path.join(dir, 'backups'));
    for (const [name, copy] of Object.entries(old)) fs.writeFileSync(path.join(dir, 'backups', name), JSON.stringify(copy));
    fs.writeFileSync(path.join(dir, 'backups', 'notes.txt'), 'not a copy');
  });
  await page.goto(started.host.url);
  await loaded(page);
  return started;
}


test('restoring a copy kept by the host asks first; cancel changes nothing; confirmed the books come back and the replaced ones are kept', async ({ page, host: blank }) => {
  test.slow(); // many steps, each a real save
  // The sample shop from the blank host's page, changed two ways.
  await page.goto(blank.url);
  await loaded(page);
  const sample = await sampleDoc(page);
  const january = { ...sample, settings: { ...sample.settings, businessName: 'জানুয়ারির দোকান' } };
  const now = {
    ...sample,
    settings: { ...sample.settings, businessName: 'আজকের দোকান' },
    customers: [...sample.customers, { id: 'c9', name: 'নতুন ক্রেতা', phone: '', type: 'মিস্ত্রি', totalBuy: 0, due: 0, lastBuy: '2026-10-01' }],
  };
  const { host, stop } = await hostWith(page, now, { 'state-2026-01-10.json': january });
  try {
    const stored = fs.readFileSync(host.stateFile, 'utf8');
    const rows = await backupRows(page, 1);
    expect(rows).toEqual([[await shownDay(page, '2026-01-10'), expect.stringMatching(/^[০-৯.]+ KB$/)]]);

    const saleDay = await shownDay(page, '2026-09-21');
    const question = COMPARED.map((what, i) => [what, ...[['২', '২'], ['১', '১'], ['৩', '৪'], ['৫', '৫'], [saleDay, saleDay]][i]]);
    expect(await askToRestore(page, 0)).toEqual(question);
    await cancelQuestion(page);
    expect(await backupDocument(page)).toEqual(now);
    expect(host.storedText()).toBe(stored);
    expect(copies(host)).toEqual(['notes.txt', 'state-2026-01-10.json']);

    expect(await askToRestore(page, 0)).toEqual(question);
    await confirmQuestion(page, 'রিস্টোর করুন', RESTORED);
    await expect(page.locator('#brandName')).toHaveText('জানুয়ারির দোকান');
    expect(await backupDocument(page)).toEqual(january);
    expect(JSON.parse(host.storedText()!)).toEqual(january);
    // The replaced books, byte for byte, under today's date and the time.
    const kept = copies(host).filter((n) => n.startsWith(`state-${hostDate()}-`));
    expect(kept).toHaveLength(1);
    expect(readCopy(host, kept[0])).toBe(stored);
    expect(copies(host)).toEqual(['notes.txt', 'state-2026-01-10.json', kept[0]].sort());

    // A save later that day makes no daily copy: the day has one.
    await addCustomer(page, 'দুপুরের ক্রেতা');
    expect(copies(host)).toHaveLength(3);

    const listed = await backupRows(page, 2);
    expect(listed[1]).toEqual(rows[0]);
    expect(listed[0][0]).toBe(`${await shownDay(page, hostDate())} ${kept[0].slice(17, 19).replace(/\d/g, (d) => '০১২৩৪৫৬৭৮৯'[+d])}:${kept[0].slice(19, 21).replace(/\d/g, (d) => '০১২৩৪৫৬৭৮৯'[+d])}`);
    await askToRestore(page, 0);
    await confirmQuestion(page, 'রিস্টোর করুন', RESTORED);
    expect(await backupDocument(page)).toEqual(now);
    expect(host.storedText()).toBe(stored);
  } finally {
    await stop();
  }
});

test('a restore from a file keeps the books it replaced on the host, and restoring that copy brings them back with the day\'s work', async ({ page }) => {
  test.slow(); // many steps, each a real save
  const { host, stop } = await hostWith(page, { settings: { businessName: 'করিম স্টোর' }, customers: [] });
  try {
    await addCustomer(page, 'আজকের ক্রেতা');
    const worked = await backupDocument(page);
    const daily = `state-${hostDate()}.json`;
    expect(JSON.parse(readCopy(host, daily))).toEqual({ settings: { businessName: 'করিম স্টোর' }, customers: [] });

    await chooseRestoreFile(page, 'backup.json', JSON.stringify({ fabrics: [], settings: { businessName: 'ফাইলের দোকান' } }));
    await expect(page.locator('#toast')).toHaveText(RESTORED_FROM_FILE);
    await expect(page.locator('#brandName')).toHaveText('ফাইলের দোকান');
    const timed = copies(host).filter((n) => n.startsWith(`state-${hostDate()}-`));
    expect(timed).toHaveLength(1);
    expect(JSON.parse(readCopy(host, timed[0]))).toEqual(worked);

    await backupRows(page, 2);
    expect((await askToRestore(page, 0))[2]).toEqual(['গ্রাহক', '১', '০']);
    await clearToast(page);
    await confirmQuestion(page, 'রিস্টোর করুন', RESTORED);
    expect(await backupDocument(page)).toEqual(worked);
    expect(JSON.parse(host.storedText()!)).toEqual(worked);
    expect(await customerNames(page)).toEqual(['আজকের ক্রেতা']);
  } finally {
    await stop();
  }
});

test('the empty-books start on the host asks first, empties every list and keeps the settings and the replaced books', async ({ page, host: blank }) => {
  test.slow(); // many steps, each a real save
  await page.goto(blank.url);
  await loaded(page);
  const doc = await sampleDoc(page);
  doc.settings.businessName = 'নতুন দোকান';
  const { host, stop } = await hostWith(page, doc);
  try {
    const before = await memoryState(page);
    const stored = host.storedText();
    const after = await startEmptyBooks(page, before, await shownDay(page, '2026-09-21'));
    expect(JSON.parse(host.storedText()!)).toEqual(after);
    const kept = copies(host).filter((n) => n.startsWith(`state-${hostDate()}-`));
    expect(kept).toHaveLength(1);
    expect(readCopy(host, kept[0])).toBe(stored);
  } finally {
    await stop();
  }
});

test('a save whose copy cannot be made still saves, and the page warns once per session', async ({ page }) => {
  test.slow(); // many steps, each a real save
  const { host, stop } = await hostWith(page, { settings: { businessName: 'দোকান' } });
  try {
    // A directory stands where today's copy must go.
    fs.mkdirSync(path.join(host.dataDir, 'backups', `state-${hostDate()}.json`, 'in-the-way'), { recursive: true });
    const warning = 'সংরক্ষণ হয়েছে, কিন্তু স্বয়ংক্রিয় ব্যাকআপ কপি রাখা যায়নি';
    await openMenu(page, 'গ্রাহক/ক্রেতা');
    await page.getByRole('button', { name: '+ ক্রেতা যোগ' }).click();
    await page.getByRole('dialog').getByLabel('নাম', { exact: true }).fill('প্রথম ক্রেতা');
    await page.getByRole('dialog').getByLabel('ফোন', { exact: true }).fill('01700000000');
    await page.getByRole('dialog').getByRole('button', { name: 'সংরক্ষণ' }).click();
    await expect(page.getByRole('dialog')).toBeHidden();
    await expect(page.locator('#toast')).toHaveText(warning);
    await expect(page.locator('#toast')).toHaveClass('toast err');
    expect(JSON.parse(host.storedText()!).customers.map((c: any) => c.name)).toEqual(['প্রথম ক্রেতা']);

    await clearToast(page);
    await addCustomer(page, 'দ্বিতীয় ক্রেতা');
    // Past the moment at which a warning would have followed the save.
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 50)));
    await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');
    expect(JSON.parse(host.storedText()!).customers.map((c: any) => c.name)).toEqual(['দ্বিতীয় ক্রেতা', 'প্রথম ক্রেতা']);
  } finally {
    await stop();
  }
});

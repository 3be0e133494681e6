// What a save sends to the host: after every kind of change, the stored
// state.json is exactly what a whole serialisation of the page's document
// gives, on books whose long lists are long enough to be kept in pieces
// between saves.
import fs from 'node:fs';
import type { Page } from '@playwright/test';
import { test, expect, loaded, openMenu, sampleDoc, blockSaves, type Host } from './fixtures';
import { backupDocument, chooseRestoreFile, clearToast } from './books-helpers';
import { fill, save } from './trade-helpers';
import { longBooks } from './long-books';

// The saves the page sends: whole ("/api/state") or as their difference from
// the stored version ("/api/state/splice"), with the body's size.
function watchSaves(page: Page): { path: string; bytes: number }[] {
  const saves: { path: string; bytes: number }[] = [];
  page.on('request', (r) => {
    if (r.method() === 'POST' && new URL(r.url()).pathname.startsWith('/api/state')) {
      saves.push({ path: new URL(r.url()).pathname, bytes: r.postDataBuffer()?.length ?? 0 });
    }
  });
  return saves;
}

// The stored bytes are the page's document written out whole: the document
// its backup button downloads, written compactly.
async function storedIsWhole(page: Page, host: Host): Promise<void> {
  const whole = JSON.stringify(await backupDocument(page));
  expect(host.storedText()).toBe(whole);
}

test('after every kind of change the stored state.json equals a whole serialisation of the document', async ({ page, host }) => {
  test.setTimeout(180_000);
  await page.goto(host.url);
  await loaded(page);
  const sample = await sampleDoc(page);
  fs.writeFileSync(host.stateFile, JSON.stringify(longBooks(sample, 2300)));
  await page.reload();
  await loaded(page);
  const saves = watchSaves(page);

  // A sale and a purchase: new records at the front of long lists. The
  // stored text is the page's own, so even the first save sends only what
  // changed.
  await page.locator('.qgrid').getByRole('button', { name: '+ বিক্রয়' }).click();
  await fill(page, [['ইউনিট', '1'], ['নগদ/পরিশোধ', '100']]);
  await save(page);
  await storedIsWhole(page, host);
  expect(saves.map((s) => s.path)).toEqual(['/api/state/splice']);
  expect(saves[0].bytes).toBeLessThan(host.storedText()!.length / 4);
  await page.locator('.qgrid').getByRole('button', { name: '+ ক্রয়' }).click();
  await fill(page, [['বক্স', '1'], ['ইউনিট', '3'], ['দর/ইউনিট', '99.5']]);
  // The rate typed is far from the drill's own: the question is answered yes.
  page.once('dialog', (d) => void d.accept());
  await save(page);
  await storedIsWhole(page, host);

  // A payment from a customer: a party changed in place and a new payment.
  await openMenu(page, 'গ্রাহক/ক্রেতা');
  await page.locator('#content tbody tr').first().getByRole('button', { name: 'আদায়' }).click();
  await fill(page, [['আদায়ের পরিমাণ', '1000'], ['নোট', 'নগদ']]);
  await save(page);
  await storedIsWhole(page, host);

  // A new expense, an old one edited and another old one deleted.
  await openMenu(page, 'খরচ হিসাব');
  await page.getByRole('button', { name: '+ খরচ যোগ' }).click();
  await fill(page, [['বিবরণ', 'নতুন খরচ'], ['পরিমাণ', '75'], ['নোট', 'নোট']]);
  await save(page);
  await storedIsWhole(page, host);
  const search = page.getByLabel('খুঁজুন', { exact: true });
  await search.fill('খরচ-0005');
  await page.locator('#content tbody tr').getByRole('button', { name: 'সম্পাদনা' }).click();
  await fill(page, [['পরিমাণ', '5555']]);
  await save(page);
  await storedIsWhole(page, host);
  await search.fill('খরচ-0001');
  page.once('dialog', (d) => void d.accept());
  await page.locator('#content tbody tr').getByRole('button', { name: 'মুছুন' }).click();
  await expect(page.locator('#toast')).toHaveText('মুছে ফেলা হয়েছে');
  await storedIsWhole(page, host);
  expect(JSON.parse(host.storedText()!).expenses.map((e: any) => e.title)).not.toContain('খরচ-0001');

  // The settings.
  await openMenu(page, 'সেটিংস');
  await page.locator('#settingsForm').getByLabel('প্রতিষ্ঠানের নাম').fill('নতুন "নাম"');
  await page.locator('#settingsForm').getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#toast')).toHaveText('সেটিংস সংরক্ষণ হয়েছে');
  await storedIsWhole(page, host);

  // A sale whose save fails, then succeeds: stored once, whole.
  await clearToast(page);
  await page.locator('.qgrid').getByRole('button', { name: '+ বিক্রয়' }).click();
  await fill(page, [['ইউনিট', '2']]);
  const unblock = blockSaves(host);
  await page.locator('#modalForm').getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#toast')).toHaveText('SAVE_FAILED');
  unblock();
  await save(page);
  await storedIsWhole(page, host);
  expect(JSON.parse(host.storedText()!).sales.length).toBe(2300 + 2 + 2);

  // A restore replaces the whole document; the next sale builds on it.
  const restored = longBooks(sample, 2100, 'R');
  restored.extra = { kept: [1, 2] };
  await chooseRestoreFile(page, 'backup.json', JSON.stringify(restored, null, 2));
  await expect(page.locator('#toast')).toContainText('রিস্টোর সম্পন্ন');
  await storedIsWhole(page, host);
  expect(JSON.parse(host.storedText()!).sales[2].id).toBe('SR2099');
  expect(saves[saves.length - 1].path).toBe('/api/state');
  await page.locator('.qgrid').getByRole('button', { name: '+ বিক্রয়' }).click();
  await fill(page, [['ইউনিট', '1']]);
  await save(page);
  await storedIsWhole(page, host);
  expect(saves[saves.length - 1].path).toBe('/api/state/splice');
  // Every save but the restore went as a difference.
  expect(saves.filter((s) => s.path === '/api/state').length).toBe(1);

  // Back to the sample books: short lists again.
  await clearToast(page);
  page.once('dialog', (d) => void d.accept());
  await page.getByRole('button', { name: 'ডেমো ডেটা রিসেট' }).click();
  await expect(page.locator('#toast')).toContainText('ডেমো ডেটা রিসেট হয়েছে');
  await storedIsWhole(page, host);
  expect(JSON.parse(host.storedText()!)).toEqual(sample);
});

test('books stored in another shape than the page writes are saved whole once, then as differences', async ({ page, host }) => {
  await page.goto(host.url);
  await loaded(page);
  const sample = await sampleDoc(page);
  // Indented, as a tool might leave them: the text read is not the page's own.
  fs.writeFileSync(host.stateFile, JSON.stringify(longBooks(sample, 2300), null, 1));
  await page.reload();
  await loaded(page);
  const saves = watchSaves(page);
  for (let i = 0; i < 2; i++) {
    await page.locator('.qgrid').getByRole('button', { name: '+ বিক্রয়' }).click();
    await fill(page, [['ইউনিট', '1']]);
    await save(page);
    await storedIsWhole(page, host);
  }
  expect(saves.map((s) => s.path)).toEqual(['/api/state', '/api/state/splice']);
  expect(JSON.parse(host.storedText()!).sales.length).toBe(2300 + 2 + 2);
});

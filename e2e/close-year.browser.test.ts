// Closing a year: the year's records go into its archive, and every figure
// the dashboard, the reports of all time, the customer list's due ages, a
// ledger, the cash book and the account book show stays the same; a closed
// year is locked; the latest closed year reopens with everything back.
// Browser mode, on 22 September 2026 (income years from July).
import { test, expect, openMenu } from './fixtures';
import { chooseRestoreFile, downloaded } from './books-helpers';
import { start, stored } from './trade-helpers';
import { shownDay } from './small-shop';
import { DAY, books, closeThrough, figures } from './close-year-helpers';

test('closing two years keeps every figure, locks their days, and reopening brings the latest year back', async ({ page, web }) => {
  test.slow(); // every figure page three times over, and four closes and reopenings, each a real save
  await start(page, web.url, { doc: books(), day: DAY });
  const before = await figures(page);
  // The hand-worked due age: Jamal's due dates from his sale of 5 March 2025.
  expect(before.customers).toContain(await shownDay(page, '2025-03-05'));
  expect(before.ledgerFromMarch2025).toContain('INV-a1');

  await openMenu(page, 'সেটিংস');
  const card = page.locator('#yearCloseCard');
  await expect(card.getByLabel('যে বছর পর্যন্ত বন্ধ হবে').locator('option')).toHaveText(
    ['জুলাই ২০২৪ — জুন ২০২৫', 'জুলাই ২০২৫ — জুন ২০২৬']);
  await card.getByRole('button', { name: 'বছর সমাপ্ত করুন' }).click();
  // The question shows each year's bills and totals before anything moves.
  const question = page.locator('#modalBody');
  await expect(question.locator('tbody tr')).toHaveCount(2);
  await expect(question.locator('tbody tr').first()).toContainText('৯,৬০০');
  await page.locator('#modalForm').getByRole('button', { name: 'বাতিল' }).click();

  await closeThrough(page, 'জুলাই ২০২৫ — জুন ২০২৬');
  await expect(page.locator('#toast')).toHaveText('২টি বছর বন্ধ হয়েছে');
  const doc = await stored(page);
  expect(doc.sales.map((s: any) => s.id)).toEqual(['w1']);
  expect(doc.closedYears.map((y: any) => y.archive)).toEqual(['books-2024-07_2025-06.json', 'books-2025-07_2026-06.json']);
  expect(doc.returns[0].closedSource.id).toBe('b1');

  const after = await figures(page);
  expect(after).toEqual(before);

  // A day of a closed year is locked.
  await openMenu(page, 'খরচ হিসাব');
  await page.getByRole('button', { name: '+ খরচ' }).click();
  await page.locator('#modalBody').getByLabel('তারিখ').fill('2026-01-10');
  await page.locator('#modalBody').getByLabel('বিবরণ').fill('পুরোনো খরচ');
  await page.locator('#modalBody').getByLabel('পরিমাণ').fill('200');
  await page.locator('#modalForm').getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#toast')).toContainText('বন্ধ করা বছরের (জুলাই ২০২৫ — জুন ২০২৬)');
  await page.locator('#modalForm').getByRole('button', { name: 'বাতিল' }).click();

  // Reopening the latest year brings its records back; the figures stay.
  await openMenu(page, 'সেটিংস');
  await page.locator('#yearCloseCard').getByRole('button', { name: 'আবার খুলুন' }).click();
  await page.locator('#modalForm').getByRole('button', { name: 'আবার খুলুন' }).click();
  await expect(page.locator('#modal')).toBeHidden();
  const reopenedDoc = await stored(page);
  expect(reopenedDoc.sales.map((s: any) => s.id).sort()).toEqual(['b1', 'b2', 'w1']);
  expect(reopenedDoc.closedYears.length).toBe(1);
  expect(reopenedDoc.returns[0].closedSource).toBeUndefined();
  expect(await figures(page)).toEqual(before);

  // Closed again, the year's archive holds the same records: the same name serves.
  await closeThrough(page, 'জুলাই ২০২৫ — জুন ২০২৬');
  expect((await stored(page)).closedYears.map((y: any) => y.archive)).toEqual(['books-2024-07_2025-06.json', 'books-2025-07_2026-06.json']);
  expect(await figures(page)).toEqual(before);
});

test('the backup file carries the closed years\' archives, and restored in another browser the history is whole again', async ({ page, web, browser }) => {
  test.slow(); // two browsers, every figure page twice, a close, a restore and a reopening
  await start(page, web.url, { doc: books(), day: DAY });
  const before = await figures(page);
  await closeThrough(page, 'জুলাই ২০২৫ — জুন ২০২৬');
  const { bytes } = await downloaded(page, () => page.locator('#backupBtn').click());
  const file = JSON.parse(bytes.toString('utf8'));
  expect(Object.keys(file.closedArchives)).toEqual(['books-2024-07_2025-06.json', 'books-2025-07_2026-06.json']);
  expect(file.closedArchives['books-2024-07_2025-06.json'].sales.map((s: any) => s.id)).toEqual(['a1']);

  const other = await browser.newContext();
  try {
    const fresh = await other.newPage();
    await start(fresh, web.url, { day: DAY });
    await chooseRestoreFile(fresh, 'backup.json', bytes);
    await expect(fresh.locator('#toast')).toContainText('রিস্টোর সম্পন্ন');
    expect(await figures(fresh)).toEqual(before);
    // The restored books reopen from the archive the file brought.
    await openMenu(fresh, 'সেটিংস');
    await fresh.locator('#yearCloseCard').getByRole('button', { name: 'আবার খুলুন' }).click();
    await fresh.locator('#modalForm').getByRole('button', { name: 'আবার খুলুন' }).click();
    await expect(fresh.locator('#modal')).toBeHidden();
    expect((await stored(fresh)).sales.map((s: any) => s.id).sort()).toEqual(['b1', 'b2', 'w1']);
    expect(await figures(fresh)).toEqual(before);
  } finally {
    await other.close();
  }
});

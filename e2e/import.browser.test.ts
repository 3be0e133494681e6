// Bringing a shop's products, customers and opening dues in from a sheet
// (the settings' "ইমপোর্ট"), and the lists exported in the same shape.
// Browser mode, on 22 September 2026, starting from the small shop.
import type { Locator, Page } from '@playwright/test';
import { test, expect, memoryState, openApp, openMenu } from './fixtures';
import { downloaded, statCards } from './books-helpers';
import { seriousFindings } from './a11y-helpers';
import { smallShop, shownDay, PIPE, HINGE, PADLOCK, SHOP } from './small-shop';

const DAY = new Date('2026-09-22T06:00:00Z');
const CUSTOMERS = 'গ্রাহক/ক্রেতা';
const UPDATE = 'আগের পণ্য হালনাগাদ করুন';

async function openImport(page: Page, url: string, doc: any = smallShop()): Promise<void> {
  await openApp(page, url, { doc, day: DAY, menu: 'সেটিংস' });
  await page.locator('#importCard').getByRole('button', { name: 'ইমপোর্ট' }).click();
  await expect(page.locator('#pageTitle')).toHaveText('ইমপোর্ট');
}

// A file of these bytes chosen in the page's file input.
async function chooseFile(page: Page, name: string, bytes: Buffer): Promise<void> {
  await page.getByLabel('CSV ফাইল (UTF-8)').setInputFiles({ name, mimeType: 'text/csv', buffer: bytes });
}

function bom(text: string): Buffer {
  return Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from(text, 'utf8')]);
}

function preview(page: Page): Locator {
  return page.locator('.import-preview table');
}

// A preview row by its sheet line ("সারি ৩").
function previewRow(page: Page, line: string): Locator {
  return preview(page).locator('tbody tr').filter({ has: page.getByText(`সারি ${line}`, { exact: true }) });
}

async function confirm(page: Page, rows: string, toastText: string): Promise<void> {
  await page.getByRole('button', { name: `${rows}টি সারি ইমপোর্ট করুন` }).click();
  await expect(page.locator('#toast')).toHaveText(toastText);
}

// The products as the stored document has them: code, name, store, boxes,
// units and rates.
function productFigures(doc: any): unknown[] {
  return doc.fabrics.map((f: any) => [f.code, f.name, f.color, f.godown, f.rolls, f.yards, f.buyRate, f.saleRate]);
}

test('a products file in UTF-8 with its mark, Bengali names and Bengali digits comes in once confirmed, with the store it names', async ({ page, web }) => {
  await openImport(page, web.url);
  await chooseFile(page, 'products.csv', bom(
    'কোড,পণ্যের নাম,ব্র্যান্ড,ক্যাটাগরি,শাখা/গুদাম,বক্স,ইউনিট,ক্রয় দর,বিক্রয় দর\r\n' +
    'DRL-650,ইমপ্যাক্ট ড্রিল ৬৫০ ওয়াট,ProDrive,পাওয়ার টুলস,নতুন গুদাম,৬,১২,"৬,৫০০","৭,২০০.৫০"\r\n' +
    'SCR-2,স্টিল স্ক্রু ২ ইঞ্চি,FixRight,স্ক্রু ও নাট-বল্টু,' + SHOP + ',৪,৪০০,৬,৯\r\n'));
  // Every heading found its field.
  const selects = page.locator('[data-import-column]');
  await expect(selects).toHaveCount(9);
  for (const [i, field] of ['কোড', 'পণ্যের নাম', 'ব্র্যান্ড', 'ক্যাটাগরি', 'শাখা/গুদাম', 'বক্স', 'ইউনিট', 'ক্রয় দর', 'বিক্রয় দর'].entries()) {
    await expect(selects.nth(i).locator('option:checked')).toHaveText(field);
  }
  await expect(previewRow(page, '২')).toContainText('নতুন শাখা/গুদাম "নতুন গুদাম" তৈরি হবে');
  expect((await memoryState(page)).fabrics).toHaveLength(3);

  await confirm(page, '২', '২টি পণ্য, ১টি শাখা/গুদাম যোগ হয়েছে');
  const doc = await memoryState(page);
  expect(productFigures(doc).slice(0, 2)).toEqual([
    ['DRL-650', 'ইমপ্যাক্ট ড্রিল ৬৫০ ওয়াট', 'ProDrive', 'নতুন গুদাম', 6, 12, 6500, 7200.5],
    ['SCR-2', 'স্টিল স্ক্রু ২ ইঞ্চি', 'FixRight', SHOP, 4, 400, 6, 9],
  ]);
  expect(doc.godowns.map((g: any) => g.name)).toEqual(['নতুন গুদাম', SHOP, 'পেছনের গুদাম']);
  await openMenu(page, 'পণ্য মজুত');
  await expect(page.locator('.stock-card').filter({ hasText: 'DRL-650' })).toContainText('১২ ইউনিট');
});

test('a file in another encoding than UTF-8 is refused with how to save it, and nothing is read from it', async ({ page, web }) => {
  await openImport(page, web.url);
  // "Café,12" as Windows-1252 writes it.
  await chooseFile(page, 'products.csv', Buffer.from([0x6e, 0x61, 0x6d, 0x65, 0x0a, 0x43, 0x61, 0x66, 0xe9, 0x0a]));
  await expect(page.getByRole('alert')).toContainText('ফাইলটি UTF-8 নয়');
  await expect(page.getByRole('alert')).toContainText('CSV UTF-8');
  await expect(preview(page)).toHaveCount(0);
});

test('a bad row is marked by line and column, nothing changes before the confirmation, and the bad row and one left out are not added', async ({ page, web }) => {
  await openImport(page, web.url);
  await chooseFile(page, 'products.csv', Buffer.from(
    'code;name;units;buy rate;sale rate\n' +
    'A-1;হাতুড়ি;10;250;300\n' +
    'A-2;;5;10;12\n' +
    'A-3;করাত;৮;দুইশ;350\n' +
    'A-4;ছেনি;4;90;120\n'));
  await expect(previewRow(page, '৩')).toContainText('name: পণ্যের নাম নেই');
  const badRate = previewRow(page, '৪');
  await expect(badRate).toContainText('buy rate: "দুইশ" সংখ্যা নয়');
  await expect(badRate.locator('td.import-bad')).toHaveText('দুইশ');
  // Rows with errors are ticked out and cannot be put back.
  await expect(badRate.getByRole('checkbox', { name: 'সারি ৪ বাদ দিন' })).toBeChecked();
  await expect(badRate.getByRole('checkbox', { name: 'সারি ৪ বাদ দিন' })).toBeDisabled();
  await previewRow(page, '৫').getByRole('checkbox', { name: 'সারি ৫ বাদ দিন' }).check();
  expect(productFigures(await memoryState(page))).toEqual(productFigures(smallShop()));

  await confirm(page, '১', '১টি পণ্য যোগ হয়েছে');
  expect((await memoryState(page)).fabrics.map((f: any) => f.code)).toEqual(['A-1', PIPE.code, HINGE.code, PADLOCK.code]);
});

test('a code already in the books is the row\'s problem until "আগের পণ্য হালনাগাদ করুন" is ticked, and then updates only that product\'s stock and rates', async ({ page, web }) => {
  await openImport(page, web.url);
  await page.getByLabel(/অথবা স্প্রেডশিট থেকে/).fill(
    'কোড\tপণ্যের নাম\tইউনিট\tবিক্রয় দর\n' +
    `${PADLOCK.code}\tঅন্য নামের তালা\t৭৫\t১,৪০০\n` +
    `NEW-1\tনতুন কবজা\t১০\t৫০\n` +
    `NEW-1\tআবার সেই কোড\t১\t১\n`);
  await page.getByRole('button', { name: 'পেস্ট করা লেখা দেখুন' }).click();
  await expect(previewRow(page, '২')).toContainText('এই কোডের পণ্য আগে থেকেই আছে');
  await expect(previewRow(page, '৪')).toContainText('একই কোড এই ফাইলের ৩ নম্বর সারিতেও আছে');
  await expect(page.locator('#importSummary')).toContainText('১টি নতুন, ০টি হালনাগাদ');

  await page.getByLabel(UPDATE).check();
  await expect(previewRow(page, '২').locator('.import-bad')).toHaveCount(0);
  await confirm(page, '২', '১টি পণ্য যোগ হয়েছে; ১টি পণ্য হালনাগাদ হয়েছে');
  const doc = await memoryState(page);
  expect(doc.fabrics).toHaveLength(4);
  expect(doc.fabrics.find((f: any) => f.code === PADLOCK.code)).toEqual({ ...PADLOCK, yards: 75, saleRate: 1400 });
});

test('a pasted customers list brings its opening dues: the ledger opens on "আগের জের" of that day, the due ages from it, and the dashboard counts it', async ({ page, web }) => {
  await openImport(page, web.url);
  await page.getByLabel('কী ইমপোর্ট করবেন').selectOption({ label: 'ক্রেতা' });
  await page.getByLabel(/অথবা স্প্রেডশিট থেকে/).fill(
    'Customer Name\tMobile\tOpening Due\tDue Date\n' +
    'রফিক ট্রেডার্স\t01911000001\t১২,৫০০\t১৫/০৬/২০২৬\n' +
    'সুমন স্টোর\t01911000002\t\t\n');
  await page.getByRole('button', { name: 'পেস্ট করা লেখা দেখুন' }).click();
  await confirm(page, '২', '২ জন ক্রেতা যোগ হয়েছে');

  const doc = await memoryState(page);
  const rafiq = doc.customers.find((c: any) => c.name === 'রফিক ট্রেডার্স');
  expect(rafiq.due).toBe(12500);
  expect(doc.openingDues).toEqual([
    { id: expect.any(String), type: 'customer', partyId: rafiq.id, party: 'রফিক ট্রেডার্স', date: '2026-06-15', amount: 12500 },
  ]);

  await openMenu(page, CUSTOMERS);
  const row = page.locator('#content tbody tr').filter({ hasText: 'রফিক ট্রেডার্স' });
  await expect(row).toContainText('১২,৫০০ ৳');
  await expect(row).toContainText(await shownDay(page, '2026-06-15'));
  await row.getByRole('button', { name: 'খতিয়ান' }).click();
  await page.getByLabel('শুরুর তারিখ').fill('2026-06-01');
  await page.getByLabel('শুরুর তারিখ').dispatchEvent('change');
  const lines = await page.locator('#content tbody tr').evaluateAll((rows) =>
    rows.map((r) => [...r.querySelectorAll('td')].map((td) => (td as HTMLElement).innerText.trim())));
  expect(lines).toEqual([
    [await shownDay(page, '2026-06-01'), 'আগের জের', '', '', '', '০ ৳'],
    [await shownDay(page, '2026-06-15'), 'আগের জের', '', '১২,৫০০ ৳', '', '১২,৫০০ ৳'],
    [await shownDay(page, '2026-09-22'), 'শেষ জের', '', '', '', '১২,৫০০ ৳'],
  ]);
  await expect(page.locator('#content .notice')).toHaveCount(0);

  await openMenu(page, 'ড্যাশবোর্ড');
  const cards = await statCards(page.locator('#content'));
  expect(cards.find((c) => c[0] === 'পার্টির বাকি')?.slice(0, 2)).toEqual(['পার্টির বাকি', '১২,৫০০ ৳']);
});

test('a list exported and imported again with the tick changes no figure; without it every row is a problem and nothing is added', async ({ page, web }) => {
  await openImport(page, web.url);
  const { name, bytes } = await downloaded(page, () => page.getByRole('button', { name: 'পণ্য তালিকা এক্সপোর্ট (CSV)' }).click());
  expect(name).toBe('hardware-shop-products.csv');
  expect([...bytes.subarray(0, 3)]).toEqual([0xef, 0xbb, 0xbf]);
  const before = await memoryState(page);

  await chooseFile(page, name, bytes);
  await expect(preview(page).locator('tbody tr')).toHaveCount(3);
  await expect(preview(page).getByText(/এই কোডের পণ্য আগে থেকেই আছে/)).toHaveCount(3);
  await expect(page.getByRole('button', { name: '০টি সারি ইমপোর্ট করুন' })).toBeDisabled();

  await page.getByLabel(UPDATE).check();
  await expect(preview(page).locator('.import-bad, .import-note')).toHaveCount(0);
  await confirm(page, '৩', '৩টি পণ্য হালনাগাদ হয়েছে');
  const after = await memoryState(page);
  expect(productFigures(after)).toEqual(productFigures(before));
  expect(after.godowns).toEqual(before.godowns);
});

test('the import page with a preview of good, bad and noted rows shows nothing serious to assistive technology, at a counter and a phone', async ({ page, web }) => {
  for (const viewport of [{ width: 1366, height: 768 }, { width: 390, height: 844 }]) {
    await page.setViewportSize(viewport);
    await openImport(page, web.url);
    await page.getByLabel(/অথবা স্প্রেডশিট থেকে/).fill('কোড\tপণ্যের নাম\tশাখা/গুদাম\tক্রয় দর\tমন্তব্য\n' +
      `${PADLOCK.code}\tতালা\tনতুন গুদাম\t৭০০\tx\nA-2\t\t\tদুইশ\t\nA-3\tকরাত\t\t২০০\t\n`);
    await page.getByRole('button', { name: 'পেস্ট করা লেখা দেখুন' }).click();
    await expect(preview(page).locator('tbody tr')).toHaveCount(3);
    expect(await seriousFindings(page), `${viewport.width}`).toEqual([]);
  }
});

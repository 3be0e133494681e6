// Settings, the reset to sample data, backup and restore, in browser mode.
import type { Page } from '@playwright/test';
import { test, expect, memoryState, openMenu, readDatabase, readLocalCopy, sampleDoc } from './fixtures';
import {
  openBooks, openWithSample, statCards, tableRows, downloaded, chooseRestoreFile, clearToast, SALE_DAY,
} from './books-helpers';
import { ACCOUNTS } from './small-shop';

const SETTINGS = 'সেটিংস';
const REFUSED = 'ব্যাকআপ ফাইল সঠিক নয়';

const settingsLabels = ['প্রতিষ্ঠানের নাম', 'ঠিকানা', 'মালিক', 'ফোন', 'Low Stock সীমা (বক্স)', 'চালানের মাপ'];

function settingsValues(page: Page) {
  return Promise.all(settingsLabels.map((l) => page.locator('#settingsForm').getByLabel(l, { exact: true }).inputValue()));
}

async function backupFile(page: Page) {
  return downloaded(page, () => page.locator('#backupBtn').click());
}

test('the settings form saves the settings as typed and the invoice layout chosen, an empty limit as 0, keeps the other settings and the typed values, and updates the brand bar', async ({ page, web }) => {
  const doc = await openWithSample(page, web.url, (d) => {
    Object.assign(d.settings, { businessName: '<b>"রহিম"</b> & সন্স', currency: 'BDT' });
  });
  await openMenu(page, SETTINGS);
  await expect(page.locator('#pageActions')).toBeEmpty();
  await expect(page.locator('#settingsForm h3')).toHaveText('সেটিংস');
  await expect(page.locator('#settingsForm label')).toHaveText(settingsLabels);
  await expect(page.locator('#settingsForm .field.full label')).toHaveText(['প্রতিষ্ঠানের নাম', 'ঠিকানা']);
  expect(await settingsValues(page)).toEqual(['<b>"রহিম"</b> & সন্স', 'বগুড়া সদর, রাজশাহী', 'দোকান মালিক', '01711000000', '5', 'a4']);
  await expect(page.locator('#settingsForm [required]')).toHaveCount(0);
  await expect(page.locator('#settingsForm input[name="lowStock"]')).toHaveAttribute('type', 'number');
  await expect(page.locator('#settingsForm input[name="lowStock"]')).not.toHaveAttribute('step');
  await expect(page.locator('#settingsForm button')).toHaveText(['সংরক্ষণ', 'ডেমো ডেটা রিসেট']);

  const form = page.locator('#settingsForm');
  await form.getByLabel('প্রতিষ্ঠানের নাম').fill('করিম হার্ডওয়্যার');
  await form.getByLabel('ঠিকানা').fill('সিরাজগঞ্জ সদর');
  await form.getByLabel('মালিক').fill('');
  await form.getByLabel('ফোন').fill('01900000000');
  await form.getByLabel('Low Stock সীমা (বক্স)').fill('');
  await form.getByLabel('চালানের মাপ').selectOption({ label: '৮০ মিমি রসিদ' });
  await form.getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#toast')).toHaveText('সেটিংস সংরক্ষণ হয়েছে');
  await expect(page.locator('#brandName')).toHaveText('করিম হার্ডওয়্যার');
  await expect(page.locator('#profilePhone')).toHaveText('01900000000');
  await expect(page.locator('#profilePlace')).toHaveText('সিরাজগঞ্জ সদর');
  expect(await settingsValues(page)).toEqual(['করিম হার্ডওয়্যার', 'সিরাজগঞ্জ সদর', '', '01900000000', '', 'receipt']);
  const saved = await memoryState(page);
  // Saved over the demo's books, which stay marked as the demo.
  expect(saved.settings).toEqual({
    businessName: 'করিম হার্ডওয়্যার', address: 'সিরাজগঞ্জ সদর', owner: '', phone: '01900000000', lowStock: 0,
    theme: 'dark', currency: 'BDT', invoiceLayout: 'receipt', demo: true,
  });
  expect(saved).toEqual({ ...doc, settings: saved.settings });
  expect(JSON.parse((await readLocalCopy(page))!)).toEqual(saved);

  // With a limit of 0 no sample product is low any more.
  await openMenu(page, 'ড্যাশবোর্ড');
  await expect(page.locator('#content .empty')).toHaveText('কোন Low Stock নেই');
});

test('the reset asks first; declined it changes nothing, accepted it brings back the sample data and shows its settings at once', async ({ page, web }) => {
  const doc = await openWithSample(page, web.url, (d) => {
    d.settings.businessName = 'আমার দোকান';
    d.expenses = [];
    d.payments = [{ id: 'PAY-1', type: 'customer', partyId: 'c1', party: 'কেউ', date: '2026-09-01', amount: 5, note: '' }];
    d.extra = { kept: true };
  });
  await openMenu(page, SETTINGS);

  let asked = '';
  page.once('dialog', (d) => { asked = d.message(); void d.dismiss(); });
  await page.getByRole('button', { name: 'ডেমো ডেটা রিসেট' }).click();
  await expect.poll(() => asked).toBe('সব Local data মুছে ডেমো ডেটা ফেরত আনবেন?');
  expect(await memoryState(page)).toEqual(doc);
  await expect(page.locator('#toast')).toBeHidden();

  page.once('dialog', (d) => void d.accept());
  await page.getByRole('button', { name: 'ডেমো ডেটা রিসেট' }).click();
  await expect(page.locator('#toast')).toHaveText('ডেমো ডেটা রিসেট হয়েছে');
  expect(await settingsValues(page)).toEqual(['ভেস্কো হিসাব', 'বগুড়া সদর, রাজশাহী', 'দোকান মালিক', '01711000000', '5', 'a4']);
  await expect(page.locator('#brandName')).toHaveText('ভেস্কো হিসাব');
  const sample = await sampleDoc(page);
  expect(await memoryState(page)).toEqual(sample);
  expect(await readDatabase(page)).toEqual(sample);
});

test('the backup is the document in memory as two-space indented UTF-8 JSON without final line end, named by today\'s date', async ({ page, web }) => {
  const doc = {
    version: 1,
    settings: { businessName: 'দোকান', address: 'ঠিকানা', owner: 'মালিক', phone: '০১৭', lowStock: 2, theme: 'dark' },
    godowns: [],
    fabrics: [{ id: 'f1', name: '"পাইপ"\\ <১>', rolls: 1.5, tags: [] }],
    customers: [], suppliers: [], purchases: [], sales: [], payments: [], expenses: [], returns: [], cashDays: [],
    extra: {},
  };
  await openBooks(page, web.url, doc, SALE_DAY);
  const file = await backupFile(page);
  expect(file.name).toBe('hardware-shop-backup-2026-09-21.json');
  const want = [
    '{',
    '  "version": 1,',
    '  "settings": {',
    '    "businessName": "দোকান",',
    '    "address": "ঠিকানা",',
    '    "owner": "মালিক",',
    '    "phone": "০১৭",',
    '    "lowStock": 2,',
    '    "theme": "dark"',
    '  },',
    '  "godowns": [],',
    '  "fabrics": [',
    '    {',
    '      "id": "f1",',
    '      "name": "\\"পাইপ\\"\\\\ <১>",',
    '      "rolls": 1.5,',
    '      "tags": []',
    '    }',
    '  ],',
    '  "customers": [],',
    '  "suppliers": [],',
    '  "purchases": [],',
    '  "sales": [],',
    '  "payments": [],',
    '  "expenses": [],',
    '  "returns": [],',
    '  "cashDays": [],',
    '  "extra": {},',
    // The money accounts, which a document without any gets at start-up, and no transfers, people,
    // activity, opening dues, stock moves, stock counts, held bills or quotations.
    `${JSON.stringify({ accounts: ACCOUNTS }, null, 2).slice(2, -2)},`,
    '  "transfers": [],',
    '  "people": [],',
    '  "activity": [],',
    '  "openingDues": [],',
    '  "stockMoves": [],',
    '  "stockCounts": [],',
    '  "heldBills": [],',
    '  "quotes": []',
    '}',
  ].join('\n');
  expect(file.bytes).toEqual(Buffer.from(want, 'utf8'));
  await expect(page.locator('#toast')).toHaveText('ব্যাকআপ ডাউনলোড হয়েছে');
});

test('a backup restores to an equal document with unknown members, saves it and redraws the page; the same file chosen twice restores twice', async ({ page, web }) => {
  const doc = await openWithSample(page, web.url, (d) => {
    d.extra = { note: 'অজানা সদস্য', list: [1, 'দুই'] };
    d.settings.unknownSetting = 7;
    d.customers[0].loyalty = 'gold';
    d.payments = [{ id: 'PAY-9', type: 'supplier', partyId: 'sp1', party: 'ঢাকা', date: '2026-09-20', amount: 100, note: '' }];
  });
  const file = await backupFile(page);

  // Another shop in memory and in storage, then the backup comes back.
  await openBooks(page, web.url, { settings: { businessName: 'অন্য দোকান' } });
  await openMenu(page, 'গ্রাহক/ক্রেতা');
  expect(await tableRows(page)).toEqual([]);
  for (let round = 1; round <= 2; round += 1) {
    await chooseRestoreFile(page, file.name, file.bytes);
    await expect(page.locator('#toast')).toHaveText('রিস্টোর সম্পন্ন। আগের খাতা "স্বয়ংক্রিয় ব্যাকআপ" থেকে ফেরত আনা যাবে');
    await expect(page.locator('#brandName')).toHaveText('ভেস্কো হিসাব');
    expect(await memoryState(page)).toEqual(doc);
    expect(await readDatabase(page)).toEqual(doc);
    expect(JSON.parse((await readLocalCopy(page))!)).toEqual(doc);
    await expect(page.locator('#restoreInput')).toHaveValue('');
    // The current page shows the restored customers.
    expect((await tableRows(page)).map((r) => r[0])).toEqual(doc.customers.map((c: any) => c.name));
    if (round === 1) {
      page.once('dialog', (d) => void d.accept());
      // A customer who owes nothing (one who owes is archived instead).
      await page.locator('#content tbody tr').filter({ hasText: 'নিউ হোম বিল্ডার্স' }).getByRole('button', { name: 'মুছুন' }).click();
      await expect(page.locator('#toast')).toHaveText('মুছে ফেলা হয়েছে');
      expect((await memoryState(page)).customers).toHaveLength(2);
    }
  }
  // And the next backup carries the unknown members again.
  const again = await backupFile(page);
  expect(JSON.parse(again.bytes.toString('utf8'))).toEqual(doc);
});

test('a file with an empty product list restores an empty shop with the sample settings under its own', async ({ page, web }) => {
  // [file, settings after the restore]
  const sample = { businessName: 'ভেস্কো হিসাব', address: 'বগুড়া সদর, রাজশাহী', owner: 'দোকান মালিক', phone: '01711000000', lowStock: 5, theme: 'dark' };
  const cases: [unknown, unknown][] = [
    [{ fabrics: [] }, sample],
    [{ fabrics: [], settings: { lowStock: 0, shop: 'x' }, customers: 'নয়' }, { ...sample, lowStock: 0, shop: 'x' }],
  ];
  await openBooks(page, web.url);
  await openMenu(page, 'খরচ হিসাব');
  for (const [file, settings] of cases) {
    await chooseRestoreFile(page, 'empty.json', JSON.stringify(file));
    await expect(page.locator('#toast')).toHaveText('রিস্টোর সম্পন্ন। আগের খাতা "স্বয়ংক্রিয় ব্যাকআপ" থেকে ফেরত আনা যাবে');
    const empty = {
      godowns: [], fabrics: [], customers: [], suppliers: [], purchases: [], sales: [], payments: [], expenses: [], returns: [], cashDays: [],
      accounts: ACCOUNTS, transfers: [], people: [], activity: [], openingDues: [], stockMoves: [], stockCounts: [],
      heldBills: [], quotes: [],
    };
    expect(await memoryState(page)).toEqual({ ...empty, settings });
    expect(await tableRows(page)).toEqual([]);
    await expect(page.locator('#content .stat')).toHaveCount(0);
  }
  await openMenu(page, 'ড্যাশবোর্ড');
  expect((await statCards(page.locator('#content')))[2]).toEqual(['মোট পণ্য', '০ ইউনিট', '০ বক্স']);
});

test('files that are not a backup are refused and leave the document and storage as they were', async ({ page, web }) => {
  await openBooks(page, web.url);
  const before = await memoryState(page);
  // [what the file is, its text]
  const cases: [string, string][] = [
    ['no product list', JSON.stringify({ ...before, fabrics: undefined })],
    ['products not a list', JSON.stringify({ ...before, fabrics: { f1: {} } })],
    ['a list at the top', JSON.stringify([{ fabrics: [] }])],
    ['a bare number', '42'],
    ['a bare text', '"fabrics"'],
    ['null', 'null'],
    ['not JSON', '{"fabrics": [}'],
    ['empty', ''],
  ];
  for (const [what, text] of cases) {
    await chooseRestoreFile(page, 'backup.json', text);
    await expect(page.locator('#toast'), what).toHaveText(REFUSED);
    await expect(page.locator('#toast')).toHaveClass('toast err');
    await expect(page.locator('#restoreInput')).toHaveValue('');
    expect(await memoryState(page), what).toEqual(before);
    await clearToast(page);
  }
  expect(await readLocalCopy(page)).toBeNull();
  expect(await readDatabase(page)).toBeNull();
});

// The shop data document: its sample data, its repair, and which loaded
// values replace the sample data.
import { test, expect, adopt, loaded, memoryState, openApp, openMenu, sampleDoc, DB_KEY } from './fixtures';
import { fill, save } from './trade-helpers';
import { addExpense } from './windows-helpers';
import { chooseRestoreFile } from './books-helpers';
import { ACCOUNTS } from './small-shop';

test('the sample shop holds the set figures, and a reset to it brings them back whatever was done meanwhile', async ({ page, web }) => {
  await openApp(page, web.url);
  // The page shows the sample until something is stored: a sale changes it, then the reset.
  await page.locator('.qgrid').getByRole('button', { name: '+ বিক্রয়' }).click();
  await fill(page, [['ইউনিট', '2']]);
  await save(page);
  expect((await memoryState(page)).fabrics[0].yards).toBe(10);
  await openMenu(page, 'সেটিংস');
  page.once('dialog', (dialog) => dialog.accept());
  await page.getByRole('button', { name: 'ডেমো ডেটা রিসেট' }).click();
  await expect(page.locator('#toast')).toHaveText('ডেমো ডেটা রিসেট হয়েছে');
  const doc = await memoryState(page);
  expect(doc).toEqual(await sampleDoc(page));
  const facts = {
    keys: Object.keys(doc),
    counts: ['godowns', 'fabrics', 'customers', 'suppliers', 'purchases', 'sales', 'payments', 'expenses', 'returns', 'cashDays',
      'accounts', 'transfers', 'people', 'activity', 'openingDues', 'stockMoves', 'stockCounts', 'heldBills', 'quotes']
      .map((k) => doc[k].length),
    settings: [doc.settings.businessName, doc.settings.owner, doc.settings.lowStock, doc.settings.theme],
    low: doc.fabrics.filter((f: any) => f.rolls <= doc.settings.lowStock).map((f: any) => f.code),
    storesOfProducts: doc.fabrics.map((f: any) => doc.godowns.findIndex((g: any) => g.name === f.godown)),
    saleLabels: doc.sales.map((s: any) => {
      const f = doc.fabrics.find((x: any) => x.id === s.fabricId);
      const c = doc.customers.find((x: any) => x.id === s.customerId);
      return s.fabric === `${f.name} (${f.color})` && s.customer === c.name;
    }),
  };
  expect(facts).toEqual({
    keys: ['version', 'settings', 'godowns', 'fabrics', 'customers', 'suppliers', 'purchases', 'sales', 'payments', 'expenses', 'returns',
      'cashDays', 'accounts', 'transfers', 'people', 'activity', 'openingDues', 'stockMoves', 'stockCounts', 'heldBills', 'quotes'],
    counts: [2, 5, 3, 2, 1, 2, 0, 3, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0],
    settings: ['ভেস্কো হিসাব', 'দোকান মালিক', 5, 'dark'],
    low: ['SCREW-2-SS'],
    storesOfProducts: [0, 1, 1, 0, 0],
    saleLabels: [true, true],
  });
  expect(doc.fabrics[0].yards).toBe(12);
});

test('repair turns every collection that is not a list into an empty one and lays stored settings over the sample settings', async ({ page, web }) => {
  await openApp(page, web.url);
  const sample = (await sampleDoc(page)).settings as Record<string, unknown>;
  // The demo's mark belongs to the demo's books: repair lays no mark.
  delete sample.demo;
  const empty = {
    godowns: [], fabrics: [], customers: [], suppliers: [], purchases: [], sales: [], payments: [], expenses: [], returns: [], cashDays: [],
    // The money accounts a document without any gets, and no transfers, people, activity, opening dues,
    // stock lists, held bills or quotations.
    accounts: ACCOUNTS, transfers: [], people: [], activity: [], openingDues: [], stockMoves: [], stockCounts: [],
    heldBills: [], quotes: [],
  };
  // [case, how the document comes in, the document, the document as repaired].
  // Start-up takes only a document with settings; a restored file needs a
  // product list. The pages cannot draw records that are not objects, so
  // those come in as a file, whose save happens before the page is drawn.
  const cases: [string, 'start-up' | 'file', unknown, unknown][] = [
    ['only a low-stock limit of 0', 'start-up', { settings: { lowStock: 0 } }, { ...empty, settings: { ...sample, lowStock: 0 } }],
    [
      'collections of the wrong kind, unknown members, no version',
      'start-up',
      {
        settings: { businessName: 'নতুন দোকান', currency: 'BDT' },
        godowns: { a: 1 }, fabrics: null, customers: 'text', suppliers: 5, purchases: true, returns: {}, extra: [1, { b: 2 }],
      },
      { ...empty, settings: { ...sample, businessName: 'নতুন দোকান', currency: 'BDT' }, extra: [1, { b: 2 }] },
    ],
    ['settings null', 'file', { version: 1, settings: null, fabrics: [] }, { ...empty, version: 1, settings: sample }],
    [
      'stored settings win whatever their type; records stay as they are',
      'file',
      { settings: { lowStock: '7', phone: null }, fabrics: [{ odd: true }, null, 3] },
      { ...empty, settings: { ...sample, lowStock: '7', phone: null }, fabrics: [{ odd: true }, null, 3] },
    ],
  ];
  for (const [name, way, input, want] of cases) {
    if (way === 'start-up') {
      // Start-up repairs what it adopts; the next save stores the repaired document.
      await adopt(page, input);
      await addExpense(page, 'মেরামতের পরে', '10');
      const stored = await memoryState(page);
      expect(stored.expenses.map((e: any) => e.title), name).toEqual(['মেরামতের পরে']);
      expect({ ...stored, expenses: [] }, name).toEqual(want);
    } else {
      await chooseRestoreFile(page, 'backup.json', JSON.stringify(input));
      await expect.poll(() => memoryState(page), name).toEqual(want);
    }
  }
});

test('only a loaded value with settings replaces the sample data', async ({ page, web }) => {
  // Browser mode without a database copy: what localStorage holds is what loads.
  const cases: [string, string, string, string][] = [
    ['nothing stored', 'null', 'ভেস্কো হিসাব', 'BROWSER LOCAL DATABASE • ৪৮ বক্স • ৭১২ ইউনিট'],
    ['an empty object', '{}', 'ভেস্কো হিসাব', 'BROWSER LOCAL DATABASE • ৪৮ বক্স • ৭১২ ইউনিট'],
    ['a text', '"shop"', 'ভেস্কো হিসাব', 'BROWSER LOCAL DATABASE • ৪৮ বক্স • ৭১২ ইউনিট'],
    ['no settings', '{"fabrics":[{"rolls":1,"yards":1}]}', 'ভেস্কো হিসাব', 'BROWSER LOCAL DATABASE • ৪৮ বক্স • ৭১২ ইউনিট'],
    ['not JSON', '{"settings":', 'ভেস্কো হিসাব', 'BROWSER LOCAL DATABASE • ৪৮ বক্স • ৭১২ ইউনিট'],
    ['settings only', '{"settings":{"businessName":"করিম হার্ডওয়্যার"}}', 'করিম হার্ডওয়্যার', 'BROWSER LOCAL DATABASE • ০ বক্স • ০ ইউনিট'],
    [
      'a whole shop',
      '{"settings":{"businessName":"রহিম স্টোর"},"fabrics":[{"rolls":1234,"yards":"1234567"}]}',
      'রহিম স্টোর',
      'BROWSER LOCAL DATABASE • ১,২৩৪ বক্স • ১২,৩৪,৫৬৭ ইউনিট',
    ],
  ];
  await page.goto(web.url);
  for (const [name, text, brand, footer] of cases) {
    await page.evaluate(([key, value]) => localStorage.setItem(key, value), [DB_KEY, text]);
    await page.reload();
    await loaded(page);
    await expect(page.locator('#brandName'), name).toHaveText(brand);
    await expect(page.locator('#footerState'), name).toHaveText(footer);
  }
});

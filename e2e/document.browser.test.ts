// The shop data document: its sample data, its repair, and which loaded
// values replace the sample data.
import { test, expect, loaded, memoryState, sampleDoc, setMemoryState, DB_KEY } from './fixtures';

test('the sample shop is fresh on every call and holds the set figures', async ({ page, web }) => {
  await page.goto(web.url);
  await loaded(page);
  const facts = await page.evaluate(() => {
    const { seed } = window as any;
    const a = seed();
    const b = seed();
    a.fabrics[0].yards = 999;
    const doc = seed();
    return {
      fresh: b.fabrics[0].yards === 12 && a.settings !== b.settings,
      keys: Object.keys(doc),
      counts: ['godowns', 'fabrics', 'customers', 'suppliers', 'purchases', 'sales', 'payments', 'expenses', 'returns', 'cashDays']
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
  });
  expect(facts).toEqual({
    fresh: true,
    keys: ['version', 'settings', 'godowns', 'fabrics', 'customers', 'suppliers', 'purchases', 'sales', 'payments', 'expenses', 'returns',
      'cashDays'],
    counts: [2, 5, 3, 2, 1, 2, 0, 3, 0, 0],
    settings: ['ভেস্কো হিসাব', 'দোকান মালিক', 5, 'dark'],
    low: ['SCREW-2-SS'],
    storesOfProducts: [0, 1, 1, 0, 0],
    saleLabels: [true, true],
  });
});

test('repair turns every collection that is not a list into an empty one and lays stored settings over the sample settings', async ({ page, web }) => {
  await page.goto(web.url);
  await loaded(page);
  const sample = (await sampleDoc(page)).settings as Record<string, unknown>;
  const empty = {
    godowns: [], fabrics: [], customers: [], suppliers: [], purchases: [], sales: [], payments: [], expenses: [], returns: [], cashDays: [],
  };
  const cases: [string, unknown, unknown][] = [
    ['only a low-stock limit of 0', { settings: { lowStock: 0 } }, { ...empty, settings: { ...sample, lowStock: 0 } }],
    [
      'collections of the wrong kind, unknown members, no version',
      {
        settings: { businessName: 'নতুন দোকান', currency: 'BDT' },
        godowns: { a: 1 }, fabrics: null, customers: 'text', suppliers: 5, purchases: true, returns: {}, extra: [1, { b: 2 }],
      },
      { ...empty, settings: { ...sample, businessName: 'নতুন দোকান', currency: 'BDT' }, extra: [1, { b: 2 }] },
    ],
    ['settings null', { version: 1, settings: null }, { ...empty, version: 1, settings: sample }],
    [
      'stored settings win whatever their type; records stay as they are',
      { settings: { lowStock: '7', phone: null }, fabrics: [{ odd: true }, null, 3] },
      { ...empty, settings: { ...sample, lowStock: '7', phone: null }, fabrics: [{ odd: true }, null, 3] },
    ],
  ];
  for (const [name, input, want] of cases) {
    await setMemoryState(page, input);
    await page.evaluate(() => (window as any).normalize());
    expect(await memoryState(page), name).toEqual(want);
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

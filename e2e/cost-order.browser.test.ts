// The cost of a sale when purchases and sales fall on one day: the moving
// average takes that day's records in the order they were made. Browser mode.
import type { Page } from '@playwright/test';
import { test, expect, openMenu, readDatabase } from './fixtures';
import { start, fill, save } from './trade-helpers';
import { cardByHeading, reportLines } from './books-helpers';
import { smallShop, choice, label, DHAKA, JAMAL } from './small-shop';

const ROD = {
  id: 'rod', code: 'ROD-10', name: 'রড ১০ মিমি', category: 'অন্যান্য', color: 'BSRM', colorHex: '#94a3b8',
  godown: 'বাজার রোড দোকান', rolls: 0, yards: 0, buyRate: 200, saleRate: 300,
};
const DAY = '2026-09-10';

function rodShop(): any {
  return smallShop((doc) => { doc.fabrics = [ROD]; });
}

async function buy(page: Page, units: string, rate: string) {
  await page.locator('.qgrid').getByRole('button', { name: '+ ক্রয়' }).click();
  await fill(page, [['তারিখ', DAY], ['পণ্য', choice(ROD)], ['ইউনিট', units], ['দর/ইউনিট', rate], ['পরিশোধ', '0']]);
  await save(page);
}

async function sell(page: Page, units: string) {
  await page.locator('.qgrid').getByRole('button', { name: '+ বিক্রয়' }).click();
  await fill(page, [['তারিখ', DAY], ['পণ্য', choice(ROD)], ['ইউনিট', units], ['নগদ/পরিশোধ', '0']]);
  await save(page);
}

test('a sale made after a purchase of the same day costs the average that purchase made', async ({ page, web }) => {
  // The page's own clock runs: each record's id carries the moment it was made.
  await start(page, web.url, { doc: rodShop() });
  // 8 at 200 and 12 at 250: 20 held at 230; 5 sold cost 1,150; 5 bought at 300:
  // 20 held at (15 x 230 + 5 x 300) / 20 = 247.5; 4 sold cost 990.
  await buy(page, '8', '200');
  await buy(page, '12', '250');
  await sell(page, '5');
  await buy(page, '5', '300');
  await sell(page, '4');
  const doc = await readDatabase(page);
  expect(doc.sales.map((s: any) => [s.date, s.yards, s.cost])).toEqual([[DAY, 4, 990], [DAY, 5, 1150]]);
  expect(doc.fabrics[0]).toMatchObject({ yards: 16, buyRate: 300 });
});

// The same day's history written into the document: three purchases and two
// sales of the rod, all on one day, listed newest first as the forms list them.
function history(idOf: (kind: string, n: number) => string, costs: (number | undefined)[]): any {
  const made = (kind: string, n: number, fields: any) => ({ id: idOf(kind, n), invoice: `${kind}-${n}`, date: DAY, ...fields });
  const bought = (n: number, yards: number, rate: number) => made('P', n, {
    supplierId: DHAKA.id, supplier: DHAKA.name, fabricId: ROD.id, fabric: label(ROD), rolls: 0, yards, rate,
    total: yards * rate, paid: 0, due: yards * rate,
  });
  const sold = (n: number, yards: number, cost: number | undefined) => made('S', n, {
    customerId: JAMAL.id, customer: JAMAL.name, fabricId: ROD.id, fabric: label(ROD), yards, rate: 300,
    total: yards * 300, paid: 0, due: yards * 300, ...(cost === undefined ? {} : { cost }),
  });
  return smallShop((doc) => {
    doc.fabrics = [{ ...ROD, yards: 16, buyRate: 300, openingRate: 200 }];
    // Made in this order: P1, P2, S1, P3, S2.
    doc.purchases = [bought(3, 5, 300), bought(2, 12, 250), bought(1, 8, 200)];
    doc.sales = [sold(2, 4, costs[1]), sold(1, 5, costs[0])];
  });
}

// When each record was made, in the order above, a minute apart.
const ORDER = ['P1', 'P2', 'S1', 'P3', 'S2'];
const withMoment = (kind: string, n: number) =>
  `${kind}-${(Date.UTC(2026, 8, 10, 4, ORDER.indexOf(`${kind}${n}`))).toString(36)}-a1b2c`;
const plain = (kind: string, n: number) => `${kind.toLowerCase()}${n}`;

// [what, the document, the cost of goods sold]
const CASES: [string, any, string][] = [
  // 1,150 + 990, as made.
  ['ids that carry the moment made, no costs kept', history(withMoment, [undefined, undefined]), '২,১৪০ ৳'],
  // Without moments, the day's purchases before its sales, as before: 25 held
  // at 244, so 5 x 244 + 4 x 244.
  ['ids without a moment, no costs kept', history(plain, [undefined, undefined]), '২,১৯৬ ৳'],
  // Costs kept by an earlier version stay as they are: 1,150 + 976.
  ['ids that carry the moment made, costs kept', history(withMoment, [1150, 976]), '২,১২৬ ৳'],
];

for (const [what, doc, cost] of CASES) {
  test(`the reports cost the same day's sales in the order made where ids tell it: ${what}`, async ({ page, web }) => {
    await start(page, web.url, { doc });
    await openMenu(page, 'রিপোর্ট');
    const card = cardByHeading(page, 'লাভ-ক্ষতি (ক্রয়মূল্যে)');
    await expect(card).toBeVisible();
    expect((await reportLines(card))[2]).toEqual(['বিক্রিত পণ্যের ক্রয়মূল্য', cost]);
  });
}

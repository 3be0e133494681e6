// How amounts show: never more than two decimals, and red wherever the page
// colours a figure that is below zero. Browser mode.
import { test, expect, openMenu } from './fixtures';
import { start } from './trade-helpers';
import { cardByHeading, colorOf, reportLines, GOLD, GREEN, RED } from './books-helpers';
import { smallShop, label, DHAKA, JAMAL, KARIM } from './small-shop';

const ROD = {
  id: 'rod', code: 'ROD-10', name: 'রড ১০ মিমি', category: 'অন্যান্য', color: 'BSRM', colorHex: '#94a3b8',
  godown: 'বাজার রোড দোকান', rolls: 0, yards: 6, buyRate: 3188.5, saleRate: 3500,
};

// 3 rods bought at 3,000 and 4 at 3,188.50: 7 held at 21,754 / 7 = 3,107.714...
// each; one sold for 3,500 costs that, leaving 392.285... of profit.
function rodBooks(expense = 0): any {
  return smallShop((doc) => {
    doc.fabrics = [ROD];
    const bought = (id: string, date: string, yards: number, rate: number) => ({
      id, invoice: id, date, supplierId: DHAKA.id, supplier: DHAKA.name, fabricId: ROD.id, fabric: label(ROD),
      rolls: 0, yards, rate, total: yards * rate, paid: 0, due: yards * rate,
    });
    doc.purchases = [bought('p2', '2026-09-02', 4, 3188.5), bought('p1', '2026-09-01', 3, 3000)];
    doc.sales = [{
      id: 's1', invoice: 's1', date: '2026-09-03', customerId: JAMAL.id, customer: JAMAL.name, fabricId: ROD.id,
      fabric: label(ROD), yards: 1, rate: 3500, total: 3500, paid: 3500, due: 0,
    }];
    if (expense) doc.expenses = [{ id: 'e1', date: '2026-09-03', category: 'পরিবহন', title: 'ভাড়া', amount: expense, note: '' }];
  });
}

test('no amount on the reports page shows more than two decimals: an average cost of 3,107.714... shows as ৩,১০৭.৭১', async ({ page, web }) => {
  await start(page, web.url, { doc: rodBooks() });
  await openMenu(page, 'রিপোর্ট');
  const profit = cardByHeading(page, 'লাভ-ক্ষতি (ক্রয়মূল্যে)');
  await expect(profit).toBeVisible();
  expect(await reportLines(profit)).toEqual([
    ['বিক্রয়', '৩,৫০০ ৳'], ['ফেরত', '০ ৳'], ['বিক্রিত পণ্যের ক্রয়মূল্য', '৩,১০৭.৭১ ৳'],
    ['মোট লাভ', '৩৯২.২৯ ৳'], ['খরচ', '০ ৳'], ['নিট লাভ', '৩৯২.২৯ ৳'],
  ]);
  await expect(cardByHeading(page, 'পণ্য অনুযায়ী বিক্রয় ও লাভ').locator('tbody tr')).toHaveText(
    [/^রড ১০ মিমি \(BSRM\)\s*৩,৫০০ ৳\s*০ ৳\s*৩,১০৭\.৭১ ৳\s*৩৯২\.২৯ ৳$/]);
  const amounts = (await page.locator('#content').innerText()).match(/[-০-৯,.]+ ৳/g) ?? [];
  expect(amounts.length).toBeGreaterThan(20);
  expect(amounts.filter((a) => /\.[০-৯]{3}/.test(a))).toEqual([]);
});

// [what, the books, cash margin, gross profit, net profit: each its text and colour]
const SIGNS: [string, any, [string, string], [string, string], [string, string]][] = [
  ['a loss after expenses', rodBooks(500), ['-১৮,৭৫৪ ৳', RED], ['৩৯২.২৯ ৳', GREEN], ['-১০৭.৭১ ৳', RED]],
  ['a profit', smallShop((doc) => {
    doc.fabrics = [{ ...ROD, yards: 0, buyRate: 100, saleRate: 300 }];
    doc.purchases = [{
      id: 'p1', invoice: 'p1', date: '2026-09-01', supplierId: DHAKA.id, supplier: DHAKA.name, fabricId: ROD.id,
      fabric: label(ROD), rolls: 0, yards: 1, rate: 100, total: 100, paid: 100, due: 0,
    }];
    doc.sales = [{
      id: 's1', invoice: 's1', date: '2026-09-02', customerId: JAMAL.id, customer: JAMAL.name, fabricId: ROD.id,
      fabric: label(ROD), yards: 1, rate: 300, total: 300, paid: 300, due: 0,
    }];
  }), ['২০০ ৳', GREEN], ['২০০ ৳', GREEN], ['২০০ ৳', GREEN]],
];

for (const [what, doc, margin, gross, net] of SIGNS) {
  test(`the reports draw a figure below zero in red and one above in green: ${what}`, async ({ page, web }) => {
    await start(page, web.url, { doc });
    await openMenu(page, 'রিপোর্ট');
    const profit = cardByHeading(page, 'লাভ-ক্ষতি (ক্রয়মূল্যে)');
    await expect(profit).toBeVisible();
    const lines: [string, any, number, [string, string]][] = [
      ['নগদ মার্জিন', cardByHeading(page, 'ব্যবসার অবস্থা'), 2, margin],
      ['মোট লাভ', profit, 3, gross],
      ['নিট লাভ', profit, 5, net],
    ];
    for (const [name, card, at, [text, color]] of lines) {
      const line = card.locator('.reportline').nth(at);
      await expect(line.locator('span'), name).toHaveText(name);
      await expect(line.locator('b'), name).toHaveText(text);
      expect(await colorOf(line.locator('b')), name).toBe(color);
    }
  });
}

test('a due below zero is red in the customer list, a due owed gold and none green', async ({ page, web }) => {
  const doc = smallShop((d) => {
    d.customers[0].due = 2085.98;
    d.customers[1].due = -200;
    d.customers.push({ ...d.customers[1], id: 'zero', name: 'শূন্য বাকি', due: 0 });
  });
  await start(page, web.url, { doc, menu: 'গ্রাহক/ক্রেতা' });
  // [customer, the due cell, its colour]
  const cases: [string, string, string][] = [[JAMAL.name, '২,০৮৫.৯৮ ৳', GOLD], [KARIM.name, '-২০০ ৳', RED], ['শূন্য বাকি', '০ ৳', GREEN]];
  for (const [name, due, color] of cases) {
    const cell = page.locator('#content tbody tr').filter({ hasText: name }).locator('td').nth(4);
    await expect(cell, name).toHaveText(due);
    expect(await colorOf(cell), name).toBe(color);
  }
});

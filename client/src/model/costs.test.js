import assert from 'node:assert/strict';
import { test } from 'node:test';
import { costBook, idMoment, profitFigures, saleCost } from './costs.js';
import { normalize, replaceState } from './document.js';

// A shop of one product: bought 10 at 100, sold 5, bought 10 at 130, sold
// 10; 5 units are left. `extra` adds to (or replaces) its lists.
function shop(extra = {}) {
  const product = { id: 'f1', name: 'ড্রিল', color: 'ProDrive', yards: 5, rolls: 1, buyRate: 130 };
  const books = {
    settings: { businessName: 'দোকান' },
    fabrics: [product],
    purchases: [
      { id: 'p2', date: '2026-01-10', fabricId: 'f1', yards: 10, rate: 130, total: 1300 },
      { id: 'p1', date: '2026-01-01', fabricId: 'f1', yards: 10, rate: 100, total: 1000 },
    ],
    sales: [
      { id: 's2', date: '2026-01-15', fabricId: 'f1', yards: 10, rate: 200, total: 2000 },
      { id: 's1', date: '2026-01-05', fabricId: 'f1', yards: 5, rate: 150, total: 750 },
    ],
    returns: [],
    expenses: [],
    ...extra,
  };
  replaceState(books);
  normalize();
  return books;
}

const saleCostOf = (books, id) => costBook().sale.get(books.sales.find((s) => s.id === id));

test('a sale costs its units at the moving average of purchases up to its day', () => {
  const books = shop();
  assert.equal(saleCostOf(books, 's1'), 500);
  // 5 left at 100 and 10 bought at 130: 1800 for 15, 120 a unit.
  assert.equal(saleCostOf(books, 's2'), 1200);
  assert.equal(saleCost(books.fabrics[0], 2, '2026-01-12'), 240);
  assert.equal(saleCost(books.fabrics[0], 2, '2026-01-03'), 200);
});

test('a sale that kept its cost is counted at that cost', () => {
  const books = shop();
  books.sales[1] = { ...books.sales[1], cost: 480 };
  assert.equal(saleCostOf(books, 's1'), 480);
  assert.equal(saleCostOf(books, 's2'), 1200);
});

test('stock entered before the first purchase counts at the opening rate', () => {
  // 5 units were on hand before any purchase, valued at 80.
  const books = shop();
  books.fabrics[0] = { ...books.fabrics[0], yards: 10, openingRate: 80 };
  // 5 at 80 and 10 at 100: 1400 for 15; the sale of 5 costs 466.67.
  assert.equal(Math.round(saleCostOf(books, 's1') * 100) / 100, 466.67);
});

test('a sale return takes back the unit cost of its sale, a purchase return lowers the stock at the average', () => {
  const books = shop({
    returns: [
      { id: 'r1', type: 'sale', saleId: 's2', date: '2026-01-20', fabricId: 'f1', yards: 2, amount: 400 },
    ],
  });
  const ret = books.returns[0];
  assert.equal(costBook().saleReturn.get(ret), 240);
  const p = profitFigures(books);
  assert.deepEqual({ sales: p.sales, returned: p.returned, cost: p.cost, gross: p.gross },
    { sales: 2750, returned: 400, cost: 1700 - 240, gross: 2750 - 400 - 1460 });

  const bought = shop({
    returns: [{ id: 'r2', type: 'purchase', purchaseId: 'p1', date: '2026-01-02', fabricId: 'f1', yards: 4, amount: 400 }],
  });
  bought.fabrics[0] = { ...bought.fabrics[0], yards: 1 };
  // 10 bought at 100, 4 sent back: 6 at 100; then 5 sold at 100.
  assert.equal(saleCostOf(bought, 's1'), 500);
  // 1 left at 100 and 10 at 130: 1400 for 11.
  assert.equal(Math.round(saleCostOf(bought, 's2') * 100) / 100, Math.round((1400 / 11) * 10 * 100) / 100);
});

test('the cost book follows the document: a changed buy rate or a new document works it out again', () => {
  const books = shop();
  const first = costBook();
  assert.equal(costBook(), first);
  books.fabrics[0].openingRate = 50;
  const changed = costBook();
  assert.notEqual(changed, first);
  const again = shop();
  assert.notEqual(costBook(), changed);
  assert.equal(saleCostOf(again, 's1'), 500);
});

// An id as this app makes it, at a moment of 2026-03-01.
const madeAt = (prefix, minute) => `${prefix}-${(Date.UTC(2026, 2, 1, 10, minute)).toString(36)}-abcde`;

test('records of one day count in the order they were made, where their ids tell it; the others keep their places', () => {
  const product = { id: 'f1', name: 'ড্রিল', color: 'ProDrive', yards: 10, rolls: 1, buyRate: 200, openingRate: 100 };
  // 10 held at 100. At 10:00 a sale of 5, at 10:05 a purchase of 5 at 200: the sale costs 100 a unit,
  // although purchases come before sales on a day when the ids say nothing.
  const books = {
    settings: { businessName: 'দোকান' },
    fabrics: [product],
    purchases: [{ id: madeAt('P', 5), date: '2026-03-01', fabricId: 'f1', yards: 5, rate: 200, total: 1000 }],
    sales: [{ id: madeAt('S', 0), date: '2026-03-01', fabricId: 'f1', yards: 5, rate: 300, total: 1500 }],
    returns: [],
    expenses: [],
  };
  replaceState(books);
  normalize();
  assert.equal(costBook().sale.get(books.sales[0]), 500);
  // Without the moments (the sample's ids), the purchase comes first: (5 × 100 + 5 × 200 + 5 × 100) / 15.
  const plain = structuredClone(books);
  plain.purchases[0].id = 'p1';
  plain.sales[0].id = 's1';
  replaceState(plain);
  normalize();
  assert.equal(Math.round(costBook().sale.get(plain.sales[0]) * 100) / 100, 666.67);
});

test('only ids of this app\'s shape within 2000 to 2200 carry a moment', () => {
  const cases = [
    [madeAt('S', 0), Date.UTC(2026, 2, 1, 10, 0)],
    ['s1', undefined],
    ['S-zzzzzzzzz-abcde', undefined],
    ['S-1-abcde', undefined],
    [42, undefined],
  ];
  for (const [id, moment] of cases) assert.equal(idMoment(id), moment, String(id));
});

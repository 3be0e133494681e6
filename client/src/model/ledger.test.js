import assert from 'node:assert/strict';
import { test } from 'node:test';
import { normalize, replaceState } from './document.js';
import { dueSinceMap, partyLedger } from './ledger.js';

function shop(customers, sales, returns = [], payments = []) {
  replaceState({ settings: { businessName: 'দোকান' }, customers, sales, returns, payments });
  normalize();
}

const sale = (id, date, total, customer = { customerId: 'c1' }) => ({ id, date, total, paid: 0, ...customer });

test('a due dates from the oldest sale still unpaid: the newest sales are walked back until they cover it', () => {
  const sales = [sale('s3', '2026-03-01', 100), sale('s2', '2026-02-01', 100), sale('s1', '2026-01-01', 100)];
  const cases = [
    [150, '2026-02-01'],
    [100, '2026-03-01'],
    [300, '2026-01-01'],
    [0.5, '2026-03-01'],
  ];
  for (const [due, since] of cases) {
    shop([{ id: 'c1', name: 'করিম', due }], sales);
    assert.equal(dueSinceMap().get('c1'), since, `due ${due}`);
  }
});

test('first in, first out: what was paid on a bill stays with it, a return pays the oldest bills, one day counts in list order', () => {
  const sales = [sale('s3', '2026-03-01', 100), sale('s2', '2026-02-01', 100), sale('s1', '2026-01-01', 100)];
  // s3 returned: the 100 it took off the due paid the oldest bill (s1); s3 and half of s2 are still owed.
  shop([{ id: 'c1', name: 'করিম', due: 150 }], sales, [{ id: 'r1', type: 'sale', saleId: 's3', amount: 100 }]);
  assert.equal(dueSinceMap().get('c1'), '2026-02-01');
  // s3 was paid in full at the counter: only s2's and s1's rests are owed.
  shop([{ id: 'c1', name: 'করিম', due: 150 }], [{ ...sales[0], paid: 100 }, sales[1], sales[2]]);
  assert.equal(dueSinceMap().get('c1'), '2026-01-01');
  // Covered to within half a paisa.
  shop([{ id: 'c1', name: 'করিম', due: 100.004 }], sales);
  assert.equal(dueSinceMap().get('c1'), '2026-03-01');
  shop([{ id: 'c1', name: 'করিম', due: 100 }], [sale('a', '2026-02-01', 100), sale('b', '2026-02-01', 100)]);
  assert.equal(dueSinceMap().get('c1'), '2026-02-01');
});

test('a due beyond every recorded sale dates from the oldest sale or the last purchase day, whichever is earlier', () => {
  shop([{ id: 'c1', name: 'করিম', due: 1000, lastBuy: '2025-12-01' }], [sale('s1', '2026-01-01', 100)]);
  assert.equal(dueSinceMap().get('c1'), '2025-12-01');
  shop([{ id: 'c1', name: 'করিম', due: 1000, lastBuy: '2026-05-01' }], [sale('s1', '2026-01-01', 100)]);
  assert.equal(dueSinceMap().get('c1'), '2026-01-01');
  shop([{ id: 'c1', name: 'করিম', due: 1000 }], []);
  assert.equal(dueSinceMap().get('c1'), '');
});

test('only customers who owe have a due age; a sale without a customer id is theirs by name', () => {
  shop([{ id: 'c1', name: 'করিম', due: 50 }, { id: 'c2', name: 'রহিম', due: 0 }, { id: 'c3', name: 'সালাম', due: -20 }],
    [sale('s1', '2026-04-01', 80, { customer: 'করিম' }), sale('s2', '2026-04-02', 80, { customerId: 'c2' })]);
  assert.deepEqual([...dueSinceMap()], [['c1', '2026-04-01']]);
});

test('a ledger brings the earlier movements forward and ties the records to the stored due', () => {
  const customer = { id: 'c1', name: 'করিম', due: 700 };
  shop([customer], [
    { ...sale('s2', '2026-02-10', 400), paid: 100, invoice: 'INV-2' },
    { ...sale('s1', '2026-01-10', 500), paid: 0, invoice: 'INV-1' },
  ], [], [{ id: 'pay1', type: 'customer', partyId: 'c1', party: 'করিম', date: '2026-01-20', amount: 200, note: '' }]);
  const ledger = partyLedger('customer', customer, '2026-02-01', '2026-02-28');
  // Records explain 500 - 200 + 400 - 100 = 600 of the 700 due: 100 stands before them.
  assert.equal(ledger.adjustment, 100);
  assert.equal(ledger.opening, 100 + 500 - 200);
  assert.deepEqual(ledger.lines.map((l) => [l.date, l.debit, l.credit, l.balance]), [['2026-02-10', 400, 100, 700]]);
  assert.equal(ledger.closing, 700);
});

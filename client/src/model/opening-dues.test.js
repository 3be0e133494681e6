import assert from 'node:assert/strict';
import { test } from 'node:test';
import { planCloses, reopened } from './closing.js';
import { normalize, replaceState, state } from './document.js';
import { shopFigures } from './figures.js';
import { dueSinceMap, partyLedger } from './ledger.js';

// A customer who owed 1,000 when the books began (1 March 2024), bought for
// 800 on credit paying 300 in February 2025 and paid 200 in August 2025; a
// supplier owed 2,500 from the same day.
function shop() {
  replaceState({
    settings: { businessName: 'দোকান' },
    fabrics: [{ id: 'f1', name: 'তালা', yards: 10, rolls: 1, buyRate: 50 }],
    customers: [{ id: 'c1', name: 'রহিম', due: 1000 + 500 - 200 }],
    suppliers: [{ id: 's1', name: 'ঢাকা ট্রেডিং', due: 2500 }],
    sales: [{ id: 'x1', invoice: 'INV-1', date: '2025-02-01', customerId: 'c1', customer: 'রহিম', fabricId: 'f1', yards: 8, rate: 100, total: 800, paid: 300 }],
    payments: [{ id: 'p1', type: 'customer', partyId: 'c1', party: 'রহিম', date: '2025-08-01', amount: 200 }],
    openingDues: [
      { id: 'od1', type: 'customer', partyId: 'c1', party: 'রহিম', date: '2024-03-01', amount: 1000 },
      { id: 'od2', type: 'supplier', partyId: 's1', party: 'ঢাকা ট্রেডিং', date: '2024-03-01', amount: 2500 },
    ],
  });
  normalize();
}

// What the ledger shows: the balance brought forward, the lines, the end.
function ledgerFigures({ opening, lines, closing }) {
  return { opening, closing, lines: lines.map((l) => [l.date, l.text, l.debit, l.credit, l.balance]) };
}

function seen() {
  const [c] = state().customers;
  const [s] = state().suppliers;
  return {
    dueSince: dueSinceMap().get('c1'),
    customerLedger: ledgerFigures(partyLedger('customer', c, '2025-07-01', '')),
    supplierClosing: partyLedger('supplier', s).closing,
    dues: [shopFigures().customerDues, shopFigures().supplierDues],
  };
}

test('an opening due is the ledger\'s first line "আগের জের" on its day, and the due ages from it', () => {
  shop();
  const ledger = partyLedger('customer', state().customers[0]);
  assert.deepEqual(ledger.lines.map((l) => [l.date, l.text, l.debit, l.credit, l.balance]), [
    ['2024-03-01', 'আগের জের', 1000, 0, 1000],
    ['2025-02-01', 'বিক্রয়: ', 800, 300, 1500],
    ['2025-08-01', 'আদায়', 0, 200, 1300],
  ]);
  assert.equal(ledger.adjustment, 0, 'nothing of the due is left unexplained');
  assert.equal(dueSinceMap().get('c1'), '2024-03-01');
  const supplier = partyLedger('supplier', state().suppliers[0]);
  assert.deepEqual(supplier.lines.map((l) => [l.date, l.text, l.debit]), [['2024-03-01', 'আগের জের', 2500]]);
  assert.equal(supplier.adjustment, 0);
});

test('closing the years that hold the opening due and the sale leaves every due, age and ledger figure as it was', async () => {
  shop();
  const before = seen();
  assert.equal(before.customerLedger.opening, 1500);
  const years = [{ from: '2023-07-01', to: '2024-06-30' }, { from: '2024-07-01', to: '2025-06-30' }];
  const { plans, working } = await planCloses(years, '2026-09-22');
  assert.deepEqual(plans[0].archived.openingDues.map((r) => r.id), ['od1', 'od2']);
  replaceState(working);
  assert.deepEqual(state().openingDues, []);
  assert.deepEqual(seen(), before);
  replaceState(reopened(state(), JSON.parse(JSON.stringify(plans[1].archived))));
  assert.deepEqual(seen(), before);
});

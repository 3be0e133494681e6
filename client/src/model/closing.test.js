import assert from 'node:assert/strict';
import { test } from 'node:test';
import { planClose, planCloses, reopened } from './closing.js';
import { costBook, profitFigures, saleCost } from './costs.js';
import { normalize, replaceState, state } from './document.js';
import { shopFigures } from './figures.js';
import { dueSinceMap, partyLedger } from './ledger.js';
import { clearCheque } from './cheques.js';
import { carriedBills } from './years.js';

// One product whose history runs across the end of June 2025: 10 bought at
// 100 and 5 sold on credit before it; 10 bought at 130, 10 sold, and 2 of the
// first sale returned after it. Its cost: the first sale 500; the second 10 at
// (5 × 100 + 10 × 130) / 15 = 120, 1,200; the return 2 at the first sale's
// 100, 200.
function shop() {
  const customer = { id: 'c1', name: 'রহিম', due: 700 + 2000 - 200 };
  const books = {
    settings: { businessName: 'দোকান' },
    fabrics: [{ id: 'f1', name: 'ড্রিল', color: 'ProDrive', yards: 7, rolls: 1, buyRate: 130 }],
    customers: [customer],
    purchases: [
      { id: 'p2', invoice: 'PUR-2', date: '2025-08-01', fabricId: 'f1', yards: 10, rate: 130, total: 1300, paid: 1300 },
      { id: 'p1', invoice: 'PUR-1', date: '2025-01-01', fabricId: 'f1', yards: 10, rate: 100, total: 1000, paid: 1000 },
    ],
    sales: [
      { id: 's2', invoice: 'INV-2', date: '2025-09-01', customerId: 'c1', customer: 'রহিম', fabricId: 'f1', yards: 10, rate: 200, total: 2000, paid: 0 },
      { id: 's1', invoice: 'INV-1', date: '2025-02-01', customerId: 'c1', customer: 'রহিম', fabricId: 'f1', yards: 5, rate: 150, total: 750, paid: 50 },
    ],
    returns: [
      { id: 'r1', type: 'sale', kind: 'return', date: '2025-09-02', saleId: 's1', fabricId: 'f1', yards: 2, rate: 150, amount: 300, refund: 0 },
    ],
    payments: [{ id: 'pay', type: 'customer', partyId: 'c1', party: 'রহিম', date: '2025-03-01', amount: 0 }],
    expenses: [{ id: 'e1', date: '2025-05-05', category: 'ভাড়া', amount: 100 }],
  };
  replaceState(books);
  normalize();
  return books;
}

function seen() {
  const c = state().customers[0];
  const r = state().returns[0];
  return {
    figures: shopFigures(),
    profit: { ...profitFigures(state()), saleReturns: undefined },
    secondSale: costBook().sale.get(state().sales.find((s) => s.id === 's2')),
    returnCost: costBook().saleReturn.get(r),
    nextSaleCost: saleCost(state().fabrics[0], 1, '2025-12-01'),
    dueSince: dueSinceMap().get('c1'),
    ledgerClosing: partyLedger('customer', c).closing,
    bills: state().sales.length + carriedBills(state(), 'sales'),
  };
}

test('after a close every cost, profit, total, due age and invoice count is what it was', async () => {
  shop();
  const before = seen();
  assert.equal(before.secondSale, 1200);
  assert.equal(before.returnCost, 200);
  const { working, archived } = await planClose({ from: '2024-07-01', to: '2025-06-30' }, '2026-09-22');
  assert.deepEqual(archived.sales.map((s) => s.id), ['s1']);
  replaceState(working);
  assert.deepEqual(state().sales.map((s) => s.id), ['s2']);
  assert.equal(state().returns[0].closedSource.cost, 500);
  assert.deepEqual(seen(), before);

  // Reopened, the books are the books before the close.
  replaceState(reopened(state(), JSON.parse(JSON.stringify(archived))));
  assert.equal(state().returns[0].closedSource, undefined);
  assert.deepEqual(seen(), before);
});

test('only the latest closed year reopens', async () => {
  shop();
  const { working } = await planClose({ from: '2024-07-01', to: '2025-06-30' }, '2026-09-22');
  assert.throws(() => reopened(working, { from: '2023-07-01', to: '2024-06-30' }), /সর্বশেষ বন্ধ করা বছরটি/);
});

test('a year closed in one batch with the next, reopened and closed alone, gives the same archive', async () => {
  const books = shop();
  books.fabrics.push({ id: 'f2', name: 'কবজা', color: 'T', yards: 10, rolls: 1, buyRate: 40 });
  books.purchases.unshift({ id: 'p3', date: '2026-05-05', fabricId: 'f2', yards: 10, rate: 40, total: 400, paid: 400 });
  const first = { from: '2024-07-01', to: '2025-06-30' };
  const second = { from: '2025-07-01', to: '2026-06-30' };
  const { plans, working } = await planCloses([first, second], '2026-09-22');
  const archived = JSON.stringify(plans[1].archived);
  replaceState(working);
  replaceState(reopened(state(), JSON.parse(archived)));
  assert.equal(JSON.stringify((await planClose(second, '2026-09-22')).archived), archived);
});

test('a cheque of the year still pending, or settled after it, stays in the working books and clears only on an open day', async () => {
  const books = shop();
  const cheque = (status, extra = {}) => ({ number: '1', bank: 'সোনালী', date: '2025-07-15', status, ...extra });
  books.payments = [
    { id: 'q1', type: 'customer', partyId: 'c1', party: 'রহিম', date: '2025-05-01', amount: 100, accountId: 'bank', cheque: cheque('pending') },
    { id: 'q2', type: 'customer', partyId: 'c1', party: 'রহিম', date: '2025-05-02', amount: 100, accountId: 'bank', cheque: cheque('cleared', { clearedOn: '2025-07-20' }) },
    { id: 'q3', type: 'customer', partyId: 'c1', party: 'রহিম', date: '2025-05-03', amount: 100, accountId: 'bank', cheque: cheque('cleared', { clearedOn: '2025-06-20' }) },
  ];
  const { working, archived } = await planClose({ from: '2024-07-01', to: '2025-06-30' }, '2026-09-22');
  assert.deepEqual(working.payments.map((p) => p.id), ['q1', 'q2']);
  assert.deepEqual(archived.payments.map((p) => p.id), ['q3']);
  replaceState(working);
  assert.throws(() => clearCheque(state(), 'q1', '2025-06-25'), /বন্ধ করা বছরের/);
  const due = state().customers[0].due;
  clearCheque(state(), 'q1', '2025-07-25');
  assert.equal(state().customers[0].due, due - 100);
});

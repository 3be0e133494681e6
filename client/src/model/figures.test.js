import assert from 'node:assert/strict';
import { test } from 'node:test';
import { normalize, replaceState, state } from './document.js';
import { periodBooks, shopFigures } from './figures.js';

test('a period narrows the dated lists and keeps parties, products, stores and settings whole', () => {
  replaceState({
    settings: { businessName: 'দোকান' },
    fabrics: [{ id: 'f1', yards: 3, rolls: 1, buyRate: 10 }],
    customers: [{ id: 'c1', due: 50 }],
    sales: [{ id: 's2', date: '2026-02-01', total: 200, paid: 200 }, { id: 's1', date: '2026-01-15', total: 100, paid: 50 }],
    returns: [{ id: 'r1', type: 'sale', saleId: 's1', date: '2026-01-20', amount: 40, refund: 10 }],
    expenses: [{ id: 'e1', date: '2026-01-31', amount: 7 }],
  });
  normalize();
  assert.equal(periodBooks(null), state());
  const january = periodBooks({ from: '2026-01-01', to: '2026-01-31' });
  assert.deepEqual(january.sales.map((s) => s.id), ['s1']);
  assert.deepEqual(january.returns.map((r) => r.id), ['r1']);
  assert.equal(january.settings, state().settings);
  assert.equal(january.fabrics, state().fabrics);
  assert.equal(january.customers, state().customers);
  const f = shopFigures(january);
  assert.deepEqual([f.salesTotal, f.salesReceived, f.expensesTotal, f.margin, f.stockValue, f.customerDues], [60, 40, 7, 53, 30, 50]);
  const open = periodBooks({ from: '2026-02-01', to: '' });
  assert.deepEqual(open.sales.map((s) => s.id), ['s2']);
});

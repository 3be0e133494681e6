import assert from 'node:assert/strict';
import { test } from 'node:test';
import { activityEntries, anyChange, appendActivity, changesSince, snapshot, stampRecords } from './activity.js';

const who = { id: 'P1', name: 'রহিম' };
const NOW = new Date(2026, 2, 10, 15, 30);

function books() {
  return {
    settings: { businessName: 'দোকান' },
    fabrics: [{ id: 'F1', name: 'তালা', yards: 10, saleRate: 120, buyRate: 100 }],
    customers: [{ id: 'C1', name: 'করিম', due: 0, totalBuy: 0 }],
    sales: [{ id: 'S1', invoice: 'INV-1', date: '2026-03-09', rate: 120, yards: 1 }],
    expenses: [{ id: 'E1', title: 'চা', amount: 50, date: '2026-03-09' }],
    people: [{ id: 'P1', name: 'রহিম', role: 'owner', pin: { hash: 'aa', salt: 'bb', iterations: 100000 } }],
    activity: [],
    closedYears: [],
  };
}

test('a sale that moves stock and a due is one addition: the product and the customer it changes by itself are left out', () => {
  const doc = books();
  const snap = snapshot(doc);
  doc.sales.unshift({ id: 'S2', invoice: 'INV-2', date: '2026-03-10', rate: 120, yards: 2 });
  doc.fabrics[0].yards = 8;
  doc.customers[0].due = 240;
  const changes = changesSince(snap, doc);
  assert.deepEqual(changes.added.map((a) => [a.list, a.record.id]), [['sales', 'S2']]);
  assert.deepEqual(changes.changed, []);
  assert.deepEqual(changes.removed, []);
  const [entry] = activityEntries(changes, who, NOW);
  assert.equal(entry.kind, 'add');
  assert.equal(entry.label, 'INV-2');
  assert.equal(entry.date, '2026-03-10');
  assert.equal(entry.by, 'P1');
  assert.equal(entry.byName, 'রহিম');
  assert.equal(entry.at, NOW.toISOString());
});

test('an edit keeps the changed fields before and after; a stock change by hand is an edit too', () => {
  const doc = books();
  const snap = snapshot(doc);
  doc.fabrics[0].saleRate = 130;
  doc.fabrics[0].yards = 12;
  doc.expenses[0] = { ...doc.expenses[0], amount: 70 };
  const entries = activityEntries(changesSince(snap, doc), who, NOW);
  assert.deepEqual(entries.map((e) => [e.kind, e.list, e.before, e.after]), [
    ['edit', 'fabrics', { yards: 10, saleRate: 120 }, { yards: 12, saleRate: 130 }],
    ['edit', 'expenses', { amount: 50 }, { amount: 70 }],
  ]);
});

test('a deletion keeps the record as it was; a return is told as a return', () => {
  const doc = books();
  const snap = snapshot(doc);
  const gone = doc.expenses[0];
  doc.expenses = [];
  doc.returns = [{ id: 'R1', date: '2026-03-10', amount: 120 }];
  const entries = activityEntries(changesSince(snap, doc), who, NOW);
  assert.deepEqual(entries.map((e) => [e.kind, e.list, e.recordId]), [['return', 'returns', 'R1'], ['delete', 'expenses', 'E1']]);
  assert.deepEqual(entries[1].record, gone);
});

test('a new PIN is told as a PIN change and no entry carries a PIN\'s stored form', () => {
  const doc = books();
  const snap = snapshot(doc);
  doc.people[0].pin = { hash: 'cc', salt: 'dd', iterations: 100000 };
  doc.people.push({ id: 'P2', name: 'সালাম', role: 'salesman', pin: { hash: 'ee', salt: 'ff', iterations: 100000 } });
  const entries = activityEntries(changesSince(snap, doc), who, NOW);
  assert.deepEqual(entries.map((e) => [e.kind, e.recordId]), [['add', 'P2'], ['pin', 'P1']]);
  const text = JSON.stringify(entries);
  for (const secret of ['aa', 'bb', 'cc', 'dd', 'ee', 'ff']) assert.ok(!text.includes(`"${secret}"`), secret);
});

test('a closed year, a reopening, a restore and an import are one entry each, whatever they move', () => {
  for (const [change, restore, kind, event] of [
    [(d) => { d.closedYears.push({ from: '2024-07-01', to: '2025-06-30' }); d.sales = []; }, false, 'close'],
    [(d) => { d.closedYears = []; }, false, 'reopen'],
    [(d) => { d.sales = []; d.expenses = []; }, true, 'restore'],
    [(d) => { d.customers.unshift({ id: 'C9', name: 'নতুন' }); }, true, 'import', 'import'],
  ]) {
    const doc = books();
    if (kind === 'reopen') doc.closedYears.push({ from: '2024-07-01', to: '2025-06-30' });
    const snap = snapshot(doc);
    change(doc);
    const entries = activityEntries(changesSince(snap, doc, { restore, event }), who, NOW);
    assert.deepEqual(entries.map((e) => e.kind), [kind]);
  }
});

test('changed settings are one entry with the fields before and after; nothing changed is no change', () => {
  const doc = books();
  const snap = snapshot(doc);
  assert.equal(anyChange(changesSince(snap, doc)), false);
  doc.settings.businessName = 'নতুন দোকান';
  const [entry] = activityEntries(changesSince(snap, doc), who, NOW);
  assert.deepEqual([entry.kind, entry.before, entry.after], ['settings', { businessName: 'দোকান' }, { businessName: 'নতুন দোকান' }]);
});

test('added and changed records carry who and when; entries go first in the list, in the order made', () => {
  const doc = books();
  const snap = snapshot(doc);
  doc.expenses.unshift({ id: 'E2', title: 'ভাড়া', amount: 10, date: '2026-03-10' });
  doc.customers[0] = { ...doc.customers[0], phone: '017' };
  const changes = changesSince(snap, doc);
  stampRecords(changes, who, NOW);
  assert.deepEqual([doc.expenses[0].madeBy, doc.expenses[0].madeAt], ['P1', NOW.toISOString()]);
  assert.deepEqual([doc.customers[0].changedBy, doc.customers[0].changedAt], ['P1', NOW.toISOString()]);
  assert.equal(doc.expenses[1].madeBy, undefined);
  doc.activity = [{ id: 'old' }];
  appendActivity(doc, activityEntries(changes, who, NOW));
  assert.deepEqual(doc.activity.map((e) => e.kind || e.id), ['edit', 'add', 'old']);
  const again = snapshot(doc);
  assert.equal(anyChange(changesSince(again, doc)), false, 'a new entry of the activity list is no change of its own');
});

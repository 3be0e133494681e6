import assert from 'node:assert/strict';
import { test } from 'node:test';
import { ACTIONS, actionsNeeded, expenseLimit, idleMinutes, may, peopleInForce, verdict } from './people.js';

test('each role may do what the shop gives it: the owner all, the manager all but the owner\'s things, the salesman asks or may not', () => {
  const want = {
    people: ['yes', 'no', 'no'],
    backup: ['yes', 'no', 'no'],
    closeYear: ['yes', 'no', 'no'],
    delete: ['yes', 'no', 'no'],
    settings: ['yes', 'yes', 'no'],
    import: ['yes', 'yes', 'no'],
    profit: ['yes', 'yes', 'no'],
    purchase: ['yes', 'yes', 'ask'],
    return: ['yes', 'yes', 'ask'],
    belowCost: ['yes', 'yes', 'ask'],
    backdate: ['yes', 'yes', 'no'],
    overLimit: ['yes', 'yes', 'ask'],
    stockMove: ['yes', 'yes', 'no'],
    stockCount: ['yes', 'yes', 'no'],
  };
  assert.deepEqual(Object.keys(want).sort(), [...ACTIONS].sort());
  for (const [action, [owner, manager, salesman]] of Object.entries(want)) {
    assert.equal(may('owner', action), owner, `owner ${action}`);
    assert.equal(may('manager', action), manager, `manager ${action}`);
    assert.equal(may('salesman', action), salesman, `salesman ${action}`);
  }
  assert.equal(may('stranger', 'purchase'), 'ask', 'an unknown role counts as a salesman');
  assert.equal(may('owner', 'fly'), 'no');
});

test('people are in force only once the owner has a PIN', () => {
  const pin = { hash: 'ab', salt: 'cd', iterations: 100000 };
  for (const [list, want] of [
    [undefined, false],
    [[], false],
    [[{ id: 'P1', role: 'owner' }], false],
    [[{ id: 'P1', role: 'salesman', pin }], false],
    [[{ id: 'P1', role: 'owner', pin, removed: true }], false],
    [[{ id: 'P1', role: 'owner', pin }], true],
  ]) assert.equal(peopleInForce({ people: list }), want, JSON.stringify(list));
});

test('the idle time and the salesman\'s expense limit have their defaults', () => {
  assert.equal(idleMinutes({ settings: {} }), 15);
  assert.equal(idleMinutes({ settings: { idleMinutes: 5 } }), 5);
  assert.equal(idleMinutes({ settings: { idleMinutes: 0 } }), 15);
  assert.equal(expenseLimit({ settings: {} }), 0);
  assert.equal(expenseLimit({ settings: { staffExpenseLimit: 500 } }), 500);
});

const none = () => ({ event: '', added: [], changed: [], removed: [], settings: null });
const doc = { fabrics: [{ id: 'F1', buyRate: 100 }], settings: { staffExpenseLimit: 500 } };
const DAY = '2026-03-10';

test('a change needs what it does: a purchase, a return, a sale below the buy rate, a bigger expense, an earlier day, a deletion', () => {
  const cases = [
    ['a sale at or above the buy rate', { added: [{ list: 'sales', record: { fabricId: 'F1', rate: 100, date: DAY } }] }, []],
    ['a sale below the buy rate', { added: [{ list: 'sales', record: { fabricId: 'F1', rate: 99.99, date: DAY } }] }, ['belowCost']],
    ['a sale of yesterday', { added: [{ list: 'sales', record: { fabricId: 'F1', rate: 120, date: '2026-03-09' } }] }, ['backdate']],
    ['a purchase', { added: [{ list: 'purchases', record: { date: DAY } }] }, ['purchase']],
    ['a return', { added: [{ list: 'returns', record: { date: DAY } }] }, ['return']],
    ['a stock move', { added: [{ list: 'stockMoves', record: { date: DAY } }] }, ['stockMove']],
    ['a stock count', { added: [{ list: 'stockCounts', record: { date: DAY } }] }, ['stockCount']],
    ['an expense within the limit', { added: [{ list: 'expenses', record: { amount: 500, date: DAY } }] }, []],
    ['an expense above the limit', { added: [{ list: 'expenses', record: { amount: 500.5, date: DAY } }] }, ['overLimit']],
    ['a deleted expense', { removed: [{ list: 'expenses', record: { id: 'E1' } }] }, ['delete']],
    ['a removed person', { removed: [{ list: 'people', record: { id: 'P2' } }] }, ['people']],
    ['a changed person', { changed: [{ list: 'people', before: { id: 'P2' }, after: { id: 'P2', name: 'x' } }] }, ['people']],
    ['the shop\'s name', { settings: { before: { businessName: 'a' }, after: { businessName: 'b' } } }, ['settings']],
    ['the idle time', { settings: { before: {}, after: { idleMinutes: 5 } } }, ['people']],
    ['a restore', { event: 'restore' }, ['backup']],
    ['a year closed', { event: 'close' }, ['closeYear']],
    ['an import', { event: 'import' }, ['import']],
    ['a product edited', { changed: [{ list: 'fabrics', before: { id: 'F1', saleRate: 1 }, after: { id: 'F1', saleRate: 2 } }] }, []],
    ['a bill held', { added: [{ list: 'heldBills', record: { id: 'H1', heldAt: `${DAY}T09:00:00Z` } }] }, []],
    ['a held bill taken up or dropped', { removed: [{ list: 'heldBills', record: { id: 'H1' } }] }, []],
    ['a held bill dropped with an expense deleted', {
      removed: [{ list: 'heldBills', record: { id: 'H1' } }, { list: 'expenses', record: { id: 'E1' } }],
    }, ['delete']],
    ['a quotation of today', { added: [{ list: 'quotes', record: { id: 'Q1', date: DAY } }] }, []],
    ['a quotation of yesterday', { added: [{ list: 'quotes', record: { id: 'Q1', date: '2026-03-09' } }] }, ['backdate']],
    ['yesterday\'s quotation turned into a sale today', {
      added: [{ list: 'sales', record: { fabricId: 'F1', rate: 120, date: DAY } }],
      changed: [{ list: 'quotes', before: { id: 'Q1', date: '2026-03-09', saleId: '' }, after: { id: 'Q1', date: '2026-03-09', saleId: 'S1' } }],
    }, []],
  ];
  for (const [name, change, want] of cases) assert.deepEqual(actionsNeeded({ ...none(), ...change }, doc, DAY), want, name);
});

test('the verdict of a role on a change: what it may not do, and what needs the owner', () => {
  const actions = ['delete', 'purchase', 'belowCost'];
  assert.deepEqual(verdict('owner', actions), { refused: [], ask: [] });
  assert.deepEqual(verdict('manager', actions), { refused: ['delete'], ask: [] });
  assert.deepEqual(verdict('salesman', actions), { refused: ['delete'], ask: ['purchase', 'belowCost'] });
});

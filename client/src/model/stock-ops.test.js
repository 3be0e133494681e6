import assert from 'node:assert/strict';
import { test } from 'node:test';
import { planClose } from './closing.js';
import { costBook, profitFigures, saleCost } from './costs.js';
import { normalize, replaceState, state } from './document.js';
import { shopFigures } from './figures.js';
import { countDifferences, recordStockCount, recordStockMove } from './stock-ops.js';

// A drill in the shop, bought 10 at ৳100 and 10 at ৳130 (20 at an average
// of ৳115), 5 of them sold at ৳200; 15 left. A warehouse beside the shop.
function shop() {
  replaceState({
    settings: { businessName: 'দোকান', lowStock: 2 },
    godowns: [{ id: 'g1', name: 'দোকান' }, { id: 'g2', name: 'গুদাম' }],
    fabrics: [{ id: 'f1', code: 'DR-1', name: 'ড্রিল', color: 'ProDrive', category: 'টুলস', godown: 'দোকান', yards: 15, rolls: 3, buyRate: 130, saleRate: 200,
      unit: 'পিস', packUnit: 'বক্স', perPack: 5 }],
    purchases: [
      { id: 'p2', date: '2026-01-10', fabricId: 'f1', yards: 10, rate: 130, total: 1300 },
      { id: 'p1', date: '2026-01-01', fabricId: 'f1', yards: 10, rate: 100, total: 1000 },
    ],
    sales: [{ id: 's1', date: '2026-01-11', fabricId: 'f1', yards: 5, rate: 200, total: 1000 }],
    returns: [],
    expenses: [{ id: 'e1', date: '2026-01-12', amount: 100 }],
  });
  normalize();
  return state();
}

const drill = () => state().fabrics.find((f) => f.id === 'f1');

test('a move takes the units out of the store at their average cost and into a new product of the other store at that cost', () => {
  shop();
  const move = recordStockMove({ date: '2026-01-12', from: 'দোকান', to: 'গুদাম', lines: [{ productId: 'f1', units: 8 }] });
  const there = state().fabrics.find((f) => f.godown === 'গুদাম');
  assert.deepEqual([drill().yards, drill().rolls, there.yards, there.rolls], [7, 1, 8, 1]);
  assert.deepEqual(
    [there.code, there.name, there.color, there.category, there.buyRate, there.saleRate, there.unit, there.packUnit, there.perPack],
    ['DR-1', 'ড্রিল', 'ProDrive', 'টুলস', 130, 200, 'পিস', 'বক্স', 5]);
  assert.equal(move.challan, 'CH-0001');
  assert.deepEqual(move.lines, [{ fabricId: 'f1', fabric: 'ড্রিল (ProDrive)', toFabricId: there.id, yards: 8, cost: 920 }]);
  // Both stores sell at ৳115 a unit; a purchase at the warehouse averages with the moved cost.
  assert.equal(saleCost(there, 4, '2026-01-13'), 460);
  assert.equal(saleCost(drill(), 2, '2026-01-13'), 230);
  state().purchases.unshift({ id: 'p3', date: '2026-01-14', fabricId: there.id, yards: 2, rate: 145, total: 290 });
  there.yards += 2;
  assert.equal(saleCost(there, 1, '2026-01-15'), (920 + 290) / 10);
  // The second move finds the warehouse's drill by its code.
  const again = recordStockMove({ date: '2026-01-16', from: 'দোকান', to: 'গুদাম', lines: [{ productId: 'f1', units: 2 }, { productId: 'f1', units: 1 }] });
  assert.equal(state().fabrics.filter((f) => f.godown === 'গুদাম').length, 1);
  assert.deepEqual([drill().yards, there.yards, again.challan, again.lines[0].yards], [4, 13, 'CH-0002', 3]);
});

test('a move is refused before anything changes: more than the stock, one store to itself, no quantity, a closed day', () => {
  shop();
  state().closedYears = [{ from: '2024-07-01', to: '2025-06-30' }];
  const cases = [
    [{ date: '2026-01-12', from: 'দোকান', to: 'গুদাম', lines: [{ productId: 'f1', units: 16 }] }, /স্টক পর্যাপ্ত নয়/],
    [{ date: '2026-01-12', from: 'দোকান', to: 'দোকান', lines: [{ productId: 'f1', units: 1 }] }, /একই শাখা/],
    [{ date: '2026-01-12', from: 'দোকান', to: 'গুদাম', lines: [{ productId: 'f1', units: 0 }] }, /অন্তত একটি/],
    [{ date: '2026-01-12', from: 'গুদাম', to: 'দোকান', lines: [{ productId: 'f1', units: 1 }] }, /এই শাখা\/গুদামের নয়/],
    [{ date: '2025-06-01', from: 'দোকান', to: 'গুদাম', lines: [{ productId: 'f1', units: 1 }] }, /বন্ধ করা বছরের/],
  ];
  for (const [move, refusal] of cases) assert.throws(() => recordStockMove(move), refusal);
  assert.deepEqual([state().fabrics.length, drill().yards, state().stockMoves.length], [1, 15, 0]);
});

test('a count of 12 drills where the books hold 15 is a loss of 3 at ৳115, in the stock, the stock value and the net profit', () => {
  shop();
  const before = { profit: profitFigures(state()), value: shopFigures().stockValue };
  assert.deepEqual(countDifferences(state(), 'দোকান', new Map([['f1', 15]])), []);
  const count = recordStockCount({ date: '2026-01-20', store: 'দোকান', counted: new Map([['f1', 12]]), reasons: new Map([['f1', 'হারানো/চুরি']]) });
  assert.deepEqual(count.lines, [{ fabricId: 'f1', fabric: 'ড্রিল (ProDrive)', book: 15, counted: 12, diff: -3, reason: 'হারানো/চুরি', value: -345 }]);
  assert.deepEqual([drill().yards, drill().rolls], [12, 2]);
  const after = profitFigures(state());
  assert.equal(after.adjustments, -345);
  assert.equal(after.gross, before.profit.gross);
  assert.equal(after.net, before.profit.net - 345);
  assert.equal(shopFigures().stockValue, before.value - 3 * 130);
  // The average stays: the next sale costs ৳115 a unit.
  assert.equal(saleCost(drill(), 2, '2026-01-21'), 230);
  // Two found over: a gain at the average.
  const found = recordStockCount({ date: '2026-01-22', store: 'দোকান', counted: new Map([['f1', 14]]), reasons: new Map([['f1', 'গণনার ভুল']]) });
  assert.equal(found.lines[0].value, 230);
  assert.equal(profitFigures(state()).adjustments, -115);
});

test('a count with no difference, or a difference without a known reason, is refused', () => {
  shop();
  assert.throws(() => recordStockCount({ date: '2026-01-20', store: 'দোকান', counted: new Map([['f1', 15]]) }), /কোনো পার্থক্য নেই/);
  assert.throws(() => recordStockCount({ date: '2026-01-20', store: 'দোকান', counted: new Map([['f1', 1]]), reasons: new Map([['f1', 'x']]) }), /কারণ/);
  assert.throws(() => recordStockCount({ date: '2026-01-20', store: 'দোকান', counted: new Map([['f1', -1]]) }), /ঋণাত্মক/);
  assert.deepEqual([drill().yards, state().stockCounts.length], [15, 0]);
});

test('closing the year of a count and a move leaves the all-time profit, the later costs and the stock as they were', async () => {
  shop();
  recordStockMove({ date: '2026-01-12', from: 'দোকান', to: 'গুদাম', lines: [{ productId: 'f1', units: 8 }] });
  recordStockCount({ date: '2026-01-20', store: 'দোকান', counted: new Map([['f1', 6]]), reasons: new Map([['f1', 'ভাঙা/নষ্ট']]) });
  const there = state().fabrics.find((f) => f.godown === 'গুদাম');
  const seen = () => ({
    profit: { ...profitFigures(state()), saleReturns: undefined },
    here: saleCost(drill(), 1, '2026-09-01'),
    there: saleCost(state().fabrics.find((f) => f.id === there.id), 1, '2026-09-01'),
    units: state().fabrics.map((f) => f.yards),
  });
  const before = seen();
  assert.equal(before.profit.adjustments, -115);
  const { working, archived } = await planClose({ from: '2025-07-01', to: '2026-06-30' }, '2026-09-22');
  assert.deepEqual([archived.stockMoves.length, archived.stockCounts.length, working.stockMoves.length, working.stockCounts.length], [1, 1, 0, 0]);
  assert.equal(archived.entry.totals.adjustments, -115);
  replaceState(working);
  costBook();
  assert.deepEqual(seen(), before);
});

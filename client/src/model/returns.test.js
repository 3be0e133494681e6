import assert from 'node:assert/strict';
import { test } from 'node:test';
import { moveStock, returnSplit, returnValue, unitsLeft } from './returns.js';

test('returning part of a sale gives back its share of the total, and the last units give back the rest exactly', () => {
  const record = { total: 100, yards: 3 };
  const first = returnValue(record, { yards: 0, amount: 0 }, 1);
  assert.equal(first, 33.33);
  const rest = returnValue(record, { yards: 1, amount: first }, 2);
  assert.equal(rest, 66.67);
  assert.equal(first + rest, 100);
  assert.equal(unitsLeft({ yards: 10 }, { yards: 2.3 }), 7.7);
});

test('returning part of an item of a bill in whole taka gives back whole taka; a bill to the paisa stays to the paisa', () => {
  // 10 units at 320 with ৳190 of the bill's discount: 3,010 charged, 301 a unit.
  const whole = { yards: 10, rate: 320, discount: 190, total: 3010 };
  assert.equal(returnValue(whole, { yards: 0, amount: 0 }, 3), 903);
  // 5 units at 60 with ৳18 off: 282 charged; 2 units are 112.8, given back as 113,
  // and the last 3 units the rest, 169.
  const hinge = { yards: 5, rate: 60, discount: 18, total: 282 };
  assert.equal(returnValue(hinge, { yards: 0, amount: 0 }, 2), 113);
  assert.equal(returnValue(hinge, { yards: 2, amount: 113 }, 3), 169);
  // A record stored with a share in paisa keeps the paisa.
  const older = { yards: 5, rate: 60, discount: 17.86, total: 282.14 };
  assert.equal(returnValue(older, { yards: 0, amount: 0 }, 2), 112.86);
});

test('a return lowers the party\'s due down to zero and pays the rest back', () => {
  assert.deepEqual(returnSplit({ due: 500 }, 200), { lowered: 200, refund: 0 });
  assert.deepEqual(returnSplit({ due: 150 }, 200), { lowered: 150, refund: 50 });
  assert.deepEqual(returnSplit({ due: -30 }, 200), { lowered: 0, refund: 200 });
});

test('stock moved by a return scales the boxes with the units, and leaves them without units to scale from', () => {
  const product = { yards: 10, rolls: 4 };
  moveStock(product, -5);
  assert.deepEqual(product, { yards: 5, rolls: 2 });
  moveStock(product, 2.5);
  assert.deepEqual(product, { yards: 7.5, rolls: 3 });
  const empty = { yards: 0, rolls: 2 };
  moveStock(empty, 3);
  assert.deepEqual(empty, { yards: 3, rolls: 2 });
});

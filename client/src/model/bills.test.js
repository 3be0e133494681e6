import assert from 'node:assert/strict';
import { test } from 'node:test';
import { splitBill } from './bills.js';

test('the bill\'s discount is shared in proportion to the items, the rounding rest on the last item', () => {
  assert.deepEqual(splitBill([100, 200], 30, 200), [
    { discount: 10, total: 90, paid: 90, due: 0 },
    { discount: 20, total: 180, paid: 110, due: 70 },
  ]);
  const thirds = splitBill([1, 1, 1], 1, 0);
  assert.deepEqual(thirds.map((b) => b.discount), [0.33, 0.33, 0.34]);
  assert.deepEqual(thirds.map((b) => b.total), [0.67, 0.67, 0.66]);
});

test('the amount paid goes to the items in order and counts only up to the bill\'s total', () => {
  assert.deepEqual(splitBill([50, 30], 0, 60), [
    { discount: 0, total: 50, paid: 50, due: 0 },
    { discount: 0, total: 30, paid: 10, due: 20 },
  ]);
  const overpaid = splitBill([50, 30], 10, 500);
  assert.deepEqual(overpaid.map((b) => b.paid), [43.75, 26.25]);
  assert.deepEqual(overpaid.map((b) => b.due), [0, 0]);
});

test('every item\'s total, paid and due add up to the bill\'s, to the paisa', () => {
  const amounts = [333.33, 0.01, 1999.99, 12.5];
  const bill = splitBill(amounts, 99.99, 1000);
  const add = (pick) => Math.round(bill.reduce((t, b) => t + pick(b), 0) * 100) / 100;
  assert.equal(add((b) => b.discount), 99.99);
  assert.equal(add((b) => b.total), Math.round((amounts.reduce((a, b) => a + b) - 99.99) * 100) / 100);
  assert.equal(add((b) => b.paid), 1000);
  for (const b of bill) assert.equal(Math.round((b.total - b.paid - b.due) * 100), 0);
});

test('a bill of items worth nothing shares no discount', () => {
  assert.deepEqual(splitBill([0, 0], 0, 0), [
    { discount: 0, total: 0, paid: 0, due: 0 },
    { discount: 0, total: 0, paid: 0, due: 0 },
  ]);
});

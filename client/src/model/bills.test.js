import assert from 'node:assert/strict';
import { test } from 'node:test';
import { billItemsText, billsOf, splitBill } from './bills.js';

test('the bill\'s discount is shared in proportion to the items, the rounding rest on the last item', () => {
  assert.deepEqual(splitBill([100, 200], 30, 200), [
    { discount: 10, total: 90, paid: 90, due: 0 },
    { discount: 20, total: 180, paid: 110, due: 70 },
  ]);
  const thirds = splitBill([1, 1, 1], 1.1, 0);
  assert.deepEqual(thirds.map((b) => b.discount), [0.37, 0.37, 0.36]);
  assert.deepEqual(thirds.map((b) => b.total), [0.63, 0.63, 0.64]);
  const wholeThirds = splitBill([1, 1, 1], 1, 0);
  assert.deepEqual(wholeThirds.map((b) => b.discount), [0, 0, 1]);
});

test('the amount paid goes to the items in order and counts only up to the bill\'s total', () => {
  assert.deepEqual(splitBill([50, 30], 0, 60), [
    { discount: 0, total: 50, paid: 50, due: 0 },
    { discount: 0, total: 30, paid: 10, due: 20 },
  ]);
  const overpaid = splitBill([50, 30.5], 10, 500);
  assert.deepEqual(overpaid.map((b) => b.paid), [43.79, 26.71]);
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

test('a bill in whole taka shares its discount in whole taka, the rest on the last item', () => {
  // ৳4,200: 3,200 + 300 + 700 with ৳250 off. The shares so far, rounded:
  // 250 × 3,200 / 4,200 = 190.48 → 190; 250 × 3,500 / 4,200 = 208.33 → 208,
  // so 18 on the second; the last takes 250 − 208 = 42.
  assert.deepEqual(splitBill([3200, 300, 700], 250, 3000), [
    { discount: 190, total: 3010, paid: 3000, due: 10 },
    { discount: 18, total: 282, paid: 0, due: 282 },
    { discount: 42, total: 658, paid: 0, due: 658 },
  ]);
});

test('whole-taka shares never go below zero nor above their item, and add up to the discount', () => {
  const cases = [
    [[1, 1, 1, 1], 2],
    [[10, 10, 10, 10, 1], 18],
    [[1, 1000], 1],
    [[999, 1], 1000],
    [[5], 5],
    [[0, 0, 7], 3],
  ];
  for (const [amounts, discount] of cases) {
    const bill = splitBill(amounts, discount, 0);
    assert.equal(bill.reduce((t, b) => t + b.discount, 0), discount, `${amounts} − ${discount}`);
    bill.forEach((b, i) => {
      assert.ok(Number.isInteger(b.discount) && b.discount >= 0 && b.discount <= amounts[i], `${amounts} − ${discount}: ${b.discount}`);
    });
  }
});

test('a bill with paisa in an amount or in the discount keeps the split to the paisa', () => {
  assert.deepEqual(splitBill([3200, 300, 700.5], 250, 0).map((b) => b.discount), [190.45, 17.86, 41.69]);
  assert.deepEqual(splitBill([3200, 300, 700], 250.5, 0).map((b) => b.discount), [190.86, 17.89, 41.75]);
});

test('a bill\'s items in short: the first product and its units, then the count of the rest', () => {
  const item = (fabric, yards) => ({ fabric, yards });
  const cases = [
    [[item('সিমেন্ট', 50), item('রড', 10), item('বালু', 3)], 'সিমেন্ট ৫০ ইউনিট + ২টি পণ্য'],
    [[item('কবজা', 2.5)], 'কবজা ২.৫ ইউনিট'],
    [[item('তালা', 1), ...Array.from({ length: 11 }, () => item('স্ক্রু', 1))], 'তালা ১ ইউনিট + ১১টি পণ্য'],
  ];
  for (const [items, want] of cases) assert.equal(billItemsText(items), want);
});

test('records sharing a bill id make one bill in list order; a record without one is a bill of its own', () => {
  const list = [
    { id: 'a1', invoiceId: 'B-1' }, { id: 'a2', invoiceId: 'B-1' }, { id: 'old' }, null, { id: 'b1', invoiceId: 'B-2' },
  ];
  assert.deepEqual(billsOf(list).map((b) => [b.key, b.items.map((i) => i.id)]),
    [['B-1', ['a1', 'a2']], ['old', ['old']], ['B-2', ['b1']]]);
});

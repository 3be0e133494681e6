import assert from 'node:assert/strict';
import { test } from 'node:test';
import { normalize, replaceState } from './document.js';
import { isLowStock } from './products.js';

// The shop's own limit is 5 (boxes, for a product without units of its own).
function books(...fabrics) {
  replaceState({ settings: { businessName: 'দোকান', lowStock: 5 }, fabrics });
  normalize();
}

test('60 feet of pipe with its own limit of 20 is not low, though it has no whole box', () => {
  const pipe = { id: 'p', name: 'পাইপ', unit: 'ফুট', lowLimit: 20, yards: 60, rolls: 0 };
  books(pipe);
  assert.equal(isLowStock(pipe), false);
});

test('the low-stock rule: own limit in sale units, else whole packs, else the box count of older products', () => {
  const cases = [
    // [what, product, low]
    ['older product at the shop limit', { yards: 200, rolls: 5 }, true],
    ['older product above the shop limit', { yards: 10, rolls: 6 }, false],
    ['older product with 0 boxes and many units', { yards: 60, rolls: 0 }, true],
    ['own limit, stock above it', { yards: 21, rolls: 0, lowLimit: 20 }, false],
    ['own limit, stock at it', { yards: 20, rolls: 9, lowLimit: 20 }, true],
    ['own limit 0, stock 0', { yards: 0, rolls: 3, lowLimit: 0 }, true],
    ['own limit left empty counts as none', { yards: 60, rolls: 9, lowLimit: '' }, false],
    ['pack of 12: 5 whole boxes and 11 pieces', { yards: 71, rolls: 0, unit: 'পিস', packUnit: 'বক্স', perPack: 12 }, true],
    ['pack of 12: 6 whole boxes', { yards: 72, rolls: 0, unit: 'পিস', packUnit: 'বক্স', perPack: 12 }, false],
    ['a sale unit without a pack compares the units with the shop limit', { yards: 6, rolls: 0, unit: 'ফুট' }, false],
    ['a sale unit without a pack, 5 left', { yards: 5, rolls: 0, unit: 'ফুট' }, true],
  ];
  for (const [what, product, low] of cases) {
    books(product);
    assert.equal(isLowStock(product), low, what);
  }
});

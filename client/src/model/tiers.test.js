import assert from 'node:assert/strict';
import { test } from 'node:test';
import { readTierRates, saleRateFor, tierFieldName, tierOf } from './tiers.js';

const tile = { id: 't', saleRate: 700, tierRates: { 'ঠিকাদার': 650, 'মিস্ত্রি': 0 } };

test('a sale starts at the customer tier\'s rate for the product, else at the product\'s sale rate', () => {
  const cases = [
    ['contractor with a rate of his type', tile, { type: 'ঠিকাদার' }, 650, 'ঠিকাদার'],
    ['retail customer, no rate of that type', tile, { type: 'খুচরা ক্রেতা' }, 700, ''],
    ['a type whose rate is 0 counts as none', tile, { type: 'মিস্ত্রি' }, 700, ''],
    ['customer without a type', tile, { name: 'x' }, 700, ''],
    ['no customer at all', tile, undefined, 700, ''],
    ['a product of an older document without tier rates', { saleRate: 320 }, { type: 'ঠিকাদার' }, 320, ''],
    ['tier rates that are not an object', { saleRate: 320, tierRates: [650] }, { type: '0' }, 320, ''],
    ['a tier rate kept as text', { saleRate: 90, tierRates: { 'ডিলার': '82.5' } }, { type: 'ডিলার' }, 82.5, 'ডিলার'],
  ];
  for (const [what, product, customer, rate, tier] of cases) {
    assert.equal(saleRateFor(product, customer), rate, what);
    assert.equal(tierOf(product, customer), tier, what);
  }
});

test('the product form keeps only the tier rates filled in above zero, and refuses one that is no rate', () => {
  const data = new FormData();
  data.set(tierFieldName('ঠিকাদার'), '620');
  data.set(tierFieldName('মিস্ত্রি'), '');
  data.set(tierFieldName('ডিলার'), '0');
  assert.deepEqual(readTierRates(data), { 'ঠিকাদার': 620 });
  data.set(tierFieldName('ডিলার'), '-5');
  assert.throws(() => readTierRates(data), { message: 'ডিলার দর সঠিক নয়' });
});

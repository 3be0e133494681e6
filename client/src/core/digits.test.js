import assert from 'node:assert/strict';
import { test } from 'node:test';
import { money } from './digits.js';

test('an amount shows at most two decimals, rounded to the paisa, and never as minus zero', () => {
  const cases = [
    [3107.714, '৩,১০৭.৭১ ৳'],
    [1.005, '১.০১ ৳'],
    [0.1 + 0.2, '০.৩ ৳'],
    [-0.001, '০ ৳'],
    [-150.5, '-১৫০.৫ ৳'],
    [1234567, '১২,৩৪,৫৬৭ ৳'],
    ['abc', '০ ৳'],
  ];
  for (const [value, shown] of cases) assert.equal(money(value), shown, String(value));
});

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { hashPin, PIN_ITERATIONS, pinMatches, pinShapeOk } from './pin.js';

test('a PIN is kept as a salted hash with its iteration count, and only the same PIN matches it', async () => {
  const stored = await hashPin('4821');
  assert.equal(stored.iterations, PIN_ITERATIONS);
  assert.ok(PIN_ITERATIONS >= 100000);
  assert.equal(stored.salt.length, 32);
  assert.equal(stored.hash.length, 64);
  assert.ok(!JSON.stringify(stored).includes('4821'));
  assert.equal(await pinMatches('4821', stored), true);
  for (const wrong of ['4822', '48210', '', '1284']) assert.equal(await pinMatches(wrong, stored), false, wrong);
});

test('the same PIN gets another salt and hash each time; a stored count other than today\'s still checks', async () => {
  const [a, b] = [await hashPin('123456'), await hashPin('123456')];
  assert.notEqual(a.salt, b.salt);
  assert.notEqual(a.hash, b.hash);
  const older = await hashPin('123456', 1000);
  assert.equal(older.iterations, 1000);
  assert.equal(await pinMatches('123456', older), true);
});

test('a stored form that lacks a part matches nothing', async () => {
  const stored = await hashPin('0000');
  for (const broken of [null, {}, { ...stored, salt: '' }, { ...stored, iterations: 0 }, { ...stored, hash: undefined }]) {
    assert.equal(await pinMatches('0000', broken), false);
  }
});

test('a PIN is four to six digits', () => {
  for (const [pin, ok] of [['1234', true], ['123456', true], ['123', false], ['1234567', false], ['12a4', false], ['', false], [null, false]]) {
    assert.equal(pinShapeOk(pin), ok, String(pin));
  }
});

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { IN_PACKS, rateInUnit, rateOfUnit, settleBoxes, stockText, toUnits, unitsText } from './units.js';

const BOX = { unit: 'পিস', packUnit: 'বক্স', perPack: 12 };
const COIL = { unit: 'মিটার', packUnit: 'কয়েল', perPack: 90 };

test('stock shows whole packs and the loose sale units beside them', () => {
  const cases = [
    [BOX, 41, '৩ বক্স ৫ পিস'],
    [BOX, 53, '৪ বক্স ৫ পিস'],
    [BOX, 36, '৩ বক্স'],
    [BOX, 7, '৭ পিস'],
    [BOX, 0, '০ পিস'],
    [BOX, -5, '−৫ পিস'],
    [COIL, 247.5, '২ কয়েল ৬৭.৫ মিটার'],
    [{ unit: 'ফুট' }, 60, '৬০ ফুট'],
    // A pack without its size is no pack.
    [{ unit: 'পিস', packUnit: 'বক্স' }, 30, '৩০ পিস'],
    [{}, 200, '২০০ ইউনিট'],
  ];
  for (const [product, units, shown] of cases) assert.equal(unitsText(product, units), shown);
});

test('an older product shows its units and boxes as before', () => {
  assert.equal(stockText({ yards: 200, rolls: 20 }), '২০০ ইউনিট, ২০ বক্স');
  assert.equal(stockText({ ...BOX, yards: 53, rolls: 99 }), '৪ বক্স ৫ পিস');
});

test('a line in packs holds pack-size sale units, and its rate is the sale unit rate times the pack', () => {
  assert.equal(toUnits(BOX, 5, IN_PACKS), 60);
  assert.equal(toUnits(BOX, 5, ''), 5);
  assert.equal(toUnits({ unit: 'ফুট' }, 5, IN_PACKS), 5);
  assert.equal(toUnits(COIL, 0.5, IN_PACKS), 45);
  assert.equal(rateInUnit(BOX, 50, IN_PACKS), 600);
  assert.equal(rateInUnit(BOX, 50, ''), 50);
  assert.equal(rateOfUnit(BOX, 600, IN_PACKS), 50);
  assert.equal(rateOfUnit({}, 600, IN_PACKS), 600);
});

test('a product with a pack keeps its box count at its whole packs; an older one keeps its own', () => {
  const boxed = { ...BOX, yards: 53, rolls: 0 };
  settleBoxes(boxed);
  assert.equal(boxed.rolls, 4);
  const older = { yards: 53, rolls: 9 };
  settleBoxes(older);
  assert.equal(older.rolls, 9);
  // 0.1 + 0.2 packs' worth of float noise never loses a pack.
  const coil = { ...COIL, yards: 0.1 * 900 + 0.2 * 900 + 0.7 * 900, rolls: 0 };
  settleBoxes(coil);
  assert.equal(coil.rolls, 10);
});

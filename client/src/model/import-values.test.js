import assert from 'node:assert/strict';
import { test } from 'node:test';
import { readDay, readNumber } from './import-values.js';

test('numbers are read in Bengali or Latin digits with thousands separators, and bad ones are refused', () => {
  const cases = [
    ['১,২৫০.৫০', 1250.5],
    ['1,250', 1250],
    ['1,25,000', 125000],
    ['  ৪২ ', 42],
    ['৳ 320', 320],
    ['320 Tk', 320],
    ['1500/-', 1500],
    ['0.75', 0.75],
    ['.5', 0.5],
    ['-12', -12],
    ['', 0],
    ['abc', NaN],
    ['12abc', NaN],
    ['1,,250', NaN],
    ['1.2.3', NaN],
    [',', NaN],
    ['৳', 0],
  ];
  for (const [text, want] of cases) assert.deepEqual(readNumber(text), want, text);
  assert.ok(Number.isNaN(readNumber('', NaN)), 'an empty cell can be told apart where it matters');
});

test('days are read day first or year first, and days the calendar lacks are refused', () => {
  const cases = [
    ['05/03/2025', '2025-03-05'],
    ['5-3-2025', '2025-03-05'],
    ['৩১/১২/২০২৫', '2025-12-31'],
    ['31.12.2025', '2025-12-31'],
    ['2025-03-05', '2025-03-05'],
    ['2025/3/5', '2025-03-05'],
    ['29/02/2024', '2024-02-29'],
    ['29/02/2025', null],
    ['31/02/2025', null],
    ['31/04/2025', null],
    ['13/13/2025', null],
    ['00/01/2025', null],
    ['12/31/2025', null],
    ['2025-13-01', null],
    ['05/03/25', null],
    ['kal', null],
    ['', null],
  ];
  for (const [text, want] of cases) assert.equal(readDay(text), want, text);
});

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { archiveName, checkOpenDate, closableYears, yearLabel, yearOf } from './years.js';

test('a year runs from the first day of its starting month to the day before it comes round again', () => {
  const cases = [
    ['2025-07-01', 7, '2025-07-01', '2026-06-30'],
    ['2026-06-30', 7, '2025-07-01', '2026-06-30'],
    ['2026-01-15', 7, '2025-07-01', '2026-06-30'],
    ['2024-02-29', 1, '2024-01-01', '2024-12-31'],
    ['2024-03-01', 3, '2024-03-01', '2025-02-28'],
  ];
  for (const [day, start, from, to] of cases) assert.deepEqual(yearOf(day, start), { from, to }, day);
  assert.equal(yearLabel({ from: '2024-07-01', to: '2025-06-30' }), 'জুলাই ২০২৪ — জুন ২০২৫');
  assert.equal(archiveName({ from: '2024-07-01', to: '2025-06-30' }), 'books-2024-07_2025-06.json');
  assert.equal(archiveName({ from: '2024-07-01', to: '2025-06-30' }, 2), 'books-2024-07_2025-06-2.json');
});

test('the years that can close run from the first open year with a record to the last one that has ended', () => {
  const doc = (closedYears, dates) => ({ settings: {}, closedYears, sales: dates.map((date) => ({ date })) });
  assert.deepEqual(closableYears(doc([], ['2024-03-10', '2026-09-01']), '2026-09-22').map((y) => y.from),
    ['2023-07-01', '2024-07-01', '2025-07-01']);
  // A year ended today is not over yet; nothing to close without records.
  assert.deepEqual(closableYears(doc([], ['2026-06-30']), '2026-06-30'), []);
  assert.deepEqual(closableYears(doc([], []), '2026-09-22'), []);
  // After a closed year, the first later one with a record; a record
  // without a date counts for none.
  const closed = [{ from: '2022-07-01', to: '2023-06-30' }];
  assert.deepEqual(closableYears(doc(closed, ['2026-09-01', '', '2025-01-05']), '2026-09-22').map((y) => y.from),
    ['2024-07-01', '2025-07-01']);
});

test('a day of a closed year is refused with the year named; other days pass', () => {
  const doc = { closedYears: [{ from: '2024-07-01', to: '2025-06-30' }] };
  assert.throws(() => checkOpenDate(doc, '2025-06-30'), /বন্ধ করা বছরের \(জুলাই ২০২৪ — জুন ২০২৫\)/);
  assert.throws(() => checkOpenDate(doc, '2024-06-30'), /বন্ধ করা বছরের আগের \(জুলাই ২০২৪ — জুন ২০২৫\)/);
  for (const day of ['2025-07-01', '', undefined]) assert.doesNotThrow(() => checkOpenDate(doc, day));
});

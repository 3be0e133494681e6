import assert from 'node:assert/strict';
import { test } from 'node:test';
import { LABELS_PER_SHEET, barcodeText, labelSheets, labelsFor } from './label-sheets.js';

const pipe = { id: 'pipe', code: 'PIPE-1' };
const bolt = { id: 'bolt', code: '৮৯০১' };
const plain = { id: 'plain', code: '' };
const bengali = { id: 'bn', code: 'তালা-১' };

test('a barcode carries the code with Latin digits, and nothing for a product without a code Code 128 can carry', () => {
  const cases = [[pipe, 'PIPE-1'], [bolt, '8901'], [plain, ''], [{ id: 'x' }, ''], [bengali, ''], [{ code: ' A 1 ' }, 'A 1']];
  for (const [product, want] of cases) assert.equal(barcodeText(product), want, JSON.stringify(product));
});

test('each chosen product gets its count of labels; one without a usable code gets none and is named', () => {
  const { labels, refused } = labelsFor([[pipe, 2], [plain, 3], [bolt, '1'], [bengali, 1], [{ id: 'z', code: 'Z' }, 0]]);
  assert.deepEqual(labels.map((l) => [l.product.id, l.code]), [['pipe', 'PIPE-1'], ['pipe', 'PIPE-1'], ['bolt', '8901']]);
  assert.deepEqual(refused.map((p) => p.id), ['plain', 'bn']);
});

test('labels fill sheets of 24 in order, the last sheet holding the rest', () => {
  const { labels } = labelsFor([[pipe, LABELS_PER_SHEET + 1]]);
  assert.deepEqual(labelSheets(labels).map((s) => s.length), [24, 1]);
  assert.deepEqual(labelSheets([]), []);
});

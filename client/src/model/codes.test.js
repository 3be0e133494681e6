import assert from 'node:assert/strict';
import { test } from 'node:test';
import { productWithCode } from './codes.js';

const products = [
  { id: 'pipe', code: 'PIPE-1' },
  { id: 'bolt', code: '৮৯০১২৩' },
  { id: 'old', code: 'OLD-9', archived: true },
  { id: 'twin-a', code: 'TW-2' },
  { id: 'twin-b', code: 'tw-2' },
  { id: 'blank', code: '' },
  null,
];

test('a code finds its product exactly, whatever the digits\' script or the letters\' case', () => {
  const cases = [
    ['PIPE-1', 'pipe'],
    ['pipe-১', 'pipe'],
    ['  PIPE-1 ', 'pipe'],
    ['890123', 'bolt'],
    ['৮৯০১২৩', 'bolt'],
    ['PIPE', null],
    ['PIPE-12', null],
    ['OLD-9', null],
    ['TW-2', null],
    ['', null],
    ['   ', null],
  ];
  for (const [text, id] of cases) assert.equal(productWithCode(products, text)?.id ?? null, id, text);
});

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { NOT_UTF8, decodeBytes, readTable } from './import-read.js';

const utf8 = (text) => new TextEncoder().encode(text);

test('a file is read as UTF-8 with or without its mark, or as UTF-16, and other bytes are refused', () => {
  assert.deepEqual(decodeBytes(utf8('\uFEFFকোড,নাম\n')), { text: 'কোড,নাম\n' });
  assert.deepEqual(decodeBytes(utf8('কোড,নাম\n').buffer), { text: 'কোড,নাম\n' });
  const wide = new Uint8Array([0xff, 0xfe, ...new Uint8Array(new Uint16Array([...'নাম\t৳'].map((c) => c.charCodeAt(0))).buffer)]);
  assert.deepEqual(decodeBytes(wide), { text: 'নাম\t৳' });
  // "Café" as Windows-1252 writes it.
  assert.deepEqual(decodeBytes(new Uint8Array([0x43, 0x61, 0x66, 0xe9, 0x0a])), { error: NOT_UTF8 });
});

test('cells split on commas, semicolons or tabs, quotes kept whole, short rows filled and blank rows left out', () => {
  const want = { headings: ['নাম', 'দর'], rows: [['ড্রিল, বড়', '১,২৫০'], ['তালা', '']] };
  const cases = [
    'নাম,দর\n"ড্রিল, বড়","১,২৫০"\n\nতালা\n',
    '\uFEFFনাম;দর\r\nড্রিল, বড়;১,২৫০\r\n;\r\nতালা;\r\n',
    'নাম\tদর\nড্রিল, বড়\t১,২৫০\n\t\nতালা\t\n',
  ];
  for (const text of cases) assert.deepEqual(readTable(text), want, JSON.stringify(text));
  assert.ok(readTable('  \n').error);
});

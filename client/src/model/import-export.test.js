import assert from 'node:assert/strict';
import { test } from 'node:test';
import { exportText, templateText } from './import-export.js';
import { matchHeadings } from './import-fields.js';
import { decodeBytes, readTable } from './import-read.js';
import { applyImport, checkImport } from './import-rows.js';

const doc = () => ({
  settings: {},
  godowns: [{ id: 'g1', name: 'প্রধান দোকান' }],
  fabrics: [
    { id: 'f1', code: 'P-1', name: 'পাইপ, ১ ইঞ্চি', category: 'পাইপ ও ফিটিংস', color: 'Aqua "Line"', godown: 'প্রধান দোকান', rolls: 20, yards: 200, buyRate: 285.5, saleRate: 320 },
    { id: 'f2', code: '', name: 'স্ক্রু', category: '', color: '', godown: '', rolls: 0, yards: 400, buyRate: 6, saleRate: 9 },
    { id: 'f3', code: 'OLD', name: 'পুরোনো', archived: true },
  ],
  customers: [{ id: 'c1', name: 'রহিম', phone: '01711', type: 'ঠিকাদার', due: 1500 }],
  suppliers: [],
  openingDues: [],
});

test('a template is the Bengali headings alone, read back to every field', () => {
  const text = templateText('products');
  assert.ok(text.startsWith('\uFEFF'));
  const { headings } = readTable(decodeBytes(new TextEncoder().encode(text)).text);
  assert.deepEqual(matchHeadings('products', headings), ['code', 'name', 'category', 'brand', 'store', 'rolls', 'yards', 'buyRate', 'saleRate']);
});

test('an export imported again with the tick changes nothing, and without it adds nothing', () => {
  for (const kind of ['products', 'customers']) {
    const books = doc();
    const text = exportText(kind, books, new Map([['c1', '2025-03-05']]));
    const table = readTable(decodeBytes(new TextEncoder().encode(text)).text);
    assert.equal(table.rows.length, kind === 'products' ? 2 : 1, 'archived records are left out');
    const mapping = matchHeadings(kind, table.headings);
    const refused = checkImport(kind, table, mapping, books, { day: '2026-12-17' });
    assert.ok(refused.rows.every((r) => r.error), kind);
    const checked = checkImport(kind, table, mapping, books, { update: true, day: '2026-12-17' });
    assert.ok(checked.rows.every((r) => !r.error && !r.problems.length), kind);
    applyImport(kind, checked, books, { update: true, day: '2026-12-17' });
    assert.deepEqual(books, doc(), kind);
  }
});

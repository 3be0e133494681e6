import assert from 'node:assert/strict';
import { test } from 'node:test';
import { bySupplier, reorderList } from './reorder.js';

// Three low products and one that is not: a hinge by the box of 12 (limit
// 24 pieces, 10 left), pipe by the foot (limit 20, 15 left), an older lock
// counted in boxes (shop limit 2, 1 box of 4 units left), and paint in stock.
function books() {
  return {
    settings: { lowStock: 2 },
    suppliers: [{ id: 'dhaka', name: 'ঢাকা ট্রেডার্স' }, { id: 'bangla', name: 'বাংলা সাপ্লাই' }],
    fabrics: [
      { id: 'hinge', name: 'কবজা', color: 'T', yards: 10, rolls: 0, buyRate: 52, unit: 'পিস', packUnit: 'বক্স', perPack: 12, lowLimit: 24 },
      { id: 'pipe', name: 'পাইপ', color: 'A', yards: 15, rolls: 0, buyRate: 30, unit: 'ফুট', lowLimit: 20 },
      { id: 'lock', name: 'তালা', color: 'G', yards: 4, rolls: 1, buyRate: 700 },
      { id: 'paint', name: 'রং', color: 'C', yards: 40, rolls: 8, buyRate: 6200 },
      { id: 'old', name: 'পুরনো', color: 'X', yards: 0, rolls: 0, buyRate: 5, archived: true },
    ],
    purchases: [
      // Newest first; on 2026-03-05 two purchases of the hinge: the one recorded last (first here) counts.
      { id: 'p4', date: '2026-03-05', supplierId: 'bangla', supplier: 'বাংলা সাপ্লাই', fabricId: 'hinge', yards: 24, rolls: 2, rate: 50 },
      { id: 'p3', date: '2026-03-05', supplierId: 'dhaka', supplier: 'ঢাকা ট্রেডার্স', fabricId: 'hinge', yards: 12, rolls: 1, rate: 48 },
      { id: 'p2', date: '2026-03-01', supplierId: 'dhaka', supplier: 'ঢাকা ট্রেডার্স', fabricId: 'lock', yards: 20, rolls: 5, rate: 680 },
      // An older purchase listed after a newer one of the same product still loses to it.
      { id: 'p1', date: '2026-03-09', supplierId: 'dhaka', supplier: 'ঢাকা ট্রেডার্স', fabricId: 'pipe', yards: 100, rolls: 0, rate: 28 },
      { id: 'p0', date: '2026-02-01', supplierId: 'bangla', supplier: 'বাংলা সাপ্লাই', fabricId: 'pipe', yards: 100, rolls: 0, rate: 25 },
    ],
  };
}

test('the reorder list takes the low products with the supplier and rate of their latest purchase and fills them to twice the limit', () => {
  const rows = reorderList(books());
  assert.deepEqual(rows.map((r) => [r.product.id, r.supplierId, r.rate, r.units, r.packs, r.boxes]), [
    // 48 − 10 = 38 pieces: 4 whole boxes (48 pieces).
    ['hinge', 'bangla', 50, 48, 4, undefined],
    // 40 − 15 = 25 feet.
    ['pipe', 'dhaka', 28, 25, undefined, undefined],
    // 2 × 2 − 1 = 3 boxes of 4 units.
    ['lock', 'dhaka', 680, 12, undefined, 3],
  ]);
  assert.deepEqual(bySupplier(rows).map((g) => [g.supplier, g.rows.map((r) => r.product.id)]),
    [['বাংলা সাপ্লাই', ['hinge']], ['ঢাকা ট্রেডার্স', ['pipe', 'lock']]]);
});

test('a low product never bought is listed last without a supplier, at its own buy rate and at least one unit', () => {
  const doc = books();
  doc.fabrics.push({ id: 'nail', name: 'পেরেক', color: 'L', yards: 0, rolls: 0, buyRate: 3, unit: 'কেজি', lowLimit: 0 });
  const groups = bySupplier(reorderList(doc));
  const last = groups[groups.length - 1];
  assert.deepEqual([last.supplierId, last.supplier, last.rows.map((r) => [r.product.id, r.rate, r.units])], [null, '', [['nail', 3, 1]]]);
});

test('a product moved to another store and never bought there is reordered from the supplier of its code\'s latest purchase', () => {
  const doc = books();
  doc.fabrics.push({ id: 'hinge2', code: 'H-4', name: 'কবজা', color: 'T', godown: 'গুদাম', yards: 0, rolls: 0, buyRate: 50,
    unit: 'পিস', packUnit: 'বক্স', perPack: 12, lowLimit: 6 });
  doc.fabrics[0].code = 'H-4';
  const row = reorderList(doc).find((r) => r.product.id === 'hinge2');
  assert.deepEqual([row.supplierId, row.rate, row.packs], ['bangla', 50, 1]);
});

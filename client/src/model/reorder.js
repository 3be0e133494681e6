// The reorder list: the products at or under their limit, each with the
// supplier of its latest purchase (its usual supplier), the rate paid then,
// and a quantity that fills its stock up to twice its limit.

import { num } from '../core/numbers.js';
import { productLabel } from './labels.js';
import { isArchived } from './records.js';
import { hasPacks, isLow, limitUnits, packSize } from './units.js';

// The latest purchase of each product (by date; on one day the one
// recorded last, the purchases being kept newest first), by product id.
function latestPurchases(doc) {
  const latest = new Map();
  const labels = new Map((doc.fabrics || []).map((f) => [f && productLabel(f), f && f.id]));
  for (const p of doc.purchases || []) {
    if (!p) continue;
    const id = p.fabricId || labels.get(p.fabric);
    const known = latest.get(id);
    if (!known || (p.date || '') > (known.date || '')) latest.set(id, p);
  }
  return latest;
}

// How much of `product` to buy: up to twice its limit, in whole packs for a
// product with a pack (at least one), and at least one unit. An older
// product, whose limit counts boxes, is bought in boxes: `boxes`, with the
// units a box held (its stock's units per box, or its last purchase's).
export function suggestedQuantity(product, settings, last) {
  const limit = limitUnits(product, settings);
  if (limit !== null) {
    const need = Math.max(2 * limit - num(product.yards), 0);
    if (hasPacks(product)) {
      const packs = Math.max(1, Math.ceil(need / packSize(product) - 1e-9));
      return { units: packs * packSize(product), packs };
    }
    return { units: Math.max(1, Math.ceil(need - 1e-9)) };
  }
  const boxes = Math.max(1, Math.ceil(2 * num(settings && settings.lowStock) - num(product.rolls)));
  const perBox = num(product.rolls) > 0 ? num(product.yards) / num(product.rolls)
    : last && num(last.rolls) > 0 ? num(last.yards) / num(last.rolls) : 1;
  return { units: Math.round(boxes * perBox * 1e6) / 1e6, boxes };
}

// The latest purchase of a product, else of the products of its code in
// the other stores (stock moved to a store is bought where it came from).
function latestOf(doc, latest, product) {
  const own = latest.get(product.id);
  const code = String(product.code ?? '').trim();
  if (own || !code) return own;
  let found;
  for (const f of doc.fabrics || []) {
    const p = f && f !== product && String(f.code ?? '').trim() === code ? latest.get(f.id) : undefined;
    if (p && (!found || (p.date || '') > (found.date || ''))) found = p;
  }
  return found;
}

// The low products not archived, in the products' order: { product,
// supplierId, supplier, rate, units, packs?, boxes? }. A product never
// bought (nor any of its code) has no supplier ('' and null) and its own
// buy rate.
export function reorderList(doc) {
  const latest = latestPurchases(doc);
  const rows = [];
  for (const product of doc.fabrics || []) {
    if (!product || isArchived(product) || !isLow(product, doc.settings)) continue;
    const last = latestOf(doc, latest, product);
    const supplier = last && (doc.suppliers || []).find((s) => s && (last.supplierId ? s.id === last.supplierId : s.name === last.supplier));
    rows.push({
      product,
      supplierId: supplier ? supplier.id : null,
      supplier: supplier ? supplier.name : (last && last.supplier) || '',
      rate: last ? num(last.rate) : num(product.buyRate),
      ...suggestedQuantity(product, doc.settings, last),
    });
  }
  return rows;
}

// The rows of the list by supplier, in the order first met; the products
// with no known supplier last.
export function bySupplier(rows) {
  const groups = new Map();
  for (const row of rows) {
    const key = row.supplierId ?? '';
    if (!groups.has(key)) groups.set(key, { supplierId: row.supplierId, supplier: row.supplier, rows: [] });
    groups.get(key).rows.push(row);
  }
  const list = [...groups.values()];
  return list.filter((g) => g.supplierId).concat(list.filter((g) => !g.supplierId));
}

// Stock operations that are not bills: moving stock between stores
// (`stockMoves`, one record per move with its lines and a challan number)
// and counting a store's shelves (`stockCounts`, one record per count with
// the lines that differ from the books). Both are dated records of open
// years; each line keeps its value at the average cost of its day (see
// costs.js), so that the cost of later sales and the profit follow them.

import { uid } from '../core/helpers.js';
import { num, toPaisa } from '../core/numbers.js';
import { saleCost } from './costs.js';
import { state } from './document.js';
import { productLabel } from './labels.js';
import { isArchived, recordWithId } from './records.js';
import { moveStock, roundUnits } from './returns.js';
import { settleBoxes } from './units.js';
import { checkOpenDate } from './years.js';

export const ADJUST_REASONS = ['হারানো/চুরি', 'ভাঙা/নষ্ট', 'গণনার ভুল', 'অন্যান্য'];

// The products a store holds (by its name, as products keep it).
export function storeProducts(doc, store) {
  return (doc.fabrics || []).filter((f) => f && f.godown === store);
}

// The product of store `to` that stock of `product` moves into: the one
// with the same code, else (for a product without a code) the same name
// and brand; a product not archived first.
export function counterpart(doc, product, to) {
  const there = storeProducts(doc, to);
  const code = String(product.code ?? '').trim();
  const same = code
    ? (f) => String(f.code ?? '').trim() === code
    : (f) => f.name === product.name && f.color === product.color;
  return there.find((f) => same(f) && !isArchived(f)) || there.find(same);
}

// A new product of store `to` like `product`: its name, code, brand,
// category, rates and units, and no stock.
function copyInto(product, to) {
  const copy = {
    id: uid('F'), code: product.code, name: product.name, category: product.category, color: product.color,
    colorHex: product.colorHex, godown: to, rolls: 0, yards: 0, buyRate: product.buyRate, saleRate: product.saleRate,
  };
  for (const key of ['unit', 'packUnit', 'perPack']) if (product[key] !== undefined) copy[key] = product[key];
  return copy;
}

// The next challan number: CH- and the count of moves, from 1.
function nextChallan(doc) {
  const taken = (doc.stockMoves || []).length + (doc.closedYears || []).reduce((n, y) => n + num((y.counts || {}).stockMoves), 0);
  return `CH-${String(taken + 1).padStart(4, '0')}`;
}

// Records a move of stock from store `from` to store `to` on `date`:
// `lines` are [{ productId, units }] (units in sale units; lines of no
// units are left out). Every check comes before any change; both stores'
// stock move in the one change. Gives the move's record.
export function recordStockMove({ date, from, to, lines, note = '' }) {
  const doc = state();
  if (!from || !to) throw new Error('কোন শাখা/গুদাম থেকে কোথায় যাবে, বেছে নিন');
  if (from === to) throw new Error('একই শাখা/গুদামে স্থানান্তর হয় না');
  if (!doc.godowns.some((g) => g && g.name === to)) throw new Error('গন্তব্যের শাখা/গুদাম পাওয়া যায়নি');
  // Lines of one product count together.
  const byProduct = new Map();
  for (const l of lines) byProduct.set(l.productId, roundUnits((byProduct.get(l.productId) || 0) + num(l.units)));
  const wanted = [...byProduct].map(([id, units]) => ({ product: recordWithId('fabrics', id), units })).filter((l) => l.units !== 0);
  if (!wanted.length) throw new Error('অন্তত একটি পণ্যের পরিমাণ দিন');
  for (const { product, units } of wanted) {
    if (!product || product.godown !== from) throw new Error('পণ্যটি এই শাখা/গুদামের নয়');
    if (!(units > 0)) throw new Error('পরিমাণ ঋণাত্মক হতে পারে না');
    if (units > num(product.yards)) throw new Error(`পণ্যের স্টক পর্যাপ্ত নয়: ${productLabel(product)}`);
  }
  checkOpenDate(doc, date);
  const moved = wanted.map(({ product, units }) => ({ product, units, cost: toPaisa(saleCost(product, units, date)) }));
  const record = { id: uid('SM'), challan: nextChallan(doc), date, from, to, lines: [] };
  if (String(note).trim()) record.note = String(note).trim();
  for (const { product, units, cost } of moved) {
    let target = counterpart(doc, product, to);
    if (!target) {
      target = copyInto(product, to);
      doc.fabrics.unshift(target);
    }
    // The boxes of a product without a pack follow its units out of the
    // source (as a sale takes them) and go with them to the other store.
    const boxes = num(product.rolls);
    moveStock(product, -units);
    target.yards = roundUnits(num(target.yards) + units);
    target.rolls = num(target.rolls) + Math.max(0, boxes - num(product.rolls));
    settleBoxes(target);
    record.lines.push({ fabricId: product.id, fabric: productLabel(product), toFabricId: target.id, yards: units, cost });
  }
  doc.stockMoves.unshift(record);
  return record;
}

// The lines of a count of store `store` that differ from the books:
// `counted` maps a product's id to the units on the shelf (products not in
// it were not counted), `reasons` its id to the reason. Each line: the
// product, the books' units, the counted, the difference (less than 0 for a
// shortage). Nothing changes.
export function countDifferences(doc, store, counted, reasons = new Map()) {
  const lines = [];
  for (const product of storeProducts(doc, store)) {
    if (!counted.has(product.id)) continue;
    const shelf = roundUnits(counted.get(product.id));
    const book = num(product.yards);
    const diff = roundUnits(shelf - book);
    if (diff !== 0) lines.push({ product, book, counted: shelf, diff, reason: reasons.get(product.id) || ADJUST_REASONS[3] });
  }
  return lines;
}

// Records a count of store `store` on `date` (see countDifferences): each
// product's stock becomes what was counted, and the count keeps every
// difference with its reason and its value at the average cost of the day.
// Gives the record.
export function recordStockCount({ date, store, counted, reasons }) {
  const doc = state();
  const lines = countDifferences(doc, store, counted, reasons);
  if (!lines.length) throw new Error('গণনায় বইয়ের হিসাবের সাথে কোনো পার্থক্য নেই');
  for (const line of lines) {
    if (line.counted < 0) throw new Error('গণনার পরিমাণ ঋণাত্মক হতে পারে না');
    if (!ADJUST_REASONS.includes(line.reason)) throw new Error('পার্থক্যের কারণ বেছে নিন');
  }
  checkOpenDate(doc, date);
  const valued = lines.map((l) => ({ ...l, value: toPaisa(saleCost(l.product, l.diff, date)) }));
  const record = {
    id: uid('SC'), date, godown: store,
    lines: valued.map((l) => ({
      fabricId: l.product.id, fabric: productLabel(l.product), book: l.book, counted: l.counted, diff: l.diff, reason: l.reason, value: l.value,
    })),
  };
  for (const l of valued) moveStock(l.product, l.diff);
  doc.stockCounts.unshift(record);
  return record;
}

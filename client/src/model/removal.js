// Which records the books still need, so that they are archived instead of
// deleted, and how the delete question names a record.

import { money, numText, roll, yard } from '../core/digits.js';
import { num, toPaisa } from '../core/numbers.js';
import { state } from './document.js';
import { productLabel } from './labels.js';

// How the delete question and its refusal name a record.
export function recordName(key, record) {
  const name = key === 'fabrics' ? productLabel(record) : key === 'expenses' ? record.title : record.name;
  return name === undefined || name === null || name === '' ? 'এই তথ্য' : String(name);
}

// How many sales, purchases and returns name a product: by its id where the
// record keeps one, else by its label.
export function productRecordCount(product, books = state()) {
  const label = productLabel(product);
  const mine = (r) => r && (r.fabricId ? r.fabricId === product.id : r.fabric === label);
  let count = 0;
  for (const key of ['sales', 'purchases', 'returns']) for (const r of books[key] || []) if (mine(r)) count += 1;
  return count;
}

// Why a record may not be deleted, in Bengali and naming it; null when
// nothing in the books needs it. A customer or supplier with a due other
// than zero, a product with stock or named by any record, and a store that
// holds products stay: they can be archived instead.
export function deleteRefusal(key, record, books = state()) {
  const reasons = [];
  if (key === 'customers' || key === 'suppliers') {
    if (toPaisa(record.due) !== 0) reasons.push(`বাকি ${money(record.due)}`);
  } else if (key === 'fabrics') {
    if (num(record.yards) !== 0 || num(record.rolls) !== 0) reasons.push(`স্টকে ${yard(record.yards)}, ${roll(record.rolls)}`);
    const count = productRecordCount(record, books);
    if (count) reasons.push(`${numText(count)}টি ক্রয়/বিক্রয়/ফেরতের হিসাবে আছে`);
  } else if (key === 'godowns') {
    const held = books.fabrics.filter((f) => f && f.godown === record.name).length;
    if (held) reasons.push(`এতে ${numText(held)}টি পণ্য আছে`);
  }
  if (!reasons.length) return null;
  return `${recordName(key, record)} — মুছে ফেলা যাবে না: ${reasons.join('; ')}।`;
}

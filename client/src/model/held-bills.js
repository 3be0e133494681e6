// Sale bills set aside at the counter (`heldBills`): a half-entered sale
// kept with the form's entries as they stood, to be taken up again. A held
// bill is no book: it changes no stock, due or money, and a year's close
// leaves it where it is.

import { uid } from '../core/helpers.js';
import { sum, toPaisa } from '../core/numbers.js';
import { state } from './document.js';
import { productLabel } from './labels.js';
import { chosenRecord } from './products.js';
import { formItems } from './trade.js';

// A held bill from the sale form's entries (`data`): the customer, the
// items that have units (in short), the bill's total after the discount,
// the time it was set aside, and every entry to fill the form with again.
// `id` keeps the place of the held bill the form was opened from. A bill
// without a single item with units is refused.
export function heldBillRecord(data, { id = '', now = new Date() } = {}) {
  const items = formItems(data, 'sale').filter((i) => i.product && i.units > 0);
  if (!items.length) throw new Error('রেখে দেওয়ার মতো কোনো পণ্য বিলে নেই');
  const customer = chosenRecord('customers', data.get('customer'), (c) => c.name);
  return {
    id: id || uid('H'),
    heldAt: now.toISOString(),
    customerId: customer ? customer.id : '',
    customer: customer ? customer.name : String(data.get('customer') ?? ''),
    items: items.map((i) => ({ fabricId: i.product.id, fabric: productLabel(i.product), yards: i.units, rate: i.rate })),
    total: toPaisa(sum(items, (i) => i.amount) - toPaisa(data.get('discount'))),
    entries: Array.from(data.entries(), ([name, value]) => [name, String(value)]),
  };
}

// Sets the bill aside: a new held bill, or the one it was taken up from
// put back in its place.
export function holdBill(data, options) {
  const record = heldBillRecord(data, options);
  const list = state().heldBills;
  const at = list.findIndex((h) => h && h.id === record.id);
  if (at >= 0) list[at] = record;
  else list.unshift(record);
  return record;
}

// Takes a held bill off the list (taken up and saved, or dropped).
export function dropHeldBill(id) {
  const list = state().heldBills;
  const at = list.findIndex((h) => h && h.id === id);
  if (at >= 0) list.splice(at, 1);
}

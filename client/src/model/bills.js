// The sale and purchase forms keep their own fields for the first item and
// take more items in rows added by "+ আরও পণ্য", with one discount for the
// whole bill. Each item is stored as one sale or purchase record, as a bill of
// one item is, and the records of a bill share its invoice number and
// `invoiceId`. The discount is shared out over the items in proportion to
// their amounts (in whole taka where the bill is in whole taka, else to the
// paisa; the rounding rest on the last item) and the amount paid is allotted
// to the items in order, so that every record's total, paid and due are true
// on their own. The sales and purchases pages show one row per bill.

import { allWhole, num, sum, toPaisa } from '../core/numbers.js';
import { numText, yard } from '../core/digits.js';
import { checkFigures } from './limits.js';
import { recordWithId } from './records.js';
import { returnsOf } from './returns.js';

// The records of the bill that holds this record, in list order (its items
// in the order they were entered). A record without a bill id is a bill of
// its own.
export function billOf(list, record) {
  if (!record.invoiceId) return [record];
  return list.filter((r) => r && r.invoiceId === record.invoiceId);
}

// The bills of a sale or purchase list, in list order (newest first), each
// with its records in list order: `{ key, items }`, the key being the bill
// id, or the record's own id for a record without one (a bill of one item).
export function billsOf(list) {
  const bills = [];
  const byId = new Map();
  for (const record of list) {
    if (!record || typeof record !== 'object') continue;
    const id = record.invoiceId;
    const known = id ? byId.get(id) : undefined;
    if (known) {
      known.items.push(record);
      continue;
    }
    const bill = { key: String(id || record.id || ''), items: [record] };
    if (id) byId.set(id, bill);
    bills.push(bill);
  }
  return bills;
}

// A bill's sums over its items: total, paid, due and discount.
export function billSums(items) {
  return {
    total: toPaisa(sum(items, (i) => i.total)),
    paid: toPaisa(sum(items, (i) => i.paid)),
    due: toPaisa(sum(items, (i) => i.due)),
    discount: toPaisa(sum(items, (i) => i.discount)),
  };
}

// A bill's items in short: the first item's product and units, then how
// many more products the bill holds ("... + ২টি পণ্য").
export function billItemsText(items) {
  const first = items[0] || {};
  const more = items.length > 1 ? ` + ${numText(items.length - 1)}টি পণ্য` : '';
  return `${first.fabric ?? ''} ${yard(first.yards)}${more}`;
}

// The figures of a sale bill, for its invoice. The customer's earlier due is
// the due now less what is still owed on this bill, so right after the sale
// it is the due before it, and the due after the bill is the due now.
export function billFigures(items) {
  const ids = new Set(items.map((i) => i.id));
  const back = returnsOf('sale').filter((r) => ids.has(r.saleId));
  const customer = recordWithId('customers', items[0].customerId);
  const due = sum(items, (i) => i.due);
  const returned = sum(back, (r) => r.amount);
  const refunded = sum(back, (r) => r.refund);
  const owedOnBill = Math.max(0, toPaisa(due - (returned - refunded)));
  const dueNow = customer ? num(customer.due) : owedOnBill;
  return {
    customer,
    discount: sum(items, (i) => i.discount),
    gross: sum(items, (i) => num(i.total) + num(i.discount)),
    total: sum(items, (i) => i.total),
    paid: sum(items, (i) => i.paid),
    due,
    returned,
    refunded,
    earlierDue: toPaisa(dueNow - owedOnBill),
    dueNow,
  };
}

// The items' shares of a bill: from each item's amount (units × rate), the
// bill's discount and the amount paid, each item's discount, total, paid and
// due. The paid amount counts up to the bill's total and goes to the items
// in order, so that whole totals and a whole payment give whole shares. Where the items'
// amounts and the discount are whole taka the shares are whole taka too (see
// wholeShares); otherwise they are kept to the paisa, the rounding rest on
// the last item.
export function splitBill(amounts, discount, paid) {
  const whole = amounts.reduce((a, b) => a + b, 0);
  const shares = allWhole([...amounts, discount]) ? wholeShares(amounts, discount) : paisaShares(amounts, discount);
  let paidLeft = Math.min(paid, toPaisa(whole - discount));
  return amounts.map((amount, i) => {
    const share = shares[i];
    const total = toPaisa(amount - share);
    const itemPaid = toPaisa(Math.max(0, Math.min(total, paidLeft)));
    paidLeft = toPaisa(paidLeft - itemPaid);
    return { discount: share, total, paid: itemPaid, due: toPaisa(total - itemPaid) };
  });
}

// The discount in proportion to the amounts, to the paisa; the rest on the last item.
function paisaShares(amounts, discount) {
  const whole = amounts.reduce((a, b) => a + b, 0);
  let left = discount;
  return amounts.map((amount, i) => {
    const share = i === amounts.length - 1 ? toPaisa(left) : (whole > 0 ? toPaisa((discount * amount) / whole) : 0);
    left = toPaisa(left - share);
    return share;
  });
}

// The discount in proportion to the amounts, in whole taka, the rest on the
// last item. Each share is the rounded proportion, kept within what the item
// can take (no more than its amount and what is left of the discount, no
// less than what the items after it cannot take), so that no item's total
// goes below zero and the shares add up to the discount.
function wholeShares(amounts, discount) {
  const whole = amounts.reduce((a, b) => a + b, 0);
  let after = whole;
  let left = discount;
  return amounts.map((amount, i) => {
    after -= amount;
    const last = i === amounts.length - 1;
    const wanted = last ? left : (whole > 0 ? Math.round((discount * amount) / whole) : 0);
    const share = Math.max(left - after, 0, Math.min(wanted, amount, left));
    left -= share;
    return share;
  });
}

// The first record of each bill in a list, in list order: what new invoice
// numbers count, so that a bill of three items takes one number and the next
// bill the next one. Records without `invoiceId` are bills of their own.
export function billHeads(list) {
  const seen = new Set();
  return list.filter((record) => {
    if (!record) return true;
    const key = record.invoiceId || record.id;
    if (seen.has(key)) return false;
    seen.add(key);
    return true;
  });
}

// The checks of a bill's figures before anything changes: a discount that
// is not negative and no larger than the bill's amount.
export function checkBill(items, entered, discount) {
  checkFigures([...items.flatMap((i) => [['ইউনিট', i.units, 'units'], ['বক্স', i.boxes || 0, 'units'],
    ['দর', i.rate, 'taka']]), ['পরিশোধ', entered, 'taka'], ...items.map((i) => ['মোট', i.amount, 'taka'])]);
  if (discount < 0) throw new Error('ছাড় ঋণাত্মক হতে পারে না');
  if (discount > toPaisa(sum(items, (i) => i.amount))) throw new Error('ছাড় বিলের মোটের চেয়ে বেশি হতে পারে না');
}

// A bill's record: the item's own fields, then its share of the bill (total,
// paid, due), the fields that follow them (`after`), the bill's id, and its
// share of the discount when the bill has one.
export function billRecord(fields, share, after, invoiceId, discount) {
  const record = { ...fields, total: share.total, paid: share.paid, due: share.due, ...after, invoiceId };
  if (discount > 0) record.discount = share.discount;
  return record;
}

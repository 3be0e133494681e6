// The sale and purchase forms keep their own fields for the first item and
// take more items in rows added by "+ আরও পণ্য", with one discount for the
// whole bill. Each item is stored as one sale or purchase record, as a bill of
// one item is, and the records of a bill share its invoice number and
// `invoiceId`. The discount is shared out over the items in proportion to
// their amounts (to the paisa, the rounding rest on the last item) and the
// amount paid is allotted to the items in order, so that every record's
// total, paid and due are true on their own.

import { num, sum, toPaisa } from '../core/numbers.js';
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
// due. The paid amount counts up to the bill's total.
export function splitBill(amounts, discount, paid) {
  const whole = amounts.reduce((a, b) => a + b, 0);
  let discountLeft = discount;
  let paidLeft = Math.min(paid, toPaisa(whole - discount));
  return amounts.map((amount, i) => {
    const last = i === amounts.length - 1;
    const share = last ? toPaisa(discountLeft) : (whole > 0 ? toPaisa((discount * amount) / whole) : 0);
    discountLeft = toPaisa(discountLeft - share);
    const total = toPaisa(amount - share);
    const itemPaid = toPaisa(Math.max(0, Math.min(total, paidLeft)));
    paidLeft = toPaisa(paidLeft - itemPaid);
    return { discount: share, total, paid: itemPaid, due: toPaisa(total - itemPaid) };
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

// Returns and cancellations of sales and purchases. A return is a record of its own, first in `returns`; the sale or
// purchase it takes back is kept exactly as it is. A sale return puts the
// units back into stock and lowers the customer's total and due; a purchase
// return takes the units out of stock and lowers the supplier's total and
// due. Where the party owes less than the amount taken back, the rest is paid
// back as a refund in `payments` and the due stops at zero. A cancellation is
// a return of all the units not yet returned.

import { yard } from '../core/digits.js';
import { uid } from '../core/helpers.js';
import { allWhole, num, toPaisa } from '../core/numbers.js';
import { paidFrom } from './accounts.js';
import { state } from './document.js';
import { TRADES } from './trades.js';
import { recordWithId } from './records.js';
import { checkOpenDate } from './years.js';
import { settleBoxes } from './units.js';

export const RETURN_KIND = 'ফেরত';
export const CANCEL_KIND = 'বাতিল';

// Unit counts to a millionth, so that 10 − 2.3 leaves exactly 7.7 to return.
export function roundUnits(value) {
  return Math.round(num(value) * 1e6) / 1e6;
}

// What the returns have taken back of each sale (or purchase), by its id:
// units and amount. One pass over the returns.
export function returnedByRecord(type) {
  const key = TRADES[type].key;
  const taken = new Map();
  for (const r of state().returns || []) {
    if (!r || r.type !== type) continue;
    const t = taken.get(r[key]) || { yards: 0, amount: 0 };
    t.yards = roundUnits(t.yards + num(r.yards));
    t.amount = toPaisa(t.amount + num(r.amount));
    taken.set(r[key], t);
  }
  return taken;
}

export function returnedOf(type, id) {
  return returnedByRecord(type).get(id) || { yards: 0, amount: 0 };
}

export function unitsLeft(record, taken) {
  return roundUnits(num(record.yards) - taken.yards);
}

// The value of `units` of a sale or purchase: its total (after its share of
// any discount) in proportion to the units; the last units left take exactly
// what is left of the total, so that returning everything gives back the total.
// An item of a bill in whole taka (its amount, its share of the discount and
// so its total whole) gives back whole taka, as its share was worked out.
export function returnValue(record, taken, units) {
  if (units >= unitsLeft(record, taken)) return toPaisa(num(record.total) - taken.amount);
  const value = (num(record.total) * units) / num(record.yards);
  return inWholeTaka(record) ? Math.round(value) : toPaisa(value);
}

function inWholeTaka(record) {
  return num(record.discount) > 0 && allWhole([record.total, record.discount, num(record.yards) * num(record.rate)]);
}

// Moves units into (+) or out of (−) a product's stock. The box count follows
// in proportion to the units, as a sale scales it (halves rounded up), and
// stays as it is when there were no units to scale from.
export function moveStock(product, units) {
  const old = num(product.yards);
  product.yards = roundUnits(old + units);
  if (old > 0) product.rolls = Math.max(0, Math.round((num(product.rolls) * product.yards) / old));
  settleBoxes(product);
}

// How a return splits between the party's due and a refund: the due is
// lowered as far as it goes down to zero, the rest is paid back.
export function returnSplit(party, amount) {
  const lowered = Math.min(amount, Math.max(0, num(party.due)));
  return { lowered, refund: toPaisa(amount - lowered) };
}

// Records a return from its dialog. Every check comes before any change.
export function recordReturn(type, id, data) {
  const trade = TRADES[type];
  const record = recordWithId(trade.list, id);
  if (!record) throw new Error('চালানটি আর পাওয়া যায়নি');
  const taken = returnedOf(type, id);
  const left = unitsLeft(record, taken);
  if (!(left > 0)) throw new Error('এই চালানের সব পণ্য আগেই ফেরত হয়েছে');
  const kind = data.get('kind') === CANCEL_KIND ? 'cancel' : 'return';
  const units = kind === 'cancel' ? left : roundUnits(data.get('yards'));
  if (!(units > 0) || units > left) throw new Error(`সঠিক ফেরত পরিমাণ দিন (সর্বোচ্চ ${yard(left)})`);
  const reason = String(data.get('reason') ?? '').trim();
  if (!reason) throw new Error('ফেরত/বাতিলের কারণ লিখুন');
  const party = recordWithId(trade.parties, record[trade.partyId]);
  if (!party) throw new Error(type === 'sale' ? 'এই চালানের ক্রেতা আর তালিকায় নেই' : 'এই চালানের সাপ্লায়ার আর তালিকায় নেই');
  // A product no longer listed has no stock to move; the money side still counts.
  const product = recordWithId('fabrics', record.fabricId);
  if (product && !trade.stockIn && units > num(product.yards)) throw new Error('পণ্যের স্টক পর্যাপ্ত নয়');
  const amount = returnValue(record, taken, units);
  const { lowered, refund } = returnSplit(party, amount);
  const account = refund > 0 ? paidFrom(state(), data) : {};
  const date = data.get('date');
  checkOpenDate(state(), date);
  if (product) moveStock(product, trade.stockIn ? units : -units);
  party.due = toPaisa(num(party.due) - lowered);
  party[trade.partyTotal] = toPaisa(num(party[trade.partyTotal]) - amount);
  const entry = {
    id: uid('R'),
    type,
    kind,
    date,
    invoice: record.invoice,
    [trade.key]: record.id,
    partyId: party.id,
    party: record[trade.party],
    fabricId: record.fabricId,
    fabric: record.fabric,
    yards: units,
    rate: record.rate,
    amount,
    refund,
    reason,
  };
  state().returns.unshift(entry);
  if (refund > 0) {
    state().payments.unshift({
      id: uid('PAY'), type: trade.refund, partyId: party.id, party: party.name,
      date, amount: refund, note: `${kind === 'cancel' ? CANCEL_KIND : RETURN_KIND} ${record.invoice}`, returnId: entry.id,
      ...account,
    });
  }
}

// The returns of one kind of record: sales or purchases.
export function returnsOf(type) {
  return (state().returns || []).filter((r) => r && r.type === type);
}

// The id of the sale or purchase a return was made against.
export function returnSourceId(r) {
  return r.saleId ?? r.purchaseId;
}

// A party's ledger: every movement of its balance, the balance brought
// forward, the due's age and the reminder text. A record belongs to a party
// by the party's id where the record keeps one, else by the name it keeps.
//
// The stored `due` is what the ledger ends on. Whatever of it the records do
// not explain (a due typed into the party form, an opening balance, figures
// from before the records were kept) is one adjustment that stands before
// every record, so it is part of the balance brought forward. An opening
// due brought in with its day (model/opening-dues.js) is a line of its own.

import { fmtDate } from '../core/dates.js';
import { money, numText } from '../core/digits.js';
import { num } from '../core/numbers.js';
import { accountsNote } from './accounts.js';
import { chequeLedgerLines, chequeOf } from './cheques.js';
import { state } from './document.js';
import { openingDueLines, openingDuesAsSales } from './opening-dues.js';
import { returnSourceId } from './returns.js';
import { carriedRests } from './years.js';

export const LEDGERS = {
  customer: {
    list: 'customers', trades: 'sales', idKey: 'customerId', nameKey: 'customer', menu: 'customers',
    who: 'ক্রেতা', trade: 'বিক্রয়', pay: 'আদায়',
  },
  supplier: {
    list: 'suppliers', trades: 'purchases', idKey: 'supplierId', nameKey: 'supplier', menu: 'suppliers',
    who: 'সাপ্লায়ার', trade: 'ক্রয়', pay: 'পরিশোধ',
  },
};

// Whether a record is the party's: by id where the record keeps one.
function belongsTo(record, idKey, nameKey, party) {
  const id = record[idKey];
  return id !== undefined && id !== null && id !== '' ? id === party.id : record[nameKey] === party.name;
}

// Which party a refund (money paid back because goods came back) is with:
// "customer" for a refund paid to a customer, "supplier" for one a supplier
// paid back; null for any other payment.
const REFUND_TYPES = { customerRefund: 'customer', supplierRefund: 'supplier' };

export function refundType(p) {
  return REFUND_TYPES[p.type] || null;
}

// The accounts a line's money went through, after its text; nothing for the
// cash drawer alone.
function throughAccounts(records) {
  const note = accountsNote(state(), records);
  return note ? ` (${note})` : '';
}

// Every movement of the party's balance, oldest first: a bill (one line per
// invoice, its items together), a return, a payment or a refund. `debit`
// raises what the party owes (or is owed, for a supplier), `credit` lowers it.
function partyMovements(type, party, books) {
  const kind = LEDGERS[type];
  const lines = [];
  const bills = new Map();
  const mine = new Set();
  const trades = books[kind.trades] || [];
  for (let i = trades.length - 1; i >= 0; i--) {
    const t = trades[i];
    if (!t || !belongsTo(t, kind.idKey, kind.nameKey, party)) continue;
    mine.add(t.id);
    const key = t.invoiceId ? String(t.invoiceId) : null;
    let line = key ? bills.get(key) : undefined;
    if (!line) {
      line = { date: t.date || '', rank: 0, seq: lines.length, invoice: t.invoice, product: t.fabric, items: 0, debit: 0, credit: 0, records: [] };
      lines.push(line);
      if (key) bills.set(key, line);
    }
    line.items += 1;
    line.records.push(t);
    line.debit += num(t.total);
    line.credit += num(t.paid);
  }
  for (const line of lines) {
    line.text = line.items > 1 ? `${kind.trade}: ${numText(line.items)}টি পণ্য` : `${kind.trade}: ${line.product ?? ''}`;
    line.text += throughAccounts(line.records);
    delete line.records;
  }
  const returns = books.returns || [];
  for (let i = returns.length - 1; i >= 0; i--) {
    const r = returns[i];
    // A return whose bill is in a closed year's archive keeps a copy of it.
    const closedMine = r && r.closedSource && r.type === (type === 'customer' ? 'sale' : 'purchase') &&
      belongsTo(r.closedSource, kind.idKey, kind.nameKey, party);
    if (!r || !(mine.has(returnSourceId(r)) || closedMine)) continue;
    const reason = r.reason ? ` (${r.reason})` : '';
    lines.push({
      date: r.date || '', rank: 1, seq: lines.length, invoice: r.invoice,
      text: `${r.kind === 'cancel' ? 'বাতিল' : 'ফেরত'}: ${r.fabric ?? ''}${reason}`, debit: 0, credit: num(r.amount),
    });
  }
  const payments = books.payments || [];
  for (let i = payments.length - 1; i >= 0; i--) {
    const p = payments[i];
    if (!p || !belongsTo(p, 'partyId', 'party', party)) continue;
    const refund = refundType(p);
    if (refund === type) {
      lines.push({ date: p.date || '', rank: 2, seq: lines.length, invoice: p.invoice || '',
        text: (type === 'customer' ? 'ফেরতের টাকা প্রদান' : 'ফেরতের টাকা গ্রহণ') + throughAccounts([p]), debit: num(p.amount), credit: 0 });
    } else if (!refund && p.type === type && chequeOf(p)) {
      for (const line of chequeLedgerLines(p, kind.pay)) lines.push({ ...line, rank: 2, seq: lines.length, invoice: p.invoice || '' });
    } else if (!refund && p.type === type) {
      lines.push({ date: p.date || '', rank: 2, seq: lines.length, invoice: '',
        text: (p.note ? `${kind.pay}: ${p.note}` : kind.pay) + throughAccounts([p]), debit: 0, credit: num(p.amount) });
    }
  }
  for (const line of openingDueLines(books, type, party)) lines.push({ ...line, seq: lines.length });
  lines.sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : a.rank - b.rank || a.seq - b.seq));
  return lines;
}

// The ledger of a party between two days (either may be empty: no bound):
// the balance brought forward, the lines of the period with their running
// balance, the closing balance, and the adjustment that ties the records to
// the stored due. `books` may hold closed years' records too (read from
// their archives): what comes before the period is in the balance brought
// forward either way.
export function partyLedger(type, party, from, to, books = state()) {
  const movements = partyMovements(type, party, books);
  const adjustment = num(party.due) - movements.reduce((t, m) => t + m.debit - m.credit, 0);
  let opening = adjustment;
  const lines = [];
  for (const m of movements) {
    if (from && m.date < from) opening += m.debit - m.credit;
    else if (!to || m.date <= to) lines.push(m);
  }
  let balance = opening;
  for (const line of lines) {
    balance += line.debit - line.credit;
    line.balance = balance;
  }
  return { opening, lines, closing: balance, adjustment };
}

// For each customer who owes something, the day since which the due is
// owed, first in, first out: what was paid on a bill belongs to that bill;
// collections, and what returns took off the due, pay the oldest unpaid
// bills first. So what is still owed is the newest bills' unpaid rests (total
// less paid), walked back from the newest (by date; on one day, as the list
// has them, newest first) until they cover the due; the due dates from the
// bill where they do. An opening due counts as an unpaid bill of its day.
// A due larger than all the records' rests (set by hand,
// or older than the records) dates from the oldest sale or the stored
// last-purchase day, whichever is earlier.
export function dueSinceMap() {
  const owing = state().customers.filter((c) => c && num(c.due) > 0);
  const salesOf = new Map(owing.map((c) => [c, []]));
  const byId = new Map();
  const byName = new Map();
  for (const c of owing) {
    if (!byId.has(c.id)) byId.set(c.id, c);
    if (!byName.has(c.name)) byName.set(c.name, c);
  }
  const add = (s) => {
    const c = s.customerId !== undefined && s.customerId !== null && s.customerId !== '' ? byId.get(s.customerId) : byName.get(s.customer);
    if (c) salesOf.get(c).push(s);
  };
  for (const s of state().sales) if (s) add(s);
  for (const s of openingDuesAsSales(state().openingDues)) add(s);
  // The closed years' unpaid rests (and each customer's first sale there,
  // with nothing unpaid), older than every working sale.
  for (const r of carriedRests(state())) if (r) add({ customerId: r.customerId, customer: r.customer, date: r.date, total: r.rest, paid: 0 });
  const result = new Map();
  for (const c of owing) {
    // Newest first by date; on one day, as the list has them (newest first).
    const sales = salesOf.get(c).sort((a, b) => ((a.date || '') < (b.date || '') ? 1 : (a.date || '') > (b.date || '') ? -1 : 0));
    let left = num(c.due);
    let day;
    for (const s of sales) {
      left -= Math.max(0, num(s.total) - num(s.paid));
      // Covered to within half a paisa.
      if (left < 0.005) {
        day = s.date || '';
        break;
      }
    }
    if (day === undefined) day = [sales.length ? sales[sales.length - 1].date : '', c.lastBuy].filter(Boolean).sort()[0] || '';
    result.set(c.id, day);
  }
  return result;
}

// The short reminder a customer gets by SMS or WhatsApp.
export function reminderText(customer, since) {
  const shop = state().settings;
  return `প্রিয় ${customer.name}, ${shop.businessName}-এ আপনার বাকি ${money(customer.due)}` +
    (since ? ` (${fmtDate(since)} থেকে)` : '') + '। অনুগ্রহ করে শীঘ্রই পরিশোধ করুন। ধন্যবাদ, ' +
    `${shop.businessName}${shop.phone ? ` ${shop.phone}` : ''}`;
}

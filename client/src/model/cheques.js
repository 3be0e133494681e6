// Cheques. A collection from a customer or a payment to a supplier may be a
// cheque: the payment record (in `payments`, of type "customer" or
// "supplier", naming one of the shop's bank accounts in `accountId`)
// carries `cheque: { number, bank, date, status, clearedOn, bouncedOn }`.
// A bill whose paid part is a cheque records that part as such a payment,
// tied to the bill by `invoiceId` and `invoice`, so that a bill's own `paid`
// is always money in hand.
//
// The rules, for every figure:
// - A cheque dated later than the day it is recorded is pending: it changes
//   nothing yet. The party's due stays, the bank account's balance stays.
//   One dated that day or earlier counts at once, on the record's date, like
//   any other payment through the bank account (status "cleared",
//   `clearedOn` the record's date).
// - Marked cleared on a day (never before the record's date): the cheque
//   counts on that day. The due is lowered by its amount then, and the money
//   enters (a collection) or leaves (a payment) the bank account on that day.
// - Marked bounced on a day: if it had counted (it has `clearedOn`), the due
//   goes back up by its amount and the bank account gives the money back, on
//   the bounce day; if it was still pending, nothing moves. Either way the
//   party's ledger has a line on that day naming the cheque's number and
//   bank; the line of a pending one shows the amount in its text and adds
//   nothing to the due.
// - A cheque never touches the cash drawer (it goes through a bank account
//   only), so the cash book never sees one.
// - The stored due is lowered and raised by exactly the ledger's credit and
//   debit lines, so the ledger still ends on the stored due, and the due's
//   age (first in, first out, from the stored due) follows by itself: a
//   pending or bounced cheque leaves the bills it was meant for unpaid.
// - Documents without cheques: every payment counts on its own date, as
//   before.

import { fmtDate } from '../core/dates.js';
import { money } from '../core/digits.js';
import { num, toPaisa } from '../core/numbers.js';
import { checkOpenDate } from './years.js';

// The cheque a record carries, if any.
export function chequeOf(record) {
  return record && record.cheque && typeof record.cheque === 'object' ? record.cheque : null;
}

// The day a cheque's money counted (for the due and the bank account), or ''
// while it never did (pending, or bounced while pending).
export function chequeCountedOn(record) {
  const cheque = chequeOf(record);
  if (!cheque) return record ? record.date || '' : '';
  if (cheque.status === 'cleared') return cheque.clearedOn || record.date || '';
  if (cheque.status === 'bounced') return cheque.clearedOn || '';
  return '';
}

// What of a payment still counts now: the amount, or nothing for a cheque
// that is pending or bounced.
export function countedAmount(record) {
  const cheque = chequeOf(record);
  return !cheque || cheque.status === 'cleared' ? num(record.amount) : 0;
}

// "চেক নং 123456 (সোনালী ব্যাংক)"
export function chequeName(cheque) {
  return `চেক নং ${cheque.number}${cheque.bank ? ` (${cheque.bank})` : ''}`;
}

// The days on which a payment moves its account's money: +1 for the day it
// counts, −1 for the day a counted cheque bounced; each with a note after
// the movement's text. A payment without a cheque moves on its own date.
export function paymentDays(record) {
  const cheque = chequeOf(record);
  if (!cheque) return [{ date: record.date || '', factor: 1, note: '' }];
  const counted = chequeCountedOn(record);
  if (!counted) return [];
  const days = [{ date: counted, factor: 1, note: ` • ${chequeName(cheque)}` }];
  if (cheque.status === 'bounced' && cheque.bouncedOn) {
    days.push({ date: cheque.bouncedOn, factor: -1, note: ` • ${chequeName(cheque)} ফেরত` });
  }
  return days;
}

// The party ledger's lines of a cheque payment (`pay` names the payment:
// "আদায়" or "পরিশোধ"): the day it was given, with its amount as a credit
// when it counted that day; the day it cleared, when later; the day it
// bounced.
export function chequeLedgerLines(record, pay) {
  const cheque = chequeOf(record);
  const amount = num(record.amount);
  const name = chequeName(cheque);
  const counted = chequeCountedOn(record);
  const given = record.date || '';
  const lines = [];
  if (counted === given) lines.push({ date: given, text: `${pay}: ${name}`, debit: 0, credit: amount });
  else {
    lines.push({ date: given, text: `${pay}: ${name}, ${fmtDate(cheque.date)}, ${money(amount)} (ক্লিয়ার হলে জমা)`, debit: 0, credit: 0 });
    if (counted) lines.push({ date: counted, text: `চেক ক্লিয়ার হয়েছে: ${name}`, debit: 0, credit: amount });
  }
  if (cheque.status === 'bounced') {
    lines.push(counted
      ? { date: cheque.bouncedOn || '', text: `চেক ফেরত: ${name}`, debit: amount, credit: 0 }
      : { date: cheque.bouncedOn || '', text: `চেক ফেরত: ${name}, ${money(amount)} (বাকিতে ধরা হয়নি)`, debit: 0, credit: 0 });
  }
  return lines;
}

// A cheque from a payment form: its number (`chequeNo`), the bank it is
// drawn on (`chequeBank`) and its date (`chequeDate`), recorded on `day`;
// none unless the form says it is a cheque (`byCheque`). The account must
// be a bank's. Pending when dated after `day`, else counted on `day`.
export function chequeFromForm(data, day, account) {
  if (!data.get('byCheque')) return null;
  if (!account || account.kind !== 'bank') throw new Error('চেকের জন্য একটি ব্যাংক অ্যাকাউন্ট বাছুন');
  const number = String(data.get('chequeNo') ?? '').trim();
  const date = String(data.get('chequeDate') || '');
  if (!number) throw new Error('চেকের নম্বর লিখুন');
  if (!/^\d{4}-\d{2}-\d{2}$/.test(date)) throw new Error('চেকের তারিখ দিন');
  const cheque = { number, bank: String(data.get('chequeBank') ?? '').trim(), date, status: 'pending' };
  if (date <= day) Object.assign(cheque, { status: 'cleared', clearedOn: day });
  return cheque;
}

// The customer or supplier a payment is with: by the id it keeps, else by
// the name.
export function chequeParty(doc, record) {
  const list = doc[record.type === 'supplier' ? 'suppliers' : 'customers'] || [];
  const id = record.partyId;
  if (id !== undefined && id !== null && id !== '') return list.find((p) => p && p.id === id);
  return list.find((p) => p && p.name === record.party);
}

function chequePayment(doc, id) {
  const record = (doc.payments || []).find((p) => p && p.id === id);
  if (!record || !chequeOf(record)) throw new Error('চেকটি পাওয়া যায়নি');
  return record;
}

function checkDay(day, after, text) {
  if (!/^\d{4}-\d{2}-\d{2}$/.test(String(day || ''))) throw new Error('তারিখ দিন');
  if (after && day < after) throw new Error(text);
}

// Marks a pending cheque cleared on `day`: the party's due is lowered by it.
export function clearCheque(doc, id, day) {
  const record = chequePayment(doc, id);
  const { cheque } = record;
  if (cheque.status !== 'pending') throw new Error('শুধু অপেক্ষমাণ চেক ক্লিয়ার করা যায়');
  checkDay(day, record.date, 'চেক পাওয়ার আগের তারিখে ক্লিয়ার হতে পারে না');
  checkOpenDate(doc, day);
  cheque.status = 'cleared';
  cheque.clearedOn = day;
  const party = chequeParty(doc, record);
  if (party) party.due = toPaisa(num(party.due) - num(record.amount));
  return record;
}

// Marks a pending or cleared cheque bounced on `day`: a cleared one's amount
// goes back onto the party's due.
export function bounceCheque(doc, id, day) {
  const record = chequePayment(doc, id);
  const { cheque } = record;
  if (cheque.status === 'bounced') throw new Error('চেকটি আগেই ফেরত এসেছে');
  checkDay(day, cheque.clearedOn || record.date, 'ক্লিয়ার বা পাওয়ার আগের তারিখে চেক ফেরত হতে পারে না');
  checkOpenDate(doc, day);
  const counted = cheque.status === 'cleared';
  cheque.status = 'bounced';
  cheque.bouncedOn = day;
  const party = chequeParty(doc, record);
  if (counted && party) party.due = toPaisa(num(party.due) + num(record.amount));
  return record;
}

// Whole days from one YYYY-MM-DD day to another.
function dayNumber(day) {
  return Math.round(Date.parse(`${day}T00:00:00Z`) / 86400000);
}

// The cheques of the books for their list on `day`: the pending ones due
// within the week (dated no later than six days on, overdue ones included),
// earliest first; the later pending ones, earliest first; and the cleared
// and bounced ones, the latest step first. Each entry has the payment
// record, its cheque and whether it was received (a collection) or issued.
export function chequeList(doc, day) {
  const all = (doc.payments || []).filter((p) => p && chequeOf(p) && (p.type === 'customer' || p.type === 'supplier'))
    .map((record) => ({ record, cheque: record.cheque, received: record.type === 'customer' }));
  const byDate = (a, b) => (a.cheque.date < b.cheque.date ? -1 : a.cheque.date > b.cheque.date ? 1 : 0);
  const pending = all.filter((c) => c.cheque.status === 'pending').sort(byDate);
  const week = dayNumber(day) + 6;
  const soon = pending.filter((c) => dayNumber(c.cheque.date) <= week);
  const later = pending.filter((c) => dayNumber(c.cheque.date) > week);
  const last = (c) => c.cheque.bouncedOn || c.cheque.clearedOn || c.record.date || '';
  const done = all.filter((c) => c.cheque.status !== 'pending').sort((a, b) => (last(a) < last(b) ? 1 : last(a) > last(b) ? -1 : 0));
  return { soon, later, done };
}

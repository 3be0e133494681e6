// Money accounts: every movement of money (a bill's amount paid, a
// collection, a payment to a supplier, a refund, an expense, a transfer)
// names the account it went through by `accountId`; one without counts as
// the cash drawer. A bill paid from two accounts keeps the second part on one
// of its records as `split` ({ accountId, amount, trxId, sender }), out of the
// bill's paid. A mobile wallet's movement may carry the wallet's transaction
// id (`trxId`) and the sender's number (`sender`). An account's balance is its
// opening balance (as of its opening date) plus what came in less what went
// out from that date on.

import { fmtDate } from '../core/dates.js';
import { uid } from '../core/helpers.js';
import { num, sum, toPaisa } from '../core/numbers.js';
import { ACCOUNT_KINDS, CASH } from './account-list.js';
import { paymentDays } from './cheques.js';
import { checkFigures } from './limits.js';
import { carriedSums, checkOpenDate, closedThrough } from './years.js';

// The account a record names, the cash drawer for one that names none.
export function accountOf(record) {
  return record && record.accountId ? String(record.accountId) : CASH;
}

export function accountById(doc, id) {
  return (doc.accounts || []).find((a) => a && a.id === id);
}

export function accountName(doc, id) {
  const account = accountById(doc, id);
  return account ? String(account.name) : id === CASH ? 'ক্যাশ বাক্স' : String(id);
}

// What a sale or purchase record's paid put through an account: the paid
// less any second account's part in the first account, that part in the
// second. Linear in the records, so a bill's items may be summed one by one.
export function tradeShare(record, accountId) {
  if (!record) return 0;
  const split = record.split && typeof record.split === 'object' ? record.split : null;
  const second = split ? num(split.amount) : 0;
  let share = accountOf(record) === accountId ? num(record.paid) - second : 0;
  if (split && String(split.accountId) === accountId) share += second;
  return share;
}

// A payment's direction for the shop: a collection and a supplier's refund
// come in, a supplier payment and a refund to a customer go out.
const PAYMENT_SIGNS = { customer: 1, supplier: -1, customerRefund: -1, supplierRefund: 1 };
const PAYMENT_TEXTS = { customer: 'বাকি আদায়', supplier: 'সাপ্লায়ারকে পরিশোধ', customerRefund: 'ফেরত প্রদান', supplierRefund: 'সাপ্লায়ারের ফেরত টাকা' };

// Every movement of money (a cheque on the days it counted and bounced,
// see cheques.js), each with its account, its date, its signed
// amount (in above zero), a text, the transaction id where it has one, and
// the id of the record it comes from. A bill gives one movement per account.
export function moneyMovements(doc) {
  const out = [];
  const push = (accountId, date, amount, text, record, trx = record) => {
    if (!amount) return;
    out.push({ accountId, date: date || '', amount: toPaisa(amount), text, id: record.id, trxId: trx && trx.trxId ? String(trx.trxId) : '' });
  };
  for (const [list, sign, title] of [['sales', 1, 'বিক্রয়'], ['purchases', -1, 'ক্রয়']]) {
    const bills = new Map();
    for (const r of doc[list] || []) {
      if (!r) continue;
      const key = r.invoiceId || r.id;
      if (!bills.has(key)) bills.set(key, []);
      bills.get(key).push(r);
    }
    for (const items of bills.values()) {
      const head = items[0];
      const text = `${title} ${head.invoice || ''} • ${head.customer ?? head.supplier ?? ''}`;
      for (const part of billAccountParts(items)) push(part.accountId, head.date, sign * part.amount, text, head, part.trx);
    }
  }
  for (const p of doc.payments || []) {
    if (!p || !PAYMENT_SIGNS[p.type]) continue;
    for (const day of paymentDays(p)) {
      push(accountOf(p), day.date, day.factor * PAYMENT_SIGNS[p.type] * num(p.amount), `${PAYMENT_TEXTS[p.type]} • ${p.party ?? ''}${day.note}`, p);
    }
  }
  for (const e of doc.expenses || []) {
    if (!e) continue;
    push(accountOf(e), e.date, -num(e.amount), `খরচ • ${e.title ?? e.category ?? ''}`, e);
  }
  for (const t of doc.transfers || []) {
    if (!t) continue;
    const text = `স্থানান্তর: ${accountName(doc, t.from)} → ${accountName(doc, t.to)}`;
    push(String(t.from), t.date, -num(t.amount), text, t);
    push(String(t.to), t.date, num(t.amount), text, t);
  }
  return out;
}

// The parts of a bill's paid by account: the first record's account, then
// the second account of its split, if any; each with what it took and the
// record that carries its transaction id.
function billAccountParts(items) {
  const split = items.map((r) => r.split).find((s) => s && typeof s === 'object');
  const first = accountOf(items[0]);
  const parts = [{ accountId: first, amount: sum(items, (r) => tradeShare(r, first)), trx: items[0] }];
  if (split && String(split.accountId) !== first) {
    const second = String(split.accountId);
    parts.push({ accountId: second, amount: sum(items, (r) => tradeShare(r, second)), trx: split });
  }
  return parts;
}

// Whether a movement dated `date` counts in the account's books: from its
// opening date on (every one, without an opening date).
function counts(account, date) {
  return !account.openingDate || date >= account.openingDate;
}

// What the closed years moved through an account, for a balance after them.
function closedMoved(doc, accountId, day) {
  return !day || day > closedThrough(doc) ? carriedSums(doc, 'accounts').get(accountId) || 0 : 0;
}

// An account's balance at the close of `day` (of every day, without one).
export function accountBalance(doc, account, day, movements = moneyMovements(doc)) {
  if (day && account.openingDate && day < account.openingDate) return 0;
  return toPaisa(num(account.opening) + closedMoved(doc, account.id, day) + sum(movements.filter((m) => m.accountId === account.id &&
    counts(account, m.date) && (!day || m.date <= day)), (m) => m.amount));
}

// One day of an account's book: the balance brought forward, the money in
// and out (each movement with its text), and the closing balance.
export function accountDay(doc, accountId, day) {
  const account = accountById(doc, accountId) || { id: accountId, opening: 0, openingDate: '' };
  const movements = moneyMovements(doc).filter((m) => m.accountId === accountId && counts(account, m.date));
  const opening = account.openingDate && day < account.openingDate ? 0
    : toPaisa(num(account.opening) + closedMoved(doc, accountId, day) + sum(movements.filter((m) => m.date < day), (m) => m.amount));
  const ofDay = movements.filter((m) => m.date === day);
  const ins = ofDay.filter((m) => m.amount > 0);
  const outs = ofDay.filter((m) => m.amount < 0).map((m) => ({ ...m, amount: -m.amount }));
  const totalIn = toPaisa(sum(ins, (m) => m.amount));
  const totalOut = toPaisa(sum(outs, (m) => m.amount));
  return { opening, ins, outs, totalIn, totalOut, closing: toPaisa(opening + totalIn - totalOut) };
}

// Money in and out of each account between two days (either may be empty:
// no bound), for every account that is listed or moved.
export function periodByAccount(doc, from, to) {
  const rows = new Map((doc.accounts || []).filter(Boolean).map((a) => [a.id, { id: a.id, name: accountName(doc, a.id), in: 0, out: 0 }]));
  // From the start, past the closed years: what they moved counts too.
  const closed = !from && (!to || to > closedThrough(doc));
  const moved = closed ? [
    ...[...carriedSums(doc, 'accountsIn')].map(([accountId, amount]) => ({ accountId, amount })),
    ...[...carriedSums(doc, 'accountsOut')].map(([accountId, amount]) => ({ accountId, amount: -amount })),
  ] : [];
  for (const m of moved.concat(moneyMovements(doc))) {
    if ((from && m.date < from) || (to && m.date > to)) continue;
    if (!rows.has(m.accountId)) rows.set(m.accountId, { id: m.accountId, name: accountName(doc, m.accountId), in: 0, out: 0 });
    const row = rows.get(m.accountId);
    if (m.amount > 0) row.in = toPaisa(row.in + m.amount);
    else row.out = toPaisa(row.out - m.amount);
  }
  return [...rows.values()];
}

// The earlier movement on this account with the same transaction id (spaces
// and letter case aside), if any; the record `exceptId` (being edited) aside.
export function trxClash(doc, accountId, trxId, exceptId) {
  const key = String(trxId ?? '').trim().toUpperCase();
  if (!key) return null;
  return moneyMovements(doc).find((m) => m.accountId === accountId && m.id !== exceptId &&
    m.trxId.trim().toUpperCase() === key) || null;
}

// The account fields of a form (`account`, `trxId`, `sender`, each with the
// suffix), read and checked: an account of the list, and a transaction id
// not used before on that account. Gives the fields to store on the record:
// none for the cash drawer, which a record without an account names.
export function paidFrom(doc, data, suffix = '', exceptId) {
  const accountId = String(data.get(`account${suffix}`) || CASH);
  const account = accountById(doc, accountId);
  if (!account && accountId !== CASH) throw new Error('অ্যাকাউন্টটি তালিকায় নেই');
  if (accountId === CASH) return {};
  const fields = { accountId };
  if (!account || account.kind !== 'wallet') return fields;
  const trxId = String(data.get(`trxId${suffix}`) ?? '').trim();
  const sender = String(data.get(`sender${suffix}`) ?? '').trim();
  const earlier = trxClash(doc, accountId, trxId, exceptId);
  if (earlier) {
    throw new Error(`এই ট্রানজেকশন আইডি (${trxId}) ${accountName(doc, accountId)}-এ আগেই লেখা আছে: ${earlier.text}, ${fmtDate(earlier.date)}`);
  }
  if (trxId) fields.trxId = trxId;
  if (sender) fields.sender = sender;
  return fields;
}

// What a bill's form puts in the second account (nothing without one).
export function secondPaid(data) {
  return data.get('account2') ? toPaisa(data.get('paid2')) : 0;
}

// How a sale or purchase bill of `total` is paid, from its form: the first
// account with the amount `paid`, and an optional second account (`account2`)
// with `paid2`. The two parts together may not pass the bill's total, and the
// second account must differ from the first. Gives the amount paid, the
// fields for every record and the split for the bill's first record.
export function billPayment(doc, data, total) {
  const first = paidFrom(doc, data);
  const paid = toPaisa(data.get('paid'));
  const second = String(data.get('account2') || '');
  const paid2 = secondPaid(data);
  if (!second || !paid2) return { entered: paid, fields: first, split: null };
  checkFigures([['দ্বিতীয় অ্যাকাউন্টে পরিশোধ', paid2, 'taka']]);
  if (second === (first.accountId || CASH)) throw new Error('দ্বিতীয় অ্যাকাউন্ট প্রথমটি থেকে আলাদা হতে হবে');
  if (toPaisa(paid + paid2) > toPaisa(total)) throw new Error('দুই অ্যাকাউন্টে পরিশোধ বিলের মোটের বেশি হতে পারে না');
  const split = { accountId: second, ...paidFrom(doc, data, '2'), amount: paid2 };
  return { entered: toPaisa(paid + paid2), fields: first, split };
}

// A transfer between two accounts from its form (`from`, `to`, `amount`,
// `fee`, `date`, `note`): refused unless the accounts differ and the amount
// is above zero. Its fee is an expense paid from the account the money left.
export function recordTransfer(doc, data) {
  const from = String(data.get('from') || '');
  const to = String(data.get('to') || '');
  const amount = toPaisa(data.get('amount'));
  const fee = toPaisa(data.get('fee'));
  if (!accountById(doc, from) || !accountById(doc, to)) throw new Error('অ্যাকাউন্ট বেছে নিন');
  if (from === to) throw new Error('একই অ্যাকাউন্টে স্থানান্তর হয় না');
  if (!(amount > 0)) throw new Error('সঠিক পরিমাণ দিন');
  checkFigures([['পরিমাণ', amount, 'taka'], ['চার্জ', fee, 'taka']]);
  const date = data.get('date');
  checkOpenDate(doc, date);
  const note = String(data.get('note') ?? '').trim();
  const transfer = { id: uid('TR'), date, from, to, amount, fee, note };
  if (fee > 0) {
    const expense = {
      id: uid('E'), date, category: 'অন্যান্য', title: `স্থানান্তরের চার্জ: ${accountName(doc, from)} → ${accountName(doc, to)}`,
      amount: fee, note, accountId: from, transferId: transfer.id,
    };
    transfer.expenseId = expense.id;
    doc.expenses.unshift(expense);
  }
  doc.transfers.unshift(transfer);
  return transfer;
}

// An account added or changed from its form (`name`, `kind`, `opening`,
// `openingDate`): a name no other account has. The cash drawer stays of the
// cash kind. Gives the account.
export function saveAccount(doc, id, data) {
  const name = String(data.get('name') ?? '').trim();
  if (!name) throw new Error('অ্যাকাউন্টের নাম লিখুন');
  if ((doc.accounts || []).some((a) => a && a.id !== id && String(a.name).trim() === name)) {
    throw new Error('এই নামে আরেকটি অ্যাকাউন্ট আছে');
  }
  const kind = ACCOUNT_KINDS.some(([k]) => k === data.get('kind')) ? data.get('kind') : 'cash';
  const opening = toPaisa(data.get('opening'));
  checkFigures([['প্রারম্ভিক ব্যালেন্স', opening, 'taka']]);
  const stored = id ? accountById(doc, id) : undefined;
  const fields = { name, kind: id === CASH ? 'cash' : kind, opening, openingDate: String(data.get('openingDate') || '') };
  if (stored) return Object.assign(stored, fields);
  const account = { id: uid('AC'), ...fields };
  doc.accounts.push(account);
  return account;
}

// Retires an account (kept in every figure and book, no longer offered in
// the forms) or brings it back. The cash drawer is never retired.
export function retireAccount(doc, id, retired) {
  const account = accountById(doc, id);
  if (!account) throw new Error('অ্যাকাউন্টটি তালিকায় নেই');
  if (id === CASH && retired) throw new Error('ক্যাশ বাক্স বাদ দেওয়া যায় না');
  if (retired) account.archived = true;
  else delete account.archived;
}

// The accounts the money of these records went through, named for the
// party's ledger ("বিকাশ", "ক্যাশ বাক্স + বিকাশ"); nothing when it all went
// through the cash drawer, as every record of an older document did.
export function accountsNote(doc, records) {
  const ids = new Set();
  for (const r of records) {
    if (!r) continue;
    if (num(r.paid ?? r.amount) !== 0) ids.add(accountOf(r));
    if (r.split && typeof r.split === 'object' && num(r.split.amount)) ids.add(String(r.split.accountId));
  }
  if (![...ids].some((id) => id !== CASH)) return '';
  return [...ids].map((id) => accountName(doc, id)).join(' + ');
}

// How a bill's paid went: each account with its part and transaction id;
// nothing when it all went into the cash drawer.
export function billPaidParts(doc, items) {
  if (!accountsNote(doc, items)) return [];
  return billAccountParts(items)
    .map((p) => ({ name: accountName(doc, p.accountId), amount: toPaisa(p.amount), trxId: p.trx.trxId || '' }))
    .filter((p) => p.amount);
}

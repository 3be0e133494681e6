// One day's cash. Opening cash is the cash counted at the close of the latest earlier day that was
// counted (or what the owner enters); in come the cash taken at sales and the
// collections, out go the cash paid at purchases, the supplier payments, the
// expenses and the refunds. The count the owner enters is kept with the day
// in `cashDays`, with the opening, the expected closing and the difference.
// Only the cash drawer's money counts (a record without an account is the
// drawer's); money moved between the drawer and another account counts too.

import { num, sum } from '../core/numbers.js';
import { CASH } from './account-list.js';
import { accountOf, tradeShare } from './accounts.js';
import { state } from './document.js';
import { refundType } from './ledger.js';
import { carriedCount } from './years.js';

// The kept count of a day, if any.
export function cashDayRecord(day) {
  return state().cashDays.find((d) => d && d.date === day);
}

// The day's cash figures; `opening` given overrides the derived one.
// `books` may hold closed years' records (read from their archives).
export function cashFigures(day, opening, books = state()) {
  const on = (r) => r && r.date === day;
  const inDrawer = (r) => on(r) && accountOf(r) === CASH;
  const payments = books.payments.filter(inDrawer);
  const refunds = payments.filter((p) => refundType(p));
  const plain = payments.filter((p) => !refundType(p));
  const cashIn = [
    ['বিক্রয়ে নগদ', sum(books.sales.filter(on), (s) => tradeShare(s, CASH))],
    ['বাকি আদায়', sum(plain.filter((p) => p.type === 'customer'), (p) => p.amount)],
  ];
  const supplierRefunds = sum(refunds.filter((p) => refundType(p) === 'supplier'), (p) => p.amount);
  if (supplierRefunds) cashIn.push(['সাপ্লায়ারের ফেরত টাকা', supplierRefunds]);
  const transfers = (books.transfers || []).filter(on);
  const fromAccounts = sum(transfers.filter((t) => t.to === CASH), (t) => t.amount);
  if (fromAccounts) cashIn.push(['অন্য অ্যাকাউন্ট থেকে', fromAccounts]);
  const cashOut = [
    ['ক্রয়ে পরিশোধ', sum(books.purchases.filter(on), (p) => tradeShare(p, CASH))],
    ['সাপ্লায়ারকে পরিশোধ', sum(plain.filter((p) => p.type === 'supplier'), (p) => p.amount)],
    ['খরচ', sum(books.expenses.filter(inDrawer), (e) => e.amount)],
    ['ফেরত প্রদান', sum(refunds.filter((p) => refundType(p) === 'customer'), (p) => p.amount)],
  ];
  const toAccounts = sum(transfers.filter((t) => t.from === CASH), (t) => t.amount);
  if (toAccounts) cashOut.push(['অন্য অ্যাকাউন্টে জমা', toAccounts]);
  const kept = books.cashDays.find((d) => d && d.date === day);
  let source;
  if (opening !== undefined) source = 'entered';
  else if (kept) {
    opening = num(kept.opening);
    source = 'kept';
  } else {
    const closed = carriedCount(books);
    const before = books.cashDays.filter((d) => d && d.date < day && d.counted !== undefined)
      .concat(closed && closed.date < day ? [closed] : [])
      .sort((a, b) => (a.date < b.date ? 1 : a.date > b.date ? -1 : 0))[0];
    opening = before ? num(before.counted) : 0;
    source = before ? before.date : '';
  }
  const totalIn = cashIn.reduce((t, [, v]) => t + v, 0);
  const totalOut = cashOut.reduce((t, [, v]) => t + v, 0);
  const expected = opening + totalIn - totalOut;
  const counted = kept ? num(kept.counted) : undefined;
  return {
    opening, source, cashIn, cashOut, totalIn, totalOut, expected,
    counted, difference: counted === undefined ? undefined : counted - expected,
  };
}

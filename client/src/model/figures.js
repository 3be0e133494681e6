// The figures of the dashboard and the reports page, computed afresh from
// the document at each drawing, missing or non-numeric fields counting as 0.

import { today } from '../core/dates.js';
import { num, sum } from '../core/numbers.js';
import { state } from './document.js';
import { returnsOf } from './returns.js';
import { DATED_LISTS, carriedTotals } from './years.js';

// The sum of the amounts per category, the categories in the order in which
// they are first met in the list (so by each one's newest record). Only the
// categories that occur have an entry. The reports page shows the same totals.
export function expenseTotals(expenses = state().expenses) {
  const totals = new Map();
  for (const e of expenses) totals.set(e.category, (totals.get(e.category) || 0) + num(e.amount));
  return totals;
}

// The figures that both pages show; the dated lists are read from `books`
// (the reports page passes them narrowed to its period).
// Sales and purchases count net of their returns: a return's amount comes off
// the total, and what was paid back of it off the money received or paid.
export function shopFigures(books = state()) {
  const f = periodFigures(books);
  // All time takes in the closed years' totals.
  return books === state() ? withClosedYears(f, carriedTotals(books)) : f;
}

function periodFigures(books) {
  const saleReturns = (books.returns || []).filter((r) => r && r.type === 'sale');
  const purchaseReturns = (books.returns || []).filter((r) => r && r.type === 'purchase');
  const salesTotal = sum(books.sales, (s) => s.total) - sum(saleReturns, (r) => r.amount);
  const purchasesTotal = sum(books.purchases, (p) => p.total) - sum(purchaseReturns, (r) => r.amount);
  const expensesTotal = sum(books.expenses, (e) => e.amount);
  return {
    units: sum(state().fabrics, (f) => f.yards),
    boxes: sum(state().fabrics, (f) => f.rolls),
    salesTotal,
    salesReceived: sum(books.sales, (s) => s.paid) - sum(saleReturns, (r) => r.refund),
    purchasesTotal,
    purchasesPaid: sum(books.purchases, (p) => p.paid) - sum(purchaseReturns, (r) => r.refund),
    expensesTotal,
    customerDues: sum(state().customers, (c) => c.due),
    supplierDues: sum(state().suppliers, (s) => s.due),
    stockValue: sum(state().fabrics, (f) => num(f.yards) * num(f.buyRate)),
    margin: salesTotal - purchasesTotal - expensesTotal,
  };
}

function withClosedYears(f, closed) {
  const salesTotal = f.salesTotal + closed.salesTotal;
  const purchasesTotal = f.purchasesTotal + closed.purchasesTotal;
  const expensesTotal = f.expensesTotal + closed.expensesTotal;
  return {
    ...f, salesTotal, purchasesTotal, expensesTotal,
    salesReceived: f.salesReceived + closed.salesReceived,
    purchasesPaid: f.purchasesPaid + closed.purchasesPaid,
    margin: salesTotal - purchasesTotal - expensesTotal,
  };
}

// Today's sales: the total of the sales dated today less the sales returns
// dated today, and the number of bills (invoices) sold today.
export function todaysSales() {
  const day = today();
  const sold = state().sales.filter((s) => s && s.date === day);
  const back = returnsOf('sale').filter((r) => r.date === day);
  return {
    total: sum(sold, (s) => s.total) - sum(back, (r) => r.amount),
    bills: new Set(sold.map((s) => s.invoiceId || s.id)).size,
  };
}

// The document with its dated lists narrowed to the period (the document
// itself for all time). Parties, products and stores stay whole. The
// archives of closed years the period reaches (`archives`, as read) add
// their records.
export function periodBooks(bounds, archives = []) {
  if (!bounds) return state();
  const inside = (r) => r && (!bounds.from || (r.date || '') >= bounds.from) && (!bounds.to || (r.date || '') <= bounds.to);
  const books = withArchives(state(), archives);
  return {
    ...books,
    purchases: books.purchases.filter(inside),
    sales: books.sales.filter(inside),
    payments: books.payments.filter(inside),
    expenses: books.expenses.filter(inside),
    returns: (books.returns || []).filter(inside),
    stockMoves: (books.stockMoves || []).filter(inside),
    stockCounts: (books.stockCounts || []).filter(inside),
  };
}

// The working document with the records of closed years' archives in its
// lists, and no closed years to carry (their records are there).
export function withArchives(doc, archives) {
  if (!archives.length) return doc;
  const books = { ...doc, closedYears: [] };
  for (const key of DATED_LISTS) books[key] = archives.reduce((list, a) => list.concat(Array.isArray(a[key]) ? a[key] : []), doc[key] || []);
  return books;
}

// Closing a year: its records move into an archive of their own, and the
// working document keeps, in `closedYears`, what its figures need of them:
// the year's range, counts and totals, the profit rows and category totals of
// the reports' all-time view, what moved through each money account, the last
// cash count, the unpaid rests that customers' dues still stand on (for the
// due's age), each product's units, value and average cost at the year's end
// (for the cost of later sales), and how many bills it holds (so invoice
// numbers go on). Parties, products and stores stay. A return of a later
// year whose bill goes into the archive keeps a copy of that bill's record
// (`closedSource`, with a sale's cost). Reopening the latest closed year
// brings its records back and forgets what it carried.

import { nextTask } from '../core/helpers.js';
import { num, toPaisa } from '../core/numbers.js';
import { accountById, moneyMovements } from './accounts.js';
import { billHeads } from './bills.js';
import { chequeOf } from './cheques.js';
import { costBook, costStatesAt, profitBy, profitFigures, salesLookup } from './costs.js';
import { state } from './document.js';
import { expenseTotals, shopFigures } from './figures.js';
import { openingDuesAsSales } from './opening-dues.js';
import { returnSourceId } from './returns.js';
import { DATED_LISTS, archiveName, closedYears, latestClosedYear } from './years.js';

// Whether a record goes into the archive of the years `range` spans: dated
// in them, and settled in them. A payment by cheque that is still pending,
// or cleared or bounced after them, stays in the working books until then
// (it is still moving: its clearing or bounce is a day of an open year).
const inside = (range) => (r) => r && typeof r.date === 'string' && r.date >= range.from && r.date <= range.to &&
  !chequeStillOpen(r, range.to);

function chequeStillOpen(r, last) {
  const cheque = chequeOf(r);
  return Boolean(cheque) && (cheque.status === 'pending' || (cheque.clearedOn || '') > last || (cheque.bouncedOn || '') > last);
}

// The records that go into the year's archive, list by list.
function yearRecords(doc, range) {
  const closed = {};
  const within = inside(range);
  for (const key of DATED_LISTS) closed[key] = (doc[key] || []).filter(within);
  return closed;
}

// Profit rows of one grouping as records that the reports' grouping reads:
// `fields` names the fields the grouping's key is made of.
function profitRows(books, sales, fields, keyOf, returnKeyOf) {
  const rows = profitBy(books, keyOf, returnKeyOf, { sales });
  return rows.map((r) => ({ ...Object.fromEntries(JSON.parse(r.key).map((v, i) => [fields[i], v])), sales: r.sales, returned: r.returned, cost: r.cost }));
}

// Each product's sales less its sales returns, as the reports show them.
function productSales(books) {
  const totals = new Map();
  for (const s of books.sales) if (s && s.fabricId) totals.set(s.fabricId, (totals.get(s.fabricId) ?? 0) + num(s.total));
  for (const r of books.returns) {
    if (r && r.type === 'sale' && r.fabricId) totals.set(r.fabricId, (totals.get(r.fabricId) ?? 0) - num(r.amount));
  }
  return [...totals];
}

// What moved through each account in the year, as its balance counts it:
// in less out, in, and out, each as [account, amount] pairs.
function accountsMoved(doc, books) {
  const moved = new Map();
  for (const m of moneyMovements({ ...books, accounts: doc.accounts })) {
    const account = accountById(doc, m.accountId);
    if (account && account.openingDate && m.date < account.openingDate) continue;
    const row = moved.get(m.accountId) || { net: 0, in: 0, out: 0 };
    row.net += m.amount;
    if (m.amount > 0) row.in += m.amount;
    else row.out -= m.amount;
    moved.set(m.accountId, row);
  }
  const pairs = (key) => [...moved].map(([id, row]) => [id, toPaisa(row[key])]);
  return { accounts: pairs('net'), accountsIn: pairs('in'), accountsOut: pairs('out') };
}

// The year's latest cash count.
function lastCount(books) {
  const counted = books.cashDays.filter((d) => d && d.counted !== undefined && d.date)
    .sort((a, b) => (a.date < b.date ? 1 : a.date > b.date ? -1 : 0))[0];
  return counted ? { date: counted.date, counted: num(counted.counted) } : null;
}

// The customer a sale is with, as the due's age finds it.
function customerOf(sale, byId, byName) {
  const id = sale.customerId;
  return id !== undefined && id !== null && id !== '' ? byId.get(id) : byName.get(sale.customer);
}

// For each owing customer whose due the working sales' unpaid rests do not
// cover: the year's unpaid rests, newest first, until they do, and the
// year's first sale with nothing unpaid (the due's age falls back on it).
function carriedRestsOf(doc, closedSales, openSales) {
  const owing = doc.customers.filter((c) => c && num(c.due) > 0);
  const byId = new Map();
  const byName = new Map();
  for (const c of owing) {
    if (!byId.has(c.id)) byId.set(c.id, c);
    if (!byName.has(c.name)) byName.set(c.name, c);
  }
  const left = new Map(owing.map((c) => [c, num(c.due)]));
  for (const s of openSales) {
    const c = s && customerOf(s, byId, byName);
    if (c) left.set(c, left.get(c) - Math.max(0, num(s.total) - num(s.paid)));
  }
  const salesOf = new Map();
  for (const s of closedSales) {
    const c = s && customerOf(s, byId, byName);
    if (!c) continue;
    if (!salesOf.has(c)) salesOf.set(c, []);
    salesOf.get(c).push(s);
  }
  const rests = [];
  for (const [c, sales] of salesOf) {
    let owed = left.get(c);
    if (owed < 0.005) continue;
    sales.sort((a, b) => (a.date < b.date ? 1 : a.date > b.date ? -1 : 0));
    const who = { customerId: c.id, customer: c.name };
    for (const s of sales) {
      const rest = Math.max(0, num(s.total) - num(s.paid));
      if (!rest) continue;
      rests.push({ ...who, date: s.date, rest });
      owed -= rest;
      if (owed < 0.005) break;
    }
    if (owed >= 0.005) rests.push({ ...who, date: sales[sales.length - 1].date, rest: 0 });
  }
  return rests;
}

// A return whose bill goes into another year's archive than the return
// itself (a later one, or the working books) keeps a copy of that bill's
// record (a sale's with its cost), so that the return still counts with its
// bill's party, product and cost wherever it is read. `sources` maps the
// closing bills' ids to [record, year index]; `year` is the return's (none
// for the working books).
function stampedReturn(r, year, sources, costs) {
  const found = r && !r.closedSource && sources.get(returnSourceId(r));
  if (!found || found[1] === year) return r;
  const copy = { ...found[0] };
  if (r.type === 'sale' && typeof copy.cost !== 'number') copy.cost = costs.sale.get(found[0]) ?? 0;
  return { ...r, closedSource: copy };
}

// The year's sales and sale returns with their cost kept on them, so that a
// period of the closed year shows its profit from the archive alone.
function withCosts(closed, costs) {
  const sales = closed.sales.map((s) => (s && typeof s.cost !== 'number' && costs.sale.has(s) ? { ...s, cost: costs.sale.get(s) } : s));
  const returns = closed.returns.map((r) => (r && costs.saleReturn.has(r) ? { ...r, cost: costs.saleReturn.get(r) } : r));
  return { sales, returns };
}

const COUNTED = ['sales', 'purchases', 'payments', 'expenses', 'returns', 'cashDays', 'transfers', 'stockMoves', 'stockCounts'];

// Works out the close of years of the document as it stands, oldest first,
// the first of them the oldest open one: each year's entry and archive, and
// the working document after them all (nothing put in place). Everything is
// worked out once on the books as they are; costs in steps, so that the
// page stays free between them.
export async function planCloses(ranges, closedOn) {
  const doc = state();
  const states = await costStatesAt(ranges.map((r) => r.to));
  const costs = costBook();
  const sales = salesLookup(doc);
  const last = ranges[ranges.length - 1];
  const within = inside({ from: ranges[0].from, to: last.to });
  const years = ranges.map((range) => yearRecords(doc, range));
  const sources = new Map();
  years.forEach((closed, i) => {
    for (const r of [...closed.sales, ...closed.purchases]) if (r) sources.set(r.id, [r, i]);
  });
  const plans = [];
  for (const [i, range] of ranges.entries()) {
    const closed = years[i];
    const after = (s) => s && typeof s.date === 'string' && s.date > range.to;
    const later = [...doc.sales.filter(after), ...openingDuesAsSales((doc.openingDues || []).filter(after))];
    const entry = yearEntry(doc, sales, range, closed, later, states[i], closedOn);
    const kept = withCosts(closed, costs);
    kept.returns = kept.returns.map((r) => stampedReturn(r, i, sources, costs));
    plans.push({ entry, archived: { kind: 'closed-year', from: range.from, to: range.to, closedOn, entry, ...closed, ...kept } });
    await nextTask();
  }
  const working = { ...doc, closedYears: [...closedYears(doc), ...plans.map((p) => p.entry)] };
  for (const key of DATED_LISTS) working[key] = (doc[key] || []).filter((r) => !within(r));
  working.returns = working.returns.map((r) => stampedReturn(r, -1, sources, costs));
  return { plans, working };
}

// One year's entry in `closedYears`: what the working books' figures need
// of its records (`closed`); `later` are the sales after it.
function yearEntry(doc, sales, range, closed, later, costStates, closedOn) {
  const books = { ...doc, ...closed };
  const f = shopFigures(books);
  const p = profitFigures(books, sales);
  return {
    from: range.from, to: range.to, archive: archiveName(range), closedOn,
    counts: Object.fromEntries(COUNTED.map((k) => [k, closed[k].length])),
    bills: { sales: billHeads(closed.sales).length, purchases: billHeads(closed.purchases).length, quotes: (closed.quotes || []).length },
    totals: {
      salesTotal: f.salesTotal, salesReceived: f.salesReceived, purchasesTotal: f.purchasesTotal,
      purchasesPaid: f.purchasesPaid, expensesTotal: f.expensesTotal,
      sales: p.sales, returned: p.returned, cost: p.cost, expenses: p.expenses, adjustments: p.adjustments,
    },
    productSales: productSales(books),
    expenseCategories: [...expenseTotals(closed.expenses)],
    profitRows: {
      product: profitRows(books, sales, ['fabricId', 'fabric'], (s) => JSON.stringify([s.fabricId ?? null, s.fabric ?? null])),
      customer: profitRows(books, sales, ['customerId', 'customer'], (s) => JSON.stringify([s.customerId ?? null, s.customer ?? null])),
      month: profitRows(books, sales, ['date'], (s) => JSON.stringify([`${(s.date || '').slice(0, 7)}-01`]),
        (r) => JSON.stringify([`${(r.date || '').slice(0, 7)}-01`])),
    },
    ...accountsMoved(doc, books),
    lastCount: lastCount(closed),
    rests: carriedRestsOf(doc, [...closed.sales, ...openingDuesAsSales(closed.openingDues)], later),
    // By key, so that the same year closed again gives the same archive.
    costs: [...costStates].sort((a, b) => (String(a[0]) < String(b[0]) ? -1 : String(a[0]) > String(b[0]) ? 1 : 0)),
  };
}

// The close of one year (see planCloses): its entry and archive, and the
// working document after it.
export async function planClose(range, closedOn) {
  const { plans, working } = await planCloses([range], closedOn);
  return { ...plans[0], working };
}

// The working document with the latest closed year's archive brought back:
// its records in their lists (after the working ones, being older), returns
// whose bill is back without their copy of it, and the year forgotten.
export function reopened(doc, archived) {
  const latest = latestClosedYear(doc);
  if (!latest || archived.from !== latest.from || archived.to !== latest.to) {
    throw new Error('শুধু সর্বশেষ বন্ধ করা বছরটি আবার খোলা যায়');
  }
  const next = { ...doc, closedYears: closedYears(doc).filter((y) => y !== latest) };
  for (const key of DATED_LISTS) next[key] = (doc[key] || []).concat(Array.isArray(archived[key]) ? archived[key] : []);
  const back = new Set([...next.sales, ...next.purchases].map((r) => r && r.id));
  next.returns = next.returns.map((r) => {
    if (!r || !r.closedSource || !back.has(returnSourceId(r))) return r;
    const rest = { ...r };
    delete rest.closedSource;
    return rest;
  });
  return next;
}

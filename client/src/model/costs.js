// Each product's average purchase cost moves with its purchases: the stock
// on hand at its average plus the units bought at their rate, over the units
// then held. A sale costs its units at the average of its moment; a sale made
// here keeps that figure as `cost`, and an older sale without it gets the
// same figure by replaying the product's history in date order (on one day,
// in the order the records were made, where their ids tell it). Stock held
// before the first recorded purchase (what the product form entered) counts
// at the product's buy rate: the rate kept in `openingRate` when the first
// purchase replaced it, or the buy rate itself while the product has no
// purchase; for products bought before that rate was kept, the first
// purchase's rate, the nearest figure the records hold.
//
// Stock moved to another store leaves its product at the average of its
// moment and comes into the product of the other store at that cost (the
// move's line keeps it as `cost`); a count's difference leaves (a shortage)
// or comes into (a surplus) the stock at the average, and its line keeps
// that value (`value`, less than 0 for a loss), which the profit counts.

import { nextTask } from '../core/helpers.js';
import { num, sum } from '../core/numbers.js';
import { state } from './document.js';
import { productLabel } from './labels.js';
import { returnSourceId } from './returns.js';
import { carriedCosts, carriedTotals } from './years.js';

// The rate at which the stock entered with the product form is valued; kept
// once, just before the first purchase of the product replaces its buy rate.
export function keepOpeningRate(product) {
  if (product.openingRate !== undefined) return;
  if (state().purchases.some((p) => p && (p.fabricId ? p.fabricId === product.id : p.fabric === productLabel(product)))) return;
  product.openingRate = num(product.buyRate);
}

// Runs the steps of a generator (see costBookSteps) to their end at once;
// gives what it returns.
function runSteps(steps) {
  for (;;) {
    const step = steps.next();
    if (step.done) return step.value;
  }
}

// How many records or products one step of the cost workings takes on.
const COST_STEP = 5000;

// The events of every product, grouped by product: purchases, purchase
// returns, sales and sale returns, oldest first. On one day, the records made
// here go in the order they were made (the moment in their id); records
// without it (the sample's, hand-made or imported ones) keep their places:
// purchases, then their returns, then sales, then theirs; within a list, as
// recorded.
function productEvents(books = state()) {
  return runSteps(productEventSteps(books));
}

// productEvents in steps: it yields after every COST_STEP records.
function* productEventSteps(books) {
  const ids = new Set(state().fabrics.map((f) => f && f.id));
  const byLabel = new Map();
  for (const f of state().fabrics) if (f && !byLabel.has(productLabel(f))) byLabel.set(productLabel(f), f.id);
  const keyOf = (r) => (r.fabricId && ids.has(r.fabricId) ? r.fabricId : r.fabricId || byLabel.get(r.fabric) || `label:${r.fabric}`);
  const groups = new Map();
  const add = (key, event) => {
    let list = groups.get(key);
    if (!list) groups.set(key, (list = []));
    event.seq = list.length;
    list.push(event);
  };
  const sources = new Map();
  for (let i = books.purchases.length - 1; i >= 0; i--) {
    const p = books.purchases[i];
    if (!p) continue;
    const key = keyOf(p);
    sources.set(p.id, { kind: 'purchase', key, record: p });
    add(key, { date: p.date || '', rank: 0, kind: 'purchase', record: p, units: num(p.yards) });
    if (i % COST_STEP === 0) yield;
  }
  for (let i = books.sales.length - 1; i >= 0; i--) {
    const s = books.sales[i];
    if (!s) continue;
    const key = keyOf(s);
    sources.set(s.id, { kind: 'sale', key, record: s });
    add(key, { date: s.date || '', rank: 2, kind: 'sale', record: s, units: num(s.yards) });
    if (i % COST_STEP === 0) yield;
  }
  for (const event of stockEvents(books)) add(keyOf(event.line), event);
  const returns = books.returns || [];
  for (let i = returns.length - 1; i >= 0; i--) {
    const r = returns[i];
    const source = r && (sources.get(returnSourceId(r)) || closedSourceOf(r, keyOf));
    if (!source) continue;
    add(source.key, {
      date: r.date || '', rank: source.kind === 'sale' ? 3 : 1, kind: `${source.kind}Return`,
      record: r, source: source.record, units: num(r.yards),
    });
  }
  let sorted = 0;
  for (const list of groups.values()) {
    list.sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : a.rank - b.rank || a.seq - b.seq));
    orderDaysByMoment(list);
    sorted += list.length;
    if (sorted >= COST_STEP) {
      sorted = 0;
      yield;
    }
  }
  return groups;
}

// The events of the stock moves and counts of `books`, each with the line
// (`line.fabricId`) whose product it moves: a move's line out of its
// product and into the other store's (`toFabricId`), a count's difference.
function stockEvents(books) {
  const events = [];
  const moves = books.stockMoves || [];
  for (let i = moves.length - 1; i >= 0; i--) {
    const m = moves[i];
    for (const line of (m && Array.isArray(m.lines) ? m.lines : [])) {
      if (!line || !(num(line.yards) > 0)) continue;
      const base = { date: m.date || '', rank: 4, record: m, units: num(line.yards), cost: line.cost };
      events.push({ ...base, kind: 'moveOut', line });
      events.push({ ...base, kind: 'moveIn', line: { fabricId: line.toFabricId } });
    }
  }
  const counts = books.stockCounts || [];
  for (let i = counts.length - 1; i >= 0; i--) {
    const c = counts[i];
    for (const line of (c && Array.isArray(c.lines) ? c.lines : [])) {
      if (line && num(line.diff) !== 0) events.push({ date: c.date || '', rank: 4, kind: 'adjust', record: c, line, units: num(line.diff) });
    }
  }
  return events;
}

// A return whose bill went into a closed year's archive keeps a copy of that
// bill's record (`closedSource`, with a sale's cost) for its cost and party.
function closedSourceOf(r, keyOf) {
  const record = r.closedSource;
  if (!record || typeof record !== 'object') return undefined;
  return { kind: r.type === 'purchase' ? 'purchase' : 'sale', key: keyOf(record), record };
}

// The moment a record was made, from an id as uid() makes it (prefix, the
// time in base 36, random characters); undefined for any other id.
const ID_MOMENT = /^[A-Za-z]+-([0-9a-z]{6,9})-[0-9a-z]{1,5}$/;
const FIRST_MOMENT = Date.UTC(2000, 0, 1);
const LAST_MOMENT = Date.UTC(2200, 0, 1);

export function idMoment(id) {
  const m = typeof id === 'string' ? ID_MOMENT.exec(id) : null;
  if (!m) return undefined;
  const moment = parseInt(m[1], 36);
  return moment >= FIRST_MOMENT && moment < LAST_MOMENT ? moment : undefined;
}

// Within each day of a product's events (sorted by date, kind, then as
// recorded), the events whose records carry the moment they were made are
// put in the order made, in the places such events hold; the others stay.
// Records of one moment keep their order.
function orderDaysByMoment(list) {
  for (let start = 0, end; start < list.length; start = end) {
    for (end = start + 1; end < list.length && list[end].date === list[start].date;) end++;
    if (end - start < 2) continue;
    const places = [];
    const timed = [];
    for (let i = start; i < end; i++) {
      const moment = idMoment(list[i].record.id);
      if (moment === undefined) continue;
      places.push(i);
      timed.push({ moment, event: list[i] });
    }
    if (timed.length < 2) continue;
    timed.sort((a, b) => a.moment - b.moment);
    places.forEach((at, k) => {
      list[at] = timed[k].event;
    });
  }
}

// Where a product's replay starts: the units held, their value and the
// average cost at the end of the last closed year when one is closed (its
// records are in the archive); else the stock held before the first
// recorded event, at the opening rate.
function replayStart(product, events, carried) {
  if (carried) return { units: num(carried.units), value: num(carried.value), average: num(carried.average) };
  let held = num(product && product.yards);
  for (const e of events) {
    if (e.kind === 'purchase' || e.kind === 'saleReturn' || e.kind === 'moveIn' || e.kind === 'adjust') held -= e.units;
    else held += e.units;
  }
  let openingRate;
  if (product && typeof product.openingRate === 'number') openingRate = product.openingRate;
  else {
    const first = events.find((e) => e.kind === 'purchase');
    openingRate = first ? num(first.record.rate) : num(product && product.buyRate);
  }
  const units = Math.max(0, held);
  return { units, value: units * openingRate, average: openingRate };
}

// Replays one product's events (all of them, or those up to and including
// the day `upto`). Gives the average cost at the end, each sale's cost and
// each sale return's cost (its units at the unit cost of the sale it undoes),
// and the units and value held at the end.
function replayCosts(product, events, upto, carried) {
  let { units, value, average } = replayStart(product, events, carried);
  const soldCost = new Map();
  const returnCost = new Map();
  for (const e of events) {
    if (upto !== undefined && e.date > upto) break;
    if (e.kind === 'purchase') {
      const rate = num(e.record.rate);
      if (units <= 0) {
        units = e.units;
        value = e.units * rate;
      } else {
        units += e.units;
        value += e.units * rate;
      }
      average = units > 0 ? value / units : rate;
    } else if (e.kind === 'sale') {
      const stored = e.record.cost;
      const cost = typeof stored === 'number' && Number.isFinite(stored) ? stored : e.units * average;
      soldCost.set(e.record, cost);
      units -= e.units;
      value = units > 0 ? value - e.units * average : 0;
    } else if (e.kind === 'saleReturn') {
      const soldUnits = num(e.source.yards);
      const closedCost = e.source === e.record.closedSource && typeof e.source.cost === 'number' ? e.source.cost : undefined;
      const unitCost = soldUnits ? (soldCost.has(e.source) ? soldCost.get(e.source) : closedCost ?? soldUnits * average) / soldUnits : average;
      returnCost.set(e.record, e.units * unitCost);
      units += e.units;
      value += e.units * unitCost;
      average = units > 0 ? value / units : average;
    } else if (e.kind === 'moveIn') {
      // At the cost it left the other store at.
      const cost = typeof e.cost === 'number' && Number.isFinite(e.cost) ? e.cost : e.units * average;
      if (units <= 0) {
        units = e.units;
        value = cost;
      } else {
        units += e.units;
        value += cost;
      }
      average = units > 0 ? value / units : average;
    } else if (e.kind === 'adjust' && e.units > 0) {
      // Found on the shelf: at the average, which stays.
      value = units > 0 ? value + e.units * average : (units + e.units) * average;
      units += e.units;
    } else if (e.kind === 'adjust') {
      units += e.units;
      value = units > 0 ? value + e.units * average : 0;
    } else {
      units -= e.units;
      value = units > 0 ? value - e.units * average : 0;
    }
  }
  return { average, soldCost, returnCost, units, value };
}

// The cost of selling `units` of a product on `day`: at its average cost then.
export function saleCost(product, units, day) {
  const label = productLabel(product);
  const mine = (r) => r && (r.fabricId ? r.fabricId === product.id : r.fabric === label);
  const books = {
    purchases: state().purchases.filter(mine), sales: state().sales.filter(mine), returns: state().returns || [],
    stockMoves: state().stockMoves || [], stockCounts: state().stockCounts || [],
  };
  const events = productEvents(books).get(product.id) || [];
  return units * replayCosts(product, events, day, carriedCosts(state()).get(product.id)).average;
}

let costCache = null;

// Every sale's cost and every sale return's cost, for the whole document.
// Worked out again only when the document has changed in a way that moves
// them (records added, stock or buy rates edited).
function costBookKey() {
  return [state().sales.length, state().purchases.length, (state().returns || []).length, state().fabrics.length,
    (state().stockMoves || []).length, (state().stockCounts || []).length,
    (state().closedYears || []).length,
    sum(state().fabrics, (f) => f && num(f.yards) + num(f.buyRate) * 7 + num(f.openingRate) * 13)].join('|');
}

// Whether costBook() has its figures for the document as it is.
function costBookFresh() {
  return Boolean(costCache && costCache.state === state() && costCache.key === costBookKey());
}

export function costBook() {
  return costBookFresh() ? costCache : runSteps(costBookSteps());
}

// The cost book worked out in steps of about COST_STEP records each.
function* costBookSteps() {
  const doc = state();
  const key = costBookKey();
  const products = new Map(doc.fabrics.map((f) => [f && f.id, f]));
  const carried = carriedCosts(doc);
  const saleCostMap = new Map();
  const returnCostMap = new Map();
  let replayed = 0;
  for (const [id, events] of yield* productEventSteps(doc)) {
    const { soldCost: sc, returnCost: rc } = replayCosts(products.get(id), events, undefined, carried.get(id));
    for (const [k, v] of sc) saleCostMap.set(k, v);
    for (const [k, v] of rc) returnCostMap.set(k, v);
    replayed += events.length;
    if (replayed >= COST_STEP) {
      replayed = 0;
      yield;
    }
  }
  costCache = { state: doc, key, sale: saleCostMap, saleReturn: returnCostMap };
  return costCache;
}

// The cost book worked out a step per task, so that the page stays free
// between steps. Should the document change meanwhile, the workings start
// again on it.
export async function costBookSoon() {
  while (!costBookFresh()) {
    const steps = costBookSteps();
    const doc = state();
    while (state() === doc && !steps.next().done) await nextTask();
  }
}

// Each product's units, value and average cost at the close of each of
// `days`, by the key its events are grouped under (one Map per day),
// worked out in steps (a task each) so that the page stays free: where the
// years being closed hand over to the next.
export async function costStatesAt(days) {
  const doc = state();
  const key = costBookKey();
  const steps = productEventSteps(doc);
  let step = steps.next();
  while (!step.done) {
    await nextTask();
    step = steps.next();
  }
  const products = new Map(doc.fabrics.map((f) => [f && f.id, f]));
  const carried = carriedCosts(doc);
  const states = days.map(() => new Map());
  // The cost book comes out of the same replay when it is not known yet.
  const book = costBookFresh() ? null : { state: doc, key, sale: new Map(), saleReturn: new Map() };
  let replayed = 0;
  for (const [id, events] of step.value) {
    const product = products.get(id);
    days.forEach((day, i) => {
      const { units, value, average } = replayCosts(product, events, day, carried.get(id));
      states[i].set(id, { units, value, average });
    });
    if (book) {
      const { soldCost, returnCost } = replayCosts(product, events, undefined, carried.get(id));
      for (const [k, v] of soldCost) book.sale.set(k, v);
      for (const [k, v] of returnCost) book.saleReturn.set(k, v);
    }
    replayed += events.length * (days.length + 1);
    if (replayed >= COST_STEP) {
      replayed = 0;
      await nextTask();
    }
  }
  if (book && state() === doc) costCache = book;
  return states;
}

// A lookup of sales by id over the document's sales and those of `books`
// (a period's, which may hold a closed year's): built once per call of the
// figures below, or handed in by whoever calls them many times.
export function salesLookup(books) {
  const byId = new Map();
  for (const s of state().sales) if (s) byId.set(s.id, s);
  if (books !== state()) for (const s of books.sales) if (s && !byId.has(s.id)) byId.set(s.id, s);
  return byId;
}

// The figures of profit on cost for the records of a period (`books`, the
// document's lists narrowed to it): sales, sale returns, the cost of the
// goods sold (sales' cost less the cost of the goods returned), gross profit
// and, less the expenses, net profit.
export function profitFigures(books, salesById = salesLookup(books)) {
  const costs = costBook();
  const saleReturns = (books.returns || []).filter((r) => r && (salesById.has(returnSourceId(r)) || (r.type === 'sale' && r.closedSource)));
  const sales = sum(books.sales, (s) => s.total);
  const returned = sum(saleReturns, (r) => r.amount);
  // A closed year's records (read from its archive) keep their cost.
  const cost = sum(books.sales, (s) => costs.sale.get(s) ?? s.cost) - sum(saleReturns, (r) => costs.saleReturn.get(r) ?? r.cost);
  const adjustments = stockAdjustments(books);
  const closed = books === state() ? carriedTotals(books) : null;
  const all = closed ? {
    sales: sales + closed.sales, returned: returned + closed.returned, cost: cost + closed.cost,
    expenses: sum(books.expenses, (e) => e.amount) + closed.expenses, adjustments: adjustments + closed.adjustments,
  } : { sales, returned, cost, expenses: sum(books.expenses, (e) => e.amount), adjustments };
  const gross = all.sales - all.returned - all.cost;
  return { ...all, gross, net: gross - all.expenses + all.adjustments, saleReturns };
}

// What the stock counts of `books` found short (less than 0) or over,
// valued at the average cost of their day.
export function stockAdjustments(books) {
  let total = 0;
  for (const c of books.stockCounts || []) for (const line of (c && Array.isArray(c.lines) ? c.lines : [])) total += num(line && line.value);
  return total;
}

// Sales, returns, cost and profit grouped by `keyOf(sale)`: each sale return
// counts with the sale it undoes (by product, by customer), or with its own
// day (by month, `returnKeyOf`). `closedRows`, for all time: closed years'
// rows ({ sales, returned, cost } with the fields `keyOf` reads); `sales`,
// the lookup of sales by id (salesLookup).
export function profitBy(books, keyOf, returnKeyOf, { closedRows = [], sales = salesLookup(books) } = {}) {
  const costs = costBook();
  const rows = new Map();
  const row = (key) => {
    let r = rows.get(key);
    if (!r) rows.set(key, (r = { key, sales: 0, returned: 0, cost: 0 }));
    return r;
  };
  for (const s of books.sales) {
    if (!s) continue;
    const r = row(keyOf(s));
    r.sales += num(s.total);
    r.cost += num(costs.sale.get(s) ?? s.cost);
  }
  for (const ret of books.returns || []) {
    const sale = ret && (sales.get(returnSourceId(ret)) || (ret.type === 'sale' ? ret.closedSource : undefined));
    if (!sale) continue;
    const r = row(returnKeyOf ? returnKeyOf(ret) : keyOf(sale));
    r.returned += num(ret.amount);
    r.cost -= num(costs.saleReturn.get(ret) ?? ret.cost);
  }
  for (const c of closedRows) {
    const r = row(keyOf(c));
    r.sales += num(c.sales);
    r.returned += num(c.returned);
    r.cost += num(c.cost);
  }
  for (const r of rows.values()) r.profit = r.sales - r.returned - r.cost;
  return Array.from(rows.values());
}

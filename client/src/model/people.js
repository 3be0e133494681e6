// The shop's people (owner, manager, salesman), what each role may do, and
// which of those things a change of the books does. Until the owner has a
// PIN the books have no people in force and everything is open to whoever
// sits at the counter.

import { toPaisa } from '../core/numbers.js';

export const ROLES = [['owner', 'মালিক'], ['manager', 'ম্যানেজার'], ['salesman', 'বিক্রয়কর্মী']];

export function roleName(role) {
  return (ROLES.find(([id]) => id === role) || ROLES[2])[1];
}

// What each role may do beyond selling, collecting, spending up to the limit
// and keeping the products and parties lists (which every role may): true,
// or 'ask' for the owner's PIN on the spot; anything else it may not.
const OWNER_ONLY = ['people', 'backup', 'closeYear', 'delete'];
const MANAGED = ['settings', 'import', 'profit', 'purchase', 'return', 'belowCost', 'backdate', 'overLimit', 'stockMove',
  'stockCount'];
export const ACTIONS = [...OWNER_ONLY, ...MANAGED];

const ROLE_TABLE = {
  owner: Object.fromEntries(ACTIONS.map((a) => [a, true])),
  manager: Object.fromEntries(MANAGED.map((a) => [a, true])),
  salesman: { purchase: 'ask', return: 'ask', belowCost: 'ask', overLimit: 'ask' },
};

// 'yes', 'ask' or 'no': whether `role` may do `action`.
export function may(role, action) {
  const rule = (ROLE_TABLE[role] || ROLE_TABLE.salesman)[action];
  if (rule === true) return 'yes';
  return rule === 'ask' ? 'ask' : 'no';
}

// What a change that needs a permission did, as the refusal or the owner's
// question names it.
export const ACTION_TEXT = {
  people: 'লোকজন ও পিন বদলানো',
  backup: 'ব্যাকআপ থেকে ফেরানো',
  closeYear: 'বছর সমাপ্ত করা বা খোলা',
  delete: 'মুছে ফেলা',
  settings: 'সেটিংস বদলানো',
  import: 'ইমপোর্ট',
  profit: 'লাভ দেখা',
  purchase: 'ক্রয়',
  return: 'ফেরত/বাতিল',
  belowCost: 'ক্রয়মূল্যের নিচে বিক্রয়',
  backdate: 'আজকের আগের তারিখে হিসাব',
  overLimit: 'সীমার বেশি খরচ',
  stockMove: 'স্টক স্থানান্তর',
  stockCount: 'স্টক গণনা',
};

export function people(doc) {
  return Array.isArray(doc.people) ? doc.people.filter((p) => p && p.id && !p.removed) : [];
}

export function personWithId(doc, id) {
  return people(doc).find((p) => p.id === id) || null;
}

// Whether people are in force: the owner has set a PIN.
export function peopleInForce(doc) {
  return people(doc).some((p) => p.role === 'owner' && p.pin && p.pin.hash);
}

// The people who may take a turn at the counter: those with a PIN.
export function counterPeople(doc) {
  return people(doc).filter((p) => p.pin && p.pin.hash);
}

export const DEFAULT_IDLE_MINUTES = 15;

// The idle time (minutes) after which the counter locks.
export function idleMinutes(doc) {
  const m = Number(doc.settings && doc.settings.idleMinutes);
  return Number.isFinite(m) && m >= 1 ? m : DEFAULT_IDLE_MINUTES;
}

// The most a salesman may spend in one expense without the owner (taka).
export function expenseLimit(doc) {
  const n = Number(doc.settings && doc.settings.staffExpenseLimit);
  return Number.isFinite(n) && n >= 0 ? n : 0;
}

// The settings that belong to the people card, and so to the owner.
export const PEOPLE_SETTINGS = ['idleMinutes', 'staffExpenseLimit'];

const WHOLE_DOCUMENT = { restore: 'backup', close: 'closeYear', reopen: 'closeYear', import: 'import' };

// The actions a change of the books needs (see model/activity.js for
// `changes`), each once, in the order of ACTIONS. `day` is today.
export function actionsNeeded(changes, doc, day) {
  const needed = new Set();
  if (WHOLE_DOCUMENT[changes.event]) needed.add(WHOLE_DOCUMENT[changes.event]);
  const products = new Map((doc.fabrics || []).map((p) => [p && p.id, p]));
  for (const { list, record } of changes.added) {
    if (list === 'purchases') needed.add('purchase');
    if (list === 'returns') needed.add('return');
    if (list === 'stockMoves') needed.add('stockMove');
    if (list === 'stockCounts') needed.add('stockCount');
    if (list === 'sales' && belowCost(record, products)) needed.add('belowCost');
    if (list === 'expenses' && toPaisa(record.amount) > toPaisa(expenseLimit(doc))) needed.add('overLimit');
  }
  for (const { list, after } of changes.changed) {
    if (list === 'purchases') needed.add('purchase');
    if (list === 'sales' && belowCost(after, products)) needed.add('belowCost');
    if (list === 'expenses' && toPaisa(after.amount) > toPaisa(expenseLimit(doc))) needed.add('overLimit');
  }
  // A quotation is changed only when it becomes a sale (the sale itself is
  // dated today): that is no entry of an earlier day.
  const dated = changes.changed.filter((c) => c.list !== 'quotes').map((c) => ({ list: c.list, record: c.after }));
  for (const { list, record } of [...changes.added, ...dated]) {
    if (list === 'people') needed.add('people');
    if (record && typeof record.date === 'string' && /^\d{4}-\d{2}-\d{2}$/.test(record.date) && record.date < day) needed.add('backdate');
  }
  // A held bill taken up again or dropped is set aside work, not the books.
  const removed = changes.removed.filter((c) => c.list !== 'heldBills');
  if (removed.length) needed.add(removed.some((c) => c.list === 'people') ? 'people' : 'delete');
  if (changes.settings) {
    for (const key of Object.keys(changes.settings.after)) needed.add(PEOPLE_SETTINGS.includes(key) ? 'people' : 'settings');
  }
  return ACTIONS.filter((a) => needed.has(a));
}

function belowCost(sale, products) {
  const product = sale && products.get(sale.fabricId);
  return Boolean(product) && toPaisa(sale.rate) < toPaisa(product.buyRate);
}

// What `role` may do of the change: the actions refused, and those that
// need the owner's PIN.
export function verdict(role, actions) {
  return {
    refused: actions.filter((a) => may(role, a) === 'no'),
    ask: actions.filter((a) => may(role, a) === 'ask'),
  };
}

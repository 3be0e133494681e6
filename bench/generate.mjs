// Writes the benchmark documents: a busy hardware shop's data document over
// five years, shaped exactly as the client keeps it (every collection, the
// record fields in the order the operations build them, Bengali names and
// notes, newest records first), and the same shop scaled to the host's sizes.
// Deterministic: the same arguments give the same bytes on every machine.
//
//   node bench/generate.mjs [--out DIR] [--tiny]
//
//   DIR/shop-5y.json     6 stores, 2,000 products, 800 customers, 150 suppliers,
//                        20,000 purchases, 60,000 sales, 15,000 payments,
//                        6,000 expenses (about 15 to 25 MB); six money
//                        accounts, with bKash sales and collections carrying
//                        TrxIDs, bank payments and expenses, a transfer about
//                        every week and some 450 cheques (pending, cleared,
//                        bounced)
//   DIR/shop-1mb.json    the shop scaled down to exactly 1,000,000 bytes
//   DIR/shop-30mib.json  the shop scaled up to exactly 31,457,280 bytes (the
//                        host's body limit)
// --tiny: one hundredth of the five years, 64 KiB and 256 KiB host documents,
// for a quick run. The host documents end in a few spaces to reach their exact
// size (the busy shop's document has none).
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const FULL = {
  godowns: 6,
  fabrics: 2000,
  customers: 800,
  suppliers: 150,
  purchases: 20000,
  sales: 60000,
  payments: 15000,
  expenses: 6000,
};

// The five years end on this day; nothing depends on the day the script runs.
const LAST_DAY = Date.UTC(2026, 8, 30);
const DAYS = 5 * 365 + 1;
const DAY_MS = 86400000;

// mulberry32: a small, fast generator with a fixed sequence for a seed.
function generator(seed) {
  let a = seed >>> 0;
  const next = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const int = (lo, hi) => lo + Math.floor(next() * (hi - lo + 1));
  const pick = (list) => list[Math.floor(next() * list.length)];
  return { next, int, pick };
}

const FIRST_NAMES = [
  'আব্দুল', 'মোহাম্মদ', 'রফিকুল', 'শফিকুল', 'জাহিদ', 'কামরুল', 'নাসির', 'সাইফুল', 'মাহবুব', 'আনোয়ার',
  'হাবিবুর', 'মিজানুর', 'আমিনুল', 'তরিকুল', 'জসিম', 'রাশেদ', 'ফারুক', 'সোহেল', 'মনির', 'আলমগীর',
  'রুবিনা', 'নাসরিন', 'শাহনাজ', 'ফাতেমা', 'সালমা', 'রহিমা',
];
const LAST_NAMES = [
  'ইসলাম', 'রহমান', 'হোসেন', 'আহমেদ', 'উদ্দিন', 'আলী', 'মিয়া', 'সরকার', 'প্রামানিক', 'মন্ডল',
  'শেখ', 'চৌধুরী', 'খান', 'বিশ্বাস', 'তালুকদার', 'হক',
];
const FIRM_WORDS = [
  'রহমান', 'নিউ হোম', 'বগুড়া', 'উত্তরা', 'সোনালী', 'মেঘনা', 'যমুনা', 'পদ্মা', 'করতোয়া', 'আল-আমিন',
  'মদিনা', 'ভাই ভাই', 'মা-বাবা', 'নূর', 'সততা', 'বন্ধু', 'আদর্শ', 'প্রগতি',
];
const FIRM_KINDS = ['কনস্ট্রাকশন', 'বিল্ডার্স', 'এন্টারপ্রাইজ', 'ট্রেডার্স', 'হার্ডওয়্যার', 'স্যানিটারি', 'ইলেকট্রিক'];
const PLACES = [
  'সাতমাথা, বগুড়া', 'শেরপুর রোড, বগুড়া', 'নবাবপুর, ঢাকা', 'খাতুনগঞ্জ, চট্টগ্রাম', 'সাহেব বাজার, রাজশাহী',
  'স্টেশন রোড, রংপুর', 'বড় বাজার, নওগাঁ', 'থানা রোড, জয়পুরহাট', 'নিউ মার্কেট, দিনাজপুর', 'কাচারি বাজার, সিরাজগঞ্জ',
];
const CUSTOMER_TYPES = ['খুচরা ক্রেতা', 'ঠিকাদার', 'মিস্ত্রি', 'নির্মাণ প্রতিষ্ঠান', 'ডিলার', 'অন্যান্য'];
const STORE_NAMES = [
  'প্রধান হার্ডওয়্যার দোকান', 'নির্মাণসামগ্রী গুদাম', 'শেরপুর শাখা', 'নন্দীগ্রাম শাখা', 'পাইপ ও রং গুদাম',
  'স্টেশন রোড শাখা', 'দুপচাঁচিয়া শাখা', 'উত্তর গুদাম',
];

// Product kinds: category, code stem, Bengali name pattern with a size, sizes,
// brands, and the price range of one unit.
const PRODUCT_KINDS = [
  ['পাওয়ার টুলস', 'DRILL', 'ড্রিল {} ওয়াট', ['৫০০', '৬৫০', '৮০০', '১০৫০'], ['ProDrive', 'Bosch', 'Makita', 'Ingco'], 3500, 9000],
  ['পাওয়ার টুলস', 'GRIND', 'গ্রাইন্ডার {} মিমি', ['১০০', '১১৫', '১২৫'], ['Bosch', 'Dewalt', 'Ingco'], 2800, 7500],
  ['হাতিয়ার', 'HAMMER', 'হাতুড়ি {} গ্রাম', ['২৫০', '৪৫০', '৫৫০', '৭৫০'], ['Stanley', 'Tolsen', 'Total'], 250, 900],
  ['হাতিয়ার', 'SPANNER', 'স্প্যানার {} মিমি', ['৮', '১০', '১২', '১৪', '১৭', '১৯'], ['Taparia', 'Stanley', 'Total'], 90, 450],
  ['পাইপ ও ফিটিংস', 'PIPE', 'পিভিসি পাইপ {} ইঞ্চি', ['½', '¾', '১', '১½', '২', '৩', '৪'], ['AquaLine', 'RFL', 'National', 'Bengal'], 120, 1400],
  ['পাইপ ও ফিটিংস', 'ELBOW', 'এলবো {} ইঞ্চি', ['½', '¾', '১', '১½', '২'], ['RFL', 'National', 'Bengal'], 8, 90],
  ['পাইপ ও ফিটিংস', 'GIPIPE', 'জিআই পাইপ {} ইঞ্চি', ['½', '¾', '১', '১½'], ['Rahim Steel', 'PHP', 'KSRM'], 450, 2200],
  ['রং', 'PAINT', 'প্লাস্টিক রং {} লি.', ['১', '৪', '১০', '১৮'], ['ColorCoat', 'Berger', 'Asian', 'Elite'], 450, 7200],
  ['রং', 'ENAMEL', 'এনামেল রং {} লি.', ['০.৫', '১', '৩.৬'], ['Berger', 'Asian', 'Roxy'], 260, 2400],
  ['তালা', 'LOCK', 'প্যাডলক {} মিমি', ['৩০', '৪০', '৫০', '৬০', '৭০'], ['GuardLock', 'Godrej', 'Link'], 220, 1300],
  ['তালা', 'MORTISE', 'মর্টিস লক {}', ['৩', '৬', '৮'], ['Godrej', 'Doorset', 'Link'], 650, 2600],
  ['স্ক্রু ও নাট-বল্টু', 'SCREW', 'স্ক্রু {} ইঞ্চি', ['½', '¾', '১', '১½', '২', '৩'], ['FixRight', 'Hilti', 'Local'], 2, 12],
  ['স্ক্রু ও নাট-বল্টু', 'BOLT', 'নাট-বল্টু {} মিমি', ['৬', '৮', '১০', '১২', '১৬'], ['FixRight', 'Local'], 4, 40],
  ['বৈদ্যুতিক সরঞ্জাম', 'CABLE', 'তার {} আরএম', ['১.৫', '২.৫', '৪', '৬'], ['BRB', 'Paradise', 'Bizli'], 2200, 9500],
  ['বৈদ্যুতিক সরঞ্জাম', 'SWITCH', 'সুইচ {} গ্যাং', ['১', '২', '৩', '৪'], ['Super Star', 'Walton', 'MK'], 60, 420],
  ['অন্যান্য', 'TAPE', 'টেফলন টেপ {} মি.', ['১০', '১২', '১৫'], ['Local', 'Tolsen'], 10, 40],
];
// Grades that tell apart products of one kind, size and brand.
const GRADES = ['', '', ' হেভি', ' ইকো', ' প্রো', ' এক্সট্রা'];
const COLOR_HEX = ['#16a34a', '#2563eb', '#eab308', '#f97316', '#94a3b8', '#dc2626', '#9333ea', '#0891b2'];

const EXPENSE_KINDS = [
  ['পরিবহন', ['ঢাকা থেকে মালামাল আনার পরিবহন খরচ', 'গুদাম থেকে শাখায় মাল পাঠানো', 'ভ্যান ভাড়া'], ['পিকআপ ভাড়া', 'ট্রাক ভাড়া', '']],
  ['কর্মচারী', ['সাপ্তাহিক মজুরি', 'মাসিক বেতন', 'ঈদ বোনাস'], ['', 'দুই জন কর্মচারী', 'অগ্রিম সমন্বয়']],
  ['দোকান ভাড়া', ['মাসিক দোকান ভাড়া'], ['প্রধান দোকান', 'শাখা দোকান']],
  ['গুদাম ভাড়া', ['মাসিক গুদাম ভাড়া'], ['নির্মাণসামগ্রী গুদাম', '']],
  ['বিদ্যুৎ', ['বিদ্যুৎ বিল', 'জেনারেটরের তেল'], ['প্রিপেইড মিটার', '']],
  ['মেরামত', ['শাটার মেরামত', 'র‍্যাক মেরামত', 'ওজন যন্ত্র সারানো'], ['মিস্ত্রি খরচসহ', '']],
  ['প্যাকেজিং', ['পলিব্যাগ ও দড়ি', 'কার্টন কেনা'], ['', 'পাইকারি দরে']],
  ['অন্যান্য', ['চা-নাস্তা', 'মোবাইল রিচার্জ', 'স্টেশনারি'], ['', 'অতিথি আপ্যায়ন']],
];
const COLLECTION_NOTES = ['নগদ আদায়', 'বিকাশে আদায়', 'চেকে আদায়', 'আংশিক আদায়', 'পুরনো বাকি'];
const PAYMENT_NOTES = ['নগদ পরিশোধ', 'ব্যাংকে জমা', 'চেকে পরিশোধ', 'আংশিক পরিশোধ'];
const CHEQUE_BANKS = ['সোনালী ব্যাংক', 'ইসলামী ব্যাংক', 'ডাচ-বাংলা ব্যাংক', 'ব্র্যাক ব্যাংক', 'জনতা ব্যাংক', 'পূবালী ব্যাংক'];

// The money accounts: the five a document starts with and a second bank.
function shopAccounts(firstDay) {
  const account = (id, name, kind, opening) => ({ id, name, kind, opening, openingDate: opening ? firstDay : '' });
  return [
    account('cash', 'ক্যাশ বাক্স', 'cash', 50000),
    account('bkash', 'বিকাশ', 'wallet', 0),
    account('nagad', 'নগদ ওয়ালেট', 'wallet', 0),
    account('rocket', 'রকেট', 'wallet', 0),
    account('bank', 'ব্যাংক', 'bank', 200000),
    account('AC-dbbl', 'ডাচ-বাংলা ব্যাংক (চলতি)', 'bank', 0),
  ];
}

// The shop over five years, with every collection scaled by `scale` (at least
// one record each). The records are made in date order with running balances,
// as the client's operations would make them, and listed newest first.
export function makeShop(scale = 1, seed = 20211001) {
  const r = generator(seed);
  // The accounts' choices draw from a sequence of their own, so that every
  // other figure is the one the shop had before it used accounts.
  const a = generator(seed + 1);
  const trxId = () => {
    let id = '';
    for (let i = 0; i < 10; i++) id += 'ABCDEFGHJKLMNPQRSTUVWXYZ0123456789'[a.int(0, 33)];
    return id;
  };
  const wallet = () => (a.next() < 0.8 ? 'bkash' : a.pick(['nagad', 'rocket']));
  const count = (key) => Math.max(1, Math.round(FULL[key] * scale));
  const dayOf = (i, n) => LAST_DAY - (DAYS - 1) * DAY_MS + Math.floor(((i + r.next()) / n) * (DAYS - 1)) * DAY_MS;
  const dateText = (ms) => new Date(ms).toISOString().slice(0, 10);
  const idChars = '0123456789abcdefghijklmnopqrstuvwxyz';
  const uid = (prefix, ms) => {
    let tail = '';
    for (let i = 0; i < 5; i++) tail += idChars[r.int(0, 35)];
    return `${prefix}-${(ms + r.int(28800000, 72000000)).toString(36)}-${tail}`;
  };
  const invoice = (prefix, ms, length) => `${prefix}-${new Date(ms).getUTCFullYear()}-${String(length + 100).padStart(3, '0')}`;
  const phone = () => `01${r.int(3, 9)}${String(r.int(0, 99999999)).padStart(8, '0')}`;
  const person = () => `${r.pick(FIRST_NAMES)} ${r.pick(LAST_NAMES)}`;
  const firm = () => (r.next() < 0.15 ? 'মেসার্স ' : '') + `${r.pick(FIRM_WORDS)} ${r.pick(FIRM_KINDS)}`;

  const godowns = [];
  for (let i = 0; i < Math.min(count('godowns'), STORE_NAMES.length); i++) {
    godowns.push({
      id: uid('G', LAST_DAY - DAYS * DAY_MS),
      name: STORE_NAMES[i],
      location: PLACES[i % PLACES.length],
      manager: i === 0 ? 'দোকান মালিক' : person(),
      capacity: r.int(10, 60) * 100,
      status: i === 4 ? 'সাময়িক বন্ধ' : 'চালু',
    });
  }

  const fabrics = [];
  for (let i = 0; i < count('fabrics'); i++) {
    const [category, stem, pattern, sizes, brands, low, high] = r.pick(PRODUCT_KINDS);
    const size = r.pick(sizes);
    const brand = r.pick(brands);
    const buyRate = r.int(low, high);
    const perBox = r.pick([1, 2, 5, 10, 20, 50, 100]);
    const rolls = r.int(0, 60);
    fabrics.push({
      id: uid('F', LAST_DAY - DAYS * DAY_MS),
      code: `${stem}-${i + 1}-${brand.slice(0, 2).toUpperCase()}`,
      name: `${pattern.replace('{}', size)}${r.pick(GRADES)}`,
      category,
      color: brand,
      colorHex: r.pick(COLOR_HEX),
      godown: godowns[r.int(0, godowns.length - 1)].name,
      rolls,
      yards: rolls * perBox + r.int(0, perBox - 1),
      buyRate,
      saleRate: Math.round(buyRate * (1.08 + r.next() * 0.2)),
    });
  }
  const label = (f) => `${f.name} (${f.color})`;

  const customers = [];
  for (let i = 0; i < count('customers'); i++) {
    const type = r.pick(CUSTOMER_TYPES);
    const company = type === 'ঠিকাদার' || type === 'নির্মাণ প্রতিষ্ঠান' || type === 'ডিলার';
    customers.push({ id: uid('C', LAST_DAY - DAYS * DAY_MS), name: company ? firm() : person(), phone: phone(), type, totalBuy: 0, due: 0, lastBuy: '' });
  }
  const suppliers = [];
  for (let i = 0; i < count('suppliers'); i++) {
    suppliers.push({ id: uid('SP', LAST_DAY - DAYS * DAY_MS), name: `${r.pick(FIRM_WORDS)} ${r.pick(['কর্পোরেশন', 'ট্রেডিং', 'ইমপোর্টার্স', 'এজেন্সি'])}`, phone: phone(), address: r.pick(PLACES), totalPurchase: 0, due: 0 });
  }

  // A sender's number for a wallet's collection.
  const phone2 = () => `01${a.int(3, 9)}${String(a.int(0, 99999999)).padStart(8, '0')}`;
  // The account of a collection or a supplier payment: mostly the drawer,
  // else bKash (with its TrxID and the sender's number) or a bank, about 3 %
  // of them a cheque (settled by settleCheque).
  const paymentAccount = (toCustomer) => {
    const x = a.next();
    if (x < 0.03) {
      return { accountId: a.pick(['bank', 'AC-dbbl']), cheque: { number: String(a.int(100000, 999999)), bank: a.pick(CHEQUE_BANKS), date: '', status: 'pending' } };
    }
    if (toCustomer && x < 0.3) return { accountId: wallet(), trxId: trxId(), sender: phone2() };
    if (x < (toCustomer ? 0.4 : 0.5)) return { accountId: a.pick(['bank', 'AC-dbbl']) };
    return {};
  };
  // A cheque's fate, as the cheques page would have written it: dated up to
  // two weeks on; those dated after the books' last day still pending (the
  // due not yet lowered), the rest cleared on their date, one in twenty of
  // those bounced a few days later (the due back).
  const settleCheque = (record, ms, party) => {
    const { cheque } = record;
    const dated = ms + a.int(0, 14) * DAY_MS;
    cheque.date = dateText(dated);
    if (dated > LAST_DAY) {
      party.due += record.amount;
      return;
    }
    cheque.status = 'cleared';
    cheque.clearedOn = dateText(Math.max(ms, dated));
    if (a.next() < 0.05 && dated + 3 * DAY_MS <= LAST_DAY) {
      cheque.status = 'bounced';
      cheque.bouncedOn = dateText(dated + 3 * DAY_MS);
      party.due += record.amount;
    }
  };

  // Every dated event of the five years, in date order.
  const events = [];
  for (const [kind, key] of [['purchase', 'purchases'], ['sale', 'sales'], ['payment', 'payments'], ['expense', 'expenses']]) {
    const n = count(key);
    for (let i = 0; i < n; i++) events.push([dayOf(i, n), kind]);
  }
  events.sort((a, b) => a[0] - b[0]);

  const purchases = [];
  const sales = [];
  const payments = [];
  const expenses = [];
  for (const [ms, kind] of events) {
    const date = dateText(ms);
    if (kind === 'purchase') {
      const s = r.pick(suppliers);
      const f = r.pick(fabrics);
      const rolls = r.int(1, 30);
      const yards = rolls * r.pick([1, 2, 5, 10]);
      const rate = f.buyRate;
      const total = yards * rate;
      const paid = r.next() < 0.6 ? total : Math.round(total * r.next());
      s.totalPurchase += total;
      s.due += total - paid;
      purchases.push({
        id: uid('P', ms), invoice: invoice('PUR', ms, purchases.length), date, supplierId: s.id, supplier: s.name,
        fabricId: f.id, fabric: label(f), rolls, yards, rate, total, paid, due: total - paid,
        ...(paid > 0 && a.next() < 0.3 ? { accountId: a.pick(['bank', 'AC-dbbl']) } : {}),
      });
    } else if (kind === 'sale') {
      const c = r.pick(customers);
      const f = r.pick(fabrics);
      const yards = r.int(1, 40);
      const rate = r.next() < 0.9 ? f.saleRate : Math.round(f.saleRate * 0.97 * 2) / 2;
      const total = yards * rate;
      const paid = r.next() < 0.7 ? total : Math.round(total * r.next());
      c.totalBuy += total;
      c.due += total - paid;
      c.lastBuy = date;
      const byWallet = paid > 0 && a.next() < 0.15;
      sales.push({
        id: uid('S', ms), invoice: invoice('INV', ms, sales.length), date, customerId: c.id, customer: c.name,
        fabricId: f.id, fabric: label(f), yards, rate, total, paid, due: total - paid,
        ...(byWallet ? { accountId: wallet(), trxId: trxId() } : {}),
      });
    } else if (kind === 'payment') {
      const toCustomer = r.next() < 0.7;
      const list = toCustomer ? customers : suppliers;
      let party = r.pick(list);
      for (let tries = 0; tries < 8 && party.due <= 0; tries++) party = r.pick(list);
      const owed = party.due;
      const amount = party.due > 0 ? Math.max(1, Math.round(party.due * (0.2 + 0.8 * r.next()))) : r.int(100, 5000);
      party.due = Math.max(0, party.due - amount);
      const record = {
        id: uid('PAY', ms), type: toCustomer ? 'customer' : 'supplier', partyId: party.id, party: party.name,
        date, amount, note: r.pick(toCustomer ? COLLECTION_NOTES : PAYMENT_NOTES),
        ...paymentAccount(toCustomer),
      };
      if (record.cheque && owed > 0) settleCheque(record, ms, party);
      else delete record.cheque;
      payments.push(record);
    } else {
      const [category, titles, notes] = r.pick(EXPENSE_KINDS);
      expenses.push({
        id: uid('E', ms), date, category, title: r.pick(titles), amount: r.int(2, 400) * 50, note: r.pick(notes),
        ...(a.next() < 0.1 ? { accountId: 'bank' } : {}),
      });
    }
  }

  // Money moved between accounts about once a week: the drawer's cash into
  // the bank, a wallet's money out to the drawer.
  const transfers = [];
  const weeks = Math.max(1, Math.round((DAYS / 7) * scale));
  for (let i = 0; i < weeks; i++) {
    const ms = dayOf(i, weeks);
    const deposit = a.next() < 0.6;
    transfers.push({
      id: uid('TR', ms), date: dateText(ms), from: deposit ? 'cash' : wallet(), to: deposit ? a.pick(['bank', 'AC-dbbl']) : 'cash',
      amount: a.int(10, 400) * 500, fee: 0, note: deposit ? 'ব্যাংকে জমা' : 'ক্যাশ আউট',
    });
  }

  return {
    version: 1,
    settings: {
      businessName: 'ভেস্কো হার্ডওয়্যার এন্ড স্যানিটারি',
      address: 'সাতমাথা, বগুড়া',
      owner: 'দোকান মালিক',
      phone: '01711000000',
      lowStock: 5,
      theme: 'dark',
    },
    godowns,
    fabrics,
    customers,
    suppliers,
    // Newest first, as the client lists and keeps them.
    purchases: purchases.reverse(),
    sales: sales.reverse(),
    payments: payments.reverse(),
    expenses: expenses.reverse(),
    returns: [],
    cashDays: [],
    accounts: shopAccounts(dateText(LAST_DAY - (DAYS - 1) * DAY_MS)),
    transfers: transfers.reverse(),
    // The lists the client keeps and this shop has nothing in, so that the
    // document is exactly as the client writes it out.
    people: [],
    activity: [],
    openingDues: [],
    stockMoves: [],
    stockCounts: [],
    heldBills: [],
    quotes: [],
  };
}

function compact(doc) {
  return Buffer.from(JSON.stringify(doc), 'utf8');
}

// The shop scaled to at most `bytes` bytes of compact JSON, then filled up to
// exactly `bytes` with trailing spaces.
export function shopOfSize(bytes, base) {
  let scale = (base.scale * bytes) / base.size;
  for (;;) {
    const text = compact(makeShop(scale));
    if (text.length <= bytes) {
      return Buffer.concat([text, Buffer.alloc(bytes - text.length, ' ')]);
    }
    scale *= (bytes / text.length) * 0.998;
  }
}

function main() {
  const args = process.argv.slice(2);
  const here = path.dirname(fileURLToPath(import.meta.url));
  let out = path.join(here, '..', 'build', 'bench');
  let tiny = false;
  for (let i = 0; i < args.length; i++) {
    if (args[i] === '--out' && i + 1 < args.length) out = args[++i];
    else if (args[i] === '--tiny') tiny = true;
    else {
      console.error('usage: generate.mjs [--out DIR] [--tiny]');
      process.exit(2);
    }
  }
  fs.mkdirSync(out, { recursive: true });
  const scale = tiny ? 0.01 : 1;
  const shop = compact(makeShop(scale));
  const base = { scale, size: shop.length };
  const files = [
    ['shop-5y.json', shop],
    ['shop-1mb.json', shopOfSize(tiny ? 65536 : 1000000, base)],
    ['shop-30mib.json', shopOfSize(tiny ? 262144 : 31457280, base)],
  ];
  for (const [name, bytes] of files) {
    fs.writeFileSync(path.join(out, name), bytes);
    console.log(`${path.join(out, name)}: ${bytes.length} bytes`);
  }
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) main();

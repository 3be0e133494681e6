// A small shop's document, written out here so that a test sees every figure
// it starts from: a shop and a warehouse, a pipe (the first product), a hinge
// and a padlock, two customers and two suppliers, no records. Each call gives
// new objects; `change` adjusts them before they are stored.
import type { Page } from '@playwright/test';

export const SHOP = 'বাজার রোড দোকান';
export const WAREHOUSE = 'পেছনের গুদাম';

export const PIPE = {
  id: 'pipe', code: 'PIPE-1', name: 'ইউপিভিসি পাইপ ১ ইঞ্চি', category: 'পাইপ ও ফিটিংস', color: 'AquaLine',
  colorHex: '#2563eb', godown: SHOP, rolls: 20, yards: 200, buyRate: 285, saleRate: 320,
};
export const HINGE = {
  id: 'hinge', code: 'HINGE-4', name: 'কবজা ৪ ইঞ্চি', category: 'হাতিয়ার', color: 'Tolsen',
  colorHex: '#94a3b8', godown: SHOP, rolls: 10, yards: 100, buyRate: 45, saleRate: 60,
};
export const PADLOCK = {
  id: 'padlock', code: 'LOCK-60', name: 'ব্রাস প্যাডলক ৬০ মিমি', category: 'তালা', color: 'GuardLock',
  colorHex: '#f97316', godown: WAREHOUSE, rolls: 5, yards: 50, buyRate: 1100, saleRate: 1345,
};

export const JAMAL = {
  id: 'jamal', name: 'জামাল উদ্দিন', phone: '01711000001', type: 'ঠিকাদার', totalBuy: 0, due: 0, lastBuy: '2026-09-01',
};
export const KARIM = {
  id: 'karim', name: 'করিম মিয়া', phone: '01711000002', type: 'খুচরা ক্রেতা', totalBuy: 0, due: 0, lastBuy: '2026-09-01',
};
export const DHAKA = { id: 'dhaka', name: 'ঢাকা ট্রেডার্স', phone: '01811000001', address: 'নবাবপুর', totalPurchase: 0, due: 0 };
export const BANGLA = { id: 'bangla', name: 'বাংলা সাপ্লাই', phone: '01811000002', address: 'খাতুনগঞ্জ', totalPurchase: 0, due: 0 };

// The money accounts a document starts with: the cash drawer, three mobile
// wallets and the bank, every opening balance 0.
export const ACCOUNTS = [
  { id: 'cash', name: 'ক্যাশ বাক্স', kind: 'cash', opening: 0, openingDate: '' },
  { id: 'bkash', name: 'বিকাশ', kind: 'wallet', opening: 0, openingDate: '' },
  { id: 'nagad', name: 'নগদ ওয়ালেট', kind: 'wallet', opening: 0, openingDate: '' },
  { id: 'rocket', name: 'রকেট', kind: 'wallet', opening: 0, openingDate: '' },
  { id: 'bank', name: 'ব্যাংক', kind: 'bank', opening: 0, openingDate: '' },
];

export function smallShop(change: (doc: any) => void = () => {}): any {
  const doc = structuredClone({
    version: 1,
    settings: { businessName: 'ছোট দোকান', address: 'বগুড়া', owner: 'মালিক', phone: '01700000000', lowStock: 2, theme: 'dark' },
    godowns: [
      { id: 'shop', name: SHOP, location: 'বাজার রোড', manager: 'মালিক', capacity: 100, status: 'চালু' },
      { id: 'warehouse', name: WAREHOUSE, location: 'পেছনে', manager: 'মালিক', capacity: 500, status: 'চালু' },
    ],
    fabrics: [PIPE, HINGE, PADLOCK],
    customers: [JAMAL, KARIM],
    suppliers: [DHAKA, BANGLA],
    purchases: [],
    sales: [],
    payments: [],
    expenses: [],
    returns: [],
    cashDays: [],
    accounts: ACCOUNTS,
    transfers: [],
    people: [],
    activity: [],
    openingDues: [],
    stockMoves: [],
    stockCounts: [],
    heldBills: [],
    quotes: [],
  });
  change(doc);
  return doc;
}

// How the sale and purchase forms list a product: name — brand.
export function choice(product: { name: string; color: string }): string {
  return `${product.name} — ${product.color}`;
}

// How records keep a product: name (brand).
export function label(product: { name: string; color: string }): string {
  return `${product.name} (${product.color})`;
}

// A day as the page shows it, by the browser's own Bengali date format.
export function shownDay(page: Page, day: string): Promise<string> {
  return page.evaluate((d) => new Intl.DateTimeFormat('bn-BD', { day: '2-digit', month: 'short', year: 'numeric' })
    .format(new Date(`${d}T00:00:00`)), day);
}

// Answers every question the page asks (window.confirm) with `answer()` and
// keeps their texts, in order.
export function answerQuestions(page: Page, answer: () => boolean): string[] {
  const asked: string[] = [];
  page.on('dialog', (dialog) => {
    asked.push(dialog.message());
    void (answer() ? dialog.accept() : dialog.dismiss());
  });
  return asked;
}

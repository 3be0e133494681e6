// The sample shop that a first start shows and the reset brings back.

import { defaultAccounts } from './account-list.js';
import { productLabel } from './labels.js';

// A fresh sample shop, new objects on every call. Its balances are set values,
// not sums of its records.
export function seed() {
  const stores = ['প্রধান হার্ডওয়্যার দোকান', 'নির্মাণসামগ্রী গুদাম'];
  const products = [
    ['f1', 'DRILL-650-BS', 'ইমপ্যাক্ট ড্রিল ৬৫০ ওয়াট', 'পাওয়ার টুলস', 'ProDrive', '#16a34a', 0, 6, 12, 6500, 7200],
    ['f2', 'PIPE-1-UP', 'ইউপিভিসি পাইপ ১ ইঞ্চি', 'পাইপ ও ফিটিংস', 'AquaLine', '#2563eb', 1, 20, 200, 285, 320],
    ['f3', 'PAINT-18-AC', 'ইমালশন পেইন্ট ১৮ লিটার', 'রং', 'ColorCoat', '#eab308', 1, 8, 40, 6200, 6800],
    ['f4', 'LOCK-60-GL', 'ব্রাস প্যাডলক ৬০ মিমি', 'তালা', 'GuardLock', '#f97316', 0, 10, 60, 760, 880],
    ['f5', 'SCREW-2-SS', 'স্টিল স্ক্রু ২ ইঞ্চি', 'স্ক্রু ও নাট-বল্টু', 'FixRight', '#94a3b8', 0, 4, 400, 6, 9],
  ].map(([id, code, name, category, color, colorHex, store, rolls, yards, buyRate, saleRate]) => ({
    id, code, name, category, color, colorHex, godown: stores[store], rolls, yards, buyRate, saleRate,
  }));
  const label = (id) => productLabel(products.find((x) => x.id === id));
  const customers = [
    { id: 'c1', name: 'মেসার্স রহমান কনস্ট্রাকশন', phone: '01711234567', type: 'ঠিকাদার', totalBuy: 285000, due: 32000, lastBuy: '2026-09-21' },
    { id: 'c2', name: 'আব্দুল করিম', phone: '01819876543', type: 'মিস্ত্রি', totalBuy: 95000, due: 8500, lastBuy: '2026-09-20' },
    { id: 'c3', name: 'নিউ হোম বিল্ডার্স', phone: '01912345678', type: 'নির্মাণ প্রতিষ্ঠান', totalBuy: 378000, due: 0, lastBuy: '2026-09-19' },
  ];
  const suppliers = [
    { id: 'sp1', name: 'ঢাকা হার্ডওয়্যার ট্রেডিং কর্পোরেশন', phone: '01715556677', address: 'নবাবপুর, ঢাকা', totalPurchase: 720000, due: 52000 },
    { id: 'sp2', name: 'বাংলা বিল্ডিং ম্যাটেরিয়ালস', phone: '01816667788', address: 'খাতুনগঞ্জ, চট্টগ্রাম', totalPurchase: 490000, due: 0 },
  ];
  const customer = (id) => customers.find((c) => c.id === id).name;
  return {
    version: 1,
    settings: {
      businessName: 'ভেস্কো হিসাব',
      address: 'বগুড়া সদর, রাজশাহী',
      owner: 'দোকান মালিক',
      phone: '01711000000',
      lowStock: 5,
      theme: 'dark',
    },
    godowns: [
      { id: 'g1', name: stores[0], location: 'সাতমাথা, বগুড়া', manager: 'দোকান মালিক', capacity: 1500, status: 'চালু' },
      { id: 'g2', name: stores[1], location: 'শেরপুর রোড, বগুড়া', manager: 'রফিকুল ইসলাম', capacity: 2500, status: 'চালু' },
    ],
    fabrics: products,
    customers,
    suppliers,
    purchases: [
      {
        id: 'p1', invoice: 'PUR-2026-041', date: '2026-09-18', supplierId: 'sp1', supplier: suppliers[0].name,
        fabricId: 'f1', fabric: label('f1'), rolls: 5, yards: 10, rate: 6500, total: 65000, paid: 13000, due: 52000,
      },
    ],
    sales: [
      {
        id: 's1', invoice: 'INV-2026-098', date: '2026-09-21', customerId: 'c1', customer: customer('c1'),
        fabricId: 'f1', fabric: label('f1'), yards: 2, rate: 7200, total: 14400, paid: 10000, due: 4400,
      },
      {
        id: 's2', invoice: 'INV-2026-099', date: '2026-09-21', customerId: 'c3', customer: customer('c3'),
        fabricId: 'f2', fabric: label('f2'), yards: 40, rate: 320, total: 12800, paid: 12800, due: 0,
      },
    ],
    payments: [],
    expenses: [
      { id: 'e1', date: '2026-09-21', category: 'পরিবহন', title: 'ঢাকা থেকে মালামাল আনার পরিবহন খরচ', amount: 8500, note: 'পিকআপ ভাড়া' },
      { id: 'e2', date: '2026-09-20', category: 'কর্মচারী', title: 'সাপ্তাহিক মজুরি', amount: 12000, note: '' },
      { id: 'e3', date: '2026-09-19', category: 'দোকান ভাড়া', title: 'সেপ্টেম্বর ভাড়া', amount: 25000, note: 'প্রধান দোকান' },
    ],
    returns: [],
    cashDays: [],
    accounts: defaultAccounts(),
    transfers: [],
    people: [],
    activity: [],
    openingDues: [],
    stockMoves: [],
    stockCounts: [],
    heldBills: [],
    quotes: [],
  };
}

// The sample shop as the page shows it for a look around: marked
// `settings.demo`, so that a banner says so while it is on show, and the
// shop's own books (which carry no mark) replace it.
export function demoBooks() {
  const books = seed();
  books.settings.demo = true;
  return books;
}

// Books with long lists, for the tests of long lists and of what a save sends.

// The sample books with `count` older records in each long list, newest first.
export function longBooks(sample: any, count: number, tag = ''): any {
  const doc = structuredClone(sample);
  const day = (n: number) => new Date(Date.UTC(2021, 0, 1) + n * 86400000 / 4).toISOString().slice(0, 10);
  const older = (make: (n: number, id: string) => any) =>
    Array.from({ length: count }, (_, i) => make(count - 1 - i, `${count - 1 - i}`.padStart(4, '0')));
  doc.sales.push(...older((n, id) => ({
    id: `S${tag}${id}`, invoice: `INV-2021-${id}`, date: day(n), customerId: 'c2', customer: 'আব্দুল করিম',
    fabricId: 'f2', fabric: 'ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)', yards: 2, rate: 320, total: 640, paid: 600, due: 40,
  })));
  doc.purchases.push(...older((n, id) => ({
    id: `P${tag}${id}`, invoice: `PUR-2021-${id}`, date: day(n), supplierId: 'sp2', supplier: 'বাংলা বিল্ডিং ম্যাটেরিয়ালস',
    fabricId: 'f2', fabric: 'ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)', rolls: 1, yards: 10, rate: 280.5, total: 2805, paid: 2805, due: 0,
  })));
  doc.payments.push(...older((n, id) => ({
    id: `PAY${tag}${id}`, type: n % 2 ? 'customer' : 'supplier', partyId: 'c2', party: 'আব্দুল করিম', date: day(n),
    amount: 100 + n, note: `কিস্তি "${id}"`,
  })));
  doc.expenses.push(...older((n, id) => ({
    id: `E${tag}${id}`, date: day(n), category: 'বিদ্যুৎ', title: `খরচ-${id}`, amount: 50 + n / 8, note: 'বিল\\মাস',
  })));
  return doc;
}

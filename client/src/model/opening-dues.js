// Opening dues: what a customer owed the shop, or the shop a supplier, on
// the day the books began (brought in by an import), kept in the dated list
// `openingDues` as { id, type ('customer' or 'supplier'), partyId, party,
// date, amount }. The party's `due` holds the amount as well; the record
// gives it its day: the ledger shows it as the balance brought forward
// ("আগের জের") on that day, and a customer's due ages from it as from an
// unpaid bill. Closing a year moves it into the year's archive like any
// record of its day.

import { num } from '../core/numbers.js';

export const OPENING_TEXT = 'আগের জের';

function ofParty(record, party) {
  const id = record.partyId;
  return id !== undefined && id !== null && id !== '' ? id === party.id : record.party === party.name;
}

// The party's opening dues in `books` as ledger movements: on their day,
// before the day's bills.
export function openingDueLines(books, type, party) {
  return (books.openingDues || []).filter((r) => r && r.type === type && ofParty(r, party))
    .map((r) => ({ date: r.date || '', rank: -1, invoice: '', text: OPENING_TEXT, debit: num(r.amount), credit: 0 }));
}

// Customers' opening dues as unpaid sales, as the due's age reads sales.
export function openingDuesAsSales(list) {
  return (list || []).filter((r) => r && r.type === 'customer')
    .map((r) => ({ customerId: r.partyId, customer: r.party, date: r.date, total: num(r.amount), paid: 0 }));
}

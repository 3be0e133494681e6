// The shop's money accounts as a document starts with them: the cash drawer
// (whose id is fixed, so that records without an account count there), the
// mobile wallets and the bank. Every other module names an account by id.

export const CASH = 'cash';

// The kinds of account, with the names the forms show.
export const ACCOUNT_KINDS = [['cash', 'নগদ'], ['wallet', 'মোবাইল ওয়ালেট'], ['bank', 'ব্যাংক']];

export function defaultAccounts() {
  const account = (id, name, kind) => ({ id, name, kind, opening: 0, openingDate: '' });
  return [
    account(CASH, 'ক্যাশ বাক্স', 'cash'),
    account('bkash', 'বিকাশ', 'wallet'),
    account('nagad', 'নগদ ওয়ালেট', 'wallet'),
    account('rocket', 'রকেট', 'wallet'),
    account('bank', 'ব্যাংক', 'bank'),
  ];
}

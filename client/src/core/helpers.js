// Small helpers of every part: the next task, record ids and invoice
// numbers, escaping for markup, an error's message.

// Lets the page's other work run before going on.
export function nextTask() {
  return new Promise((resolve) => setTimeout(resolve, 0));
}

// A record id: prefix, the time in base 36, five random base-36 characters.
export function uid(prefix) {
  return `${prefix}-${Date.now().toString(36)}-${Math.random().toString(36).slice(2, 7)}`;
}

// The next invoice number of a list of `bills` bills: prefix, this local
// year, the count + 100.
export function nextInvoice(prefix, bills) {
  const count = (Number(bills) || 0) + 100;
  return `${prefix}-${new Date().getFullYear()}-${String(count).padStart(3, '0')}`;
}

const ESCAPES = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' };

// Every text and id from the document passes through here on its way into markup.
export function esc(value) {
  if (value === undefined || value === null) return '';
  return String(value).replace(/[&<>"']/g, (c) => ESCAPES[c]);
}

// The message an error toast shows for a failure.
export function errText(error) {
  return (error && error.message) || 'সংরক্ষণ হয়নি';
}

// The form dialog, its fields, and the record operations behind it.

import { $, $$, toast } from '../core/dom.js';
import { errText, esc, uid } from '../core/helpers.js';
import { state } from '../model/document.js';
import { recordWithId, upsert } from '../model/records.js';
import { checkOpenDate } from '../model/years.js';
import { halted } from '../storage/halts.js';
import { commit, savedToast } from '../storage/store.js';
import { renderPage } from './frame.js';
import { labelCells } from './markup.js';

let fieldSeq = 0;
let modalSeq = 0;

// The inputs without which no record makes sense: a name or description, a
// date, an amount, a quantity and its rate, a counted sum. Every other input
// may be left empty (a walk-in customer's phone, an expense's note, a new
// customer's earlier purchases): an empty number counts as 0.
const REQUIRED_INPUTS = new Set(['name', 'title', 'date', 'amount', 'yards', 'rate', 'counted']);

// One labelled input, required when its name is one of the above; number
// inputs take any fraction. `after` is markup placed under the input,
// inside its box.
export function field(label, name, value = '', type = 'text', cls = '', after = '') {
  const id = `fld${++fieldSeq}`;
  const step = type === 'number' ? ' step="any"' : '';
  const required = REQUIRED_INPUTS.has(name) ? ' required' : '';
  return `<div class="field${cls ? ` ${cls}` : ''}"><label for="${id}">${label}</label>` +
    `<input id="${id}" name="${name}" type="${type}" value="${esc(value)}"${step}${required}>${after}</div>`;
}

// One labelled list. An option is a text, which the entry shows and submits,
// or a pair [value, text]: the entry shows the text and submits the value
// (the lists of parties and products submit the record's id). The entry
// whose value is exactly `value` starts selected.
export function selectField(label, name, options, value, cls = '') {
  const id = `fld${++fieldSeq}`;
  const entries = (options || []).map((option) => {
    const [optionValue, text] = Array.isArray(option) ? option : [option, option];
    return `<option value="${esc(optionValue)}"${optionValue === value ? ' selected' : ''}>${esc(text)}</option>`;
  }).join('');
  return `<div class="field${cls ? ` ${cls}` : ''}"><label for="${id}">${label}</label>` +
    `<select id="${id}" name="${name}">${entries}</select></div>`;
}

// While the form dialog is open the window behind it is inert: neither the
// keyboard nor assistive technology reach it, so that only the dialog's
// controls are offered. Opening it puts the focus in its first field (a
// date already filled in, today's as a rule, is passed over: Tab would walk
// through its day, month and year first). Closing it gives the focus back
// to the control that opened it.
// A page drawn again after a save has new buttons: the focus then goes to
// the one drawn in the opener's place (the same markup).
let opener = null;
let openerMarkup = '';

function openerNow() {
  if (!opener || opener.isConnected) return opener;
  return $$('button', $('#appWindow')).find((el) => el.outerHTML === openerMarkup) || null;
}

export function hideModal() {
  if ($('#modal').classList.contains('hidden')) return;
  $('#modal').classList.add('hidden');
  $('#appWindow').inert = false;
  $('#appWindow').removeAttribute('aria-hidden');
  const back = openerNow();
  opener = null;
  if (back && !back.closest('[inert]')) back.focus();
}

function showModal() {
  if ($('#modal').classList.contains('hidden')) {
    const active = document.activeElement;
    opener = active && active !== document.body && !active.closest('#modal') ? active : null;
    openerMarkup = opener ? opener.outerHTML : '';
  }
  $('#modal').classList.remove('hidden');
  $('#appWindow').inert = true;
  $('#appWindow').setAttribute('aria-hidden', 'true');
  // Once the form's opener has added what it adds (the filter boxes).
  queueMicrotask(() => {
    if ($('#modal').classList.contains('hidden')) return;
    const start = $$('#modalBody input, #modalBody select, #modalBody textarea')
      .find((el) => !el.disabled && !(el.type === 'date' && el.value));
    (start || focusables()[0])?.focus();
  });
}

// The dialog's controls that Tab reaches, in order.
function focusables() {
  return $$('button, input, select, textarea, a[href], [tabindex]:not([tabindex="-1"])', $('#modal'))
    .filter((el) => !el.disabled && !el.closest('.hidden') && el.getClientRects().length > 0);
}

// Tab and Shift+Tab go round the open dialog's controls and never leave it.
export function keepTabInModal(event) {
  if (event.key !== 'Tab' || $('#modal').classList.contains('hidden')) return;
  const all = focusables();
  if (!all.length) return;
  const at = all.indexOf(document.activeElement);
  if (event.shiftKey && at <= 0) {
    event.preventDefault();
    all[all.length - 1].focus();
  } else if (!event.shiftKey && (at === -1 || at === all.length - 1)) {
    event.preventDefault();
    all[0].focus();
  }
}

// The form's own check before anything runs: each required input that is
// empty, and each number input that holds no number, is marked invalid
// with a Bengali note beside it, and the first of them gets the focus.
// Gives whether every input is acceptable.
const EMPTY_NOTE = 'এই ঘরটি পূরণ করুন';
const NUMBER_NOTE = 'সঠিক সংখ্যা লিখুন';

function inputNote(input) {
  if (input.validity.badInput) return NUMBER_NOTE;
  if (input.required && input.value.trim() === '') return EMPTY_NOTE;
  return '';
}

function showInputNote(input, note) {
  const box = input.closest('.field') || input.parentElement;
  let el = $('.field-error', box);
  if (!note) {
    input.removeAttribute('aria-invalid');
    input.removeAttribute('aria-describedby');
    if (el) el.remove();
    return;
  }
  if (!el) {
    el = document.createElement('div');
    el.className = 'field-error';
    el.id = `${input.id || `fld${++fieldSeq}`}Error`;
    input.after(el);
  }
  el.textContent = note;
  input.setAttribute('aria-invalid', 'true');
  input.setAttribute('aria-describedby', el.id);
}

export function checkInputs(form) {
  let firstWrong = null;
  for (const input of $$('input', form)) {
    const note = inputNote(input);
    showInputNote(input, note);
    if (note && !firstWrong) firstWrong = input;
  }
  if (firstWrong) firstWrong.focus();
  return !firstWrong;
}

// A note goes as soon as its input is filled in.
function clearNoteOnInput(event) {
  const input = event.target;
  if (input instanceof HTMLInputElement && input.getAttribute('aria-invalid') && !inputNote(input)) {
    showInputNote(input, '');
  }
}

// Opens the form dialog. On submit `onSubmit(formData)` changes `state` (it
// may refuse by throwing an error with a Bengali message), then the document
// is saved. One submission at a time: the submit button stays disabled while
// the save is under way. A refusal or a failed save leaves the dialog open
// with the entries and `state` as it was before. `saved`, when given, runs
// once the change is saved and the dialog has closed. `options`: `submitText`
// for the submit button (else "সংরক্ষণ"), `cancelText` for the cancel
// button (else "বাতিল"), `commit` for commit()'s options,
// `after` to run after a successful save in place of the redraw, `doneText`
// for its toast (else "তথ্য সংরক্ষণ হয়েছে"), and `ask(formData)`, a question
// put once before the change runs: when it gives false nothing runs and the
// dialog stays as it is. `choose(formData)`, when given, runs on submit in
// place of any change: a dialog that only chooses what comes next.
export function modal(title, body, onSubmit, saved, options = {}) {
  const seq = ++modalSeq;
  const form = $('#modalForm');
  const submit = $('button[type="submit"]', form);
  $('#modalTitle').textContent = title;
  submit.textContent = options.submitText || 'সংরক্ষণ';
  $('#modalBody').innerHTML = `<div class="formgrid">${body}</div>`;
  // A table in a dialog reads as labelled cards on a narrow screen too.
  labelCells($('#modalBody'));
  submit.disabled = Boolean(halted());
  $('#modalCancel').textContent = options.cancelText || 'বাতিল';
  form.oninput = clearNoteOnInput;
  showModal();
  form.onsubmit = async (event) => {
    event.preventDefault();
    if (submit.disabled || !checkInputs(form)) return;
    if (options.choose) {
      options.choose(new FormData(form));
      return;
    }
    submit.disabled = true;
    const data = new FormData(form);
    if (options.ask && !options.ask(data)) {
      submit.disabled = Boolean(halted());
      return;
    }
    const ok = await commitAndShow(() => onSubmit(data), options.doneText || 'তথ্য সংরক্ষণ হয়েছে', {
      commit: options.commit,
      // The page is drawn again before the dialog closes, so that the focus
      // goes back to the button as drawn anew.
      after: () => {
        (options.after || renderPage)();
        if (seq === modalSeq) {
          submit.disabled = false;
          hideModal();
        }
      },
    });
    if (!ok) {
      if (seq === modalSeq) submit.disabled = Boolean(halted());
      return;
    }
    if (saved) saved();
  };
}

// The one way a control saves a change and says so: `change` runs through
// commit() (with `options.commit`); once it is saved, `options.after(merged)`
// runs (by default the redraw of the current page) and the toast `done`
// confirms it. A refusal or a failed save shows an error toast instead, whose
// text `options.failure(error)` gives. Gives whether the change was saved.
export async function commitAndShow(change, done, options = {}) {
  const { after = renderPage, failure = errText } = options;
  let merged;
  try {
    merged = await commit(change, options.commit);
  } catch (error) {
    toast(failure(error), true);
    return false;
  }
  after(merged);
  // A wholesale replacement keeps nothing of another window's change: its
  // toast says only what it did.
  savedToast(done, merged && !(options.commit && options.commit.restore));
  return true;
}

// Escape closes the dialog as its close button does: nothing is saved.
export function closeModalOnEscape(event) {
  if (event.key !== 'Escape' || $('#modal').classList.contains('hidden')) return;
  event.preventDefault();
  hideModal();
}

// The add/edit dialog of a store, product, party or expense, titled
// `titles[0]` for a new record and `titles[1]` for a stored one.
// `fields(start)` gives the form's markup from the starting record,
// `read(data)` the values the form writes. On submit the record is the
// current stored one (looked up by id again, since a failed save replaces the
// document) or the new record's defaults, with the form's values laid over
// it; a new record gets `uid(prefix)`. Fields the form does not show stay.
export function ledgerRecordForm(key, prefix, id, titles, defaults, fields, read) {
  const stored = id === undefined ? undefined : recordWithId(key, id);
  const start = stored || defaults;
  modal(stored ? titles[1] : titles[0], fields(start), (data) => {
    const base = stored ? recordWithId(key, id) || stored : start;
    const next = { id: stored ? base.id : uid(prefix), ...base, ...read(data) };
    if (stored) checkOpenDate(state(), base.date);
    checkOpenDate(state(), next.date);
    upsert(key, next);
  });
}
